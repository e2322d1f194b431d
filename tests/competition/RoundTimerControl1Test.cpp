#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>

#include "competition/RoundClock.h"
#include "competition/TimerControl1.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "support/TestScene.h"

namespace {

using engine::WallClock;

// Local ticks of 1 June 2024 at the given time of day.
std::int64_t onTheDay(int hour, int minute, int second) {
    using namespace std::chrono;
    // Days since 1 January of year 1, where these ticks begin; sys_days counts from 1970, so the
    // difference of two dates is taken.
    const auto days = (sys_days{year{2024} / June / 1} - sys_days{year{1} / January / 1}).count();
    // Widened before multiplying, because the seconds since year 1, about 64 billion, don't fit in
    // 32 bits. An hour above 23 runs into the next day: 30 means 06:00 on 2 June.
    return (static_cast<std::int64_t>(days) * 86'400 + hour * 3600 + minute * 60 + second) * WallClock::ticksPerSecond;
}

// A lock of eight hours whose scene can be opened again and again, on a clock the test sets.
class TimerControl1Test : public ::testing::Test {
protected:
    void open() {
        testing_support::openScene(engine, [this](engine::Scene& scene) {
            auto& timer = scene.createObject("Lock").addComponent<TimerControl1>();
            // The names, the listener and the label are all set before the first frame runs.
            timer.PrefsName = "GiftTimer";
            timer.LockPref = "GiftLock";
            timer.OnTimerFinish.addListener([this] { ++finished; });
            timer.TimeText = &scene.createObject("Time").addComponent<engine::Text>();
            lock = &timer;
        });
        testing_support::runFrames(engine, 1);
    }
    void at(int hour, int minute, int second) {
        clock.set(onTheDay(hour, minute, second));
        testing_support::runFrames(engine, 1);
    }
    int locked() { return engine.prefs().getInt("GiftLock"); }

    // Declared before the engine, which keeps a pointer to it, so the clock is built first and
    // destroyed last.
    engine::ManualClock clock;
    engine::Engine engine{engine::Services{.clock = &clock}};
    TimerControl1* lock = nullptr;
    int finished = 0;
};

TEST_F(TimerControl1Test, UnlocksOnceEightHoursMinusOneSecondAfterItsFirstStart) {
    clock.set(onTheDay(10, 0, 0));
    open();
    EXPECT_EQ(engine.prefs().getString("GiftTimer"), std::to_string(onTheDay(10, 0, 0)));
    // One second is taken off from the start: 28799 s are left at 10:00:00, 1 s at 17:59:58 and
    // none at 17:59:59, when the lock opens.
    EXPECT_EQ(lock->TimeLeft(), 8 * 3600 - 1);
    EXPECT_TRUE(lock->StartTimer);

    at(17, 59, 58);
    EXPECT_EQ(engine.find("Time")->getComponent<engine::Text>()->text, "00:00:01");
    EXPECT_EQ(locked(), 0);
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(lock->StartTimer);

    at(17, 59, 59);
    EXPECT_EQ(locked(), 1);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(lock->StartTimer);

    // Two hours later the finish event has still fired only once.
    at(20, 0, 0);
    EXPECT_EQ(finished, 1);
}

struct Reopening {
    int hour;
    int lockAfter;
    int finishes;
};

// The stored start is 10:00, so these are 2, 7, 8 and 20 hours after it.
const Reopening kReopenings[] = {{12, 0, 0}, {17, 0, 0}, {18, 1, 1}, {30, 1, 1}};

class TimerControl1Reopenings : public TimerControl1Test, public ::testing::WithParamInterface<Reopening> {};

// Each later start locks first; it unlocks again at once only when the eight hours are over.
TEST_P(TimerControl1Reopenings, ALaterStartLocksAgainFirst) {
    const Reopening& c = GetParam();
    engine.prefs().setString("GiftTimer", std::to_string(onTheDay(10, 0, 0)));
    // Stored as already unlocked, so a 0 after opening shows that the start itself locked it
    // again.
    engine.prefs().setInt("GiftLock", 1);
    clock.set(onTheDay(c.hour, 0, 0));
    open();
    EXPECT_EQ(locked(), c.lockAfter);
    EXPECT_EQ(finished, c.finishes);
    EXPECT_EQ(engine.prefs().getString("GiftTimer"), std::to_string(onTheDay(10, 0, 0))); // the first start stays
}

INSTANTIATE_TEST_SUITE_P(Hours, TimerControl1Reopenings, ::testing::ValuesIn(kReopenings),
                         [](const auto& info) { return "ReopenedAt" + std::to_string(info.param.hour); });

TEST_F(TimerControl1Test, CountsElapsedSecondsSinceTheFirstStart) {
    clock.set(onTheDay(10, 0, 0));
    open();
    at(11, 0, 30);
    // Both figures carry the one-second offset: 3630 s have passed, so 3629 are reported as
    // elapsed and 25169 as left.
    EXPECT_EQ(lock->GetTimeInSeconds(), 3630 - 1);
    EXPECT_EQ(lock->TimeLeft(), 8 * 3600 - 3630 - 1);
}

TEST_F(TimerControl1Test, AClockSetBackBeforeTheFirstStartNeverAsksForMoreThanTheWholeTime) {
    clock.set(onTheDay(10, 0, 0));
    open();
    // 400 days before the first start the elapsed time would be negative; the time left is held at
    // 28799 s instead of growing by those days.
    clock.set(onTheDay(10, 0, 0) - 400LL * 86'400 * WallClock::ticksPerSecond);
    testing_support::runFrames(engine, 1);
    EXPECT_EQ(lock->TimeLeft(), 8 * 3600 - 1);
    EXPECT_EQ(engine.find("Time")->getComponent<engine::Text>()->text, "07:59:59");
    EXPECT_EQ(locked(), 0);

    at(17, 59, 59); // the clock put right: the first start still counts
    EXPECT_EQ(locked(), 1);
}

constexpr std::int64_t kYear = 365LL * 86'400 * WallClock::ticksPerSecond;

// First seen on a clock years ahead, the lock counts from the moment the clock is back, not from
// that date.
TEST_F(TimerControl1Test, AStartStoredAheadOfTheClockCountsFromNow) {
    clock.set(onTheDay(10, 0, 0) + 3 * kYear);
    open();
    at(10, 0, 0);
    EXPECT_EQ(lock->TimeLeft(), 8 * 3600 - 1);
    EXPECT_EQ(engine.prefs().getString("GiftTimer"), std::to_string(onTheDay(10, 0, 0)));
    at(17, 59, 59);
    EXPECT_EQ(locked(), 1);
}

// Clocks decades ahead and stored starts that are no number or the extremes of one: the time left
// is held at the int limits and the lock opens, never wraps into a lock that stays shut.
TEST_F(TimerControl1Test, FarClocksAndOddStoredStartsOpenTheLock) {
    const std::string starts[] = {"-9223372036854775808", "99999999999999999999", "soon", "", "12:00"};
    for (const auto& start : starts) {
        SCOPED_TRACE("stored start \"" + start + "\"");
        engine.prefs().setString("GiftTimer", start);
        clock.set(onTheDay(10, 0, 0));
        open();
        EXPECT_EQ(locked(), 1);
    }
    engine.prefs().setString("GiftTimer", std::to_string(onTheDay(10, 0, 0)));
    for (std::int64_t ahead : {70 * kYear, 20'000 * kYear, INT64_MAX - onTheDay(10, 0, 0)}) {
        clock.set(onTheDay(10, 0, 0) + ahead);
        open();
        EXPECT_EQ(locked(), 1) << ahead / kYear << " years ahead";
        EXPECT_LT(lock->TimeLeft(), 0);
    }
}

struct Formatted {
    int seconds;
    const char* text;
};

TEST(TimerControl1Format, ShowsHoursMinutesAndSecondsInTwoDigitsEach) {
    // 8 * 3600 - 1 is what the lock shows when it first starts.
    for (auto [seconds, text] : {Formatted{3725, "01:02:05"}, Formatted{0, "00:00:00"}, Formatted{8 * 3600 - 1, "07:59:59"},
                                 Formatted{100 * 3600 + 59, "100:00:59"}})
        EXPECT_EQ(round_clock::TimeFormat(seconds), text) << seconds;
}

} // namespace
