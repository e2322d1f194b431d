#include <gtest/gtest.h>

#include <string>

#include "core/DailyRewardHandler.h"
#include "core/GameSession.h"
#include "core/SceneNames.h"
#include "core/TimerHandler.h"
#include "menus/MenuFixture.h"
#include "scenes/Scenes.h"
#include "services/AdServices.h"
#include "support/CommitLogStore.h"

namespace menu_test {
namespace {

constexpr std::int64_t kHour = 3600LL * engine::WallClock::ticksPerSecond;

// Launches seen by the hub, on a clock the test moves; the splash's mark of a returning player
// is set as the second launch would set it.
class DailyReward : public ::testing::Test {
protected:
    DailyReward() {
        services::installAdServices(*engine);
        registerScenes(engine->scenes());
        engine->prefs().setInt("welcomeGiftGiven", 1); // the first visit's welcome box shares the panel
    }
    bool launchShowsGift(bool returning = true) {
        engine->prefs().setInt("isFirstTimeInGame", returning ? 1 : 0);
        EXPECT_TRUE(engine->scenes().load(scene_names::Hub));
        testing_support::runFrames(*engine, 3); // the panel opens, then its box pays
        return engine->find("giftPanle")->activeSelf();
    }
    void later(double hours) { clock.set(clock.localTicks() + static_cast<std::int64_t>(hours * kHour)); }
    bool dayShown(int day) { return engine->prefs().getInt("dailyRewardDaySave" + std::to_string(day)) == 1; }

    GameSession session; // each test is a new game
    engine::ManualClock clock = [] {
        engine::ManualClock c;
        c.set(738'000LL * 24 * kHour); // a day in the 21st century
        return c;
    }();
    testing_support::CommitLogStore commits;
    std::unique_ptr<engine::Engine> engine = std::make_unique<engine::Engine>(engine::Services{.prefs = &commits, .clock = &clock});
};

TEST_F(DailyReward, OnePanelForEachNewDayCountedFromTheSecondLaunch) {
    EXPECT_FALSE(launchShowsGift(false)) << "first launch";
    EXPECT_EQ(engine->prefs().getInt("dailyRewardFirstDaySave"), 0);
    EXPECT_TRUE(launchShowsGift()) << "second launch: day 0";
    EXPECT_TRUE(dayShown(0));
    later(23.9);
    EXPECT_FALSE(launchShowsGift()) << "within 24 hours";
    // Together with the 23.9 hours this makes 24 hours and one minute; the spare minute keeps the
    // check clear of the rounding at the day's edge.
    later(0.1 + 1.0 / 60);
    EXPECT_TRUE(launchShowsGift()) << "24 h and a minute after the start: day 1";
    later(48);
    EXPECT_TRUE(launchShowsGift()) << "day 3 after skipping day 2";
    EXPECT_FALSE(dayShown(2));
    EXPECT_TRUE(dayShown(3));
}

TEST_F(DailyReward, FortyNineHoursOnTheSecondDayShowsOnceAndTheSkippedDayNever) {
    launchShowsGift();
    // 49 / 24 is a little over 2, so the day number goes from 0 straight to 2. The later 30 hours
    // make 79 in all, which is day 3.
    later(49);
    EXPECT_TRUE(launchShowsGift());
    EXPECT_EQ(TimerHandler::instance->GetCurrentDay("dailyRewardSAveMilliSecondPref"), 2);
    EXPECT_FALSE(launchShowsGift());
    later(30);
    EXPECT_TRUE(launchShowsGift()) << "day 3";
    EXPECT_FALSE(dayShown(1));
}

// Only a day after the last one given gives anything: a clock set back, before the start or to
// an earlier day, gives nothing, however often it is moved.
TEST_F(DailyReward, AClockSetBackGivesNothing) {
    launchShowsGift();
    later(24);
    EXPECT_TRUE(launchShowsGift()) << "day 1";
    for (int time = 0; time < 6; ++time) {
        later(-24);
        EXPECT_FALSE(launchShowsGift()) << "set back " << time + 1 << " days";
    }
    EXPECT_FALSE(dayShown(-1));
    later(8 * 24);
    EXPECT_TRUE(launchShowsGift()) << "day 2 once the clock is right again";
}

// A start that reads as no number, or a start flag without its moment, starts the clock anew
// instead of counting days from year 1; a gift is still given once a day.
TEST_F(DailyReward, AnUnreadableStartStartsTheClockAgain) {
    for (const char* start : {"", "never", "99999999999999999999999", "12h"}) {
        SCOPED_TRACE(start);
        engine->prefs().setInt("dailyRewardFirstDaySave", 1);
        engine->prefs().setString("dailyRewardSAveMilliSecondPref", start);
        launchShowsGift();
        EXPECT_EQ(TimerHandler::instance->GetCurrentDay("dailyRewardSAveMilliSecondPref"), 0);
    }
}

// The day's mark is saved with its coins, and the clock's flag with its moment: a kill between
// two saves neither loses a day's gift nor leaves a flag without its start.
TEST_F(DailyReward, TheDayIsMarkedInTheSaveThatPaysIt) {
    EXPECT_TRUE(launchShowsGift());
    testing_support::runSeconds(*engine, 1);
    const auto* clockSave = commits.firstSaveOf("dailyRewardFirstDaySave");
    ASSERT_NE(clockSave, nullptr);
    EXPECT_TRUE(clockSave->contains("dailyRewardSAveMilliSecondPref"));
    const auto* daySave = commits.firstSaveOf("dailyRewardDaySave0");
    ASSERT_NE(daySave, nullptr);
    EXPECT_TRUE(daySave->contains("TotalCoins"));
}

TEST_F(DailyReward, TwoHandlersOnOneDayShowOnlyTheFirstPanel) {
    EXPECT_TRUE(launchShowsGift());
    auto& scene = *engine->activeScene();
    auto& panel = scene.createObject("SecondGift");
    // The panel starts hidden, so finding it hidden after two frames means the second handler left
    // it alone: day 0 was already marked by the hub's own launch.
    panel.setActive(false);
    auto& holder = scene.createObject("SecondHandler");
    holder.addComponent<DailyRewardHandler>().giftPanle = &panel;
    testing_support::runFrames(*engine, 2);
    EXPECT_FALSE(panel.activeSelf());
}

TEST_F(DailyReward, OneClockLivesForTheWholeRun) {
    launchShowsGift();
    auto* first = TimerHandler::instance;
    launchShowsGift();
    testing_support::runFrames(*engine, 1);
    EXPECT_EQ(TimerHandler::instance, first);
    int clocks = 0;
    // An object already marked for destruction can still be visited, so it is left out of the
    // count.
    engine->visitObjects([&](engine::GameObject& o) { clocks += o.getComponent<TimerHandler>() && !o.destroyPending(); });
    EXPECT_EQ(clocks, 1);
}

// Counted in single precision, as the day count always was: only the last few milliseconds of a
// day can round up.
TEST(DayCount, WholeDaysRoundDownAndATimeBeforeTheStartGivesANegativeDayHeldAtTheIntLimits) {
    struct Case {
        std::int64_t milliseconds;
        int day;
    } cases[] = {{0, 0}, {86'399'000, 0}, {86'400'000, 1}, {86'400'000LL * 10 + 5, 10}, {-1, -1}, {-86'400'000LL * 3, -3},
                   {INT64_MAX, INT32_MAX}, {INT64_MIN, INT32_MIN}};
    for (const auto& c : cases) EXPECT_EQ(TimerHandler::prepareTime(c.milliseconds), c.day) << c.milliseconds;
}

} // namespace
} // namespace menu_test
