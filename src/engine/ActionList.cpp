#include "engine/ActionList.h"

namespace engine {

void ActionList::invoke() const {
    // Copy: an action may bind further actions to this list.
    auto actions = actions_;
    for (auto& action : actions) {
        if (action.function) action.function();
        else if (auto* target = action.target.get()) target->call(action.handlerName, action.arg);
    }
}

} // namespace engine
