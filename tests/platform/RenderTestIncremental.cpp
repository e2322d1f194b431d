// Drawing only what changed must give the very pixels of drawing everything: checked over played
// studio rounds and for each kind of change a scene makes.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/Engine.h"
#include "engine/Graphic.h"
#include "engine/ParticleSystem.h"
#include "platform/Screenshot.h"
#include "platform/render/FrameRenderer.h"
#include "support/PlayScript.h"
#include "support/TestScene.h"

namespace platform {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::PixelRect;
using engine::Texture;

// A quarter of the canvas keeps the sanitized runs quick; the damage logic is the same at any size.
constexpr int kWidth = 270, kHeight = 480;

// Adds the areas up one by one, so pixels covered by two overlapping rectangles count twice.
std::int64_t areaOf(const std::vector<PixelRect>& rects) {
    std::int64_t area = 0;
    for (const PixelRect& r : rects) area += r.area();
    return area;
}

// Renders every frame of a played script incrementally, and every few frames compares the
// result with a fresh full render.
struct RoundWatcher {
    // The hook keeps a pointer to this watcher, so the watcher must stay at one address while the
    // game draws; the test holds it in a unique_ptr. After the script has ended only its counters
    // are read, not the engine reference.
    explicit RoundWatcher(Game& game) : engine(game.engine()), renderer(canvas, gameFonts()) {
        engine.setDrawHook([this] { watch(); });
    }
    void watch() {
        damaged += areaOf(renderer.render(engine));
        // Every frame is rendered incrementally, but only frames 20, 40, 60 and so on are
        // compared, since a full render each time would be slow. A recorded mismatch at 60
        // therefore means the canvas went wrong somewhere in frames 41 to 60.
        if (++frames % 20 != 0) return;
        Texture full(kWidth, kHeight);
        renderFrame(engine, full);
        ++compared;
        if (full.pixels() != canvas.pixels() && firstMismatch < 0) firstMismatch = frames;
    }

    engine::Engine& engine;
    // Members are initialised in the order they are declared, and the renderer is built on the
    // canvas, so the canvas must stay above it.
    Texture canvas{kWidth, kHeight};
    FrameRenderer renderer;
    int frames = 0, compared = 0, firstMismatch = -1;
    std::int64_t damaged = 0;
};

struct PlayedRound {
    const char* name;
    const char* script;
};

class IncrementalRound : public ::testing::TestWithParam<PlayedRound> {};

TEST_P(IncrementalRound, EqualsAFullRenderAtEveryCheckAndDrawsFarLess) {
    std::unique_ptr<RoundWatcher> watcher;
    auto outcome = testing_support::playScript(GetParam().script, [&](Game& game) { watcher = std::make_unique<RoundWatcher>(game); });
    ASSERT_EQ(outcome.code, 0) << outcome.output;
    // More than 20 comparisons means the script ran for at least 420 frames; a script that stopped
    // early would otherwise pass having checked almost nothing.
    ASSERT_GT(watcher->compared, 20);
    EXPECT_EQ(watcher->firstMismatch, -1) << "the frames first differ by frame " << watcher->firstMismatch;
    // Average part of the canvas redrawn per frame. A frame has 270 x 480 = 129600 pixels, so the
    // limit of 0.25 allows 32400 of them on average, and single frames may go above it.
    const double share = double(watcher->damaged) / (double(watcher->frames) * kWidth * kHeight);
    EXPECT_LT(share, 0.25) << "share of the screen redrawn a frame";
}

// The names given here become part of the test names, where GoogleTest accepts only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    PlayedRounds, IncrementalRound,
    ::testing::Values(
        PlayedRound{"Competition", R"(
set GameManager.FreeMode false
load "Multi-Zevevurirorar Erodidoza Events"
advance 4
tap Startbtn
advance 2
tap MainGridGlows[3]
advance 1
call DressUpTovel LahngaChange 1
advance 0.5
call DressUpTovel ShoesChange 1
call DressUpTovel BgChange 2
advance 0.5
tap MainGridGlows[0]
call DressUpTovel LipsStickChange 1
set DressUpTovel.oppotime 1
advance 2
tap submitBtn
advance 12
)"},
        PlayedRound{"Painting", R"(
set GameManager.FreeMode true
load "Zevevurirorar Erodidoza Paint"
advance 4
tap switchObj
advance 1.5
tap MakeUpSectionBtn[1]
advance 0.6
tap MainGridGlows[16]
advance 1
tap lipsticBtn[0]
advance 0.5
drag lipsticktoo -66 -150 0.6
drag lipsticktoo -36 -130 0.6
drag lipsticktoo 8 -166 0.6
drag lipsticktoo 50 -140 0.6
advance 1
)"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Each kind of change on a small scene

class ChangeRender : public ::testing::Test {
public:
    ChangeRender() : scene(testing_support::openScene(engine)), renderer(canvas, gameFonts(), Color{0.1f, 0.2f, 0.3f, 1}) {
        backdrop = &rect("Backdrop", {0, 0, 0}, {1080, 1920}, Color{0.9f, 0.8f, 0.7f, 1});
        left = &rect("Left", {-200, 100, 0}, {300, 300}, Color{1, 0, 0, 1});
        // Half transparent and overlapping Left: with equal sizes of 300 and offsets of 150 and
        // 50, they share an area of 150 by 250 units. Changing their order or hiding one therefore
        // changes blended pixels, which a renderer that repaints only the changed object would get
        // wrong.
        right = &rect("Right", {-50, 150, 0}, {300, 300}, Color{0, 0, 1, 0.5f});
        // The texture starts fully transparent and the fixture keeps its own pointer to it, so a
        // test can paint texels later without touching the Image component.
        paint = std::make_shared<Texture>(64, 64, engine::Rgba{0, 0, 0, 0});
        auto& layer = rect("Layer", {200, -300, 0}, {256, 256}, Color::white());
        layer.getComponent<Image>()->sprite = paint;
        auto& label = scene.createObject("Label");
        label.localPosition = {0, 600, 0};
        label.size = {800, 100};
        text = &label.addComponent<engine::Text>();
        text->text = "Fashion";
        // This first render brings the canvas up to date, so the next one reports only what a test
        // changed.
        renderer.render(engine);
    }
    GameObject& rect(const std::string& name, engine::Vec3 position, engine::Vec2 size, Color color) {
        GameObject& o = scene.createObject(name);
        o.localPosition = position;
        o.size = size;
        o.addComponent<Image>().color = color;
        return o;
    }

    engine::Engine engine;
    engine::Scene& scene;
    Texture canvas{kWidth, kHeight};
    FrameRenderer renderer;
    GameObject *backdrop, *left, *right;
    engine::Text* text;
    std::shared_ptr<Texture> paint;
};

// The changes run in this order on one scene and one canvas, and they build on each other: Right
// is hidden before it is shown, and Left is destroyed only after the steps that use it. A wrong
// pixel left by one change can also make later ones fail, so look at the first failure.
TEST_F(ChangeRender, EachChangeRedrawsAPartThatMatchesAFullRender) {
    constexpr std::int64_t kQuarter = kWidth * kHeight / 4;
    struct Change {
        const char* what;
        std::function<void(ChangeRender&)> make;
        // Upper limit for the redrawn area. Zero means that nothing may be redrawn, while any
        // other value also demands that something is. A quarter of the canvas is 32400 pixels.
        std::int64_t mostRedrawn; // pixels
    };
    const Change changes[] = {
        {"nothing", [](ChangeRender&) {}, 0},
        {"moved", [](ChangeRender& t) { t.left->localPosition.x += 37.5f; }, kQuarter},
        {"hidden", [](ChangeRender& t) { t.right->setActive(false); }, kQuarter},
        {"shown", [](ChangeRender& t) { t.right->setActive(true); }, kQuarter},
        {"retinted", [](ChangeRender& t) { t.right->getComponent<Image>()->color = Color{0, 1, 0, 0.7f}; }, kQuarter},
        {"restacked", [](ChangeRender& t) { t.left->setSiblingIndex(t.right->siblingIndex()); }, kQuarter},
        {"turned", [](ChangeRender& t) { t.right->localRotation = 20; }, kQuarter},
        {"new text", [](ChangeRender& t) { t.text->text = "Fashion Studio"; }, kQuarter},
        // A few texels of a layer shown a pixel a texel.
        {"painted texels", [](ChangeRender& t) {
             // Four texels, x 10 to 13 in row 20, cover about four canvas pixels; the limit of 100
             // leaves room for a margin around them but not for the whole 64 by 64 layer.
             for (int x = 10; x < 14; ++x) t.paint->setPixel(x, 20, {200, 30, 90, 255});
         }, 100},
        {"half filled", [](ChangeRender& t) {
             auto* image = t.left->getComponent<Image>();
             image->fillMethod = engine::FillMethod::Radial360;
             image->fillAmount = 0.4f;
         }, kQuarter},
        {"destroyed", [](ChangeRender& t) {
             t.left->destroy();
             t.engine.tick(1.f / 60);
         }, kQuarter},
        {"backdrop retinted", [](ChangeRender& t) { t.backdrop->getComponent<Image>()->color = Color{0.2f, 0.8f, 0.4f, 1}; },
         kWidth * kHeight},
    };
    for (const Change& change : changes) {
        change.make(*this);
        const std::int64_t redrawn = areaOf(renderer.render(engine));
        Texture full(kWidth, kHeight);
        // The background colour must equal the one the fixture gave its renderer, or uncovered
        // pixels would differ for no fault of the damage logic.
        renderFrame(engine, full, Color{0.1f, 0.2f, 0.3f, 1});
        EXPECT_EQ(canvas.pixels(), full.pixels()) << change.what;
        EXPECT_LE(redrawn, change.mostRedrawn) << change.what;
        EXPECT_TRUE(change.mostRedrawn == 0 || redrawn > 0) << change.what;
    }
}

TEST_F(ChangeRender, AFrameWithNothingChangedDrawsNothingAndTouchesNoPixel) {
    const auto version = canvas.version();
    for (int i = 0; i < 3; ++i) {
        engine.tick(1.f / 60);
        EXPECT_TRUE(renderer.render(engine).empty());
    }
    // Equal pixels would not be enough here, because drawing the same colours again leaves them
    // equal too; the version is compared to show that the canvas was not written at all.
    EXPECT_EQ(canvas.version(), version);
}

TEST(IncrementalParticles, SparklesDamageTheirDotsNotTheBoxAroundThem) {
    engine::Engine engine;
    engine.random().seed(1); // where the dots fly decides how much of their box they cover
    engine::Scene& scene = testing_support::openScene(engine);
    auto& holder = scene.createObject("Sparkles");
    auto& sparkles = holder.addComponent<engine::ParticleSystem>();
    sparkles.emissionRate = 30;
    sparkles.startSpeed = 600;
    sparkles.startLifetime = 1;
    Texture canvas(kWidth, kHeight);
    FrameRenderer renderer(canvas, gameFonts());
    // At 30 dots a second, 40 frames give about 20 dots, and with a lifetime of one second they
    // are still alive when the next frame is measured.
    for (int i = 0; i < 40; ++i) {
        engine.tick(1.f / 60);
        renderer.render(engine);
    }
    engine.tick(1.f / 60);
    const auto& redrawn = renderer.render(engine);
    PixelRect around;
    for (const PixelRect& r : redrawn) around = around.united(r);
    // The box around all redrawn rectangles must be more than twice their summed area; a renderer
    // that damaged the whole system's box as one rectangle would fail this. The full render below
    // then shows that no dot was missed to get there.
    EXPECT_LT(areaOf(redrawn), around.area() / 2);
    Texture full(kWidth, kHeight);
    renderFrame(engine, full);
    EXPECT_EQ(canvas.pixels(), full.pixels());
}

} // namespace
} // namespace platform
