/*
 * Checks how window points map to a 1080 x 1920 portrait canvas that is fitted, centred and
 * undistorted, into windows of several shapes. The viewport is in drawable pixels, while the
 * points go in as window units with y down and come out measured from the canvas centre with y up.
 */
#include "platform/Letterbox.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using platform::Letterbox;
using platform::Size;

constexpr Size kCanvas{1080, 1920};

// The tolerance absorbs float rounding, far below one canvas unit.
void expectPoint(engine::Vec2 actual, float x, float y) {
    EXPECT_NEAR(actual.x, x, 0.01f);
    EXPECT_NEAR(actual.y, y, 0.01f);
}

TEST(Letterbox, WindowOfTheCanvasShapeMapsCornersAndCentre) {
    Letterbox box(kCanvas, {540, 960}, {540, 960});
    EXPECT_EQ(box.viewport().x, 0);
    EXPECT_EQ(box.viewport().y, 0);
    EXPECT_EQ(box.viewport().width, 540);
    EXPECT_EQ(box.viewport().height, 960);
    expectPoint(box.toCanvas({0, 0}), -540, 960); // window top left is canvas top left, y up
    expectPoint(box.toCanvas({270, 480}), 0, 0);
    expectPoint(box.toCanvas({540, 960}), 540, -960);
    expectPoint(box.toCanvas({135, 720}), -270, -480);
}

TEST(Letterbox, WideWindowGetsBarsLeftAndRight) {
    Letterbox box(kCanvas, {1920, 1080}, {1920, 1080});
    // The height limits the scale: 1080 * 1080 / 1920 = 607.5, rounded to 608, which leaves (1920
    // - 608) / 2 = 656 on either side.
    EXPECT_EQ(box.viewport().width, 608);
    EXPECT_EQ(box.viewport().height, 1080);
    EXPECT_EQ(box.viewport().x, 656);
    EXPECT_EQ(box.viewport().y, 0);
    expectPoint(box.toCanvas({960, 540}), 0, 0);
    expectPoint(box.toCanvas({656, 0}), -540, 960);
    expectPoint(box.toCanvas({656 + 608, 1080}), 540, -960);
}

TEST(Letterbox, TallWindowGetsBarsAboveAndBelow) {
    Letterbox box(kCanvas, {540, 1200}, {540, 1200});
    EXPECT_EQ(box.viewport().width, 540);
    EXPECT_EQ(box.viewport().height, 960);
    EXPECT_EQ(box.viewport().x, 0);
    // The width limits the scale to 0.5, so 1200 - 960 = 240 rows are spare, half of them above.
    EXPECT_EQ(box.viewport().y, 120);
    expectPoint(box.toCanvas({270, 600}), 0, 0);
    expectPoint(box.toCanvas({0, 120}), -540, 960);
    expectPoint(box.toCanvas({540, 1080}), 540, -960);
}

TEST(Letterbox, PointsOnTheBarsClampToTheNearestEdge) {
    Letterbox wide(kCanvas, {1920, 1080}, {1920, 1080});
    expectPoint(wide.toCanvas({10, 540}), -540, 0);
    // Each axis clamps on its own: x is on the bar, while y still maps to 960 - 270 / 1080 * 1920
    // = 480.
    expectPoint(wide.toCanvas({1910, 270}), 540, 480);
    Letterbox tall(kCanvas, {540, 1200}, {540, 1200});
    expectPoint(tall.toCanvas({270, 5}), 0, 960);
    expectPoint(tall.toCanvas({405, 1195}), 270, -960);
    // Outside the window altogether, as a captured mouse drag reports.
    expectPoint(tall.toCanvas({-50, -50}), -540, 960);
    expectPoint(tall.toCanvas({900, 2000}), 540, -960);
}

// On a high-DPI screen events are in window units but drawing is in drawable pixels.
TEST(Letterbox, HighDpiScalesWindowUnitsToDrawablePixels) {
    Letterbox box(kCanvas, {540, 960}, {1080, 1920});
    EXPECT_EQ(box.viewport().width, 1080);
    EXPECT_EQ(box.viewport().height, 1920);
    expectPoint(box.toCanvas({270, 480}), 0, 0);
    expectPoint(box.toCanvas({135, 240}), -270, 480);

    Letterbox barred(kCanvas, {800, 960}, {1600, 1920});
    EXPECT_EQ(barred.viewport().x, 260);
    EXPECT_EQ(barred.viewport().width, 1080);
    // Window x 130 is drawable pixel 260, where the viewport begins.
    expectPoint(barred.toCanvas({130, 0}), -540, 960);
    expectPoint(barred.toCanvas({400, 480}), 0, 0);
    expectPoint(barred.toCanvas({670, 960}), 540, -960);
}

TEST(Letterbox, MinimisedWindowStillMapsToFinitePoints) {
    // With both sizes zero, a scale found by plain division would be zero or not a number.
    Letterbox box(kCanvas, {0, 0}, {0, 0});
    engine::Vec2 p = box.toCanvas({10, 10});
    EXPECT_TRUE(std::isfinite(p.x));
    EXPECT_TRUE(std::isfinite(p.y));
    EXPECT_LE(std::abs(p.x), 540);
    EXPECT_LE(std::abs(p.y), 960);
}

} // namespace
