#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Reflection.h"

namespace services {

// The actions a game event runs, in the order they were bound: handlers of scene components by
// name, as the scene wiring binds them, or functions. A handler whose component is gone is skipped.
class ActionList {
public:
    void addListener(std::function<void()> action) { actions_.push_back({{}, {}, {}, std::move(action)}); }
    void addListener(engine::Component& target, std::string handlerName, engine::HandlerArg arg = {}) {
        actions_.push_back({&target, std::move(handlerName), std::move(arg), nullptr});
    }

    void invoke() const;

private:
    struct Action {
        engine::Ref<engine::Component> target;
        std::string handlerName;
        engine::HandlerArg arg;
        std::function<void()> function;
    };
    std::vector<Action> actions_;
};

} // namespace services
