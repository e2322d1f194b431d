#include <gtest/gtest.h>

#include "platform/SystemClock.h"

namespace {

// A recorded session writes the clock as text and its replay reads it back: the two must agree on
// every day, across month ends, leap days and centuries.
TEST(SystemClock, FormatsWhatItParses) {
    for (const char* when : {"0001-01-01T00:00:00", "1999-12-31T23:59:59", "2000-02-29T12:00:00", "2024-03-01T00:00:01",
                             "2027-01-03T12:51:34", "2100-02-28T06:30:00", "9999-12-31T23:59:59"}) {
        auto ticks = platform::SystemClock::parse(when);
        ASSERT_TRUE(ticks) << when;
        EXPECT_EQ(platform::SystemClock::format(*ticks), when);
    }
}

} // namespace
