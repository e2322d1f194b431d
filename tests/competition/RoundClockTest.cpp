/*
 * Plays a round to chosen moments and compares the countdown's labels and the times-up panel with
 * what they should show then, from the default start and from others. The formatting of longer
 * times is checked apart from any round.
 */
#include "competition/round/Round.h"
#include "competition/versus/VersusScreen.h"
#include "competition/RoundClock.h"
#include "competition/RoundFixture.h"

namespace competition_test {
namespace {

using RoundClock = RoundTest;

// Each minute runs from 60 down to 0, so the default 01:60 lasts 122 s; a minute's 60th second
// reads as the next whole minute.
TEST_F(RoundClock, CountsSixtyOneTicksAMinuteAndTimesUpAfterOneHundredTwentyTwoSeconds) {
    beginRound();
    struct Reading {
        double at;
        const char* clock;
        bool timesUp;
    } const readings[] = {
        {0.5, "02:00", false},   {1.5, "01:59", false},   {60.5, "01:00", false},  {61.5, "01:00", false},
        {62.5, "00:59", false},  {121.5, "00:00", false}, {122.5, "00:00", true},
        {130.5, "00:00", true}, // the stopped clock stays at zero
    };
    // The readings must stay in rising order, since runTo() only plays forward. They lie half a
    // second off the ticks, so a frame more or less can't change the result.
    for (const auto& reading : readings) {
        SCOPED_TRACE(reading.at);
        runTo(reading.at);
        EXPECT_EQ(clock(), reading.clock);
        EXPECT_EQ(text("WaitMin").text + ":" + text("WaitSec").text, reading.clock);
        EXPECT_EQ(shown("TimesUpPanel"), reading.timesUp);
    }
}

TEST_F(RoundClock, TimeUpStopsTheOpponentsClockToo) {
    DressUpTovel& s = beginRound();
    // From 00:01 the time is up after two ticks, so 2.5 s is just past it.
    clockAt(0, 1);
    runTo(2.5);
    ASSERT_TRUE(shown("TimesUpPanel"));
    const int left = s.part<VersusScreen>()->oppotime;
    advance(5);
    EXPECT_EQ(s.part<VersusScreen>()->oppotime, left);
    EXPECT_FALSE(s.part<VersusScreen>()->Othercheck);
}

struct Start {
    int minute, second;
};

const Start kStarts[] = {{0, 5}, {1, 3}};

class RoundClockStarts : public RoundClock, public ::testing::WithParamInterface<Start> {};

TEST_P(RoundClockStarts, FromOtherStartValuesTimeIsUpAfterTheSecondsPlusSixtyOneAMinutePlusOne) {
    const Start& start = GetParam();
    DressUpTovel& s = beginRound();
    clockAt(start.minute, start.second);
    // 00:05 gives 5 + 0 + 1 = 6 s and 01:03 gives 3 + 61 + 1 = 65 s. The last second is the tick
    // after 00:00 that brings the panel.
    const double up = start.second + 61 * start.minute + 1;
    runTo(up - 0.5);
    EXPECT_FALSE(shown("TimesUpPanel"));
    runTo(up + 0.5);
    EXPECT_TRUE(shown("TimesUpPanel"));
    EXPECT_FALSE(s.part<Round>()->mb);
}

INSTANTIATE_TEST_SUITE_P(Starts, RoundClockStarts, ::testing::ValuesIn(kStarts), [](const auto& info) {
    return "From" + std::to_string(info.param.minute) + "m" + std::to_string(info.param.second) + "s";
});

// Two digits are a minimum: 360000 s is 100 hours, and the hours neither wrap nor lose a digit.
TEST(TimeFormat, WritesHoursMinutesAndSecondsWithTwoDigitsEach) {
    struct Case {
        int seconds;
        const char* text;
    } const cases[] = {
        {3725, "01:02:05"}, {0, "00:00:00"}, {59, "00:00:59"}, {28799, "07:59:59"}, {360000, "100:00:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(round_clock::TimeFormat(c.seconds), c.text) << c.seconds;
}

} // namespace
} // namespace competition_test
