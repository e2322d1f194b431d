// Pictures from files: handed out at once at their size, decoded only when first drawn or read
// (on a worker in the window, filled in on the main loop), and whole by the time a scene shows.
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

// The two colours differ from each other and from the black of an empty canvas, so one pixel tells
// which picture was drawn, if any.
constexpr Rgba kPlum{120, 40, 90, 255};
constexpr Rgba kMint{150, 230, 200, 255};

// Encodes the picture once, and the returned loader owns the bytes and hands out a copy for each
// request. Any other path gives nullopt, which the first test sees as a null sprite. The file is
// named with ".png", while sprites are asked for without it.
engine::Resources::Loader serving(const std::string& file, const Texture& picture) {
    return [file, png = picture.encodePng()](std::string_view path) -> std::optional<std::vector<std::uint8_t>> {
        if (path == file) return png;
        return std::nullopt;
    };
}

TEST(PictureWarmup, APictureDecodesOnAWorkerOnlyOnceAskedAndIsFilledInWhenSettled) {
    engine::Resources resources;
    resources.setLoader(serving("LongDress/7.png", Texture(6, 4, kPlum)));
    // Holds the jobs instead of running them, so the test decides when the decoding happens.
    std::deque<std::function<void()>> work;
    resources.decodeInBackground([&](std::function<void()> job) { work.push_back(std::move(job)); });

    engine::Sprite dress = resources.sprite("LongDress/7");
    ASSERT_TRUE(dress);
    EXPECT_EQ(dress->width(), 6);
    EXPECT_EQ(dress->height(), 4);
    EXPECT_FALSE(dress->hasPixels());
    EXPECT_EQ(dress->name, "LongDress/7");
    EXPECT_TRUE(work.empty()); // read, not drawn: nothing to decode

    resources.prepare(dress);
    // Asking again while the first job is still waiting must not queue a second one.
    resources.prepare(dress);
    ASSERT_EQ(work.size(), 1u);
    // Has to return although the job has not run: only this thread could run it, so waiting here
    // would never end.
    resources.settle(false); // not decoded yet: nothing to put in
    EXPECT_FALSE(dress->hasPixels());
    // Does the worker's part by hand; the settle after it puts the pixels into the sprite.
    work.front()();
    resources.settle(false);
    ASSERT_TRUE(dress->hasPixels());
    EXPECT_EQ(dress->pixel(2, 2), kPlum);
    EXPECT_EQ(dress->name, "LongDress/7");
    EXPECT_EQ(resources.sprite("LongDress/7"), dress); // made once
    EXPECT_EQ(resources.sprite("Nowhere/1"), nullptr);
}

// A component reading its picture's pixels as it wakes, as the painting tools do.
struct ReadsOnAwake final : engine::Behaviour<ReadsOnAwake> {
    static constexpr std::string_view kTypeName = "ReadsOnAwake";
    engine::Sprite picture;
    Rgba seen;
    // Nothing here prepares or settles the picture first, so its pixels must be there by the time
    // this read returns.
    void awake() override { seen = picture->pixel(0, 0); }
};

TEST(PictureWarmup, AComponentReadingItsPictureAsItWakesFindsItsPixels) {
    engine::Resources resources;
    resources.setLoader(serving("face/mask.png", Texture(300, 300, kPlum)));
    resources.decodeInBackground([](std::function<void()> job) { platform::WorkerPool::shared().post(std::move(job)); });
    // The engine is given a pointer to the resources, so they are declared first and destroyed
    // last.
    engine::Engine engine(engine::Services{.resources = &resources});
    ReadsOnAwake* reader = nullptr;
    engine.scenes().add("Studio", [&](engine::Scene& scene) {
        auto& face = scene.createObject("Face");
        reader = &face.addComponent<ReadsOnAwake>();
        // Set after addComponent has returned, so this relies on awake running later; inside
        // addComponent the picture would still be null.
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
    // Asks for the picture, which queues one job, and draws the frame without waiting for it: the
    // canvas stays black.
    renderer.render(engine);
    EXPECT_EQ(canvas.pixel(27, 48), (Rgba{0, 0, 0, 255}));
    ASSERT_EQ(work.size(), 1u);
    work.front()();
    // Nothing in the scene has changed since the last render, yet the arrived pixels must count as
    // damage, or the backdrop would stay black.
    EXPECT_FALSE(renderer.render(engine).empty());
    EXPECT_EQ(canvas.pixel(27, 48), kPlum);
}

// A studio's backdrop shows at once; the strip of another category stays hidden.
struct Studio {
    engine::Sprite backdrop, hiddenStrip;
    engine::GameObject* strip = nullptr;

    // The constructor only registers the scene. The fields are filled in when it loads, and the
    // builder keeps `this`, so a Studio must outlive the load and stay in place.
    Studio(engine::Engine& engine, engine::Resources& resources) {
        engine.scenes().add("Studio", [&](engine::Scene& scene) {
            auto& bg = scene.createObject("Backdrop");
            bg.size = {1080, 1920};
            bg.addComponent<engine::Image>().sprite = backdrop = resources.sprite("bg/1");
            strip = &scene.createObject("Strip");
            // As large as the backdrop and created after it, so the strip hides the backdrop once
            // it is active.
            strip->size = {1080, 1920};
            strip->addComponent<engine::Image>().sprite = hiddenStrip = resources.sprite("strip/1");
            strip->setActive(false);
        });
    }
};

// Unlike `serving`, this has no missing file: any path but "bg/1.png" gets the strip's picture.
engine::Resources::Loader servingBoth() {
    return [bg = Texture(4, 4, kPlum).encodePng(), strip = Texture(4, 4, kMint).encodePng()](std::string_view path) {
        return std::optional(path == "bg/1.png" ? bg : strip);
    };
}

TEST(PictureWarmup, AScenesShownPicturesAreWholeWhenItShowsAndHiddenOnesTakeNoPixels) {
    engine::Resources resources;
    resources.setLoader(servingBoth());
    resources.decodeInBackground([](std::function<void()> job) { platform::WorkerPool::shared().post(std::move(job)); });
    engine::Engine engine(engine::Services{.resources = &resources});
    Studio studio(engine, resources);
    engine.scenes().load("Studio");
    engine.tick(1.f / 60);
    ASSERT_TRUE(studio.backdrop && studio.hiddenStrip);
    // Nothing has been rendered yet, so the pixels must have come in during the load and the tick,
    // even though a worker decodes them.
    EXPECT_TRUE(studio.backdrop->hasPixels());
    EXPECT_FALSE(studio.hiddenStrip->hasPixels());

    Texture canvas(54, 96);
    platform::FrameRenderer renderer(canvas, platform::gameFonts());
    renderer.render(engine);
    EXPECT_EQ(canvas.pixel(27, 48), kPlum);
    EXPECT_FALSE(studio.hiddenStrip->hasPixels());
}

TEST(PictureWarmup, HeadlessAPictureDecodesInTheFrameThatFirstDrawsIt) {
    engine::Resources resources;
    resources.setLoader(servingBoth());
    // No decodeInBackground was set, so there is no worker and the decoding has to happen within
    // the calls made here.
    engine::Engine engine(engine::Services{.resources = &resources});
    Studio studio(engine, resources);
    engine.scenes().load("Studio");
    engine.tick(1.f / 60);
    Texture canvas(54, 96);
    platform::FrameRenderer renderer(canvas, platform::gameFonts());
    renderer.render(engine);
    EXPECT_FALSE(studio.hiddenStrip->hasPixels());

    // No tick follows: the one render has to decode the strip and draw it in the same frame.
    studio.strip->setActive(true);
    renderer.render(engine);
    EXPECT_EQ(canvas.pixel(27, 48), kMint);
}

} // namespace
