/*
 * Keeps a wall clock as the system's local time plus one stored offset, which setting or advancing
 * changes while time runs on. Ticks count from 1 January of year 1, with the zone's UTC offset
 * already added. Parsing and formatting work on such ticks alone, through a pair of inverse
 * calendar conversions, so neither touches the stored offset.
 */
#include "platform/SystemClock.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <optional>
#include <string>

namespace platform {

namespace {

// Ticks from 1 January of year 1 to the Unix epoch.
constexpr std::int64_t kEpochTicks = 621'355'968'000'000'000LL;

std::int64_t systemLocalTicks() {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    auto sinceEpoch = duration_cast<microseconds>(now.time_since_epoch()).count();
    // Microseconds times 10 give 100 ns ticks; tm_gmtoff, in seconds, is the zone's offset at this
    // very instant, daylight saving included.
    return kEpochTicks + sinceEpoch * 10 + static_cast<std::int64_t>(local.tm_gmtoff) * engine::WallClock::ticksPerSecond;
}

// Days from 1 January of year 1 to the given civil date (proleptic Gregorian).
std::int64_t daysFromYearOne(int year, int month, int day) {
    // Years are counted from March, so a leap day falls at the end: 1 January of year 1 becomes
    // year 0, doy 306, and 306 - 719468 + 719162 = 0.
    year -= month <= 2;
    std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    std::int64_t yoe = year - era * 400;
    std::int64_t doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468 + 719162; // shift from the Unix epoch to year 1
}

// The civil date of a day counted from 1 January of year 1: the inverse of daysFromYearOne.
void civilDate(std::int64_t days, int& year, int& month, int& day) {
    const std::int64_t z = days - 719162 + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    // Takes out the leap days so that dividing by 365 gives the year; the last term keeps day
    // 146096, the leap day closing the 400 years, in year 399.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

} // namespace

std::int64_t SystemClock::localTicks() const { return systemLocalTicks() + offset_; }

// Replaces any earlier offset, hours advanced included.
void SystemClock::set(std::int64_t localTicks) { offset_ = localTicks - systemLocalTicks(); }

void SystemClock::advanceHours(double hours) {
    offset_ += static_cast<std::int64_t>(hours * 3600.0 * ticksPerSecond);
}

std::optional<std::int64_t> SystemClock::parse(std::string_view text) {
    int year, month, day, hour, minute, second;
    char tail;
    std::string s(text);
    // A seventh match means text follows the seconds, so exactly six are required.
    if (std::sscanf(s.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &year, &month, &day, &hour, &minute, &second, &tail) != 6)
        return std::nullopt;
    if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 59 || year < 1)
        return std::nullopt;
    std::int64_t seconds = daysFromYearOne(year, month, day) * 86400 + hour * 3600 + minute * 60 + second;
    return seconds * ticksPerSecond;
}

std::string SystemClock::format(std::int64_t localTicks) {
    const std::int64_t seconds = localTicks / ticksPerSecond;
    int year, month, day;
    civilDate(seconds / 86400, year, month, day);
    const std::int64_t ofDay = seconds % 86400;
    char text[64]; // room for any int the compiler can imagine, though a date needs 19
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", year, month, day, static_cast<int>(ofDay / 3600),
                  static_cast<int>(ofDay / 60 % 60), static_cast<int>(ofDay % 60));
    return text;
}

} // namespace platform
