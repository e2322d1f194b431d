// Photos of the frame the window drew.
#include <gtest/gtest.h>

#include "engine/Graphic.h"
#include "engine/Texture.h"
#include "platform/ShownFrame.h"
#include "platform/render/FrameRenderer.h"
#include "platform/Screenshot.h"
#include "support/TestScene.h"

namespace platform {
namespace {

using engine::Rgba;

constexpr Rgba kMark{1, 2, 3, 255};

// The window draws each frame before its end-of-frame routines take photos of it.
TEST(ShownFrame, APhotoOfTheFrameTheWindowDrewIsACopyOfItsCanvas) {
    engine::Engine engine;
    auto& band = testing_support::openScene(engine).createObject("Band");
    band.size = {1080, 200};
    band.addComponent<engine::Image>().color = engine::Color{1, 0, 0, 1};
    engine::Texture canvas(54, 96);
    FrameRenderer renderer(canvas, gameFonts());
    ShownFrame shown;
    engine.setDrawHook([&] {
        renderer.render(engine);
        canvas.setPixel(0, 0, kMark); // no drawing makes this: only a copy has it
        shown.drawn(engine, canvas);
    });
    engine.tick(1.f / 60);

    engine::Texture photo(54, 96), full(54, 96);
    shown.read(engine, photo);
    renderFrame(engine, full);
    EXPECT_EQ(photo.pixel(0, 0), kMark);
    EXPECT_EQ(photo.pixel(27, 48), full.pixel(27, 48));
    EXPECT_EQ(photo.pixel(27, 48), (Rgba{255, 0, 0, 255}));

    engine::Texture larger(108, 192);
    shown.read(engine, larger); // another size: drawn afresh
    EXPECT_EQ(larger.pixel(0, 0), (Rgba{0, 0, 0, 255}));
    engine.setDrawHook({});
    engine.tick(1.f / 60); // a frame the window did not draw: drawn afresh
    shown.read(engine, photo);
    EXPECT_EQ(photo.pixel(0, 0), (Rgba{0, 0, 0, 255}));
}

} // namespace
} // namespace platform
