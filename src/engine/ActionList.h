#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Reflection.h"

namespace engine {

// The actions a game event runs, in the order they were bound: handlers of scene components by
// name, as the scene wiring binds them, or functions. A name is resolved when it is bound (an
// unknown one throws UnknownName); a handler whose component is gone is skipped.
class ActionList {
public:
    void addListener(std::function<void()> action) { actions_.push_back({{}, nullptr, {}, std::move(action)}); }
    void addListener(Component& target, std::string_view handlerName, HandlerArg arg = {}) {
        actions_.push_back({&target, &target.requireHandler(handlerName), std::move(arg), nullptr});
    }

    void clear() { actions_.clear(); }

    void invoke() const;

private:
    struct Action {
        Ref<Component> target;
        const Handler* handler; // in its class's table, which lives as long as the program
        HandlerArg arg;
        std::function<void()> function;
    };
    std::vector<Action> actions_;
};

} // namespace engine
