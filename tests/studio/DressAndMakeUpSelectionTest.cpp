#include <gtest/gtest.h>

#include <string>

#include "core/SceneNames.h"
#include "menus/MenuFixture.h"
#include "studio/DressAndMakeUpSelection.h"

namespace menu_test {
namespace {

namespace names = scene_names;

class ChoiceScreen : public MenuTest {
protected:
    void openScreen() {
        open(names::EventSelection);
        frames(1);
    }
};

// Only "PicTrue" 1 shows the chosen picture; anything else, or a number off the list, the first.
TEST_F(ChoiceScreen, ShowsTheAvatarThePlayerChose) {
    struct Case {
        const char* name;
        int picTrue, picNo;
        const char* picture;
    } cases[] = {
        {"nothing chosen", 0, 5, "avatar/1"},
        {"chosen picture", 1, 5, "avatar/5"},
        {"newest picture is not read here", 2, 5, "avatar/1"},
        {"number off the list", 1, 17, "avatar/1"},
    };
    prefs().setInt("profileNo", 4);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        prefs().setInt("PicTrue", c.picTrue);
        prefs().setInt("PicNo", c.picNo);
        openScreen();
        EXPECT_TRUE(shown("MyPic"));
        EXPECT_EQ(sprite("MyPic"), c.picture);
        EXPECT_EQ(sprite("ProfilePhotoOnBar"), c.picture);
    }
}

TEST_F(ChoiceScreen, ShowsTheLevelAndTheExperienceInsideIt) {
    struct Case {
        int xpAmount;  // -1: absent
        int level;     // -1: absent
        float fill;
        const char* levelText;
    } cases[] = {{-1, -1, 0, "1"}, {50, 3, 0.5f, "3"}, {100, 12, 1, "12"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.levelText);
        if (c.xpAmount >= 0) prefs().setInt("XpAmount", c.xpAmount);
        if (c.level >= 0) prefs().setInt("XplevelNo", c.level);
        openScreen();
        EXPECT_FLOAT_EQ(fill("fillbar"), c.fill);
        EXPECT_EQ(text("LevelNoText"), c.levelText);
        EXPECT_EQ(prefs().getInt("XplevelNo"), std::stoi(c.levelText));
    }
}

TEST_F(ChoiceScreen, CountsTheCoinsWithAtLeastTwoDigits) {
    openScreen();
    for (auto [coins, shownText] : {std::pair{0, "00"}, std::pair{9, "09"}, std::pair{1234, "1234"}}) {
        prefs().setInt("TotalCoins", coins);
        frames(1);
        EXPECT_EQ(text("CoinsAre"), shownText);
    }
}

// "GameLaunch" picks the studio; the button picks what comes first; "Loading2" takes over.
TEST_F(ChoiceScreen, EachChoiceSetsTheRoundUpAndOpensTheLoader) {
    struct Case {
        const char* button;
        int gameLaunch;
        int whichGamePlay;
        std::string_view studio;
    } cases[] = {
        {"MakeUpBtn", 0, 0, names::FreeStudio},
        {"MakeUpBtn", 1, 0, names::FreePaintStudio},
        {"DressUpBtn", 0, 1, names::FreeStudio},
        {"DressUpBtn", 3, 1, names::FreePaintStudio},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " " + std::to_string(c.gameLaunch));
        prefs().setInt("GameLaunch", c.gameLaunch);
        record().WhichGamePlay = 1 - c.whichGamePlay;
        record().FreeMode = false; // as a finished competition round leaves it
        openScreen();
        tap(c.button);
        EXPECT_EQ(record().WhichGamePlay, c.whichGamePlay);
        EXPECT_TRUE(record().FreeMode) << "a free studio opened in competition mode waits for a versus screen";
        EXPECT_EQ(record().ScenetoLoad, c.studio);
        until([&] { return scene() == names::Loading2; }, 0.1);
    }
}

TEST_F(ChoiceScreen, TheSoundButtonSwitchesSoundAndItsIcon) {
    openScreen();
    EXPECT_EQ(sprite("sound"), "bag/On");
    tap("SoundBtn");
    EXPECT_FALSE(record().SoundOn);
    EXPECT_EQ(engine.audio().masterVolume(), 0);
    EXPECT_EQ(sprite("sound"), "bag/Off");
    // The screen opened again shows the sound as the player left it.
    openScreen();
    EXPECT_EQ(sprite("sound"), "bag/Off");
    tap("SoundBtn");
    EXPECT_TRUE(record().SoundOn);
    EXPECT_EQ(engine.audio().masterVolume(), 1);
    EXPECT_EQ(sprite("sound"), "bag/On");
}

TEST_F(ChoiceScreen, TheLinksOpenTheFacadesPages) {
    struct Case {
        const char* button;
        std::string AssignAdIds_CB::*page;
        bool clicks;
    } cases[] = {
        {"RateBtn", &AssignAdIds_CB::ratesusAndroid, true},
        {"MoreGamesBtn", &AssignAdIds_CB::moreGames, true},
        {"PrivacyBtn", &AssignAdIds_CB::privacypolicy, false},
    };
    openScreen();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        const auto sounds = played().size();
        tap(c.button);
        ASSERT_FALSE(openedUrls().empty());
        EXPECT_EQ(openedUrls().back(), ads().*c.page);
        EXPECT_EQ(played().size(), sounds + (c.clicks ? 1 : 0));
    }
}

// Home and back both open the choice screen afresh; only home clicks.
TEST_F(ChoiceScreen, HomeAndBackOpenTheScreenAgain) {
    struct Case {
        const char* button;
        bool clicks;
    } cases[] = {{"HomeBtn", true}, {"BackBtn", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        openScreen();
        auto* before = &component<DressAndMakeUpSelection>();
        EXPECT_EQ(DressAndMakeUpSelection::ins, before);
        const auto sounds = played().size();
        tap(c.button);
        frames(2);
        EXPECT_EQ(scene(), names::EventSelection);
        EXPECT_NE(DressAndMakeUpSelection::ins, nullptr);
        EXPECT_EQ(played().size(), sounds + (c.clicks ? 1 : 0));
        if (c.clicks) {
            EXPECT_TRUE(played().back().starts_with("sfx/click"));
        }
    }
}

} // namespace
} // namespace menu_test
