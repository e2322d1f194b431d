// Pictures decoded off the main loop: handed out at once at their size, filled in on the main
// loop, and always whole by the time a scene wakes or a frame is captured.
#include <gtest/gtest.h>

#include <deque>
#include <functional>

#include "engine/Engine.h"
#include "engine/Graphic.h"
#include "engine/Resources.h"
#include "engine/Texture.h"
#include "platform/Screenshot.h"
#include "platform/WorkerPool.h"
#include "platform/render/FrameRenderer.h"
#include "support/TestScene.h"

namespace {

using engine::Rgba;
using engine::Texture;

constexpr Rgba kPlum{120, 40, 90, 255};

engine::Resources::Loader serving(const std::string& file, const Texture& picture) {
    return [file, png = picture.encodePng()](std::string_view path) -> std::optional<std::vector<std::uint8_t>> {
        if (path == file) return png;
        return std::nullopt;
    };
}

TEST(PictureWarmup, APictureComesAtItsSizeAndIsFilledInWhenSettled) {
    engine::Resources resources;
    resources.setLoader(serving("LongDress/7.png", Texture(6, 4, kPlum)));
    std::deque<std::function<void()>> work;
    resources.decodeInBackground([&](std::function<void()> job) { work.push_back(std::move(job)); });

    engine::Sprite dress = resources.sprite("LongDress/7");
    ASSERT_TRUE(dress);
    EXPECT_EQ(dress->width(), 6);
    EXPECT_EQ(dress->height(), 4);
    EXPECT_FALSE(dress->hasPixels());
    EXPECT_EQ(dress->name, "LongDress/7");
    const auto version = dress->version();

    resources.settle(false); // not decoded yet: nothing to put in
    EXPECT_FALSE(dress->hasPixels());
    ASSERT_EQ(work.size(), 1u);
    work.front()();
    resources.settle(false);
    ASSERT_TRUE(dress->hasPixels());
    EXPECT_EQ(dress->pixel(2, 2), kPlum);
    EXPECT_GT(dress->version(), version);
    EXPECT_EQ(dress->name, "LongDress/7");
    EXPECT_EQ(resources.sprite("LongDress/7"), dress); // made once
    EXPECT_EQ(resources.sprite("Nowhere/1"), nullptr);
}

// A component reading its picture's pixels as it wakes, as the painting tools do.
struct ReadsOnAwake final : engine::Behaviour<ReadsOnAwake> {
    static constexpr std::string_view kTypeName = "ReadsOnAwake";
    engine::Sprite picture;
    Rgba seen;
    void awake() override { seen = picture->pixel(0, 0); }
};

TEST(PictureWarmup, AScenesPicturesAreWholeBeforeItWakes) {
    engine::Resources resources;
    resources.setLoader(serving("face/mask.png", Texture(300, 300, kPlum)));
    resources.decodeInBackground([](std::function<void()> job) { platform::WorkerPool::shared().post(std::move(job)); });
    engine::Engine engine(engine::Services{.resources = &resources});
    ReadsOnAwake* reader = nullptr;
    engine.scenes().add("Studio", [&](engine::Scene& scene) {
        auto& face = scene.createObject("Face");
        reader = &face.addComponent<ReadsOnAwake>();
        reader->picture = resources.sprite("face/mask");
    });
    engine.scenes().load("Studio");
    engine.tick(1.f / 60);
    ASSERT_TRUE(reader);
    EXPECT_EQ(reader->seen, kPlum);
}

TEST(PictureWarmup, APictureStillDecodingIsLeftOutUntilItArrives) {
    engine::Resources resources;
    resources.setLoader(serving("bg/1.png", Texture(4, 4, kPlum)));
    std::deque<std::function<void()>> work;
    resources.decodeInBackground([&](std::function<void()> job) { work.push_back(std::move(job)); });
    engine::Engine engine(engine::Services{.resources = &resources});
    auto& backdrop = testing_support::openScene(engine).createObject("Backdrop");
    backdrop.size = {1080, 1920};
    backdrop.addComponent<engine::Image>().sprite = resources.sprite("bg/1");

    Texture canvas(54, 96);
    platform::FrameRenderer renderer(canvas, platform::gameFonts());
    renderer.render(engine);
    EXPECT_EQ(canvas.pixel(27, 48), (Rgba{0, 0, 0, 255}));
    ASSERT_EQ(work.size(), 1u);
    work.front()();
    EXPECT_FALSE(renderer.render(engine).empty());
    EXPECT_EQ(canvas.pixel(27, 48), kPlum);
}

} // namespace
