/*
 * Keeps delayed and repeating calls in one vector and runs those that have come due on each
 * update(). Scheduling stores an absolute due time and the current frame number. Cancelling only
 * sets a flag, and update() erases flagged entries after its pass, so a running call may schedule
 * or cancel others.
 */
#include "engine/Scheduler.h"

#include <algorithm>

namespace engine {

void Scheduler::add(Call call) {
    call.createdFrame = time_.frameCount;
    calls_.push_back(std::move(call));
}

void Scheduler::invoke(Component& owner, std::string handlerName, float delay) {
    owner.requireHandler(handlerName);
    add({&owner, std::move(handlerName), nullptr, time_.time + delay});
}

void Scheduler::invokeRepeating(Component& owner, std::string handlerName, float delay, float interval) {
    owner.requireHandler(handlerName);
    add({&owner, std::move(handlerName), nullptr, time_.time + delay, interval});
}

void Scheduler::after(Component& owner, float delay, std::function<void()> action, bool realTime) {
    add({&owner, {}, std::move(action), now(realTime) + delay, -1, realTime});
}

// Calls made by after() have an empty handlerName, so a handler's name doesn't match them;
// cancelAll() does reach them.
void Scheduler::cancel(Component& owner, std::string_view handlerName) {
    for (auto& c : calls_)
        if (c.owner.is(&owner) && c.handlerName == handlerName) c.cancelled = true;
}

void Scheduler::cancelAll(Component& owner) {
    for (auto& c : calls_)
        if (c.owner.is(&owner)) c.cancelled = true;
}

bool Scheduler::isInvoking(const Component& owner, std::string_view handlerName) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) {
        return !c.cancelled && c.owner.is(&owner) && c.handlerName == handlerName;
    });
}

void Scheduler::update() {
    // Calls added while running wait for a later frame; indices stay valid as we only append.
    for (std::size_t i = 0; i < calls_.size(); ++i) {
        if (calls_[i].cancelled || calls_[i].createdFrame == time_.frameCount) continue;
        Component* owner = calls_[i].owner.get();
        if (!owner) { calls_[i].cancelled = true; continue; }
        if (now(calls_[i].realTime) < calls_[i].due) continue;
        // Settled before the call runs, so a cancel from inside it sticks. The next due time
        // counts from the last one, not from now, so lateness doesn't add up: due 1.0, interval
        // 0.5, run at 1.2 gives 1.5. A call runs at most once per update, even with interval 0.
        if (calls_[i].interval >= 0) calls_[i].due += std::max(calls_[i].interval, 1e-4f);
        else calls_[i].cancelled = true;
        // Copies: the call may add calls and move this vector.
        auto action = calls_[i].action;
        auto name = calls_[i].handlerName;
        if (action) action();
        else owner->call(name);
    }
    std::erase_if(calls_, [](const Call& c) { return c.cancelled; });
}

} // namespace engine
