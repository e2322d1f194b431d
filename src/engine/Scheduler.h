#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Time.h"

namespace engine {

// Delayed and repeating calls, by handler name (checked when scheduled: an unknown one throws
// UnknownName) or as a function, owned by a component.
// They run while the owner is inactive, survive stopping its routines, and end when the owner
// is destroyed or the call is cancelled.
class Scheduler {
public:
    explicit Scheduler(const Time& time) : time_(time) {}

    void invoke(Component& owner, std::string handlerName, float delay);
    void invokeRepeating(Component& owner, std::string handlerName, float delay, float interval);
    void after(Component& owner, float delay, std::function<void()> action, bool realTime = false);
    void cancel(Component& owner, std::string_view handlerName);
    void cancelAll(Component& owner);
    bool isInvoking(const Component& owner, std::string_view handlerName) const;

    void update();

private:
    struct Call {
        Ref<Component> owner;
        std::string handlerName;
        std::function<void()> action;
        double due = 0;
        float interval = -1; // < 0: once
        bool realTime = false;
        int createdFrame = 0;
        bool cancelled = false;
    };
    void add(Call call);
    double now(bool realTime) const { return realTime ? time_.unscaledTime : time_.time; }

    const Time& time_;
    std::vector<Call> calls_;
};

} // namespace engine
