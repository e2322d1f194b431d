/*
 * Runs the loading screens between menus and checks their timing and where they lead. The common
 * path is openTowards, which stores the target in the shared record before the scene loads, then
 * untilFull, then a wait of just over three seconds and a tap to go on. Parameterized fixtures
 * repeat that path over targets, launch variants and banner modes. The cross-promotion and emoji
 * tests build small scenes by hand, so their components can be set up without the full loader.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "core/SceneNames.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Graphic.h"
#include "menus/Loading.h"
#include "menus/LoadingHandeler_CB.h"
#include "menus/MenuFixture.h"
#include "menus/collageGirlloadingAnim.h"

namespace menu_test {
namespace {

namespace names = scene_names;

class Loader : public MenuTest {
protected:
    // Opens a loader whose `ScenetoLoad` is a light scene of the game.
    void openTowards(std::string_view target, std::string_view loader = names::Loading2) {
        // Has to be set before the load, because the loader bar works out its destination as the
        // scene starts.
        record().ScenetoLoad = std::string(target);
        open(loader);
    }
    void untilFull() {
        // Ten seconds is a ceiling: until fails the test if the bar is not full by then.
        until([&] { return fill("slider") >= 1; }, 10);
    }
};

bool wholePercent(const std::string& text) {
    // Needs at least one digit before the sign, so "7%" passes, while "%" and "12.5%" do not.
    if (text.size() < 2 || text.back() != '%') return false;
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    return true;
}

// Whatever the frame length, the text reads a whole number, never goes back and ends on 100%.
TEST_F(Loader, ThePercentageIsAlwaysAWholeNumberAndEndsAtAHundred) {
    // One sixtieth and one forty-seventh of a second split the fill at different points, so
    // rounding in the label is tried on two sets of fractions.
    for (float dt : {1.f / 60, 1.f / 47}) {
        SCOPED_TRACE(dt);
        openTowards(names::FreeModeList);
        std::vector<int> shown;
        // The cap of 2000 frames ends the loop if the bar stalls, and the check for 100% then
        // fails instead of the test hanging.
        while (fill("slider") < 1 && shown.size() < 2000) {
            frames(1, dt);
            const auto label = text("sliderText");
            ASSERT_TRUE(wholePercent(label)) << label;
            shown.push_back(std::stoi(label));
        }
        // Sorted order allows repeats, which are normal when the bar moves less than one percent
        // in a frame.
        EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
        EXPECT_EQ(text("sliderText"), "100%");
    }
}

TEST_F(Loader, HoldsTheTargetBackThenPausesThenWaitsForATap) {
    openTowards(names::FreeModeList);
    untilFull();
    // The three-second pause: the screen cannot be tapped on yet.
    advance(2.8);
    EXPECT_TRUE(shown("loadingObject"));
    EXPECT_FALSE(shown("TapToContinueObject"));
    // This tap falls inside the pause and must be ignored. The two frames after it give a wrongly
    // accepted tap time to change the scene.
    tap("LoadingScreen");
    frames(2);
    EXPECT_EQ(scene(), names::Loading2);
    // Brings the wait to 2.8 s, two frames and 0.3 s, a little over 3.1 s since the bar filled, so
    // the pause is over.
    advance(0.3);
    EXPECT_FALSE(shown("loadingObject"));
    EXPECT_TRUE(shown("TapToContinueObject"));
    tap("LoadingScreen");
    until([&] { return scene() == names::FreeModeList; }, 0.1);
}

TEST_F(Loader, GoesOnByItselfThirteenSecondsAfterTheBarIsFull) {
    openTowards(names::FreeModeList);
    untilFull();
    // Nothing is tapped here. The scene has to hold at 12.9 s and be gone at 13.1 s.
    advance(12.9);
    EXPECT_EQ(scene(), names::Loading2);
    advance(0.2);
    EXPECT_EQ(scene(), names::FreeModeList);
}

struct LoaderTarget {
    std::string_view loader, expected;
};

// Both rows run with ScenetoLoad set to the free mode list, so the first one also proves that
// "Loading" ignores that name.
const LoaderTarget kLoaderTargets[] = {{names::Loading, names::EventSelection}, {names::Loading2, names::FreeModeList}};

class LoaderTargets : public Loader, public ::testing::WithParamInterface<LoaderTarget> {};

// "Loading" opens the choice screen by its build index; "Loading2" opens what `ScenetoLoad` names.
TEST_P(LoaderTargets, EachLoaderOpensItsOwnTarget) {
    const LoaderTarget& c = GetParam();
    SCOPED_TRACE(c.loader);
    openTowards(names::FreeModeList, c.loader);
    untilFull();
    // Just past the three-second pause, as an earlier tap would be ignored.
    advance(3.1);
    tap("LoadingScreen");
    until([&] { return scene() == c.expected; }, 0.1);
}

// Without a name generator the cases are numbered, so the trace inside the test is what identifies
// a failing row.
INSTANTIATE_TEST_SUITE_P(Cases, LoaderTargets, ::testing::ValuesIn(kLoaderTargets));

struct BarTarget {
    std::string_view loader;
    int gameLaunch;
    std::string_view expected;
};

// The launch variant matters to "Loading", which leads to the hub in variant 0 and to the event
// selection in variant 1.
const BarTarget kBarTargets[] = {
    {names::Loading2, 0, names::FreeModeList},
    {names::Loading, 0, names::Hub},
    {names::Loading, 1, names::EventSelection},
};

class LoaderBars : public Loader, public ::testing::WithParamInterface<BarTarget> {};

TEST_P(LoaderBars, TheLoaderBarWorksOutWhereTheLoaderLeads) {
    const BarTarget& c = GetParam();
    SCOPED_TRACE(std::string(c.loader) + " " + std::to_string(c.gameLaunch));
    prefs().setInt("GameLaunch", c.gameLaunch);
    openTowards(names::FreeModeList, c.loader);
    EXPECT_EQ(component<Loading>().sceneName, c.expected);
    // Counting the two frames run by open, the bar must still be short at about 1.48 s and full at
    // about 1.58 s.
    advance(1.45);
    EXPECT_LT(fill("MyBar"), 1);
    advance(0.1);
    EXPECT_EQ(fill("MyBar"), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, LoaderBars, ::testing::ValuesIn(kBarTargets));

struct BannerMode {
    ShowBannerEnum mode;
    bool shownOnContinue;
};

const BannerMode kBannerModes[] = {{ShowBannerEnum::showBanner, true}, {ShowBannerEnum::hideBanner, false}};

class LoaderBanners : public Loader, public ::testing::WithParamInterface<BannerMode> {};

TEST_P(LoaderBanners, ShowsTheBannerAsItStartsAndAgainAsThePlayerGoesOn) {
    const BannerMode& c = GetParam();
    SCOPED_TRACE(static_cast<int>(c.mode));
    // Hidden first, so that a banner seen after the load was put up by the loader and not left
    // from before.
    ads().HideBanner();
    ads().showBanner = c.mode;
    openTowards(names::FreeModeList);
    EXPECT_TRUE(ads().IsBannerShown());
    // Hidden again because the start shows it in both modes. Only then does the last check depend
    // on what the tap does.
    ads().HideBanner();
    untilFull();
    advance(3.1);
    tap("LoadingScreen");
    EXPECT_EQ(ads().IsBannerShown(), c.shownOnContinue);
}

INSTANTIATE_TEST_SUITE_P(Cases, LoaderBanners, ::testing::ValuesIn(kBannerModes));

// A cross-promotion loader leaves its bar and button as the scene made them and loads nothing.
TEST_F(Loader, ACrossPromotionLoaderOnlyShowsTheBanner) {
    ads().HideBanner();
    record().ScenetoLoad = std::string(names::FreeModeList);
    testing_support::openScene(engine, [](engine::Scene& scene) {
        auto& screen = scene.createObject("CrossPromoLoader");
        screen.size = {1080, 1920};
        screen.addComponent<engine::Image>();
        auto& slider = screen.addChild("slider").addComponent<engine::Image>();
        // A fill of 0.4 and a label of "40%" are neither the empty nor the full state, so a loader
        // that touched either would give itself away.
        slider.fillAmount = 0.4f;
        auto& percent = screen.addChild("sliderText").addComponent<engine::Text>();
        percent.text = "40%";
        auto& button = screen.addComponent<engine::Button>();
        auto& loader = screen.addComponent<LoadingHandeler_CB>();
        loader.IsForCrossPromotion = true;
        // The rest is wired like a working loader, with a valid target and a listening button,
        // which leaves the cross-promotion flag as the reason nothing loads.
        loader.sceneUnloking = SceneUnlocking::FromSceneString;
        loader.slider = &slider;
        loader.sliderText = &percent;
        loader.loadingButton = &button;
        button.addListener(loader, "LoadNextScene");
    });
    const std::string loaderScene = scene();
    frames(1);
    EXPECT_TRUE(ads().IsBannerShown());
    // Longer than the thirteen seconds after which an ordinary loader goes on by itself, even with
    // time for the bar to fill.
    advance(20);
    EXPECT_EQ(fill("slider"), 0.4f);
    EXPECT_EQ(text("sliderText"), "40%");
    EXPECT_TRUE(object("CrossPromoLoader").getComponent<engine::Button>()->enabled());
    tap("CrossPromoLoader");
    frames(3);
    EXPECT_EQ(scene(), loaderScene);
}

// Emoji 1 rises 3 s, drops back, then emoji 2 rises 3 s and drops back, and again.
TEST_F(Loader, TheEmojisTakeTurnsRising) {
    testing_support::openScene(engine, [](engine::Scene& scene) {
        auto& root = scene.createObject("Collage");
        auto& first = root.addChild("Emoji1").addComponent<engine::Image>();
        auto& second = root.addChild("Emoji2").addComponent<engine::Image>();
        // The first emoji starts at -1100 but drops back to -1400, so the two rest heights can be
        // told apart in the moments below.
        first.gameObject().localPosition = {0, -1100, 0};
        second.gameObject().localPosition = {0, -1400, 0};
        auto& emojis = root.addComponent<collageGirlloadingAnim>();
        emojis.Emoji1 = &first;
        emojis.Emoji2 = &second;
    });
    struct Moment {
        double at;
        float first, second; // local y; NAN: on its way up
    } moments[] = {
        {0.05, -1100, -1400}, {1.6, NAN, -1400}, {3.25, -1400, NAN}, {6.3, NAN, -1400}, {9.4, -1400, NAN},
    };
    double now = 0;
    for (const auto& m : moments) {
        // The moments are absolute times, so the clock moves by the difference: from 1.6 to 3.25
        // is a step of 1.65 s.
        advance(m.at - now);
        now = m.at;
        SCOPED_TRACE(m.at);
        for (auto [name, expected] : {std::pair{"Emoji1", m.first}, std::pair{"Emoji2", m.second}}) {
            const float y = position(name).y;
            // NAN compares unequal even to itself, so a rising emoji is checked by range, strictly
            // between its two ends, and a resting one by exact height.
            if (std::isnan(expected)) EXPECT_TRUE(y > -1400 && y < 1400) << name << " at " << y;
            else EXPECT_EQ(y, expected) << name;
        }
    }
}

TEST_F(Loader, TheTipPanelPopsInStopsItsAnimatorAndGivesWayToTheCollage) {
    openTowards(names::FreeModeList);
    EXPECT_TRUE(shown("Tip"));
    EXPECT_FALSE(shown("Collage"));
    // The pop-in has ended by half a second, with the scale at exactly 1 and the animator off. The
    // tip then stays past 1.8 s and gives way to the collage by 2.0 s.
    advance(0.5);
    EXPECT_FALSE(object("Tip").getComponent<engine::Animator>()->enabled());
    EXPECT_EQ(object("Tip").localScale.x, 1);
    advance(1.3);
    EXPECT_TRUE(shown("Tip"));
    advance(0.2);
    EXPECT_FALSE(shown("Tip"));
    EXPECT_TRUE(shown("Collage"));
}

} // namespace
} // namespace menu_test
