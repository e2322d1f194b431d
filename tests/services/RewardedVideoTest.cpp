/*
 * Follows a rewarded video from the button or the service through the connectivity check to a
 * network's panel, and counts the reward and failure handlers that run. The video lasts five
 * seconds; the reward falls due at its end, not when the panel is closed. A request that cannot be
 * served shows one toast and runs the failure handler once. Leaving early runs neither handler.
 */
#include <functional>

#include "services/AdRig.h"
#include "support/CaseNames.h"

namespace {

using ad_testing::AdKind;
using ad_testing::AdRig;

struct RewardedVideo : ad_testing::AdTest {};

constexpr double kCheckAnswers = 0.2; // the connectivity check at its default ping

TEST_F(RewardedVideo, ClosedBeforeItsEndPaysNothing) {
    tap("RewardBtn");
    advance(kCheckAnswers);
    ASSERT_TRUE(shown("MediatedRewarded"));
    EXPECT_TRUE(shown("MediatedRewarded/AdClose")); // a video can be left at once
    advance(4);
    tap("MediatedRewarded/AdClose");
    // Enough time for the whole video, so a reward still running behind the closed panel would
    // show up here.
    advance(5);
    EXPECT_FALSE(shown("MediatedRewarded"));
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(failures, 0);
}

TEST_F(RewardedVideo, WatchedToItsEndPaysOnce) {
    tap("RewardBtn");
    advance(kCheckAnswers + 2.5);
    auto* bar = engine.find("MediatedRewarded/AdProgress")->getComponent<engine::Image>();
    // 2.5 of 5 seconds gives half a bar; the tolerance covers the moment at which the check
    // answered.
    EXPECT_NEAR(bar->fillAmount, 0.5f, 0.05f);
    EXPECT_EQ(rewards, 0);
    // 5.1 s past the check, just beyond the end of the video.
    advance(2.6);
    EXPECT_EQ(bar->fillAmount, 1.f);
    EXPECT_EQ(rewards, 1);
    advance(3);
    // The reward is already paid; closing must not pay it again.
    tap("MediatedRewarded/AdClose");
    advance(3);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(shownCount(AdKind::Rewarded), 1);
}

TEST_F(RewardedVideo, WithAPopupNothingPlaysUntilConfirmedAndTheRewardClosesThePopup) {
    rewardButton->showPopup = true;
    tap("RewardBtn");
    // Five times what the check needs, so a video requested before the confirmation would be up by
    // now.
    advance(1);
    EXPECT_TRUE(shown("WatchPopup"));
    EXPECT_EQ(shownCount(AdKind::Rewarded), 0);
    tap("WatchPopup/Confirm");
    advance(kCheckAnswers + 5);
    EXPECT_EQ(rewards, 1);
    // Nothing taps the popup away; the reward itself closes it.
    EXPECT_FALSE(shown("WatchPopup"));
}

TEST_F(RewardedVideo, ComesFromTheStaticNetworkWhenTheMediatedHasNone) {
    mediated().setFill(AdKind::Rewarded, false);
    tap("RewardBtn");
    advance(kCheckAnswers + 5);
    EXPECT_FALSE(shown("MediatedRewarded"));
    EXPECT_TRUE(shown("StaticRewarded"));
    EXPECT_EQ(rewards, 1);
}

struct FailureCase {
    const char* name;
    std::function<void(AdRig&)> request;
    const char* toast;
};

struct RewardedVideoFailure : ad_testing::AdTest, ::testing::WithParamInterface<FailureCase> {};

TEST_P(RewardedVideoFailure, RunsTheFailureHandlersOnceWithTheToastOfTheReason) {
    const FailureCase& c = GetParam();
    // The fixture is itself a rig, so the case can act on the very counters that are checked
    // below.
    c.request(*this);
    // Longer than the check and a full video together, so a reward paid by mistake would be
    // counted.
    advance(6);
    // Compares the whole list: a second toast fails as much as a wrong one.
    EXPECT_EQ(device().toasts, std::vector<std::string>{c.toast});
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(shownCount(AdKind::Rewarded), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Reasons, RewardedVideoFailure,
    ::testing::Values(
        FailureCase{"offline at the button",
         [](AdRig& rig) {
             // Offline before the tap, so the button itself refuses, with a toast of its own.
             rig.device().reachable = false;
             rig.tap("RewardBtn");
         },
         "No, Network Available"},
        FailureCase{"no network has a video",
         [](AdRig& rig) {
             rig.mediated().setFill(AdKind::Rewarded, false);
             rig.staticNetwork().setFill(AdKind::Rewarded, false);
             rig.tap("RewardBtn");
         },
         "Sorry,No Video Available"},
        FailureCase{"offline by the time the check answers",
         [](AdRig& rig) {
             rig.tap("RewardBtn");
             // The button still found a network here; the connection goes before the check has
             // answered, so the later stage reports it.
             rig.device().reachable = false;
         },
         "Sorry,No Internet Connection"},
        FailureCase{"the service asked directly while offline",
         [](AdRig& rig) {
             rig.device().reachable = false;
             // The button is bypassed, so the object whose handlers are to run must be named here.
             WatchRewardedVideoAd_CB::instance->callBackObject = &rig.rewardButton->gameObject();
             WatchRewardedVideoAd_CB::instance->CallRewardedAd();
         },
         "Sorry,No Internet Connection"}),
    testing_support::NamedCases());

} // namespace
