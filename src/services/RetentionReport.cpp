/*
 * Measures the days since a stored start date and writes that date when none can be read. The date
 * is kept as text in the preferences, with its mark bit added on writing and masked off on
 * reading, so the subtraction works on plain ticks.
 */
#include "services/RetentionReport.h"

#include <charconv>
#include <optional>

#include "engine/Device.h"
#include "engine/PrefStore.h"

namespace services {

namespace {

constexpr const char* kKey = "StartDate";
constexpr std::uint64_t kLocalMark = 1ull << 63;
constexpr std::uint64_t kTickBits = (1ull << 62) - 1;
constexpr double kTicksPerDay = 86400.0 * engine::WallClock::ticksPerSecond;

std::optional<std::int64_t> storedTicks(const engine::PrefStore& prefs) {
    auto text = prefs.getString(kKey);
    std::int64_t value;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be a number: an empty string or trailing characters count as no date.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(value) & kTickBits);
}

} // namespace

std::string daysSinceFirstLaunch(engine::PrefStore& prefs, std::int64_t nowLocalTicks) {
    auto start = storedTicks(prefs);
    // An unreadable date counts as no date: the count starts again now.
    if (!start) {
        // Bit 63 is the sign bit, so the stored text starts with a minus, which from_chars
        // accepts.
        auto marked = static_cast<std::int64_t>(static_cast<std::uint64_t>(nowLocalTicks) | kLocalMark);
        prefs.setString(kKey, std::to_string(marked));
        start = nowLocalTicks;
    }
    // A start 36 hours ago gives 1.5, and the first call gives 0.
    double days = static_cast<double>(nowLocalTicks - *start) / kTicksPerDay;
    char buffer[32];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, days).ptr;
    return std::string(buffer, end);
}

} // namespace services
