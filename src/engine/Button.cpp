#include "engine/Button.h"

#include "engine/GameObject.h"

namespace engine {

void Button::click() {
    if (!interactable || !isActiveAndEnabled()) return;
    // Copy: an action may rewire this button.
    auto actions = actions_;
    for (auto& action : actions) {
        if (action.function) action.function();
        else if (auto* target = action.target.get()) target->call(action.handlerName, action.arg);
    }
}

} // namespace engine
