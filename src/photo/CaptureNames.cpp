/*
 * Splits a tick count into calendar fields with integer arithmetic and builds two kinds of photo
 * name from them. Both names go through civil and differ in their padding and fixed parts. No time
 * zone is applied here, so the ticks must already be local.
 */
#include "photo/CaptureNames.h"

#include <chrono>
#include <cstdio>

#include "engine/Device.h"

namespace capture_names {

namespace {

struct LocalTime {
    int year;
    unsigned month, day;
    long hour, minute, second;
};

// Days from 1 January of year 1 to 1 January 1970.
constexpr std::int64_t kDaysBeforeUnixEpoch = 719162;

LocalTime civil(std::int64_t localTicks) {
    using namespace std::chrono;
    std::int64_t seconds = localTicks / engine::WallClock::ticksPerSecond;
    std::int64_t days = seconds / 86400;
    // For 9:05:03 this is 32703: 32703 / 3600 gives 9, 32703 / 60 % 60 gives 5 and 32703 % 60
    // gives 3.
    std::int64_t ofDay = seconds % 86400;
    // sys_days{} is 1 January 1970, so day 719162 has to become day 0.
    year_month_day date{sys_days{} + std::chrono::days{days - kDaysBeforeUnixEpoch}};
    return {int(date.year()), unsigned(date.month()), unsigned(date.day()), long(ofDay / 3600), long(ofDay / 60 % 60),
            long(ofDay % 60)};
}

} // namespace

std::string fileNameByDate(std::int64_t localTicks) {
    auto t = civil(localTicks);
    return std::to_string(t.year) + std::to_string(t.month) + std::to_string(t.day) + "_" + std::to_string(t.hour) +
           std::to_string(t.minute) + std::to_string(t.second);
}

std::string galleryFileName(const std::string& productName, std::int64_t localTicks) {
    auto t = civil(localTicks);
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d-%02u-%02u_%02ld-%02ld-%02ld", t.year, t.month, t.day, t.hour, t.minute, t.second);
    return productName + "_Capture{0}_" + stamp + ".png";
}

} // namespace capture_names
