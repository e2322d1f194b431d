/*
 * Checks the two names built from a capture's time: one runs the date and time parts together
 * without padding, the other pads them and keeps a {0} for a number to be filled in later.
 */
#include <gtest/gtest.h>

#include "photo/CaptureNames.h"
#include "platform/SystemClock.h"

namespace {

// The parsed time is dereferenced unchecked, so each literal here must be one that parses.
std::int64_t at(const char* when) { return *platform::SystemClock::parse(when); }

TEST(CaptureNames, NumbersHaveNoLeadingZeros) {
    struct Case {
        const char* when;
        const char* name;
    } cases[] = {
        {"2024-05-07T09:05:03", "202457_953"},
        {"2024-12-25T23:59:59", "20241225_235959"},
        {"2025-01-01T00:00:00", "202511_000"},
        // Different times, one name: the later capture replaces the earlier file.
        {"2024-05-07T01:23:45", "202457_12345"},
        {"2024-05-07T12:03:45", "202457_12345"},
    };
    for (auto& c : cases) EXPECT_EQ(capture_names::fileNameByDate(at(c.when)), c.name) << c.when;
}

TEST(CaptureNames, GalleryNameLeavesTheNumberToTheGallery) {
    EXPECT_EQ(capture_names::galleryFileName("Fashion Studio", at("2024-05-07T09:05:03")),
              "Fashion Studio_Capture{0}_2024-05-07_09-05-03.png");
}

} // namespace
