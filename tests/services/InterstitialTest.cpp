/*
 * Asks for full-screen ads on two local networks, mediated and static, and checks which panel
 * opens, that it keeps taps from the game and when its X appears. Most tests go through the
 * facade, which first checks the connection, while the last suite calls the static network
 * directly. A show uses up the loaded ad and the next one takes some seconds to load, so the order
 * of showing, advancing the clock, closing and asking again matters. The fills set on the networks
 * decide what is there to be shown.
 */
#include "services/AdRig.h"
#include "services/FullScreenPacing.h"
#include "support/CaseNames.h"

namespace {

using ad_testing::AdKind;
using services::FullScreenPacing;
using services::LocalAdNetwork;

struct Interstitial : ad_testing::AdTest {};

constexpr double kCheckAnswers = 0.2; // the connectivity check at its default ping

struct ChoiceCase {
    const char* name;
    bool online, mediated, statics;
    const char* shows; // null: nothing
};

struct InterstitialChoice : ad_testing::AdTest, ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(InterstitialChoice, ComesFromTheMediatedNetworkElseTheStaticElseNothing) {
    const ChoiceCase& c = GetParam();
    device().reachable = c.online;
    mediated().setFill(AdKind::Interstitial, c.mediated);
    staticNetwork().setFill(AdKind::Interstitial, c.statics);
    // Readiness depends on the fills alone: offline, with both filled, it is still true although
    // the call below then shows nothing.
    EXPECT_EQ(facade().IsInterstitialReady(), c.mediated || c.statics);
    facade().CallInterstitialAd(Adspref::GameEnd, false);
    // Well past the 0.2 s of the connectivity check; the panel stays up meanwhile because nobody
    // taps its X.
    advance(4);
    // Looking at both panels catches the wrong one opening as well as both at once. A null c.shows
    // ends the && early, so no std::string is built from it.
    for (const char* panel : {"MediatedInterstitial", "StaticInterstitial"})
        EXPECT_EQ(shown(panel), c.shows && std::string(c.shows) == panel) << panel;
    EXPECT_EQ(shownCount(AdKind::Interstitial), c.shows ? 1 : 0);
    EXPECT_TRUE(device().toasts.empty()); // the caller is never told
}

INSTANTIATE_TEST_SUITE_P(Fills, InterstitialChoice,
                         ::testing::Values(ChoiceCase{"both have one", true, true, true, "MediatedInterstitial"},
                                           ChoiceCase{"only static has one", true, false, true, "StaticInterstitial"},
                                           ChoiceCase{"only mediated has one", true, true, false, "MediatedInterstitial"},
                                           ChoiceCase{"neither has one", true, false, false, nullptr},
                                           ChoiceCase{"offline", false, true, true, nullptr}),
                         testing_support::NamedCases());

TEST_F(Interstitial, CoversTheGameUntilClosedAfterARealTimeCountdown) {
    engine.time().timeScale = 0.01f; // the slow-motion popup does not hold the countdown back
    facade().CallInterstitialAd(Adspref::Menu, false);
    advance(kCheckAnswers);
    ASSERT_TRUE(shown("MediatedInterstitial"));
    EXPECT_EQ(text("MediatedInterstitial/AdCountdown"), "3");
    EXPECT_FALSE(shown("MediatedInterstitial/AdClose"));
    // The panel lies over the game, so this tap must not reach the button; the same tap counts
    // once the ad is closed.
    tap("PlayBtn");
    EXPECT_EQ(clicks["PlayBtn"], 0);
    // The label read 3 when the panel opened, so two seconds later it reads 1, and one more second
    // takes it away and leaves the X to tap.
    advance(2);
    EXPECT_EQ(text("MediatedInterstitial/AdCountdown"), "1");
    advance(1);
    EXPECT_FALSE(shown("MediatedInterstitial/AdCountdown"));
    tap("MediatedInterstitial/AdClose");
    EXPECT_FALSE(shown("MediatedInterstitial"));
    tap("PlayBtn");
    EXPECT_EQ(clicks["PlayBtn"], 1);
}

TEST_F(Interstitial, TheNetworkLoadsTheNextOneShortlyAfterAShow) {
    facade().CallInterstitialAd(Adspref::Selection, false);
    advance(kCheckAnswers);
    // The ad on screen is used up, so the network has none loaded until its load time has passed.
    EXPECT_FALSE(mediated().isLoaded(AdKind::Interstitial));
    advance(LocalAdNetwork::kLoadSeconds);
    EXPECT_TRUE(mediated().isLoaded(AdKind::Interstitial));
    // Three seconds on top of the load time, so the countdown is over and the X can be tapped
    // whatever kLoadSeconds is.
    advance(3);
    tap("MediatedInterstitial/AdClose");
    // The quiet time runs out between the close and the second call, so pacing does not hold that
    // call back.
    advance(FullScreenPacing::kQuietSeconds);
    facade().CallInterstitialAd(Adspref::Selection, false);
    advance(kCheckAnswers);
    EXPECT_TRUE(shown("MediatedInterstitial"));
    // The count includes the first show.
    EXPECT_EQ(mediated().shownCount(AdKind::Interstitial), 2);
}

TEST_F(Interstitial, ANetworkSwitchedOffLoadsNoMoreAndTheStaticServesInstead) {
    facade().CallInterstitialAd(Adspref::Selection, false);
    advance(kCheckAnswers);
    // Switched off after the first ad is up, so that show is untouched and it is the following
    // load that fails.
    mediated().setFill(AdKind::Interstitial, false);
    advance(3);
    tap("MediatedInterstitial/AdClose");
    EXPECT_FALSE(mediated().isLoaded(AdKind::Interstitial));
    advance(FullScreenPacing::kQuietSeconds);
    facade().CallInterstitialAd(Adspref::Selection, false);
    advance(kCheckAnswers);
    EXPECT_TRUE(shown("StaticInterstitial"));
    // Still the one show from the start: the second call went to the static network.
    EXPECT_EQ(mediated().shownCount(AdKind::Interstitial), 1);
}

struct FullScreenCase {
    AdKind kind;
    const char* name; // its panel
    // Whether the X is there in the first frame; the other kinds get it after their countdown.
    bool closableAtOnce;
};

struct FullScreen : ad_testing::AdTest, ::testing::WithParamInterface<FullScreenCase> {};

TEST_P(FullScreen, CoversTheGameAndOnlyAVideoCanBeClosedAtOnce) {
    const FullScreenCase& c = GetParam();
    // Shown on the network itself, so neither the connectivity check nor the facade's pacing plays
    // a part and one frame is enough to see the panel.
    ASSERT_TRUE(staticNetwork().show(c.kind));
    frames(1);
    EXPECT_TRUE(shown(c.name));
    EXPECT_EQ(shown(std::string(c.name) + "/AdClose"), c.closableAtOnce);
    tap("PlayBtn");
    EXPECT_EQ(clicks["PlayBtn"], 0);
    EXPECT_EQ(staticNetwork().shownCount(c.kind), 1);
    EXPECT_FALSE(staticNetwork().show(c.kind)) << "the next one is still loading";
    // Just over the three-second countdown, after which each of the kinds can be closed.
    advance(3.1);
    tap(std::string(c.name) + "/AdClose");
    EXPECT_FALSE(shown(c.name));
}

INSTANTIATE_TEST_SUITE_P(Kinds, FullScreen,
                         ::testing::Values(FullScreenCase{AdKind::Interstitial, "StaticInterstitial", false},
                                           FullScreenCase{AdKind::Rewarded, "StaticRewarded", true},
                                           FullScreenCase{AdKind::AppOpen, "StaticAppOpen", false}),
                         testing_support::NamedCases());

} // namespace
