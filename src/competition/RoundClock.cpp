/*
 * Countdown arithmetic that keeps no state of its own: the caller owns the minute and second and
 * passes them in on each tick.
 */
#include "competition/RoundClock.h"

#include "core/TwoDigits.h"

namespace round_clock {

Step tick(int& minute, int& second) {
    if (second >= 1) {
        --second;
        return Step::Second;
    }
    if (minute >= 0) {
        // From 1:00 this gives 0:60, and from 0:00 it gives -1:60.
        second = 60;
        --minute;
        return Step::Minute;
    }
    second = minute = 0;
    return Step::Over;
}

Reading reading(int minute, int second) {
    if (minute < 0) return {0, 0};
    return {minute + second / 60, second % 60};
}

std::string TimeFormat(int seconds) {
    return twoDigits(seconds / 3600) + ":" + twoDigits(seconds % 3600 / 60) + ":" + twoDigits(seconds % 60);
}

} // namespace round_clock
