#pragma once
#include <cstdint>
#include <string>

namespace engine {
class PrefStore;
}

namespace services {

// Days since the first launch, with fraction, as decimal text. The first call stores the launch
// time in "StartDate": local ticks (100 ns since 1 January of year 1) with bit 63 set to mark
// local time, written as a signed 64-bit number.
std::string daysSinceFirstLaunch(engine::PrefStore& prefs, std::int64_t nowLocalTicks);

} // namespace services
