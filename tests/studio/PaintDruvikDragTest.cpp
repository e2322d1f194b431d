/*
 * Drives a draggable sticker through the engine's pointer input and checks where it ends up. The
 * fixture puts one sticker on an offset panel, dragTo() plays press, move and release a frame
 * apart, and each test then waits 1.1 seconds before comparing the resting place in world units.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Graphic.h"
#include "studio/DruvikDrag.h"
#include "support/TestScene.h"

namespace {

using engine::Vec2;

// A sticker the player can pick up, on a shifted panel so world and local places differ.
class PaintDruvikDrag : public ::testing::Test {
protected:
    PaintDruvikDrag() {
        testing_support::openScene(engine, [this](engine::Scene& scene) {
            auto& panel = scene.createObject("Panel");
            panel.localPosition = {100, -50, 0};
            auto& sticker = panel.addChild("Sticker");
            sticker.localPosition = {20, 30, 0};
            sticker.size = {80, 80};
            sticker.addComponent<engine::Image>();
            drag = &sticker.addComponent<DruvikDrag>();
            this->sticker = &sticker;
        });
        frames(1);
    }

    void frames(int n) { testing_support::runFrames(engine, n); }
    void advance(double s) { testing_support::runSeconds(engine, s); }
    // Grabs the sticker 10 units right of its centre and lets go at `to`.
    void dragTo(Vec2 to) {
        const Vec2 grab = sticker->position().xy() + Vec2{10, 0};
        engine.input().pressPointer(grab);
        frames(1);
        engine.input().movePointer(to);
        frames(1);
        // Read before the release, because letting go can send the sticker back home.
        followed = sticker->position().xy();
        engine.input().releasePointer(to);
        frames(1);
    }

    engine::Engine engine;
    engine::GameObject* sticker = nullptr;
    DruvikDrag* drag = nullptr;
    Vec2 followed;
};

TEST_F(PaintDruvikDrag, FollowsTheFingerAndBouncesBackBesideHome) {
    dragTo({-200, 300});
    // The grab is at 120 + 10 = 130 across, so a finger at -200 leaves the centre at -210.
    EXPECT_EQ(followed, (Vec2{-210, 300})) << "keeps where it was taken";

    advance(1.1);
    // Home in the world is (100 + 20, -50 + 30) = (120, -20); the sticker comes to rest 6 units
    // right of it.
    EXPECT_FLOAT_EQ(sticker->position().x, 126);
    EXPECT_FLOAT_EQ(sticker->position().y, -20);
}

TEST_F(PaintDruvikDrag, ATriggerPieceStaysWhereItIsDropped) {
    drag->IsTriger = true;
    dragTo({-200, 300});
    advance(1.1);
    EXPECT_EQ(sticker->position().xy(), (Vec2{-210, 300}));
}

TEST_F(PaintDruvikDrag, HomeIsWhereItWasLastShown) {
    // Being shown again makes this place home: (100 - 60, -50 + 0) = (40, -50), and the same 6
    // units give 46.
    sticker->localPosition = {-60, 0, 0};
    sticker->setActive(false);
    sticker->setActive(true);
    dragTo({-200, 300});
    advance(1.1);
    EXPECT_FLOAT_EQ(sticker->position().x, 46);
    EXPECT_FLOAT_EQ(sticker->position().y, -50);
}

} // namespace
