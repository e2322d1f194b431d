/*
 * Opens the choice screen and checks that the stored picture, level and coins appear on it and
 * that its buttons lead to the right studio, page, menu or sound state. Most tests run over a
 * table whose rows hold what is stored beforehand or tapped, together with what must follow. Prefs
 * and round record are filled before the screen opens, except for the coins, which change while it
 * is up. Taps come last, since some of them leave the scene.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/SceneNames.h"
#include "menus/MenuFixture.h"
#include "studio/DressAndMakeUpSelection.h"
#include "support/CaseNames.h"

namespace menu_test {
namespace {

namespace names = scene_names;

class ChoiceScreen : public MenuTest {
protected:
    // The extra frame lets the screen fill in its pictures and texts before a test looks at them.
    // It can be called again within a test to open the screen afresh.
    void openScreen() {
        open(names::EventSelection);
        frames(1);
    }
};

struct AvatarChoice {
    const char* name;
    int picTrue, picNo;
    const char* picture;
};

// With "PicTrue" 1, number 5 gives "avatar/5", while 17 is not on the list and falls back to
// "avatar/1". With 0 or 2 the same number 5 is ignored.
const AvatarChoice kAvatarChoices[] = {
    {"nothing chosen", 0, 5, "avatar/1"},
    {"chosen picture", 1, 5, "avatar/5"},
    {"newest picture is not read here", 2, 5, "avatar/1"},
    {"number off the list", 1, 17, "avatar/1"},
};

class ChoiceScreenAvatars : public ChoiceScreen, public ::testing::WithParamInterface<AvatarChoice> {};

// Only "PicTrue" 1 shows the chosen picture; anything else, or a number off the list, the first.
TEST_P(ChoiceScreenAvatars, ShowsTheAvatarThePlayerChose) {
    const AvatarChoice& c = GetParam();
    // The same in each case and never the expected picture, which shows that "profileNo" does not
    // choose the avatar.
    prefs().setInt("profileNo", 4);
    prefs().setInt("PicTrue", c.picTrue);
    prefs().setInt("PicNo", c.picNo);
    openScreen();
    EXPECT_TRUE(shown("MyPic"));
    EXPECT_EQ(sprite("MyPic"), c.picture);
    EXPECT_EQ(sprite("ProfilePhotoOnBar"), c.picture);
}

INSTANTIATE_TEST_SUITE_P(Cases, ChoiceScreenAvatars, ::testing::ValuesIn(kAvatarChoices),
                         testing_support::NamedCases{});

// The bar is full at 100 points, so an amount of 50 fills it to 0.5.
struct LevelRecord {
    const char* name;
    int xpAmount; // -1: absent
    int level;    // -1: absent
    float fill;
    const char* levelText;
};

const LevelRecord kLevelRecords[] = {
    {"nothing stored", -1, -1, 0, "1"},
    {"half way", 50, 3, 0.5f, "3"},
    {"full bar", 100, 12, 1, "12"},
};

class ChoiceScreenLevels : public ChoiceScreen, public ::testing::WithParamInterface<LevelRecord> {};

TEST_P(ChoiceScreenLevels, ShowsTheLevelAndTheExperienceInsideIt) {
    const LevelRecord& c = GetParam();
    // A negative amount is skipped, not stored, so the first case meets truly absent keys.
    if (c.xpAmount >= 0) prefs().setInt("XpAmount", c.xpAmount);
    if (c.level >= 0) prefs().setInt("XplevelNo", c.level);
    openScreen();
    EXPECT_FLOAT_EQ(fill("fillbar"), c.fill);
    EXPECT_EQ(text("LevelNoText"), c.levelText);
    // With no level stored, "XplevelNo" must read 1 once the screen has opened, the same number as
    // the label.
    EXPECT_EQ(prefs().getInt("XplevelNo"), std::stoi(c.levelText));
}

INSTANTIATE_TEST_SUITE_P(Cases, ChoiceScreenLevels, ::testing::ValuesIn(kLevelRecords), testing_support::NamedCases{});

struct CoinCount {
    const char* name;
    int coins;
    const char* shownText;
};

// Padding adds a zero up to two digits, so 9 becomes "09", and longer numbers stay as they are.
const CoinCount kCoinCounts[] = {{"none", 0, "00"}, {"one digit", 9, "09"}, {"four digits", 1234, "1234"}};

class ChoiceScreenCoins : public ChoiceScreen, public ::testing::WithParamInterface<CoinCount> {};

// The counter follows the store while the screen is up.
TEST_P(ChoiceScreenCoins, CountsTheCoinsWithAtLeastTwoDigits) {
    const CoinCount& c = GetParam();
    openScreen();
    // Stored after the screen is up, so a counter filled once at opening would fail here.
    prefs().setInt("TotalCoins", c.coins);
    frames(1);
    EXPECT_EQ(text("CoinsAre"), c.shownText);
}

INSTANTIATE_TEST_SUITE_P(Cases, ChoiceScreenCoins, ::testing::ValuesIn(kCoinCounts), testing_support::NamedCases{});

// In these rows a "GameLaunch" of 0 leads to FreeStudio, and 1 or 3 to FreePaintStudio.
struct StudioChoice {
    const char* name;
    const char* button;
    int gameLaunch;
    int whichGamePlay;
    std::string_view studio;
};

const StudioChoice kStudioChoices[] = {
    {"make up first", "MakeUpBtn", 0, 0, names::FreeStudio},
    {"make up first painting", "MakeUpBtn", 1, 0, names::FreePaintStudio},
    {"dress up first", "DressUpBtn", 0, 1, names::FreeStudio},
    {"dress up first painting", "DressUpBtn", 3, 1, names::FreePaintStudio},
};

class ChoiceScreenStudios : public ChoiceScreen, public ::testing::WithParamInterface<StudioChoice> {};

// "GameLaunch" picks the studio; the button picks what comes first; "Loading2" takes over.
TEST_P(ChoiceScreenStudios, EachChoiceSetsTheRoundUpAndOpensTheLoader) {
    const StudioChoice& c = GetParam();
    prefs().setInt("GameLaunch", c.gameLaunch);
    // Starts from the opposite choice, so the test fails if the button leaves the value alone: for
    // an expected 0 the record begins at 1.
    record().WhichGamePlay = 1 - c.whichGamePlay;
    record().FreeMode = false; // as a finished competition round leaves it
    openScreen();
    tap(c.button);
    EXPECT_EQ(record().WhichGamePlay, c.whichGamePlay);
    EXPECT_TRUE(record().FreeMode) << "a free studio opened in competition mode waits for a versus screen";
    EXPECT_EQ(record().ScenetoLoad, c.studio);
    // The studio itself is not opened here: the tap leaves its name in ScenetoLoad, and the scene
    // that follows is the loader. The wait allows for a change that takes some frames.
    until([&] { return scene() == names::Loading2; }, 0.1);
}

INSTANTIATE_TEST_SUITE_P(Cases, ChoiceScreenStudios, ::testing::ValuesIn(kStudioChoices),
                         testing_support::NamedCases{});

TEST_F(ChoiceScreen, TheSoundButtonSwitchesSoundAndItsIcon) {
    openScreen();
    EXPECT_EQ(sprite("sound"), "bag/On");
    tap("SoundBtn");
    EXPECT_FALSE(record().SoundOn);
    // Flag, master volume and icon have to change together, here and when the sound comes back on.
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

struct Link {
    const char* name;
    const char* button;
    // Names the facade's field instead of its text, so the test compares with whatever page the
    // facade holds at that moment.
    std::string AssignAdIds_CB::*page;
    // Whether the tap also plays a sound; the privacy link stays silent.
    bool clicks;
};

const Link kLinks[] = {
    {"rate", "RateBtn", &AssignAdIds_CB::ratesusAndroid, true},
    {"more games", "MoreGamesBtn", &AssignAdIds_CB::moreGames, true},
    {"privacy", "PrivacyBtn", &AssignAdIds_CB::privacypolicy, false},
};

class ChoiceScreenLinks : public ChoiceScreen, public ::testing::WithParamInterface<Link> {};

TEST_P(ChoiceScreenLinks, TheLinksOpenTheFacadesPages) {
    const Link& c = GetParam();
    openScreen();
    // Counted after opening, so sounds the screen has already played do not blur the one from the
    // tap.
    const auto sounds = played().size();
    tap(c.button);
    // Stops the test here, because back() on an empty list is undefined.
    ASSERT_FALSE(openedUrls().empty());
    EXPECT_EQ(openedUrls().back(), ads().*c.page);
    EXPECT_EQ(played().size(), sounds + (c.clicks ? 1 : 0));
}

INSTANTIATE_TEST_SUITE_P(Cases, ChoiceScreenLinks, ::testing::ValuesIn(kLinks), testing_support::NamedCases{});

// The name is both the case's label and the button to tap.
struct ReturnButton {
    const char* name;
    bool clicks;
};

const ReturnButton kReturnButtons[] = {{"HomeBtn", true}, {"BackBtn", false}};

class ChoiceScreenReturns : public ChoiceScreen, public ::testing::WithParamInterface<ReturnButton> {};

// Home and back both lead to the main menu; only home clicks.
TEST_P(ChoiceScreenReturns, HomeAndBackLeadToTheMainMenu) {
    const ReturnButton& c = GetParam();
    openScreen();
    // Taken before the tap, which leaves this scene; ins must point at the component of the screen
    // now open.
    auto* before = &component<DressAndMakeUpSelection>();
    EXPECT_EQ(DressAndMakeUpSelection::ins, before);
    const auto sounds = played().size();
    tap(c.name);
    frames(2);
    EXPECT_EQ(scene(), names::MainMenu);
    EXPECT_EQ(played().size(), sounds + (c.clicks ? 1 : 0));
    // The last sound is looked at for home only, since back adds none and the list could be empty.
    if (c.clicks) {
        EXPECT_TRUE(played().back().starts_with("sfx/click"));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ChoiceScreenReturns, ::testing::ValuesIn(kReturnButtons),
                         testing_support::NamedCases{});

} // namespace
} // namespace menu_test
