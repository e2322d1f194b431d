#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/Graphic.h"
#include "engine/Physics2D.h"
#include "studio/Drawable.h"
#include "studio/DressUpTovel.h"
#include "studio/PaintFixture.h"
#include "studio/painting/Painting.h"
#include "support/CaseNames.h"
#include "support/HeadlessRig.h"

namespace paint_test {
namespace {

using engine::Rgba;
using engine::Texture;
using engine::Vec2;

constexpr int kWidth = 40, kHeight = 30;
constexpr Rgba kClear{};
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kSkin{240, 200, 160, 255};

// One paint layer of 40 x 30 pixels, one unit a pixel, centred on the origin, and a tool tip to
// touch it with.
class PaintBrush : public ::testing::Test, public testing_support::HeadlessRig {
protected:
    void build(std::shared_ptr<Texture> defaultPicture = std::make_shared<Texture>(kWidth, kHeight)) {
        testing_support::openScene(engine, [&](engine::Scene& scene) {
            auto& layer = scene.createObject("Layer");
            layer.size = {kWidth, kHeight};
            texture = std::make_shared<Texture>(kWidth, kHeight, Rgba{1, 2, 3, 4}); // until the layer starts
            layer.addComponent<engine::Image>().sprite = texture;
            drawable = &layer.addComponent<Drawable>();
            drawable->defaultImage = defaultPicture;
            auto& trigger = layer.addComponent<engine::BoxCollider2D>();
            trigger.isTrigger = true;
            trigger.size = layer.size;
            this->layer = &layer;

            auto& tip = scene.createObject("lipsticktoo");
            tip.tag = "LipsticTool";
            tip.addComponent<engine::BoxCollider2D>().size = {1, 1};
            tip.localPosition = {500, 500, 0}; // off the layer
            this->tip = &tip;
        });
        testing_support::runFrames(engine, 1);
        Drawable::Pen_Colour() = {1, 0, 0, 1};
        Drawable::isColor() = true;
        Painting::isLips() = false;
    }

    // Every pixel painted red is exactly where `expected` says.
    ::testing::AssertionResult paintedExactly(const std::function<bool(int x, int y)>& expected) {
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                if ((texture->pixel(x, y) == kRed) != expected(x, y))
                    return ::testing::AssertionFailure()
                           << "pixel (" << x << ", " << y << ") is " << (expected(x, y) ? "not " : "") << "painted";
        return ::testing::AssertionSuccess();
    }

    // Holds the tip at a world point for a few physics steps.
    void touch(Vec2 world) {
        tip->localPosition = {world.x, world.y, 0};
        testing_support::runFrames(engine, 4);
    }
    void lift() { touch({500, 500}); }

    std::shared_ptr<Texture> texture;
    engine::GameObject* layer = nullptr;
    engine::GameObject* tip = nullptr;
    Drawable* drawable = nullptr;
};

// How far pixel (x, y) is from the path between two contacts.
double distanceToPath(int x, int y, PaintPixel from, PaintPixel to) {
    const double dx = to.x - from.x, dy = to.y - from.y, length2 = dx * dx + dy * dy;
    const double t = length2 > 0 ? std::clamp(((x - from.x) * dx + (y - from.y) * dy) / length2, 0.0, 1.0) : 0.0;
    return std::hypot(x - from.x - t * dx, y - from.y - t * dy);
}

// A pen of half-width w reaches w + 0.5 pixels from the path; the outer part of that is its rim.
struct Reach {
    double solid, outer;
};
Reach reachOf(int width) {
    const double outer = width + 0.5;
    return {outer - std::clamp(outer * 0.4, 1.0, outer), outer};
}

struct PathCase {
    const char* name;
    PaintPixel from, to;
    int width;
};

// Slow and fast strokes (a fast finger's samples lie far apart), every direction, in from off
// the layer's edges, and a tool standing still.
const PathCase kPaths[] = {
    {"short", {5, 5}, {8, 9}, 2},
    {"fast across", {2, 15}, {37, 15}, 3},
    {"fast diagonal", {30, 4}, {2, 25}, 4},
    {"fast downwards", {20, 29}, {22, 0}, 2},
    {"in from off the left edge", {-6, 14}, {7, 20}, 3},
    {"over the top right corner", {36, 27}, {45, 33}, 4},
    {"off the bottom", {20, 40}, {22, -8}, 1},
    {"standing still", {12, 12}, {12, 12}, 5},
    {"a blush-wide dot", {20, 15}, {20, 15}, 12},
};

class PaintBrushPaths : public PaintBrush, public ::testing::WithParamInterface<PathCase> {};

// Solid along the whole path however far apart the samples are, soft only at the rim, fading
// with distance alone (so diagonal edges are as smooth as straight ones), and nothing beyond.
TEST_P(PaintBrushPaths, AStrokeIsSolidAlongItsPathAndFadesOnlyAtItsRim) {
    const PathCase& c = GetParam();
    build();
    Drawable::Pen_Width() = c.width;
    drawable->paintAt(c.from);
    drawable->paintAt(c.to);

    const Reach reach = reachOf(c.width);
    struct RimPixel {
        double distance;
        int alpha;
    };
    std::vector<RimPixel> rim;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const double d = distanceToPath(x, y, c.from, c.to);
            const Rgba pixel = texture->pixel(x, y);
            if (d <= reach.solid) {
                EXPECT_EQ(pixel, kRed) << "(" << x << ", " << y << ") left out, " << d << " from the path";
            } else if (d >= reach.outer) {
                EXPECT_EQ(pixel, kClear) << "(" << x << ", " << y << ") painted, " << d << " from the path";
            } else {
                EXPECT_TRUE(pixel.a == 0 || (pixel.r == 255 && pixel.g == 0 && pixel.b == 0))
                    << "(" << x << ", " << y << ") is not the pen's colour";
                rim.push_back({d, pixel.a});
            }
        }
    std::sort(rim.begin(), rim.end(), [](auto& a, auto& b) { return a.distance < b.distance; });
    for (std::size_t i = 1; i < rim.size(); ++i)
        EXPECT_LE(rim[i].alpha, rim[i - 1].alpha + 1) << "the rim brightens again " << rim[i].distance << " out";
}

INSTANTIATE_TEST_SUITE_P(Cases, PaintBrushPaths, ::testing::ValuesIn(kPaths), testing_support::NamedCases{});

// A stroke gives each pixel its strongest coverage, not the sum: a sheer pen stays sheer where
// segments meet, where the finger goes back over the stroke and where the tool stands still.
TEST_F(PaintBrush, ASheerStrokeNeverDarkensOverItself) {
    build();
    Drawable::Pen_Width() = 4;
    Drawable::Pen_Colour() = {1, 0, 0, 0.5f};
    drawable->paintAt({5, 15});
    drawable->paintAt({20, 15});
    const auto once = texture->pixels();
    drawable->paintAt({20, 15});
    drawable->paintAt({5, 15});
    drawable->paintAt({20, 15});
    EXPECT_EQ(texture->pixels(), once);
    EXPECT_EQ(texture->pixel(12, 15), (Rgba{255, 0, 0, 128}));
}

// The rim blends into what is already painted instead of cutting a hard edge into it.
TEST_F(PaintBrush, TheRimBlendsIntoEarlierPaint) {
    build(std::make_shared<Texture>(kWidth, kHeight, kSkin));
    Drawable::Pen_Width() = 5;
    drawable->paintAt({20, 15});
    const Reach reach = reachOf(5);
    for (int x = 20; x < kWidth; ++x) {
        const Rgba pixel = texture->pixel(x, 15);
        const double d = x - 20;
        if (d <= reach.solid) EXPECT_EQ(pixel, kRed) << x;
        else if (d >= reach.outer) EXPECT_EQ(pixel, kSkin) << x;
        else {
            EXPECT_EQ(pixel.a, 255) << x;
            EXPECT_GT(pixel.r, kSkin.r) << x;
            EXPECT_LT(pixel.g, kSkin.g) << x;
            EXPECT_GT(pixel.g, 0) << x;
        }
    }
}

struct LipsPen {
    const char* name;
    bool isLips;
};

const LipsPen kLipsPens[] = {{"lipstick", true}, {"any other tool", false}};

class PaintBrushLips : public PaintBrush, public ::testing::WithParamInterface<LipsPen> {};

TEST_P(PaintBrushLips, TheLipstickPaintsOnlyWhereTheLipsShow) {
    const LipsPen& c = GetParam();
    // Lips across the middle rows, clear above and below.
    std::vector<Rgba> lips(kWidth * kHeight, kClear);
    for (int y = 12; y < 18; ++y)
        for (int x = 8; x < 32; ++x) lips[y * kWidth + x] = kSkin;
    build(std::make_shared<Texture>(kWidth, kHeight, lips));
    Painting::isLips() = c.isLips;
    Drawable::Pen_Width() = 10;
    drawable->paintAt({15, 15});
    drawable->paintAt({25, 15});

    for (int y = 11; y <= 19; ++y)
        for (int x = 11; x <= 29; ++x) {
            const bool onLips = lips[y * kWidth + x] == kSkin;
            EXPECT_EQ(texture->pixel(x, y), onLips || !c.isLips ? kRed : kClear) << x << ", " << y;
        }
}

INSTANTIATE_TEST_SUITE_P(Cases, PaintBrushLips, ::testing::ValuesIn(kLipsPens), testing_support::NamedCases{});

// The feature's mask decides where paint may land: never where it is clear, in full where it is
// opaque, and in part where it fades.
TEST_F(PaintBrush, PaintLandsOnlyWhereTheMaskAllows) {
    std::vector<Rgba> feature(kWidth * kHeight, kClear);
    for (int y = 10; y < 20; ++y)
        for (int x = 10; x < 30; ++x) feature[y * kWidth + x] = Rgba{0, 0, 0, static_cast<std::uint8_t>(x < 20 ? 255 : 128)};
    build();
    drawable->mask = std::make_shared<Texture>(kWidth, kHeight, feature);
    Drawable::Pen_Width() = 12;
    drawable->paintAt({5, 15});
    drawable->paintAt({35, 15});

    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const std::uint8_t allowed = feature[y * kWidth + x].a;
            const Rgba pixel = texture->pixel(x, y);
            if (allowed == 0) EXPECT_EQ(pixel, kClear) << x << ", " << y;
            else EXPECT_EQ(pixel, (Rgba{255, 0, 0, allowed})) << x << ", " << y;
        }
}

TEST_F(PaintBrush, PatternModeCopiesThePatternAndWithoutOnePaintsNothing) {
    std::vector<Rgba> stripes(kWidth * kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            stripes[y * kWidth + x] = x % 2 ? Rgba{0, 0, 255, 255} : Rgba{255, 255, 0, 128};
    auto plain = std::make_shared<Texture>(kWidth, kHeight, Rgba{9, 9, 9, 255});
    auto pattern = std::make_shared<Texture>(kWidth, kHeight, stripes);

    build();
    drawable->referenceImage = {plain, pattern};
    Drawable::Pen_Width() = 2;
    drawable->ChangePenPattern(1);
    EXPECT_FALSE(Drawable::isColor());
    // Choosing a colour re-initialises the layer; the pattern chosen stays in force.
    drawable->CustomAwake();
    drawable->paintAt({10, 10});
    for (int y = 9; y <= 11; ++y)
        for (int x = 9; x <= 11; ++x) EXPECT_EQ(texture->pixel(x, y), stripes[y * kWidth + x]) << x << ", " << y;

    build();
    Drawable::isColor() = false; // pattern mode from another layer's choice, nothing loaded here
    Drawable::Pen_Width() = 2;
    drawable->paintAt({10, 10});
    EXPECT_EQ(texture->pixels(), std::vector<Rgba>(kWidth * kHeight, kClear));
}

TEST_F(PaintBrush, OnlyTheRectangleABrushStepCoversIsMarkedForUpload) {
    build();
    Drawable::Pen_Width() = 2;
    drawable->paintAt({10, 10});
    const auto version = texture->version();

    drawable->paintAt({16, 13});
    const engine::PixelRect changed = texture->changedSince(version);
    EXPECT_GT(texture->version(), version);
    EXPECT_EQ(changed.x, 8);
    EXPECT_EQ(changed.y, 8);
    EXPECT_EQ(changed.width, 11);
    EXPECT_EQ(changed.height, 8);
}

TEST_F(PaintBrush, TheLayerStartsFromItsDefaultPictureAndResetsToIt) {
    auto face = std::make_shared<Texture>(kWidth, kHeight, kSkin);
    build(face);
    EXPECT_EQ(texture->pixels(), face->pixels());

    Drawable::Pen_Width() = 1;
    drawable->paintAt({5, 5});
    drawable->ResetCanvas();
    EXPECT_EQ(texture->pixels(), face->pixels());
}

struct PlacementCase {
    const char* name;
    engine::Vec3 parentPosition;
    float parentScale;
    float layerScale;
};

const PlacementCase kPlacements[] = {
    {"as built", {0, 0, 0}, 1, 1},
    {"zoomed like the face close-up", {-33, -2789, 0}, 6.6f, 1},
    {"layer scaled itself", {100, 50, 0}, 1.5f, 2},
};

class PaintBrushPlacements : public PaintBrush, public ::testing::WithParamInterface<PlacementCase> {};

// Wherever the layer sits and however it is scaled, paint lands under the tool's tip.
TEST_P(PaintBrushPlacements, PaintLandsUnderTheToolTip) {
    const PlacementCase& c = GetParam();
    build();
    auto& holder = engine.activeScene()->createObject("Holder");
    holder.localPosition = c.parentPosition;
    holder.localScale = {c.parentScale, c.parentScale, 1};
    layer->setParent(&holder, false);
    layer->localScale = {c.layerScale, c.layerScale, 1};
    // Two pixels a unit, so rounding of the contact pixel matters.
    layer->size = {kWidth / 2.f, kHeight / 2.f};
    layer->getComponent<engine::BoxCollider2D>()->size = layer->size;
    tip->getComponent<engine::BoxCollider2D>()->size = {0.1f, 0.1f};
    Drawable::Pen_Width() = 0;

    // The world point of pixel (x, y): the contact rounds to the nearest pixel corner.
    auto pixelPoint = [&](int x, int y) {
        return layer->worldMatrix().apply({(x - kWidth / 2.f) / 2, (y - kHeight / 2.f) / 2});
    };
    touch(pixelPoint(7, 21));
    EXPECT_EQ(texture->pixel(7, 21), kRed);
    EXPECT_EQ(drawable->previous_drag_position, (PaintPixel{7, 21}));
    lift();
    touch(pixelPoint(33, 4));
    EXPECT_EQ(texture->pixel(33, 4), kRed);
}

INSTANTIATE_TEST_SUITE_P(Cases, PaintBrushPlacements, ::testing::ValuesIn(kPlacements), testing_support::NamedCases{});

// Within a stroke the tool's samples are joined however far apart a fast finger puts them; once
// the tool leaves the layer the stroke is over, and the next one starts where it lands.
TEST_F(PaintBrush, AStrokeJoinsItsSamplesAndEndsWhenTheToolLeaves) {
    build();
    Drawable::Pen_Width() = 0;
    touch({-15, -10}); // pixel (5, 5)
    touch({15, -10});  // pixel (35, 5), a whole layer away by the next physics step
    for (int x = 5; x <= 35; ++x) EXPECT_EQ(texture->pixel(x, 5), kRed) << x;

    lift();
    touch({-15, 10}); // pixel (5, 25)
    for (int x = 6; x <= 35; ++x) EXPECT_EQ(texture->pixel(x, 25), kClear) << x;
    for (int y = 6; y < 25; ++y) EXPECT_EQ(texture->pixel(20, y), kClear) << "joined to the last stroke at " << y;
}

TEST_F(PaintBrush, OnlyMakeUpToolsPaint) {
    build();
    Drawable::Pen_Width() = 3;
    tip->tag = "Untagged";
    touch({0, 0});
    EXPECT_TRUE(paintedExactly([](int, int) { return false; }));
}

} // namespace
} // namespace paint_test
