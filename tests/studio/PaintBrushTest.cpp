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
        Drawable::Pen_Colour = {1, 0, 0, 1};
        Drawable::isColor = true;
        Painting::isLips = false;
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

auto box(int left, int bottom, int right, int top) {
    return [=](int x, int y) { return x >= left && x <= right && y >= bottom && y <= top; };
}

TEST_F(PaintBrush, TheFirstContactPaintsASquareAndEveryLaterOneALineFromThePrevious) {
    build();
    Drawable::Pen_Width = 2;

    drawable->paintAt({10, 10});
    EXPECT_TRUE(paintedExactly(box(8, 8, 12, 12)));

    drawable->paintAt({20, 10});
    EXPECT_TRUE(paintedExactly(box(8, 8, 22, 12)));

    drawable->paintAt({20, 20});
    EXPECT_TRUE(paintedExactly([](int x, int y) { return box(8, 8, 22, 12)(x, y) || box(18, 8, 22, 22)(x, y); }));
}

struct LineCase {
    PaintPixel from, to;
};

// Lengths that are whole numbers land exactly on their end, however 1 / length rounds.
TEST_F(PaintBrush, ALineReachesItsEndWithoutGaps) {
    const LineCase cases[] = {
        {{5, 5}, {8, 5}},    // length 3
        {{5, 5}, {8, 9}},    // 5
        {{30, 4}, {2, 25}},  // 35
        {{3, 27}, {3, 1}},   // 26, downwards
        {{37, 2}, {13, 12}}, // 26, leftwards
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "(" << c.from.x << ", " << c.from.y << ") to (" << c.to.x << ", "
                                          << c.to.y << ")");
        build();
        Drawable::Pen_Width = 0;
        drawable->paintAt(c.from);
        drawable->paintAt(c.to);

        EXPECT_EQ(texture->pixel(c.to.x, c.to.y), kRed);
        // A one-pixel pen leaves an unbroken trail: every painted pixel hugs the line, and there
        // are at least as many as the longer side needs.
        const double dx = c.to.x - c.from.x, dy = c.to.y - c.from.y, length = std::hypot(dx, dy);
        int painted = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                if (texture->pixel(x, y) != kRed) continue;
                ++painted;
                const double off = std::abs(dy * (x - c.from.x) - dx * (y - c.from.y)) / length;
                EXPECT_LE(off, 0.75) << "(" << x << ", " << y << ") is off the line";
            }
        EXPECT_GE(painted, std::max(std::abs(c.to.x - c.from.x), std::abs(c.to.y - c.from.y)) + 1);
    }
}

// The rule as written: every square of the line, pixel by pixel, each behind the index test.
std::vector<Rgba> markedSquareBySquare(std::vector<Rgba> pixels, PaintPixel from, PaintPixel to, int width, bool lips) {
    const double dx = to.x - from.x, dy = to.y - from.y, distance = std::sqrt(dx * dx + dy * dy);
    for (double i = 0; distance == 0 ? i == 0 : i / distance <= 1; ++i) {
        const double t = distance == 0 ? 0 : i / distance;
        const long cx = std::lround(from.x + dx * t), cy = std::lround(from.y + dy * t);
        for (long x = cx - width; x <= cx + width; ++x) {
            if (x < 0 || x >= kWidth) continue;
            for (long y = cy - width; y <= cy + width; ++y) {
                const long index = y * kWidth + x;
                if (index < 0 || index >= static_cast<long>(pixels.size())) continue;
                if (lips && pixels[index].a == 0) continue;
                pixels[index] = kRed;
            }
        }
    }
    return pixels;
}

// Overlapping squares are written once; what they leave is what marking them one by one leaves.
TEST_F(PaintBrush, ALineEndsAsMarkingEachOfItsSquaresWould) {
    std::vector<Rgba> patchy(kWidth * kHeight, kSkin);
    for (int i = 0; i < kWidth * kHeight; i += 7) patchy[i] = kClear;
    auto picture = std::make_shared<Texture>(kWidth, kHeight, patchy);
    // Across the layer both ways, in from off its edges, and standing still.
    const LineCase lines[] = {{{3, 4}, {36, 25}}, {{36, 2}, {5, 27}},  {{-6, 14}, {7, 20}},  {{7, 20}, {-6, 14}},
                              {{20, 40}, {22, -8}}, {{-2, -1}, {2, 3}}, {{12, 12}, {12, 12}}};
    for (bool lips : {false, true})
        for (int width : {0, 1, 4, 12})
            for (const LineCase& c : lines) {
                SCOPED_TRACE(::testing::Message() << "lips " << lips << ", width " << width << ", (" << c.from.x << ", "
                                                  << c.from.y << ") to (" << c.to.x << ", " << c.to.y << ")");
                build(picture);
                Painting::isLips = lips;
                Drawable::Pen_Width = width;
                drawable->previous_drag_position = c.from;
                drawable->paintAt(c.to);
                EXPECT_EQ(texture->pixels(), markedSquareBySquare(patchy, c.from, c.to, width, lips));
            }
}

struct EdgeCase {
    const char* where;
    PaintPixel contact;
    int left, bottom, right, top; // the painted part of the square
};

// Columns past an edge are skipped, not carried into the neighbouring row.
TEST_F(PaintBrush, ASquareOverAnEdgePaintsOnlyItsInsidePart) {
    const EdgeCase cases[] = {
        {"left edge", {1, 15}, 0, 12, 4, 18},
        {"right edge", {kWidth - 2, 15}, kWidth - 5, 12, kWidth - 1, 18},
        {"bottom edge", {20, 1}, 17, 0, 23, 4},
        {"top right corner", {kWidth - 1, kHeight - 1}, kWidth - 4, kHeight - 4, kWidth - 1, kHeight - 1},
        {"outside", {-10, 15}, 1, 1, 0, 0},
    };
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(c.where);
        build();
        Drawable::Pen_Width = 3;
        drawable->paintAt(c.contact);
        EXPECT_TRUE(paintedExactly(box(c.left, c.bottom, c.right, c.top)));
    }
}

TEST_F(PaintBrush, TheLipstickPaintsOnlyWhereTheLipsShow) {
    // Lips across the middle rows, clear above and below.
    std::vector<Rgba> lips(kWidth * kHeight, kClear);
    for (int y = 12; y < 18; ++y)
        for (int x = 8; x < 32; ++x) lips[y * kWidth + x] = kSkin;
    auto lipsPicture = std::make_shared<Texture>(kWidth, kHeight, lips);

    struct Case {
        const char* pen;
        bool isLips;
    };
    for (Case c : {Case{"lipstick", true}, Case{"any other tool", false}}) {
        SCOPED_TRACE(c.pen);
        build(lipsPicture);
        Painting::isLips = c.isLips;
        Drawable::Pen_Width = 10;
        drawable->paintAt({15, 15});
        drawable->paintAt({25, 15});

        for (int y = 5; y <= 25; ++y)
            for (int x = 5; x <= 35; ++x) {
                const bool onLips = lips[y * kWidth + x] == kSkin;
                EXPECT_EQ(texture->pixel(x, y), onLips || !c.isLips ? kRed : kClear) << x << ", " << y;
            }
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
    Drawable::Pen_Width = 2;
    drawable->ChangePenPattern(1);
    EXPECT_FALSE(Drawable::isColor);
    // Choosing a colour re-initialises the layer; the pattern chosen stays in force.
    drawable->CustomAwake();
    drawable->paintAt({10, 10});
    for (int y = 8; y <= 12; ++y)
        for (int x = 8; x <= 12; ++x) EXPECT_EQ(texture->pixel(x, y), stripes[y * kWidth + x]) << x << ", " << y;

    build();
    Drawable::isColor = false; // pattern mode from another layer's choice, nothing loaded here
    Drawable::Pen_Width = 2;
    drawable->paintAt({10, 10});
    EXPECT_EQ(texture->pixels(), std::vector<Rgba>(kWidth * kHeight, kClear));
}

TEST_F(PaintBrush, OnlyTheRectangleABrushStepCoversIsMarkedForUpload) {
    build();
    Drawable::Pen_Width = 2;
    drawable->paintAt({10, 10});
    texture->takeChangedRegion();
    const auto version = texture->version();

    drawable->paintAt({16, 13});
    const engine::PixelRect changed = texture->takeChangedRegion();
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

    Drawable::Pen_Width = 1;
    drawable->paintAt({5, 5});
    drawable->ResetCanvas();
    EXPECT_EQ(texture->pixels(), face->pixels());
}

struct PlacementCase {
    const char* how;
    engine::Vec3 parentPosition;
    float parentScale;
    float layerScale;
};

// Wherever the layer sits and however it is scaled, paint lands under the tool's tip.
TEST_F(PaintBrush, PaintLandsUnderTheToolTip) {
    const PlacementCase cases[] = {
        {"as built", {0, 0, 0}, 1, 1},
        {"zoomed like the face close-up", {-13, -1266, 0}, 2.882f, 1},
        {"layer scaled itself", {100, 50, 0}, 1.5f, 2},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.how);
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
        Drawable::Pen_Width = 0;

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
}

// The last contact outlives the finger: the next stroke starts with a line from it.
TEST_F(PaintBrush, StrokesJoinUpAcrossLiftsOfTheFinger) {
    build();
    Drawable::Pen_Width = 0;
    touch({-15, -10}); // pixel (5, 5)
    lift();
    EXPECT_EQ(texture->pixel(12, 5), kClear);
    touch({15, -10}); // pixel (35, 5)

    for (int x = 5; x <= 35; ++x) EXPECT_EQ(texture->pixel(x, 5), kRed) << x;
}

TEST_F(PaintBrush, OnlyMakeUpToolsPaint) {
    build();
    Drawable::Pen_Width = 3;
    tip->tag = "Untagged";
    touch({0, 0});
    EXPECT_TRUE(paintedExactly([](int, int) { return false; }));
}

} // namespace
} // namespace paint_test
