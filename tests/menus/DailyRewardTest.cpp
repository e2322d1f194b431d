#include <gtest/gtest.h>

#include <string>

#include "core/DailyRewardHandler.h"
#include "core/GameSession.h"
#include "core/SceneNames.h"
#include "core/TimerHandler.h"
#include "menus/MenuFixture.h"
#include "scenes/Scenes.h"
#include "services/AdServices.h"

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
        testing_support::runFrames(*engine, 2);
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
    std::unique_ptr<engine::Engine> engine = std::make_unique<engine::Engine>(engine::Services{.clock = &clock});
};

TEST_F(DailyReward, OnePanelForEachNewDayCountedFromTheSecondLaunch) {
    EXPECT_FALSE(launchShowsGift(false)) << "first launch";
    EXPECT_EQ(engine->prefs().getInt("dailyRewardFirstDaySave"), 0);
    EXPECT_TRUE(launchShowsGift()) << "second launch: day 0";
    EXPECT_TRUE(dayShown(0));
    later(23.9);
    EXPECT_FALSE(launchShowsGift()) << "within 24 hours";
    later(0.1 + 1.0 / 60);
    EXPECT_TRUE(launchShowsGift()) << "24 h and a minute after the start: day 1";
    later(48);
    EXPECT_TRUE(launchShowsGift()) << "day 3 after skipping day 2";
    EXPECT_FALSE(dayShown(2));
    EXPECT_TRUE(dayShown(3));
}

TEST_F(DailyReward, FortyNineHoursOnTheSecondDayShowsOnceAndTheSkippedDayNever) {
    launchShowsGift();
    later(49);
    EXPECT_TRUE(launchShowsGift());
    EXPECT_EQ(TimerHandler::instance->GetCurrentDay("dailyRewardSAveMilliSecondPref"), 2);
    EXPECT_FALSE(launchShowsGift());
    later(30);
    EXPECT_TRUE(launchShowsGift()) << "day 3";
    EXPECT_FALSE(dayShown(1));
}

// A clock set back before the start gives a day number of its own, which pays once.
TEST_F(DailyReward, AClockSetBackBeforeTheStartShowsItsNegativeDayOnce) {
    launchShowsGift();
    later(-30);
    EXPECT_TRUE(launchShowsGift());
    EXPECT_TRUE(dayShown(-2));
    EXPECT_FALSE(launchShowsGift());
}

TEST_F(DailyReward, TwoHandlersOnOneDayShowOnlyTheFirstPanel) {
    EXPECT_TRUE(launchShowsGift());
    auto& scene = *engine->activeScene();
    auto& panel = scene.createObject("SecondGift");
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
    engine->visitObjects([&](engine::GameObject& o) { clocks += o.getComponent<TimerHandler>() && !o.destroyPending(); });
    EXPECT_EQ(clocks, 1);
}

// Counted in single precision, as the day count always was: only the last few milliseconds of a
// day can round up.
TEST(DayCount, WholeDaysRoundDownAndATimeBeforeTheStartGivesANegativeDay) {
    struct Case {
        std::int64_t milliseconds;
        int day;
    } cases[] = {{0, 0}, {86'399'000, 0}, {86'400'000, 1}, {86'400'000LL * 10 + 5, 10}, {-1, -1}, {-86'400'000LL * 3, -3}};
    for (const auto& c : cases) EXPECT_EQ(TimerHandler::prepareTime(c.milliseconds), c.day) << c.milliseconds;
}

} // namespace
} // namespace menu_test
