/*
 * Plays the lock on the second challenge event through the running list scene: taps go in, and
 * button state, stored keys and the time scale are read back. A test calls openList first, because
 * the later lookups need the objects of the scene it loads. The event's level key names both the
 * object to tap and the preference that holds the unlock.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/EventLevels.h"
#include "core/SceneNames.h"
#include "engine/Button.h"
#include "menus/MenuFixture.h"
#include "progression/DestroyableRewardedAdCaller_CB.h"

namespace menu_test {
namespace {

using event_levels::kChallenge;

// The second competition event costs 300 coins or one video.
class EventLock : public MenuTest {
protected:
    const std::string key{kChallenge[1].levelKey};
    void openList() {
        open(scene_names::ChallengeList);
        advance(1.1);
        if (shown("RatePanel")) tap("RatePanel/Later");
    }
    bool playable() { return object("ChallengeModeEvents_ButtonArray[1]").getComponent<engine::Button>()->interactable; }
};

TEST_F(EventLock, CoinsOpenTheEventWhenThePurseHoldsThePrice) {
    struct Case {
        int balance;
        bool opens;
    } cases[] = {{299, false}, {300, true}};
    // The refused purchase has to come first, since an unlock from the 300 row would carry over in
    // the preferences. Paying leaves 300 - 300 = 0 coins.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.balance);
        prefs().setInt("TotalCoins", c.balance);
        openList();
        tap(key);
        ASSERT_TRUE(shown("EventUnlockPanel"));
        EXPECT_EQ(text("EventUnlockPanel/Card/BuyBtn"), "Unlock for 300 coins");
        EXPECT_FLOAT_EQ(engine.time().timeScale, 0) << "the list holds still behind the offer";
        tap("EventUnlockPanel/Card/BuyBtn");
        advance(0.2);
        EXPECT_EQ(shown("EventUnlockPanel/Card/NeedMoreCoins"), !c.opens);
        // A refusal leaves the offer up and the time scale at 0, so the panel is closed by hand
        // before the clock is checked.
        if (!c.opens) tap("EventUnlockPanel/Card/CloseBtn");
        EXPECT_FLOAT_EQ(engine.time().timeScale, 1) << "the game moves again once the offer goes";
        EXPECT_EQ(playable(), c.opens);
        EXPECT_EQ(prefs().getInt(key), c.opens ? 1 : 0);
        EXPECT_EQ(prefs().getInt("TotalCoins"), c.opens ? 0 : c.balance);
    }
    openList();
    EXPECT_TRUE(playable()) << "and stays open";
}

TEST_F(EventLock, OneWatchedVideoOpensTheEventForGood) {
    openList();
    tap(key);
    // Reports the watched video straight to the reward handler, so the test needs no ad to play.
    object("EventLocks").getComponentInChildren<DestroyableRewardedAdCaller_CB>()->VideoWatches();
    frames(1);
    EXPECT_TRUE(playable());
    EXPECT_FALSE(shown("EventUnlockPanel"));
    EXPECT_EQ(prefs().getInt(key), 1);
    EXPECT_FALSE(playable() && shown(key));
}

} // namespace
} // namespace menu_test
