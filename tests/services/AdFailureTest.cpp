/*
 * Checks that an exception thrown by a reward listener is logged and does not stop later rewarded
 * videos.
 */
#include <stdexcept>

#include "engine/Log.h"
#include "services/AdRig.h"

namespace {

using ad_testing::AdKind;

struct AdFailures : ad_testing::AdTest {};

TEST_F(AdFailures, AFailureInsideTheAdPackageGoesToTheReporterAndTheGameGoesOn) {
    // Added after the rig's own counting listener and left in place, so it throws on both videos
    // while rewards still reaches 2.
    rewardButton->OnWatchVideoSuccess.addListener([] { throw std::runtime_error("reward table missing"); });
    tap("RewardBtn");
    advance(5.5);
    EXPECT_TRUE(logged("GeneralScript: function not set: reward table missing"));
    EXPECT_EQ(rewards, 1);

    tap("MediatedRewarded/AdClose");
    EXPECT_FALSE(shown("MediatedRewarded"));
    advance(1.5);
    tap("RewardBtn");
    advance(5.5);
    EXPECT_EQ(rewards, 2);
    EXPECT_EQ(shownCount(AdKind::Rewarded), 2);
}

} // namespace
