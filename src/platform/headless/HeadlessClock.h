#pragma once
#include <cstdint>
#include <functional>

#include "platform/SettableClock.h"

namespace platform {

// The wall clock of a run without a window: it moves only with the game's own frames and when
// it is set or advanced, so a script's dates and timed locks read the same however fast or
// loaded the machine that plays it.
class HeadlessClock final : public SettableClock {
public:
    // Starts at `localTicks`; gameSeconds() gives the real seconds the game has played.
    HeadlessClock(std::int64_t localTicks, std::function<double()> gameSeconds);

    std::int64_t localTicks() const override;
    void set(std::int64_t localTicks) override;
    void advanceHours(double hours) override;

private:
    std::int64_t setTo_;
    double setAt_; // the game's seconds when it was set
    std::function<double()> gameSeconds_;
};

} // namespace platform
