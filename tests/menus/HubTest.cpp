/*
 * Drives the hub scene headless and checks what the player sees against what is stored. Tests put
 * values into the prefs or the cross-scene record, load the hub, run the clock past its entrance
 * and tap objects by name. They then read back sprites, texts, button states, prefs, the record
 * and the active scene. Prefs and record outlive a scene load, so a loop over cases reloads the
 * hub on the same stored state and has to write each value it depends on. Profile and RatePrompt
 * build on the same fixture.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/SceneNames.h"
#include "engine/Button.h"
#include "engine/Resources.h"
#include "menus/MainSelectionTovel.h"
#include "menus/MenuFixture.h"
#include "menus/ProfilePanelTovel.h"
#include "services/AnalyticsLog.h"

namespace menu_test {
namespace {

namespace names = scene_names;

constexpr double kEntrance = 2.5; // the bars, the mode buttons and the links are all in

class Hub : public MenuTest {
protected:
    Hub() { prefs().setInt("welcomeGiftGiven", 1); } // past the first visit's welcome box, which covers the hub
    // May be called repeatedly within a test: each call loads the hub afresh while prefs and
    // record carry over. Values the hub reads as it opens must therefore be set before the call.
    void openHub() {
        open(names::Hub);
        advance(kEntrance);
    }
    // Reads only the button's own flag, not whether the object is visible. The name must belong to
    // an object with a Button, since the component is used without a null check.
    bool tappable(std::string_view name) { return object(name).getComponent<engine::Button>()->interactable; }
    // Compares local positions, so the numbers are relative to the parent, and leaves half a unit
    // for the end of a tween.
    void expectAt(std::string_view name, float x, float y) {
        EXPECT_NEAR(position(name).x, x, 0.5f) << name;
        EXPECT_NEAR(position(name).y, y, 0.5f) << name;
    }
};

TEST_F(Hub, TheEntranceLandsTheBarsAndTheModeButtonsWhereThePlayerUsesThem) {
    openHub();
    expectAt("UpBar", 0, 450);
    expectAt("profileObj", 376, 0);
    expectAt("CoinsBar", -376, 20);
    expectAt("SimpleModeBtn", 2, 148.6f);
    expectAt("MultiBtn", 2, -290.8f);
    for (const char* link : {"SoundBtn", "RateUs", "MoreGame", "PrivacyPolicyBtn"}) EXPECT_FLOAT_EQ(object(link).localScale.x, 1) << link;
    EXPECT_TRUE(tappable("SimpleModeBtn"));
}

// The studio reads the flag after the hub is gone: the hub leaves it in the cross-scene record, and
// the studio's first category selection, made as it opens, takes it. (What that selection spares
// is the wardrobe's test.)
TEST_F(Hub, TheFirstTimeFlagOutlivesTheHubUntilTheStudiosFirstSelection) {
    // Cleared first, so the true seen after openHub can only come from the hub's own opening.
    GameManager::instance().isfirstTime = false;
    openHub();
    EXPECT_TRUE(GameManager::instance().isfirstTime);
    open(names::MainMenu);
    EXPECT_TRUE(GameManager::instance().isfirstTime) << "the hub is gone, the flag is not";
    open(names::FreePaintStudio);
    advance(4.5);
    EXPECT_FALSE(GameManager::instance().isfirstTime);
}

// Variant 0 keeps the competition for players who finished free event 0; variant 1 opens it at once.
TEST_F(Hub, TheCompetitionOpensAfterTheFirstFreeEventOrAtOnceInLaunchVariantOne) {
    struct Case {
        const char* name;
        int gameLaunch;
        int finishedFreeEvent;
        bool open;
    } cases[] = {{"fresh, variant 0", 0, 0, false}, {"free event 0 done", 0, 1, true}, {"variant 1", 1, 0, true}};
    // Both prefs are written on every pass because they survive the reload. The third case puts
    // the finished event back to 0, so only launch variant 1 can have opened the competition
    // there.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        prefs().setInt("GameLaunch", c.gameLaunch);
        prefs().setInt("Multi-Zevevurirorar Erodidoza", c.finishedFreeEvent);
        openHub();
        EXPECT_EQ(tappable("MultiBtn"), c.open);
        EXPECT_EQ(shown("MultiLockbtn"), !c.open);
    }
}

// Variant 1 also moves MultiBtn: it lands at (0, 34) here, against (2, -290.8) in the default
// layout.
TEST_F(Hub, VariantOneBringsTheStartButtonThatPlaysAtOnce) {
    prefs().setInt("GameLaunch", 1);
    openHub();
    expectAt("StartBtn", 0, -388);
    expectAt("MultiBtn", 0, 34);
    tap("StartBtn");
    EXPECT_EQ(record().WhichGamePlay, 1);
    EXPECT_EQ(record().ScenetoLoad, names::FreePaintStudio);
    // Two frames are enough because this button has no settling delay, unlike the mode buttons,
    // which hold the hub for about a second and a half.
    frames(2);
    EXPECT_EQ(scene(), names::Loading2);
}

TEST_F(Hub, AModeButtonLocksBothAndOpensTheLoaderForItsStudio) {
    struct Case {
        const char* button;
        std::string_view studio;
        bool freeMode;
    } cases[] = {{"SimpleModeBtn", names::FreePaintStudio, true}, {"MultiBtn", names::ChallengeStudio, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // Without a finished free event the default variant keeps MultiBtn locked, and the second
        // case could not play.
        prefs().setInt("Multi-Zevevurirorar Erodidoza", 1);
        openHub();
        tap(c.button);
        EXPECT_FALSE(tappable("SimpleModeBtn"));
        EXPECT_FALSE(tappable("MultiBtn"));
        EXPECT_EQ(record().FreeMode, c.freeMode);
        EXPECT_EQ(record().ScenetoLoad, c.studio);
        // The record is filled at the tap, but the scene changes later. Still in the hub at 1.4 s
        // and gone by 1.6 s brackets the delay.
        advance(1.4);
        EXPECT_EQ(scene(), names::Hub) << "the button settles first";
        advance(0.2);
        EXPECT_EQ(scene(), names::Loading2);
    }
    EXPECT_TRUE(record().PopOnHandler);
    EXPECT_TRUE(ads().analytics->contains("Main_Selection:MultiPlayer_Mode:Level_Start"));
}

TEST_F(Hub, EveryVisitStartsANewOutfitButKeepsTheEarring) {
    // Each field starts away from the value expected after the visit, so a hub that reset nothing
    // would fail. EaringNo is the exception that must come through unchanged.
    record().lahngaNo = 4;
    record().EaringNo = 2;
    record().FreeMode = false;
    record().isLockedClicked = true;
    openHub();
    EXPECT_EQ(record().lahngaNo, -1);
    EXPECT_EQ(record().EaringNo, 2);
    EXPECT_TRUE(record().FreeMode);
    EXPECT_FALSE(record().isLockedClicked);
    EXPECT_EQ(prefs().getInt("profileNo"), 1);
    EXPECT_TRUE(prefs().hasKey("LevelPofilePlayerd"));
}

TEST_F(Hub, TheNewestPictureShowsOnTheBarTheProfileAndThePicker) {
    // With PicTrue at 2 the picture follows profileNo; a choice made in the picker stores 1
    // instead and the picture follows PicNo. Pictures count from 1 and the arrays from 0, so
    // picture 4 is ticked at Ticks[3].
    prefs().setInt("PicTrue", 2);
    prefs().setInt("profileNo", 4);
    openHub();
    EXPECT_EQ(sprite("ProfilePhotoOnBar"), "avatar/4");
    EXPECT_EQ(sprite("MyPicBtn/MyPic"), "avatar/4");
    EXPECT_TRUE(shown("MyPicBtn/MyPic"));
    tap("profileObj");
    EXPECT_EQ(sprite("ProfilePanel/Card/MyPicFrame/MyPic"), "avatar/4");
    tap("ProfilePanel/Card/ChangePicBtn");
    EXPECT_EQ(sprite("PictureSelectionPanel/Card/MyPicFrame/MyPic"), "avatar/4");
    EXPECT_TRUE(shown("Ticks[3]"));
}

TEST_F(Hub, ThePickerOpensTheUnlockedPicturesAndTheChoiceShowsEverywhere) {
    openHub();
    tap("MyPicBtn");
    EXPECT_TRUE(tappable("Picture[0]"));
    EXPECT_FALSE(shown("locks[0]"));
    // A fresh player has profileNo 1, which opens Picture[0] alone; the other fifteen stay locked.
    for (int i = 1; i < 16; ++i) {
        EXPECT_FALSE(tappable("Picture[" + std::to_string(i) + "]")) << i;
        EXPECT_TRUE(shown("locks[" + std::to_string(i) + "]")) << i;
    }
    EXPECT_FLOAT_EQ(engine.time().timeScale, 0) << "the hub holds still behind the picker";
    tap("PictureSelectionPanel/Card/CloseBtn");
    EXPECT_FLOAT_EQ(engine.time().timeScale, 1);

    // Raised while the hub is already open: the picker has to work out its locks again each time
    // it opens. Number 3 unlocks up to index 2, and tapping Picture[2] stores 3, not 2.
    prefs().setInt("profileNo", 3);
    tap("MyPicBtn");
    tap("Picture[2]");
    EXPECT_EQ(prefs().getInt("PicNo"), 3);
    EXPECT_EQ(prefs().getInt("PicTrue"), 1);
    EXPECT_EQ(record().PhotoNo, 3);
    EXPECT_TRUE(shown("Ticks[2]"));
    EXPECT_FALSE(shown("Ticks[0]"));
    EXPECT_EQ(sprite("ProfilePhotoOnBar"), "avatar/3");
}

// Adds distinguishable rank badges to the hub fixture. The generator is registered in the
// constructor because it must be in place before the hub loads its sprites.
class Profile : public Hub {
protected:
    // The badges' own pictures, so each is told apart by its path.
    Profile() {
        engine.resources().addGenerator("rank/", [](std::string_view) { return std::make_shared<engine::Texture>(1, 1); });
    }
    void openProfile() {
        openHub();
        tap("profileObj");
    }
};

TEST_F(Profile, ShowsTheStoredTotalsAndTheAverageRatingTruncated) {
    for (auto [key, value] : {std::pair{"LevelPlayed", 3}, {"TotalFreeModeRatings", 200}, {"EarnedCoins", 1050}, {"TotalCoins", 7},
                              {"EarnedCoinsMulti", 360}, {"MultiLevelPlayed", 5}, {"TotalWins", 2}})
        prefs().setInt(key, value);
    openProfile();
    // 200 rating points over 3 levels is 66.67, and the fraction is dropped rather than rounded up
    // to 67.
    EXPECT_EQ(text("TotalRating"), "66");
    EXPECT_EQ(text("TotalScore"), "0") << "no flow writes the total score";
    EXPECT_EQ(text("TotalEarnedCoins"), "1050");
    EXPECT_EQ(text("Totalcoins"), "7");
    EXPECT_EQ(text("TotalCoinsMulti"), "360");
    EXPECT_EQ(text("TotalMultiLevelPlayed"), "5");
    // The played matches show twice, as a total and as the "out of" beside the wins; both come
    // from MultiLevelPlayed.
    EXPECT_EQ(text("TotalMultiOutOf"), "5");
    EXPECT_EQ(text("TotalWins"), "2");
    EXPECT_EQ(text("TotalLevel"), "3");
}

TEST_F(Profile, TheRankShowsItsBadgeAndNumberAndAnUnknownTitleLeavesThem) {
    struct Case {
        const char* title;
        int levelPlayed;
        const char* shownTitle;
        const char* number;
        const char* badge;
    } cases[] = {
        {"Expert", 0, "Immature", "1", "rank/1"}, // no free look yet: the first title, rank 1
        {"Young", 1, "Young", "2", "rank/2"},
        {"Master", 4, "Master", "7", "rank/7"},
        {"", 2, "", "1", "rank/1"},
    };
    // Each pass loads the hub anew, so nothing shown for one title reaches the next. The last case
    // follows Master with its 7 and still expects the scene's own number 1 and badge.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        prefs().setString("Tagname", c.title);
        prefs().setInt("LevelPlayed", c.levelPlayed);
        openProfile();
        EXPECT_EQ(text("Tagtxt"), c.shownTitle);
        EXPECT_EQ(text("Levelcount"), c.number);
        EXPECT_EQ(sprite("TagImage"), c.badge);
    }
}

class RatePrompt : public Hub {
protected:
    // PopOnHandler is the request a mode button leaves behind for the next hub visit. It is raised
    // before the load because the hub decides on the prompt while opening.
    bool promptOnVisit() {
        record().PopOnHandler = true;
        openHub();
        return shown("RateUsCheckObj");
    }
};

TEST_F(RatePrompt, ShowsOnEveryThirdChanceUntilAStarIsTapped) {
    std::vector<bool> visits;
    for (int i = 0; i < 6; ++i) visits.push_back(promptOnVisit());
    EXPECT_EQ(visits, (std::vector<bool>{false, false, true, false, false, true}));

    tap("StarButtons[3]");
    EXPECT_EQ(prefs().getInt("AppRate"), 1);
    // Tapping index 3 lights that star and those before it: indices 0 to 3 on, index 4 off.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(shown("StarLights[" + std::to_string(i) + "]"), i <= 3) << i;
    EXPECT_FALSE(tappable("StarButtons[0]"));
    EXPECT_TRUE(shown("ThankYouText"));
    EXPECT_EQ(openedUrls().size(), 1u);

    // Three more visits span a full cycle of chances, so one of them would show the prompt if the
    // rating were ignored. The count must stand still too, not merely the prompt stay hidden.
    const int count = prefs().getInt("ratePopupCount");
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(promptOnVisit());
    EXPECT_EQ(prefs().getInt("ratePopupCount"), count);
}

TEST_F(RatePrompt, StaysAwayWhileNoStudioAskedForIt) {
    // PopOnHandler is left alone here, so a stored count of 3 must neither bring the prompt nor
    // move on.
    prefs().setInt("ratePopupCount", 3);
    openHub();
    EXPECT_FALSE(shown("RateUsCheckObj"));
    EXPECT_EQ(prefs().getInt("ratePopupCount"), 3);
}

TEST_F(Hub, TheStoragePromptStoresEitherAnswerAndAllowAsksTheSystem) {
    struct Case {
        const char* answer;
        int accepted;
        int requests;
    } cases[] = {{"AllowBtn", 1, 1}, {"DenyBtn", 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        // The device's counter lives as long as the engine, so it is zeroed to count this answer's
        // requests alone. PermissionAccepted is not reset: in the second pass Deny has to
        // overwrite the 1 that Allow stored.
        engine.device().permissionRequests = 0;
        openHub();
        tap("profileObj");
        tap("GalleryBtn");
        tap(std::string("PermissionPanel/Card/") + c.answer);
        EXPECT_FALSE(shown("PermissionPanel"));
        EXPECT_EQ(prefs().getInt("PermissionPopUpTrue"), 1);
        EXPECT_EQ(prefs().getInt("PermissionAccepted"), c.accepted);
        EXPECT_EQ(engine.device().permissionRequests, c.requests);
    }
}

TEST_F(Hub, HomeGoesToTheMainMenuAndTheLinksOpenTheirPages) {
    openHub();
    // Only the number of opened pages is checked. The taps must leave the hub in place, because
    // HomeBtn is looked up right after them.
    for (const char* link : {"RateUs", "MoreGame", "PrivacyPolicyBtn"}) tap(link);
    EXPECT_EQ(openedUrls().size(), 3u);
    tap("HomeBtn");
    frames(1);
    EXPECT_EQ(scene(), names::MainMenu);
}

} // namespace
} // namespace menu_test
