// Captures for the game's photos: drawn at once, written off the main loop, answered a fixed
// number of frames later.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/Graphic.h"
#include "engine/ScreenCapture.h"
#include "engine/Texture.h"
#include "platform/DataFolder.h"
#include "platform/PngCaptures.h"
#include "platform/ShownFrame.h"
#include "platform/render/FrameRenderer.h"
#include "platform/Screenshot.h"
#include "support/TestScene.h"

namespace platform {
namespace {

using engine::Rgba;

constexpr Rgba kMark{1, 2, 3, 255};

std::filesystem::path scratch(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() / ("fs-capture-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return dir / name;
}

struct Answer {
    int frame = -1;
    bool written = false;
    std::string error;
};

TEST(PngCaptures, AnswerAFixedNumberOfFramesLaterWithTheFileWritten) {
    engine::Engine engine;
    auto& scene = testing_support::openScene(engine);
    auto& band = scene.createObject("Band");
    band.size = {1080, 200};
    band.addComponent<engine::Image>().color = engine::Color{1, 0, 0, 1};
    PngCaptures captures([&](engine::Texture& canvas) { renderFrame(engine, canvas); });

    const auto good = scratch("photo.png");
    const auto blocker = scratch("not-a-folder");
    ASSERT_TRUE(writeFile(blocker, {1}));
    const auto bad = blocker / "photo.png";
    std::vector<Answer> answers(2);
    int frame = 0;
    captures.capturePng(good, [&](bool written, const std::string& error) { answers[0] = {frame, written, error}; });
    captures.capturePng(bad, [&](bool written, const std::string& error) { answers[1] = {frame, written, error}; });
    for (frame = 1; frame <= PngCaptures::kAnswerFrames + 2; ++frame) {
        EXPECT_TRUE(frame > PngCaptures::kAnswerFrames || answers[0].frame == -1) << "answered before frame " << frame;
        captures.frame();
    }
    EXPECT_EQ(answers[0].frame, PngCaptures::kAnswerFrames);
    EXPECT_TRUE(answers[0].written) << answers[0].error;
    EXPECT_EQ(answers[1].frame, PngCaptures::kAnswerFrames);
    EXPECT_FALSE(answers[1].written);
    EXPECT_FALSE(answers[1].error.empty());

    auto bytes = readFile(good);
    ASSERT_TRUE(bytes);
    auto photo = engine::Texture::decodePng(*bytes);
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->width(), 1080);
    EXPECT_EQ(photo->height(), 1920);
    EXPECT_EQ(photo->pixel(540, 960), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(photo->pixel(540, 10), (Rgba{0, 0, 0, 255}));
    std::filesystem::remove_all(good.parent_path());
}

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
