/*
 * Each test sends pointer or back-key events to a headless engine and reads the result from two
 * click counters. The fixture lays a large button under a smaller one that carries an icon, so a
 * point decides which image is hit first, and the hit image decides which button hears the tap.
 * Events are queued on the input and take effect as frames run.
 */
#include <gtest/gtest.h>

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Graphic.h"
#include "support/HeadlessRig.h"

using namespace engine;
using testing_support::openScene;
using testing_support::runFrames;

namespace {

// The position is relative to the parent, and the Image is what lets a touch hit the box.
GameObject& box(GameObject& parent, std::string name, Vec3 at, Vec2 size) {
    auto& o = parent.addChild(std::move(name));
    o.localPosition = at;
    o.size = size;
    o.addComponent<Image>();
    return o;
}

struct InputTest : ::testing::Test, testing_support::HeadlessRig {
    int back = 0, front = 0;
    Button* frontButton = nullptr;
    void SetUp() override {
        openScene(engine, [&](Scene& s) {
            auto& root = s.createObject("Canvas");
            box(root, "Back", {0, 0, 0}, {400, 400}).addComponent<Button>().addListener([&] { ++back; });
            auto& f = box(root, "Front", {100, 0, 0}, {200, 200});
            frontButton = &f.addComponent<Button>();
            frontButton->addListener([&] { ++front; });
            box(f, "Icon", {0, 0, 0}, {50, 50}); // a child picture without a button of its own
        });
    }
};

TEST_F(InputTest, TopmostTargetTakesTheTapAndAChildPassesItToItsButton) {
    // Back spans x -200 to 200, Front 0 to 200 and the icon 75 to 125. So 150 hits Front beside
    // the icon, -150 hits Back alone, and 100 hits the icon, whose tap goes up to Front.
    tapAt({150, 0});
    tapAt({-150, 0});
    tapAt({100, 0}); // on the icon inside the front button
    EXPECT_EQ(front, 2);
    EXPECT_EQ(back, 1);
}

TEST_F(InputTest, NonInteractableButtonSwallowsTheTapWithoutClicking) {
    frontButton->interactable = false;
    tapAt({150, 0});
    EXPECT_EQ(front, 0);
    EXPECT_EQ(back, 0);
}

TEST_F(InputTest, HiddenObjectsAndImagesThatAreNotTargetsLetTouchesThrough) {
    engine.find("Front")->setActive(false);
    tapAt({150, 0});
    EXPECT_EQ(back, 1);
    engine.find("Front")->setActive(true);
    engine.find("Front")->getComponent<Image>()->raycastTarget = false;
    // The icon lies over Front and is a target by itself, so both images are switched off.
    engine.find("Icon")->getComponent<Image>()->raycastTarget = false;
    tapAt({150, 0});
    EXPECT_EQ(back, 2);
    EXPECT_EQ(front, 0);
}

TEST_F(InputTest, AnElementScaledToNothingCatchesNoTouch) {
    engine.find("Front")->localScale = {0, 0, 1};
    tapAt({800, 800}); // far from everything: a flat element must not claim it
    tapAt({-150, 0});
    EXPECT_EQ(front, 0);
    EXPECT_EQ(back, 1);
}

TEST_F(InputTest, ReleasingAwayFromTheButtonCancelsTheClick) {
    engine.input().pressPointer({150, 0});
    runFrames(engine, 1);
    engine.input().movePointer({900, 900});
    engine.input().releasePointer({900, 900});
    runFrames(engine, 2);
    EXPECT_EQ(front, 0);
}

TEST_F(InputTest, BackKeyIsSeenForOneFrame) {
    engine.input().pressBack();
    runFrames(engine, 1);
    EXPECT_TRUE(engine.input().backPressed());
    runFrames(engine, 1);
    EXPECT_FALSE(engine.input().backPressed());
}

} // namespace
