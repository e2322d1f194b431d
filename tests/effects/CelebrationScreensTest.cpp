/*
 * Runs the celebration effects together on one results screen, with the built assets, and checks
 * where they are at chosen moments. The fixture builds the screen, the tests step the engine
 * through time, and each stop can also be kept as a picture for the eye.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "assets/BuiltAssets.h"
#include "engine/Engine.h"
#include "platform/Screenshot.h"
#include "scenes/CelebrationEffects.h"
#include "scenes/Palette.h"
#include "scenes/ui/Kit.h"
#include "studio/decorations/GreenBtnActivate.h"
#include "support/TestScene.h"

namespace {

using testing_support::runSeconds;

// A results screen with every celebration effect on it, as players see it.
class CelebrationScreen : public ::testing::Test {
protected:
    // The assets are put in place before the scene opens, because the effects are built inside
    // that call. The engine is declared further down but is a member, so it is ready before this
    // body runs.
    CelebrationScreen() {
        testing_support::useBuiltAssets(engine.resources());
        testing_support::openScene(engine, [](engine::Scene& scene) {
            auto& screen = ui::screen(scene, "Results", palette::kNavy);
            celebration::addFireworks(screen);
            celebration::addFlyingStar(screen);
            celebration::addAchievementPanel(screen, "Winner");
            celebration::addGlint(screen, {250, 330, 0});
            ui::button(screen, "NextBtn", {0, -420, 0}, {300, 110}, palette::kSeafoam, "Next")
                .gameObject()
                .addComponent<GreenBtnActivate>();
        });
    }
    // Looked at by hand: FS_SCREENSHOTS=<folder> keeps the picture.
    void keepScreenshot(const std::string& name) {
        // Without the variable nothing is written and the checks run alone. With it, a picture
        // that cannot be written fails the test.
        if (const char* folder = std::getenv("FS_SCREENSHOTS")) {
            EXPECT_TRUE(platform::writeScreenshot(engine, std::filesystem::path(folder) / name));
        }
    }
    engine::Engine engine;
};

TEST_F(CelebrationScreen, RocketsClimbThenBurnOutWhileTheCardHasDroppedIn) {
    runSeconds(engine, 1.5);
    keepScreenshot("celebration-1.5s.png");
    EXPECT_TRUE(engine.find("Fireworks/Rocket3/MeshRenderer3")->activeSelf());
    EXPECT_GT(engine.find("Fireworks/Rocket3")->localPosition.y, -1000.f);
    EXPECT_NEAR(engine.find("AchievementPanel/Content")->localPosition.y, 15.9f, 0.1f);

    // Times add up: 1.5 s and 2 s more make the 3.5 s in the picture's name.
    runSeconds(engine, 2);
    keepScreenshot("celebration-3.5s.png");
    for (const char* rocket : {"Rocket1/MeshRenderer", "Rocket3/MeshRenderer3", "Rocket5/MeshRenderer5"})
        EXPECT_FALSE(engine.find(std::string("Fireworks/") + rocket)->activeSelf()) << rocket;
    // Every firework stays on the screen while it flies.
    for (const auto& firework : engine.find("Fireworks")->children()) EXPECT_LT(firework->localPosition.y, 960.f) << firework->name();
}

TEST_F(CelebrationScreen, TheStarCrossesTheTopMidwayThroughItsFlight) {
    runSeconds(engine, 12.5);
    keepScreenshot("celebration-star-12.5s.png");
    auto at = engine.find("flying_star")->position();
    // The bounds form a wide box near the top, not a point, so the check allows for small changes
    // in the star's path.
    EXPECT_GT(at.y, 650.f);
    EXPECT_GT(at.x, -380.f);
    EXPECT_LT(at.x, 700.f);
}

} // namespace
