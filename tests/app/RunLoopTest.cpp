// The one frame loop of the window, the page and headless runs, on a display the test holds:
// the step it takes, the pause while the player is away, what it shows and when it ends.
#include <gtest/gtest.h>

#include <vector>

#include "app/Game.h"
#include "app/RunLoop.h"
#include "app/TempFolder.h"
#include "platform/headless/HeadlessDisplay.h"

namespace {

constexpr float kFrame = 1.f / 60;

// A window as the test sets it: in front or not, closed or not, and what it was shown.
struct HeldDisplay final : platform::Display {
    bool open = true;
    bool inFront = true;
    bool cameBack = false;
    bool repaint = false;
    std::vector<int> shownRects; // rectangles per presented frame

    bool pollEvents(engine::Input&) override { return open; }
    bool shows() const override { return true; }
    platform::ScreenRect viewport() const override { return {0, 0, 108, 192}; }
    void present(const engine::Texture& canvas, std::span<const engine::PixelRect> changed) override {
        EXPECT_EQ(canvas.width(), 108);
        shownRects.push_back(static_cast<int>(changed.size()));
    }
    bool needsRepaint() const override { return repaint; }
    bool active() const override { return inFront; }
    bool takeCameBack() override { return std::exchange(cameBack, false); }
};

class RunLoopTest : public testing::Test {
protected:
    double played() { return game.engine().time().unscaledTime; }

    TempFolder folder;
    Game game{GameOptions{folder.path(), 1, {}}};
};

TEST_F(RunLoopTest, HeadlessFramesStepTheGameAndItsWallClockAlike) {
    platform::HeadlessDisplay display;
    RunLoop loop(game, display);
    game.boot();
    const std::int64_t before = game.clock().localTicks();
    for (int i = 0; i < 60; ++i) EXPECT_TRUE(loop.frame(kFrame));
    EXPECT_NEAR(played(), 1.0, 1e-6);
    EXPECT_NEAR(double(game.clock().localTicks() - before), double(engine::WallClock::ticksPerSecond), 10);
    // Nothing is drawn for it: a screenshot draws its own frame.
    EXPECT_TRUE(game.screenshot(folder.path() / "shot.png"));
}

TEST_F(RunLoopTest, AStallArrivesAsOneShortStep) {
    platform::HeadlessDisplay display;
    RunLoop loop(game, display);
    loop.frame(5);
    EXPECT_FLOAT_EQ(game.engine().time().unscaledDeltaTime, 0.1f);
}

TEST_F(RunLoopTest, TheGameStandsStillWhileThePlayerIsAway) {
    HeldDisplay display;
    RunLoop loop(game, display);
    std::vector<bool> told;
    loop.onPause([&](bool paused) { told.push_back(paused); });
    loop.frame(kFrame);
    display.inFront = false;
    loop.frame(kFrame);
    loop.frame(kFrame);
    EXPECT_TRUE(loop.paused());
    EXPECT_NEAR(played(), kFrame, 1e-6);
    display.inFront = true;
    display.cameBack = true;
    loop.frame(kFrame);
    EXPECT_FALSE(loop.paused());
    EXPECT_NEAR(played(), 2 * kFrame, 1e-6);
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
}

TEST_F(RunLoopTest, ShowsOnlyFramesThatChangedOrMustBeShownAgain) {
    HeldDisplay display;
    RunLoop loop(game, display);
    loop.frame(kFrame); // the first frame is all new
    loop.frame(kFrame); // nothing moved: nothing shown
    display.repaint = true;
    loop.frame(kFrame); // uncovered: shown again as it stands
    EXPECT_EQ(display.shownRects, (std::vector<int>{1, 0}));
}

TEST_F(RunLoopTest, EndsWhenTheDisplayClosesOrTheGameQuits) {
    HeldDisplay display;
    RunLoop loop(game, display);
    game.engine().device().quit();
    EXPECT_FALSE(loop.frame(kFrame));
    EXPECT_NEAR(played(), kFrame, 1e-6); // the frame that quits is still played
    display.open = false;
    EXPECT_FALSE(loop.frame(kFrame));
    EXPECT_NEAR(played(), kFrame, 1e-6);
}

} // namespace
