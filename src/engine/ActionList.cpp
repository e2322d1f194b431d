#include "engine/ActionList.h"

namespace engine {

void ActionList::invoke() const {
    // Copy: an action may bind further actions to this list.
    auto actions = actions_;
    for (auto& action : actions) {
        if (action.function) action.function();
        else if (auto* target = action.target.get()) action.handler->call(target->self(), action.arg);
    }
}

} // namespace engine
