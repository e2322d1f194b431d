/*
 * Checks both splash variants and the bar filler they rest on. In the normal splash the end of the
 * animation asks a Splashoading filler to start; it waits, sets isOK, grows its bar by a fixed
 * step each frame and opens the choice screen when full. Small scenes registered under chosen
 * names isolate how fillers start, since that depends on the scene's name. The alternative splash
 * is built by hand to check its launch keys and its fill text.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/SceneNames.h"
#include "engine/Graphic.h"
#include "menus/Loading.h"
#include "menus/MenuFixture.h"
#include "menus/SplashAnimTovel.h"
#include "menus/SplashAnmation.h"
#include "menus/Splashoading.h"
#include "support/CaseNames.h"

namespace menu_test {
namespace {

namespace names = scene_names;

class Splash : public MenuTest {
protected:
    // A scene of the given name holding fillers over their own bars; a transition loader also
    // holds its own bar, as every loader does. Registered under that name again.
    void openFillers(const std::string& sceneName, int count = 1, bool filling = false) {
        // Captured by value because the builder stays registered with the engine after this call
        // returns, when references to the parameters would dangle.
        const int index = engine.scenes().add(sceneName, [=](engine::Scene& scene) {
            if (sceneName == names::Loading || sceneName == names::Loading2) scene.createObject("Screen").addComponent<Loading>();
            for (int i = 0; i < count; ++i) {
                auto& holder = scene.createObject("Filler" + std::to_string(i));
                auto& bar = holder.addChild("Bar").addComponent<engine::Image>();
                bar.fillAmount = 0;
                auto& filler = holder.addComponent<Splashoading>();
                filler.Bar = &bar;
                // Presetting isOK puts a filler in the filling state without its start sequence,
                // so a test can see whether the scene's name alone holds it back.
                filler.isOK = filling;
            }
        });
        engine.scenes().activateNow(index);
        frames(1);
    }
    // Fillers are numbered from 0 in order of creation, so the highest number is the latest one.
    float barOf(int filler) { return fill("Filler" + std::to_string(filler) + "/Bar"); }
};

// The bar grows 0.008 a frame however long a frame is: about 125 frames from empty.
TEST_F(Splash, TheBarGrowsAFixedStepEachFrameWhateverTheFrameRate) {
    for (float dt : {1.f / 30, 1.f / 60, 1.f / 120}) {
        SCOPED_TRACE(dt);
        open(names::Splash);
        auto& filler = component<Splashoading>();
        until([&] { return filler.isOK; }, 3);
        // Read after isOK turns true, as the bar may already have moved by then. The test compares
        // growth, 50 × 0.008 = 0.4, which must be the same at 30, 60 and 120 frames a second.
        const float start = fill("Bar");
        frames(50, dt);
        EXPECT_NEAR(fill("Bar") - start, 50 * 0.008f, 1e-4f);
    }
}

TEST_F(Splash, TheBarWaitsForTheAnimationThenFillsAndOpensTheChoiceScreen) {
    open(names::Splash);
    auto& filler = component<Splashoading>();
    // The pop-in animation's end starts the sequence, which waits 1.2 s.
    advance(2.1);
    EXPECT_FALSE(filler.isOK);
    EXPECT_EQ(fill("Bar"), 0);
    until([&] { return filler.isOK; }, 0.2);
    // 124 steps of 0.008 make 0.992, just short of full, so the splash must still be the active
    // scene; the next few frames finish it.
    frames(124);
    EXPECT_LT(fill("Bar"), 1);
    EXPECT_EQ(scene(), names::Splash);
    until([&] { return scene() == names::EventSelection; }, 0.2);
}

// The scene name to register the filler under, and whether its bar should move there with no start
// sequence.
struct FillerScene {
    const char* name;
    bool fills;
};

class SplashFillers : public Splash, public ::testing::WithParamInterface<FillerScene> {};

TEST_P(SplashFillers, OnlyTheSplashFillerStartsByItself) {
    openFillers(GetParam().name, 1, true);
    frames(30);
    // In the splash, 30 frames would bring the bar to roughly 0.24; in the two loaders it must
    // still be exactly 0 although isOK was preset.
    EXPECT_EQ(barOf(0) > 0, GetParam().fills);
}

INSTANTIATE_TEST_SUITE_P(Scenes, SplashFillers,
                         ::testing::Values(FillerScene{"Loading", false}, FillerScene{"Loading2", false},
                                           FillerScene{"Splash", true}),
                         testing_support::NamedCases());

TEST_F(Splash, AFillerInALoaderStaysIdleUntilItsSequenceStarts) {
    openFillers("Loading2", 1, true);
    component<Splashoading>().LoadingFill();
    // Stops just before the sequence's 1.2 s wait ends; the following 0.3 s carries the clock past
    // it.
    advance(1.1);
    EXPECT_EQ(barOf(0), 0);
    advance(0.3);
    EXPECT_GT(barOf(0), 0);
}

TEST_F(Splash, TheAnimationStartsTheLatestFillerOrElseAnyInTheScene) {
    openFillers("Splash", 2);
    // intance points to the filler created last, which is Filler1 here. It alone may start, so
    // Filler0's bar has to stay empty.
    ASSERT_EQ(Splashoading::intance, object("Filler1").getComponent<Splashoading>());
    engine.activeScene()->createObject("Events").addComponent<SplashAnmation>();
    component<SplashAnmation>().StartLoading();
    advance(1.4);
    EXPECT_EQ(barOf(0), 0);
    EXPECT_GT(barOf(1), 0);

    // Once the registered filler is gone, the one left in the scene is found.
    object("Filler1").destroy();
    // The frame lets the destruction take effect, which also clears intance. That forces the
    // search through the scene, entered this time by AnimationEnd instead of StartLoading.
    frames(1);
    EXPECT_EQ(Splashoading::intance, nullptr);
    component<SplashAnmation>().AnimationEnd();
    advance(1.4);
    EXPECT_GT(barOf(0), 0);
}

TEST_F(Splash, AStartRequestWithNoFillerDoesNothing) {
    testing_support::openScene(engine, [](engine::Scene& scene) { scene.createObject("Events").addComponent<SplashAnmation>(); });
    component<SplashAnmation>().StartLoading();
    // Longer than the 1.2 s wait, so a sequence started without a filler would have had time to go
    // wrong.
    advance(2);
    EXPECT_EQ(scene(), engine.activeScene()->name());
}

// The root carries no Splashoading, so the tests set the bar's fill themselves. The bar and the
// text are assigned before the first frame, when the component begins to use them.
void buildAlternativeSplash(engine::Scene& scene) {
    auto& root = scene.createObject("AltSplash");
    auto& bar = root.addChild("Fillbar").addComponent<engine::Image>();
    bar.fillAmount = 0;
    auto& splash = root.addComponent<SplashAnimTovel>();
    splash.Fillbar = &bar;
    splash.LoadingText = &root.addChild("LoadingText").addComponent<engine::Text>();
}

class AlternativeSplash : public MenuTest {
protected:
    // The frame run here lets the splash start and seed its launch keys, so prefs that stand for
    // an earlier launch must be written before the call.
    SplashAnimTovel& openSplash() {
        testing_support::openScene(engine, buildAlternativeSplash);
        frames(1);
        return component<SplashAnimTovel>();
    }
};

// Serves both ways: as an input it means the key is not written, and as the default of getInt it
// reveals a key that the splash failed to create.
constexpr int kAbsent = -1;

// The two stored keys before the splash starts, then the values they must have afterwards.
struct LaunchKeys {
    const char* name;
    int check, firstTime;
    int expectedCheck, expectedFirstTime;
};

class AlternativeSplashStart : public AlternativeSplash, public ::testing::WithParamInterface<LaunchKeys> {};

// "check" says a splash ran to its end before, so "isFirstTimeInGame" marks every later launch.
TEST_P(AlternativeSplashStart, SeedsTheLaunchKeysAndMarksLaterLaunches) {
    const LaunchKeys& c = GetParam();
    if (c.check != kAbsent) prefs().setInt("check", c.check);
    if (c.firstTime != kAbsent) prefs().setInt("isFirstTimeInGame", c.firstTime);
    openSplash();
    EXPECT_EQ(prefs().getInt("check", kAbsent), c.expectedCheck);
    EXPECT_EQ(prefs().getInt("isFirstTimeInGame", kAbsent), c.expectedFirstTime);
}

// Only check decides the outcome: at 1 it turns isFirstTimeInGame to 1 whether that key held 0 or
// was missing, while at 0 or absent both keys end at 0.
INSTANTIATE_TEST_SUITE_P(Launches, AlternativeSplashStart,
                         ::testing::Values(LaunchKeys{"first launch", kAbsent, kAbsent, 0, 0},
                                           LaunchKeys{"splash never finished", 0, 0, 0, 0},
                                           LaunchKeys{"a splash finished before", 1, 0, 1, 1},
                                           LaunchKeys{"keys lost but a splash finished", 1, kAbsent, 1, 1}),
                         testing_support::NamedCases());

TEST_F(AlternativeSplash, ShowsTheFillAsAPlainNumberAndOpensTheChoiceScreenAtTheEnd) {
    auto& splash = openSplash();
    struct Case {
        float fill;
        const char* text;
    } cases[] = {{0, "0"}, {0.25f, "25"}, {0.125f, "12.5"}, {1, "100"}};
    // The text is refreshed once a frame, hence the frame after each change. 0.125 gives "12.5"
    // and 0.25 gives "25": a fraction is kept, with neither padding zeros nor a percent sign.
    for (const auto& c : cases) {
        image("Fillbar").fillAmount = c.fill;
        frames(1);
        EXPECT_EQ(text("LoadingText"), c.text);
    }
    // Called directly instead of waiting for a full bar. It stores the check mark that the next
    // launch reads as a finished splash, then changes scene.
    splash.LoadnewScene();
    frames(2);
    EXPECT_EQ(prefs().getInt("check"), 1);
    EXPECT_EQ(scene(), names::EventSelection);
}

} // namespace
} // namespace menu_test
