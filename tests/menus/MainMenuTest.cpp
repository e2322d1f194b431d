/*
 * Exercises the main menu: the play bar, the exit dialog, the sound switch and the links, mostly
 * on a headless rig with the menu already open. The dialog for a platform that cannot quit needs
 * its setting in place before the scene loads, so that test opens the menu itself. The last test
 * leaves the rig and runs the complete game twice through scripts on a temporary directory, to
 * show that values reach the disk.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "app/Game.h"
#include "app/ScriptDriver.h"
#include "core/SceneNames.h"
#include "engine/Button.h"
#include "menus/MenuFixture.h"
#include "services/AdSettings.h"

namespace menu_test {
namespace {

namespace names = scene_names;

class MainMenu : public MenuTest {
protected:
    MainMenu() { open(names::MainMenu); }
    // The press is only handled when a frame runs, so a test that looked at the dialog without one
    // would see the old state.
    void back() {
        engine.input().pressBack();
        frames(1);
    }
};

TEST_F(MainMenu, PlayFillsTheBarOnceAndThenOpensTheHub) {
    tap("Playbtn");
    EXPECT_FALSE(object("Playbtn").getComponent<engine::Button>()->interactable) << "a second press starts nothing";
    advance(1.25);
    // Half full at 1.25 s means 2.5 s for the whole bar; the further 1.3 s ends at 2.55 s, just
    // past it.
    EXPECT_NEAR(fill("Bar"), 0.5f, 0.02f);
    EXPECT_EQ(scene(), names::MainMenu);
    advance(1.3);
    EXPECT_EQ(scene(), names::Hub);
}

TEST_F(MainMenu, BackTwiceKeepsOneExitDialogAndStayClosesIt) {
    back();
    back();
    EXPECT_TRUE(shown("ExitDialog"));
    EXPECT_FALSE(engine.device().quitRequested);
    tap("NoBtn");
    EXPECT_FALSE(shown("ExitDialog"));
    EXPECT_FALSE(engine.device().quitRequested);
    back();
    EXPECT_TRUE(shown("ExitDialog"));
    tap("YesBtn");
    EXPECT_TRUE(engine.device().quitRequested);
}

// A browser page cannot close its tab: there the dialog only offers to stay.
TEST_F(MenuTest, WhereTheGameCannotQuitTheExitDialogOffersOnlyStay) {
    // Set before the menu loads. The missing YesBtn is then checked with find, which also returns
    // inactive objects, so null means absent and not just hidden.
    engine.device().canQuit = false;
    open(names::MainMenu);
    engine.input().pressBack();
    frames(1);
    EXPECT_TRUE(shown("ExitDialog"));
    EXPECT_EQ(engine.find("YesBtn"), nullptr);
    EXPECT_FLOAT_EQ(position("NoBtn").x, 0) << "the one button sits in the middle";
    tap("NoBtn");
    EXPECT_FALSE(shown("ExitDialog"));
    EXPECT_FALSE(engine.device().quitRequested);
}

TEST_F(MainMenu, SoundSwitchedOffHereShowsOffOnEveryLaterScreen) {
    tap("SoundBtn");
    EXPECT_FALSE(record().SoundOn);
    EXPECT_FLOAT_EQ(audio.masterVolume(), 0);
    EXPECT_EQ(sprite("sound"), "bag/Off");
    // The loop ends on the main menu on purpose: the second tap on SoundBtn needs that screen.
    for (auto later : {names::Hub, names::EventSelection, names::MainMenu}) {
        open(later);
        EXPECT_EQ(sprite("sound"), "bag/Off") << later;
    }
    tap("SoundBtn");
    EXPECT_EQ(sprite("sound"), "bag/On");
    EXPECT_FLOAT_EQ(audio.masterVolume(), 1);
}

TEST_F(MainMenu, TheLinksOpenTheMenusOwnAddressesAndThePrivacyPanelClosesOnAccept) {
    const services::AdSettings addresses;
    tap("PrivacyBtn");
    EXPECT_TRUE(shown("PrivacyPanel"));
    tap("ReadBtn");
    tap("AcceptBtn");
    EXPECT_FALSE(shown("PrivacyPanel"));
    tap("RateBtn");
    tap("MoreGamesBtn");
    // The order matters in this comparison. PrivacyBtn only opens the panel; ReadBtn is what opens
    // the first address.
    EXPECT_EQ(openedUrls(), (std::vector<std::string>{addresses.privacypolicy, addresses.ratesusAndroid, addresses.moreGames}));
}

// The store commits each write as it is made, so leaving through the dialog loses nothing.
TEST(MainMenuQuit, QuittingFromTheExitDialogKeepsEveryStoredValue) {
    // The process id keeps parallel runs apart. The directory is cleared first because a leftover
    // under a reused id would hand old prefs to the first run.
    const auto dir = std::filesystem::temp_directory_path() / ("fs-quit-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // Each call builds and destroys its own Game, so the second run can know the values only from
    // the files in the directory.
    auto play = [&dir](const std::string& script) {
        GameOptions options;
        options.dataDir = dir;
        Game game(std::move(options));
        std::istringstream in(script);
        std::ostringstream out;
        const int code = ScriptDriver(game).run(in, out);
        EXPECT_EQ(code, 0) << out.str();
    };
    play("pref-set TotalCoins int 450\npref-set Tagname string Mature\nload MainMenuTovel\nback\ntap YesBtn\nexpect-quit\n");
    play("expect-pref TotalCoins 450\nexpect-pref Tagname Mature\n");
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace menu_test
