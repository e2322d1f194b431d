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
#include "platform/PngEncoder.h"
#include "platform/Screenshot.h"
#include "support/TestScene.h"

namespace platform {
namespace {

using engine::Rgba;

std::filesystem::path scratch(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() / ("fs-capture-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return dir / name;
}

TEST(PngEncoder, DecodesToThePicture) {
    engine::Texture picture(37, 21);
    for (int y = 0; y < 21; ++y)
        for (int x = 0; x < 37; ++x)
            picture.setPixel(x, y, {std::uint8_t(x * 7), std::uint8_t(y * 12), std::uint8_t((x + y) * 3), std::uint8_t(255 - x)});
    auto decoded = engine::Texture::decodePng(encodePng(picture));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width(), 37);
    EXPECT_EQ(decoded->pixels(), picture.pixels());
    EXPECT_TRUE(encodePng(engine::Texture(0, 0)).empty());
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

} // namespace
} // namespace platform
