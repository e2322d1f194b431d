#pragma once
#include <cstdint>

#include "engine/Device.h"

namespace platform {

// The device's local wall clock as the player may change it: set to a date or moved by hours
// (the script driver's clock commands).
class SettableClock : public engine::WallClock {
public:
    virtual void set(std::int64_t localTicks) = 0;
    virtual void advanceHours(double hours) = 0;
};

} // namespace platform
