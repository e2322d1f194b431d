#include "services/AdRig.h"

namespace {

using ad_testing::AdKind;
using ad_testing::AdRig;
using services::LocalAdNetwork;

struct Interstitial : ad_testing::AdTest {};

constexpr double kCheckAnswers = 0.2; // the connectivity check at its default ping

TEST(InterstitialChoice, ComesFromTheMediatedNetworkElseTheStaticElseNothing) {
    struct Case {
        const char* name;
        bool online, mediated, statics;
        const char* shows; // null: nothing
    } cases[] = {
        {"both have one", true, true, true, "MediatedInterstitial"},
        {"only static has one", true, false, true, "StaticInterstitial"},
        {"only mediated has one", true, true, false, "MediatedInterstitial"},
        {"neither has one", true, false, false, nullptr},
        {"offline", false, true, true, nullptr},
    };
    for (auto& c : cases) {
        AdRig rig;
        rig.device().reachable = c.online;
        rig.mediated().setFill(AdKind::Interstitial, c.mediated);
        rig.staticNetwork().setFill(AdKind::Interstitial, c.statics);
        EXPECT_EQ(rig.facade().IsInterstitialReady(), c.mediated || c.statics) << c.name;
        rig.facade().CallInterstitialAd(Adspref::GameEnd, false);
        rig.advance(4);
        for (const char* panel : {"MediatedInterstitial", "StaticInterstitial"})
            EXPECT_EQ(rig.shown(panel), c.shows && std::string(c.shows) == panel) << c.name << ": " << panel;
        EXPECT_EQ(rig.shownCount(AdKind::Interstitial), c.shows ? 1 : 0) << c.name;
        EXPECT_TRUE(rig.device().toasts.empty()) << c.name; // the caller is never told
    }
}

TEST_F(Interstitial, CoversTheGameUntilClosedAfterARealTimeCountdown) {
    engine.time().timeScale = 0.01f; // the slow-motion popup does not hold the countdown back
    facade().CallInterstitialAd(Adspref::Menu, false);
    advance(kCheckAnswers);
    ASSERT_TRUE(shown("MediatedInterstitial"));
    EXPECT_EQ(text("MediatedInterstitial/AdCountdown"), "3");
    EXPECT_FALSE(shown("MediatedInterstitial/AdClose"));
    tap("PlayBtn");
    EXPECT_EQ(clicks["PlayBtn"], 0);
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
    EXPECT_FALSE(mediated().isLoaded(AdKind::Interstitial));
    advance(LocalAdNetwork::kLoadSeconds);
    EXPECT_TRUE(mediated().isLoaded(AdKind::Interstitial));
    advance(3);
    tap("MediatedInterstitial/AdClose");
    facade().CallInterstitialAd(Adspref::Selection, false);
    advance(kCheckAnswers);
    EXPECT_TRUE(shown("MediatedInterstitial"));
    EXPECT_EQ(mediated().shownCount(AdKind::Interstitial), 2);
}

TEST_F(Interstitial, ANetworkSwitchedOffLoadsNoMoreAndTheStaticServesInstead) {
    facade().CallInterstitialAd(Adspref::Selection, false);
    advance(kCheckAnswers);
    mediated().setFill(AdKind::Interstitial, false);
    advance(3);
    tap("MediatedInterstitial/AdClose");
    EXPECT_FALSE(mediated().isLoaded(AdKind::Interstitial));
    facade().CallInterstitialAd(Adspref::Selection, false);
    advance(kCheckAnswers);
    EXPECT_TRUE(shown("StaticInterstitial"));
    EXPECT_EQ(mediated().shownCount(AdKind::Interstitial), 1);
}

TEST_F(Interstitial, EveryFullScreenKindCoversTheGameAndOnlyAVideoCanBeClosedAtOnce) {
    struct Case {
        AdKind kind;
        const char* panel;
        bool closableAtOnce;
    } cases[] = {
        {AdKind::Interstitial, "StaticInterstitial", false},
        {AdKind::Rewarded, "StaticRewarded", true},
        {AdKind::AppOpen, "StaticAppOpen", false},
    };
    for (auto& c : cases) {
        ASSERT_TRUE(staticNetwork().show(c.kind)) << c.panel;
        testing_support::runFrames(engine, 1);
        EXPECT_TRUE(shown(c.panel));
        EXPECT_EQ(shown(std::string(c.panel) + "/AdClose"), c.closableAtOnce) << c.panel;
        tap("PlayBtn");
        EXPECT_EQ(clicks["PlayBtn"], 0) << c.panel;
        EXPECT_EQ(staticNetwork().shownCount(c.kind), 1) << c.panel;
        EXPECT_FALSE(staticNetwork().show(c.kind)) << c.panel << ": the next one is still loading";
        advance(3.1);
        tap(std::string(c.panel) + "/AdClose");
        EXPECT_FALSE(shown(c.panel));
    }
}

} // namespace
