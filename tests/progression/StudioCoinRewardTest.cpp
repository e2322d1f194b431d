#include <gtest/gtest.h>

#include "progression/AddCoinsAsReward.h"
#include "studio/StudioFixture.h"

namespace {

struct StudioCoinReward : studio_test::StudioTest {};

// A watched coin video in the studio cancels a running ad countdown and starts the quiet
// period over, whatever the rhythm had counted.
TEST_F(StudioCoinReward, TheCoinVideoReArmsTheStudiosAdPacing) {
    auto& studio = open();
    engine.prefs().setInt("TotalCoins", 5);
    studio.StaticAdCounter = 2;
    studio.StaticAdConterSubGrids = 1;
    studio.FortySecondBool = true;
    auto& reward = engine.activeScene()->createObject("CoinsReward").addComponent<AddCoinsAsReward>();
    int waitRestarts = 0;
    reward.restartAdWaits.addListener([&] { ++waitRestarts; });

    reward.call("AddCoinsReward");
    EXPECT_EQ(studio.StaticAdCounter, 4);
    EXPECT_EQ(studio.StaticAdConterSubGrids, 4);
    EXPECT_FALSE(studio.FortySecondBool);
    EXPECT_EQ(waitRestarts, 1);
    frames(1);
    EXPECT_EQ(studio.CoinsAre->text, "105");
}

} // namespace
