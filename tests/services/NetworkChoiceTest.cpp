/*
 * Checks which of the two networks serves an ad under given conditions. The fixture puts ping,
 * family setting and remote switch into the rig before the request; the test then asks, waits out
 * the connectivity check and looks at the panels of both networks. The mediated network needs a
 * round trip under 120 ms and, for a family app, "showAds" set to true. A JustStatic placement
 * sends interstitials, but not rewarded videos, to the static network.
 */
#include "services/AdRig.h"
#include "services/RemoteSwitches.h"

namespace {

using ad_testing::AdKind;
using ad_testing::AdRig;

// Long enough for the check to give up on a ping that never comes back.
constexpr double kAnswered = 3.5;

struct ChoiceCase {
    const char* name;
    int pingMs = 50;
    bool family = false;
    const char* showAds = nullptr; // null: the switch never came
    Adspref placement = Adspref::GameEnd;
    const char* network; // "Mediated" or "Static"
};

class NetworkChoice : public ::testing::TestWithParam<ChoiceCase> {
protected:
    AdRig rig;

    void SetUp() override {
        auto& c = GetParam();
        rig.engine.findComponent<services::PingLink>()->roundTripMs = c.pingMs;
        rig.facade().IsForFamily = c.family;
        // A null leaves the switch unset, which keeps "never came" apart from an explicit "false".
        if (c.showAds) services::RemoteSwitches::instance->set("showAds", c.showAds);
    }

    // Looks at both networks, so an ad from the wrong one fails even when the right one is up as
    // well.
    void expectShownFrom(const char* kind, std::string expected) {
        for (const char* network : {"Mediated", "Static"})
            EXPECT_EQ(rig.shown(std::string(network) + kind), network == expected) << network << kind;
    }
};

TEST_P(NetworkChoice, InterstitialGoesWhereTheRulesSay) {
    rig.facade().CallInterstitialAd(GetParam().placement, false);
    rig.advance(kAnswered);
    expectShownFrom("Interstitial", GetParam().network);
    EXPECT_TRUE(rig.facade().analytics->contains("Ad Request Interstitial null null"));
}

TEST_P(NetworkChoice, RewardedVideoGoesWhereTheRulesSayButKnowsNoPlacement) {
    // The video request takes no placement, so it is left on the ad caller, where an earlier
    // interstitial would have put it.
    rig.facade().adCaller->AdsType = GetParam().placement;
    WatchRewardedVideoAd_CB::instance->CallRewardedAd();
    rig.advance(kAnswered);
    // Only the JustStatic row differs: its ping of 50 without the family setting gives a mediated
    // video, although its interstitial is static.
    expectShownFrom("Rewarded", GetParam().placement == Adspref::JustStatic ? "Mediated" : GetParam().network);
    EXPECT_TRUE(rig.facade().analytics->contains("Ad Request RewardedVideo null null"));
}

INSTANTIATE_TEST_SUITE_P(
    Rules, NetworkChoice,
    ::testing::Values(ChoiceCase{"fast_ping_is_mediated", 50, false, nullptr, Adspref::GameEnd, "Mediated"},
                      ChoiceCase{"ping_119_is_still_fast", 119, false, nullptr, Adspref::GameEnd, "Mediated"},
                      ChoiceCase{"ping_120_is_slow", 120, false, nullptr, Adspref::GameEnd, "Static"},
                      ChoiceCase{"no_reply_in_time_is_static", 5000, false, nullptr, Adspref::GameEnd, "Static"},
                      ChoiceCase{"family_without_showAds_is_static", 50, true, nullptr, Adspref::GameEnd, "Static"},
                      ChoiceCase{"family_with_showAds_false_is_static", 50, true, "false", Adspref::GameEnd, "Static"},
                      ChoiceCase{"family_with_showAds_true_is_mediated", 50, true, "true", Adspref::GameEnd, "Mediated"},
                      ChoiceCase{"JustStatic_keeps_only_interstitials_static", 50, false, nullptr, Adspref::JustStatic, "Static"}),
    [](auto& info) { return std::string(info.param.name); });

TEST(NetworkChoiceStatic, WithNothingOnTheStaticNetworkTheVideoFailsWithItsToast) {
    AdRig rig;
    // Family without "showAds" means the static network only. The mediated one has a video loaded,
    // but the request must fail rather than fall back to it.
    rig.facade().IsForFamily = true;
    rig.staticNetwork().setFill(AdKind::Rewarded, false);
    rig.tap("RewardBtn");
    rig.advance(1.5);
    EXPECT_FALSE(rig.shown("MediatedRewarded"));
    EXPECT_EQ(rig.failures, 1);
    EXPECT_EQ(rig.device().toasts.back(), "Sorry,No Video Available");
}

} // namespace
