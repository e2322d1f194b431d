/*
 * Adds the game seconds played since the last setting to a stored tick value.
 */
#include "platform/headless/HeadlessClock.h"

#include <cmath>

namespace platform {

// setAt_ is declared before gameSeconds_, so the parameter is called before it is moved from.
HeadlessClock::HeadlessClock(std::int64_t localTicks, std::function<double()> gameSeconds)
    : setTo_(localTicks), setAt_(gameSeconds()), gameSeconds_(std::move(gameSeconds)) {}

std::int64_t HeadlessClock::localTicks() const {
    return setTo_ + std::llround((gameSeconds_() - setAt_) * ticksPerSecond);
}

void HeadlessClock::set(std::int64_t localTicks) {
    setTo_ = localTicks;
    setAt_ = gameSeconds_();
}

void HeadlessClock::advanceHours(double hours) { setTo_ += std::llround(hours * 3600.0 * ticksPerSecond); }

} // namespace platform
