/*
 * Checks when a return to the app may show an app-open ad. None comes at launch; the closing of an
 * interstitial grants the permission, after a delay or at once, and a mediated video withdraws it.
 * The tests call the foreground handler themselves and count the ads shown.
 */
#include "services/AdRig.h"
#include "services/RemoteSwitches.h"
#include "services/ResumeAd.h"

namespace {

using ad_testing::AdKind;

struct ResumeAdTest : ad_testing::AdTest {
    ResumeAd& resume() { return *engine.findComponent<ResumeAd>(); }
    void comeBack() {
        resume().OnApplicationForeground();
        advance(0.1);
    }
    void closeInterstitial(const char* network) {
        advance(4); // past its countdown
        tap(std::string(network) + "Interstitial/AdClose");
    }
};

TEST_F(ResumeAdTest, NoneAtLaunchThenTwoSecondsAfterAMediatedInterstitialCloses) {
    comeBack();
    EXPECT_EQ(shownCount(AdKind::AppOpen), 0);
    facade().CallInterstitialAd(Adspref::GameEnd, false);
    advance(0.3);
    ASSERT_TRUE(shown("MediatedInterstitial"));
    closeInterstitial("Mediated");
    advance(1.5);
    // 1.5 s after the close is too early; the next return comes at 1.5 + 0.1 + 0.5 = 2.1 s, past
    // the two-second delay.
    comeBack();
    EXPECT_EQ(shownCount(AdKind::AppOpen), 0);
    advance(0.5);
    comeBack();
    EXPECT_EQ(shownCount(AdKind::AppOpen), 1);
    EXPECT_TRUE(shown("StaticAppOpen"));
}

TEST_F(ResumeAdTest, AStaticInterstitialClosingAllowsItAtOnceWhenTheRemoteSwitchSaysSo) {
    // Has to be set before the interstitial closes, as the permission is read straight after the
    // close.
    services::RemoteSwitches::instance->set("OpenAppads", "true");
    facade().CallInterstitialAd(Adspref::JustStatic, false);
    advance(0.3);
    ASSERT_TRUE(shown("StaticInterstitial"));
    closeInterstitial("Static");
    EXPECT_TRUE(resume().resumeAllowed);
}

TEST_F(ResumeAdTest, AMediatedVideoTakesThePermissionAwayWhileItPlays) {
    // Granted by hand, so that only the video can have taken it away.
    resume().resumeAllowed = true;
    WatchRewardedVideoAd_CB::instance->CallRewardedAd();
    advance(0.3);
    ASSERT_TRUE(shown("MediatedRewarded"));
    EXPECT_FALSE(resume().resumeAllowed);
    comeBack();
    EXPECT_EQ(shownCount(AdKind::AppOpen), 0);
}

} // namespace
