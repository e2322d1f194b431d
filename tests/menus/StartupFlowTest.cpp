#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/SceneNames.h"
#include "menus/MenuFixture.h"

namespace menu_test {
namespace {

namespace names = scene_names;

class StartupFlow : public MenuTest {
protected:
    // The scenes shown from now on, each once, in order, over the given seconds.
    std::vector<std::string> scenesOver(double limit) {
        std::vector<std::string> seen{scene()};
        for (double t = 0; t < limit; t += 1.0 / 60.0) {
            frames(1);
            if (scene() != seen.back()) seen.push_back(scene());
        }
        return seen;
    }
    bool atRest(std::string_view name) {
        auto& o = object(name);
        return o.localScale.x == 1 && o.localScale.y == 1;
    }
};

TEST_F(StartupFlow, BootShowsTheLogoIntroThenTheSplashThenTheChoiceScreen) {
    engine.scenes().load(0);
    frames(1);
    EXPECT_EQ(scene(), names::LogoIntro);
    const std::vector<std::string> expected{std::string(names::LogoIntro), std::string(names::Splash),
                                            std::string(names::EventSelection)};
    EXPECT_EQ(scenesOver(12), expected);
    EXPECT_TRUE(shown("MyPic"));
}

// The intro's pieces land one after the other: backdrop (1 s), girl (0.4 s), three letters
// (0.3 s each), then the caption; each step starts in the frame after the one before ends.
TEST_F(StartupFlow, TheLogoIntroBuildsItsLogoPieceByPiece) {
    engine.scenes().load(0);
    frames(1);
    EXPECT_EQ(position("BlueBackGround").y, 1920);
    struct Moment {
        double at;
        bool backdrop, girl, one, two, three, caption;
    } moments[] = {
        {0.9, false, false, false, false, false, false},
        {1.1, true, false, false, false, false, false},
        {1.5, true, true, false, false, false, false},
        {1.8, true, true, true, false, false, false},
        {2.15, true, true, true, true, false, false},
        {2.5, true, true, true, true, true, true},
    };
    double now = 0;
    for (const auto& m : moments) {
        advance(m.at - now);
        now = m.at;
        SCOPED_TRACE(m.at);
        const auto backdrop = position("BlueBackGround");
        EXPECT_EQ(backdrop.x == 0 && backdrop.y == 0, m.backdrop);
        EXPECT_EQ(atRest("Girl"), m.girl);
        EXPECT_EQ(atRest("LetterOne"), m.one);
        EXPECT_EQ(atRest("LetterTwo"), m.two);
        EXPECT_EQ(atRest("LetterThree"), m.three);
        EXPECT_EQ(shown("LogoText"), m.caption);
    }
    EXPECT_EQ(scene(), names::LogoIntro);
    advance(1);
    EXPECT_EQ(scene(), names::Splash);
}

struct FirstChoice {
    const char* button;
    int gameLaunch;
    int whichGamePlay;
    std::string_view studio;
};

const FirstChoice kFirstChoices[] = {
    {"DressUpBtn", 0, 1, names::FreeStudio},
    {"MakeUpBtn", 1, 0, names::FreePaintStudio},
};

class StartupChoices : public StartupFlow, public ::testing::WithParamInterface<FirstChoice> {};

// A choice on the first play screen goes through "Loading2" into the free studio the launch
// variant asks for, with the order of dressing and make-up it picked.
TEST_P(StartupChoices, AChoiceOnTheChoiceScreenEntersTheFreeStudioThroughTheLoader) {
    const FirstChoice& c = GetParam();
    SCOPED_TRACE(c.button);
    ASSERT_GE(engine.scenes().indexOf(c.studio), 0) << "the studio scene is not registered";
    prefs().setInt("GameLaunch", c.gameLaunch);
    open(names::EventSelection);
    tap(c.button);
    until([&] { return scene() == names::Loading2; }, 1);
    EXPECT_EQ(record().WhichGamePlay, c.whichGamePlay);
    EXPECT_EQ(record().ScenetoLoad, c.studio);
    until([&] { return shown("TapToContinueObject"); }, 10);
    tap("LoadingScreen");
    until([&] { return scene() == c.studio; }, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, StartupChoices, ::testing::ValuesIn(kFirstChoices));

} // namespace
} // namespace menu_test
