#include <gtest/gtest.h>

#include "progression/AddCoinsAsReward.h"
#include "studio/StudioFixture.h"

namespace {

struct StudioCoinReward : studio_test::StudioTest {};

// A watched coin video in the studio starts the ad rhythm's quiet period over and forgets what it
// had counted, so the next interstitial is at least 30 s and three presses away.
TEST_F(StudioCoinReward, TheCoinVideoReArmsTheStudiosAdPacing) {
    auto& studio = open();
    auto& rhythm = *studio.adRhythm;
    engine.prefs().setInt("TotalCoins", 5);
    advance(30);
    ASSERT_TRUE(rhythm.FortySecondBool);
    studio.CallAdAfterFive();
    studio.CallAdAfterThreeForSubGrids();
    auto& reward = engine.activeScene()->createObject("CoinsReward").addComponent<AddCoinsAsReward>();
    int waitRestarts = 0;
    reward.restartAdWaits.addListener([&] { ++waitRestarts; });

    reward.call("AddCoinsReward");
    EXPECT_EQ(rhythm.StaticAdCounter, 0);
    EXPECT_EQ(rhythm.StaticAdConterSubGrids, 0);
    EXPECT_FALSE(rhythm.FortySecondBool);
    EXPECT_EQ(waitRestarts, 1);
    frames(1);
    EXPECT_EQ(studio.CoinsAre->text, "105");
    advance(29);
    EXPECT_FALSE(rhythm.FortySecondBool);
    advance(1.5);
    EXPECT_TRUE(rhythm.FortySecondBool);
}

} // namespace
