/*
 * Plays whole gift boxes in a headless studio, from the chest appearing to the scene change that
 * ends the round. The tests fill the saved preferences or the box's fields, let the fixture run
 * frames until a given control shows, tap as a player would, then compare the preferences with the
 * texts and pictures on screen. Preferences outlive a scene, so a loop that opens several boxes
 * sets or clears the ones its next pass depends on. The saved box count matters most: each
 * finished box raises it, and an even box can end in an avatar offer instead of leaving.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "progression/GiftBoxFixture.h"
#include "progression/Picter_Id.h"
#include "services/AnalyticsLog.h"

namespace {

using gift_box_test::GiftBoxTest;

TEST_F(GiftBoxTest, TheFirstBoxOfAFreshGameCompletesLevelOneAndPaysThreeHundredOdd) {
    engine.prefs().setInt("TotalCoins", 40);
    auto& gift = showBox();
    untilChestShows();
    const int reward = gift.AddCoinsAsReward;
    EXPECT_GE(reward, 300);
    EXPECT_LE(reward, 399);
    EXPECT_EQ(text("PanleCoinsText"), std::to_string(reward));
    EXPECT_EQ(pref("TotalCoins"), 40 + reward) << "paid with the box's count, before the chest shows";
    // The saved level moves on at once, while the label checked below still reads 1 until the bar
    // has been filled.
    EXPECT_EQ(pref("XplevelNo"), 2);
    EXPECT_EQ(text("CoinBarCoinText"), "40") << "the bar counts up once the coins leave the chest";
    EXPECT_EQ(text("LevelNo"), "1");

    // The banner has to be caught here, because it is hidden again by the time both offers are up.
    until([this] { return shown("Congratulation_Banner"); }, 5);
    EXPECT_EQ(text("LevelUpTextAnimated"), "Congratulations you have completed level: 1");
    // Checked a second time so that a payment repeated when the coins fly would show.
    EXPECT_EQ(pref("TotalCoins"), 40 + reward);
    // A level takes 100 points: the 130 earned complete level 1 and carry 30 into level 2, which
    // is also why the bar ends at 0.3.
    EXPECT_EQ(pref("XpAmount"), 30);
    EXPECT_EQ(pref("XplevelNo"), 2);
    EXPECT_EQ(gift.XPValue, 130);
    EXPECT_TRUE(gift.isLevelUp);

    untilOffers();
    EXPECT_FALSE(shown("Congratulation_Banner"));
    EXPECT_NEAR(image("fillbar").fillAmount, 0.3f, 0.01f) << "emptied for level 2, then filled to its points";
    EXPECT_EQ(text("LevelNo"), "2");
    EXPECT_EQ(text("XPValueText"), "130");
    EXPECT_EQ(text("CoinBarCoinText"), std::to_string(40 + reward));
    EXPECT_EQ(pref("LevelPofilePlayerd"), 1);
    EXPECT_EQ(AssignAdIds_CB::instance->adCaller->AdsType, Adspref::GameEnd);
}

TEST_F(GiftBoxTest, ALaterLevelEarnsItsPointsWithoutLevellingUp) {
    engine.prefs().setInt("XplevelNo", 3);
    engine.prefs().setInt("XpAmount", 10);
    auto& gift = showBox();
    untilOffers();
    EXPECT_EQ(gift.XPValue, 75);
    EXPECT_FALSE(gift.isLevelUp);
    EXPECT_FALSE(shown("Congratulation_Banner"));
    // 10 saved points plus 75 make 85, short of the 100 that would end level 3, so the level stays
    // and the bar stops at 0.85.
    EXPECT_EQ(pref("XpAmount"), 85);
    EXPECT_EQ(pref("XplevelNo"), 3);
    EXPECT_NEAR(image("fillbar").fillAmount, 0.85f, 0.01f);
}

// The competition reports the completed level; the free studios instead add the box's starting
// reward (here one the scene set) to the rating sum.
TEST_F(GiftBoxTest, OnlyTheCompetitionReportsTheCompletedLevel) {
    struct Case {
        StudioMode studio;
        bool reported;
        int ratingsAdded;
    };
    // The free studio goes first. The services are installed once for the test, so an entry logged
    // by the competition could still be there when the free case expects none.
    for (const Case c : {Case{StudioMode::FreeDress, false, 7}, Case{StudioMode::Competition, true, 0}}) {
        SCOPED_TRACE(std::string(studioSceneName(c.studio)));
        engine.prefs().setInt("TotalFreeModeRatings", 20);
        record().FreeMode = c.studio != StudioMode::Competition;
        open(c.studio);
        // Must be set between opening the scene and showing the panel, since the box uses its
        // starting reward as it comes up; showBox does both in one go and leaves no room for this.
        // In the free studio the sum then goes from 20 to 27.
        box().AddCoinsAsReward = 7;
        object("ChestPanle").setActive(true);
        frames(2);
        auto& log = *AssignAdIds_CB::instance->analytics;
        EXPECT_EQ(log.contains("Progression Complete MultiPlayer_Mode"), c.reported);
        EXPECT_EQ(log.contains("Design Main_Selection:MultiPlayer_Mode:Level_Complete"), c.reported);
        EXPECT_EQ(pref("TotalFreeModeRatings"), 20 + c.ratingsAdded);
        engine.prefs().setInt("TotalFreeModeRatings", 0);
    }
}

TEST_F(GiftBoxTest, ThePointerNamesTheMultiplierOfEachZoneItSweepsOver) {
    auto& gift = showBox();
    untilOffers();
    std::set<int> seen;
    // Three seconds at 60 frames each. The text is compared on every frame, so label and
    // multiplier have to change together.
    for (int frame = 0; frame < 3 * 60; ++frame) {
        frames(1);
        seen.insert(gift.MultipleReward);
        // ASSERT ends the test at the first mismatch instead of repeating the failure for up to
        // 180 frames.
        ASSERT_EQ(text("RewardedValue"), "Claim +" + std::to_string(gift.AddCoinsAsReward * gift.MultipleReward));
    }
    // Comparing whole sets checks both that each multiplier is reached and that no other value
    // turns up.
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4, 5}));
}

// The video pays the reward times the zone the pointer stopped on, in place of the plain reward.
TEST_F(GiftBoxTest, DoublingPaysTheRewardTimesTheMultiplierAndCountsItAsEarned) {
    // With 1 the video leaves the balance as it was. With 3 and a reward of 300, the 800 held
    // after the plain payment becomes 1400, not 1700, because the tripled sum replaces the plain
    // one.
    for (const int multiplier : {1, 3}) {
        SCOPED_TRACE(multiplier);
        engine.prefs().setInt("TotalCoins", 500);
        engine.prefs().setInt("EarnedCoinsMulti", 10);
        // The previous pass raised the count; back at 0 this is an odd box again, so No thanks
        // leads to no avatar offer.
        engine.prefs().setInt("LevelPofilePlayerd", 0);
        auto& gift = showBox();
        untilChestShows();
        const int reward = gift.AddCoinsAsReward;
        const int balanceGain = reward * multiplier;
        untilOffers();
        EXPECT_EQ(pref("TotalCoins"), 500 + reward);
        // The zones as built give 2 to 5, so a multiplier of 1 has to be planted before the
        // pointer is moved there.
        object("Zone[0]").getComponent<Picter_Id>()->Update_Id = multiplier;
        pointAt(0);
        EXPECT_EQ(text("RewardedValue"), "Claim +" + std::to_string(balanceGain));

        watchVideo("DoubleRewardBtn");
        EXPECT_TRUE(gift.isDoubleReward);
        EXPECT_EQ(pref("TotalCoins"), 500 + balanceGain);
        EXPECT_EQ(text("CoinBarCoinText"), std::to_string(500 + balanceGain));
        // Every figure on the box is what it paid, even if the pointer touches another zone.
        EXPECT_EQ(text("PanleCoinsText"), std::to_string(balanceGain));
        pointAt(3);
        EXPECT_EQ(text("RewardedValue"), "Claim +" + std::to_string(balanceGain));
        // The offer is spent, so a second tap cannot claim it again.
        EXPECT_FALSE(object("DoubleRewardBtn").getComponent<engine::Button>()->interactable);
        auto& next = object("NothanksBtn");
        EXPECT_FLOAT_EQ(next.localScale.x, 1); // Continue takes No thanks's place at its size
        EXPECT_EQ(next.getComponent<engine::Image>()->sprite, gift.ContinueBtnSprite);

        tap("NothanksBtn");
        // Continuing adds the multiplied sum to the counter, while the balance, already paid by
        // the video, stays put.
        EXPECT_EQ(pref("EarnedCoinsMulti"), 10 + balanceGain);
        EXPECT_EQ(pref("TotalCoins"), 500 + balanceGain);
    }
}

// The earnings go to the free paint studio's counter there and to the competition's anywhere
// else; continuing without the video counts the plain reward and leaves through the loader.
TEST_F(GiftBoxTest, ContinuingCountsThePlainRewardOnTheStudiosCounterAndLeaves) {
    struct Case {
        StudioMode studio;
        const char* counter;
        const char* other;
    };
    for (const Case c : {Case{StudioMode::FreeDress, "EarnedCoinsMulti", "EarnedCoins"},
                         Case{StudioMode::FreePaint, "EarnedCoins", "EarnedCoinsMulti"},
                         Case{StudioMode::Competition, "EarnedCoinsMulti", "EarnedCoins"}}) {
        SCOPED_TRACE(std::string(studioSceneName(c.studio)));
        // Both counters start at the same 5, so coins added to the wrong one are noticed.
        engine.prefs().setInt(c.counter, 5);
        engine.prefs().setInt(c.other, 5);
        auto& gift = showBox(c.studio);
        untilOffers();
        // Copied before the tap, which replaces the scene that gift belongs to.
        const int reward = gift.AddCoinsAsReward;
        // Cleared so that the name checked below must come from this pass's tap and not from the
        // one before.
        record().ScenetoLoad = "";

        tap("NothanksBtn");
        EXPECT_EQ(pref(c.counter), 5 + reward);
        EXPECT_EQ(pref(c.other), 5);
        EXPECT_EQ(record().ScenetoLoad, "EventSelection");
        EXPECT_EQ(sceneName(), "Loading2");
        engine.prefs().setInt("LevelPofilePlayerd", 0);
    }
}

TEST_F(GiftBoxTest, AVideoLeftUnfinishedPaysNothingAndNoThanksStillEndsTheBox) {
    auto& gift = showBox(StudioMode::FreePaint);
    untilOffers();
    // Taken after the plain reward was paid, so an unchanged balance means the video added
    // nothing.
    const int balance = pref("TotalCoins");
    tap("DoubleRewardBtn");
    // Past the 0.2 s connectivity check but well inside the 5.4 s video, so the ad is closed
    // early.
    advance(1.5);
    closeAds();
    // Waits as long as a full video would have taken, to catch a payment that arrives late.
    advance(gift_box_test::kVideoPays);
    EXPECT_FALSE(gift.isDoubleReward);
    EXPECT_EQ(pref("TotalCoins"), balance);
    EXPECT_TRUE(object("DoubleRewardBtn").getComponent<engine::Button>()->interactable);

    const int reward = gift.AddCoinsAsReward;
    tap("NothanksBtn");
    EXPECT_EQ(pref("EarnedCoins"), reward);
    EXPECT_EQ(sceneName(), "Loading2");
}

// Every second box offers the next avatar, while one of the sixteen is still locked.
TEST_F(GiftBoxTest, TheAvatarOfferComesOnEvenBoxesWhileAnAvatarIsLocked) {
    struct Case {
        int boxesBefore;
        int unlocked;
        bool offered;
    };
    // The count is taken before the box adds itself, so 1 means the second box. The pairs cover
    // odd boxes with avatars left, even boxes with one left (15) or none (16).
    for (const Case c : {Case{0, 1, false}, Case{1, 1, true}, Case{2, 3, false}, Case{1, 15, true}, Case{1, 16, false},
                         Case{3, 16, false}}) {
        SCOPED_TRACE("box " + std::to_string(c.boxesBefore + 1) + ", avatars " + std::to_string(c.unlocked));
        engine.prefs().setInt("LevelPofilePlayerd", c.boxesBefore);
        engine.prefs().setInt("profileNo", c.unlocked);
        auto& gift = showBox();
        untilOffers();
        tap("NothanksBtn");
        EXPECT_EQ(onScreen("UnlockAvatarPanel"), c.offered);
        // An offer keeps the player in the studio; without one the same tap goes straight to the
        // loader.
        EXPECT_EQ(sceneName(), c.offered ? studioSceneName(StudioMode::FreeDress) : "Loading2");
        if (c.offered) {
            // Pictures are indexed from 0, so the number unlocked is the index of the next one:
            // with 15 unlocked, index 15 is the sixteenth. Reading gift after the tap is fine here
            // because the studio is still open.
            EXPECT_EQ(image("AvatarIConOnUnlockPanel").sprite, gift.profilePics[static_cast<std::size_t>(c.unlocked)])
                << "the next, still locked avatar";
        }
    }
}

TEST_F(GiftBoxTest, ClaimingTheLastAvatarShowsItAndLeavesOnNext) {
    engine.prefs().setInt("LevelPofilePlayerd", 1);
    // Together with the box count of 1 this gives an even box with just the sixteenth avatar still
    // locked.
    engine.prefs().setInt("profileNo", 15);
    showBox();
    untilOffers();
    tap("NothanksBtn");
    watchVideo("NewAvatarWatchVideoBtn");
    EXPECT_EQ(pref("profileNo"), 16);
    // The value for a newly unlocked avatar, with which the bar goes back to the first picture, as
    // the next test checks.
    EXPECT_EQ(pref("PicTrue"), 2);
    for (const char* gone : {"WatchVideoAdText", "CrossBtnNewAvater", "NewAvatarWatchVideoBtn"}) EXPECT_FALSE(shown(gone)) << gone;
    for (const char* come : {"CongratulationText", "NewAvaTarNextBtn"}) EXPECT_TRUE(shown(come)) << come;

    tap("NewAvaTarNextBtn");
    EXPECT_EQ(record().ScenetoLoad, "EventSelection");
    EXPECT_EQ(sceneName(), "Loading2");
}

// The chosen picture shows on the bar; before any choice, or with the newest unlocked, the first.
TEST_F(GiftBoxTest, TheBarShowsTheChosenPictureOnlyWhileOneIsChosen) {
    struct Case {
        int shownPicture;
        int chosen;
        int expected;
    };
    // PicNo stays 4 throughout, so PicTrue alone decides: 1 shows picture 4, while 0 and 2 fall
    // back to picture 1.
    for (const Case c : {Case{1, 4, 4}, Case{0, 4, 1}, Case{2, 4, 1}}) {
        SCOPED_TRACE(c.shownPicture);
        engine.prefs().setInt("PicTrue", c.shownPicture);
        engine.prefs().setInt("PicNo", c.chosen);
        auto& gift = showBox();
        // PicNo counts from 1 and the list from 0, so picture 4 is at index 3.
        EXPECT_EQ(image("profileImge").sprite, gift.profilePics[static_cast<std::size_t>(c.expected - 1)]);
    }
}

} // namespace
