/*
 * Checks when presses in the studio lead to a countdown and then an interstitial. Presses count
 * once a thirty-second quiet period is over, which FortySecondBool tells; the third one starts the
 * countdown, resets its counter and begins the next quiet period. The main grid and the sub-grid
 * have their own counters but share that period. The tests call the component directly and move
 * the clock between calls.
 */
#include "engine/Graphic.h"
#include "services/AdRig.h"
#include "services/StudioAdRhythm.h"

namespace {

using ad_testing::AdKind;

// The rhythm on a studio screen with its countdown label over a background.
struct StudioAdRhythmTest : ad_testing::AdTest {
    // Set while the scene is being built, so it can be used once openScene has returned.
    StudioAdRhythm* rhythm = nullptr;

    StudioAdRhythmTest() {
        testing_support::openScene(engine, [this](engine::Scene& scene) {
            auto& studio = scene.createObject("Studio");
            auto& background = studio.addChild("loadIngTextBg");
            auto& label = studio.addChild("loadingAdText");
            rhythm = &studio.addComponent<StudioAdRhythm>();
            rhythm->loadingAdText = &label.addComponent<engine::Text>();
            rhythm->loadIngTextBg = &background;
        });
        // The first quiet period starts here. The 0.1 s spent below counts towards it, so a test
        // that advances 30 s stands at 30.1, just past its end.
        rhythm->Begin();
        advance(0.1);
    }

    // The presses come in one go, with no frame between them.
    void press(int times) {
        for (int i = 0; i < times; ++i) rhythm->CallAdAfterFive();
    }
};

TEST_F(StudioAdRhythmTest, NoCountdownInTheFirstThirtySecondsThenTheThirdPressCountsDown) {
    EXPECT_FALSE(shown("loadingAdText"));
    advance(29);
    // At 29.1 s presses are dropped, not saved up: the counter stays 0, and three new ones are
    // needed later.
    press(5);
    EXPECT_FALSE(rhythm->countingDown());
    EXPECT_EQ(rhythm->StaticAdCounter, 0);
    advance(1);
    press(2);
    EXPECT_FALSE(rhythm->countingDown());
    press(1);
    ASSERT_TRUE(rhythm->countingDown());
    EXPECT_TRUE(shown("loadingAdText") && shown("loadIngTextBg"));
    EXPECT_EQ(text("loadingAdText"), "Loading Ad in 3");
    // Counter and quiet period start over as the countdown begins, not when the ad closes.
    EXPECT_EQ(rhythm->StaticAdCounter, 0);
    EXPECT_FALSE(rhythm->FortySecondBool);
    advance(1);
    EXPECT_EQ(text("loadingAdText"), "Loading Ad in 2");
    // 4.5 s after the third press, which leaves room for the three counts and the connectivity
    // check before the ad.
    advance(3.5);
    EXPECT_FALSE(shown("loadingAdText"));
    EXPECT_FALSE(shown("loadIngTextBg"));
    EXPECT_EQ(shownCount(AdKind::Interstitial), 1);
    EXPECT_EQ(facade().adCaller->AdsType, Adspref::Selection);
}

TEST_F(StudioAdRhythmTest, WithoutALoadedInterstitialTheThirdPressOnlyStartsTheQuietPeriodAgain) {
    mediated().setFill(AdKind::Interstitial, false);
    staticNetwork().setFill(AdKind::Interstitial, false);
    advance(30);
    press(3);
    EXPECT_FALSE(rhythm->countingDown());
    EXPECT_FALSE(shown("loadingAdText"));
    EXPECT_EQ(rhythm->StaticAdCounter, 0);
    EXPECT_FALSE(rhythm->FortySecondBool);
    // 29 s and then 1.1 s more bracket the thirty seconds, counted from the third press.
    advance(29);
    EXPECT_FALSE(rhythm->FortySecondBool);
    advance(1.1);
    EXPECT_TRUE(rhythm->FortySecondBool);
}

TEST_F(StudioAdRhythmTest, TheSubGridCountsApartButSharesTheQuietPeriod) {
    advance(30);
    press(2);
    // The main counter stands at 2 already, so a shared count would have started the countdown at
    // the first of these.
    for (int i = 0; i < 3; ++i) rhythm->CallAdAfterThreeForSubGrids();
    EXPECT_TRUE(rhythm->countingDown());
    EXPECT_EQ(rhythm->StaticAdConterSubGrids, 0);
    EXPECT_EQ(rhythm->StaticAdCounter, 2); // kept, but quiet again
    press(1);
    EXPECT_EQ(rhythm->StaticAdCounter, 2);
    advance(8); // the countdown, the ad and its X
    tap("MediatedInterstitial/AdClose");
    advance(30.5);
    press(1);
    EXPECT_TRUE(rhythm->countingDown()); // the third main press, counted across the quiet period
}

TEST_F(StudioAdRhythmTest, ARewardCancelsARunningCountdownWithoutAnAdAndQuietsThirtySeconds) {
    advance(30);
    press(3);
    advance(1.5);
    ASSERT_TRUE(rhythm->countingDown());
    rhythm->RewardGranted();
    // Longer than one step of the countdown, so a step still due at the reward has passed before
    // the checks.
    advance(1.1);
    EXPECT_FALSE(rhythm->countingDown());
    EXPECT_FALSE(shown("loadingAdText"));
    EXPECT_EQ(text("loadingAdText"), "");
    EXPECT_EQ(rhythm->StaticAdCounter, 0);
    EXPECT_EQ(rhythm->StaticAdConterSubGrids, 0);
    // 7.6 s after the third press, when an uncancelled countdown would long have brought its ad.
    advance(5);
    EXPECT_EQ(shownCount(AdKind::Interstitial), 0);
    EXPECT_FALSE(rhythm->FortySecondBool);
    // 31.1 s after the reward in all, so the quiet period is over.
    advance(25);
    EXPECT_TRUE(rhythm->FortySecondBool);
}

TEST_F(StudioAdRhythmTest, ARewardWithNoCountdownLeavesTheRhythmAlive) {
    advance(30);
    press(1);
    rhythm->RewardGranted();
    // Outlasts a quiet period begun by the reward, so the three presses count.
    advance(30.5);
    press(3);
    EXPECT_TRUE(rhythm->countingDown());
}

} // namespace
