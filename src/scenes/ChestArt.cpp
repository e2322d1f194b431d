/*
 * Draws the chest screen's pictures in code instead of loading them. A Region says which points a
 * shape covers, Canvas::paint blends a colour over the pixels it covers, and done turns the canvas
 * into a texture. Since paint works over what is already there, the order of the calls is the
 * order of the layers, back to front. draw picks the picture function for a path, and addChestArt
 * registers it for "chest/" paths through drawnOnce.
 */
#include "scenes/ChestArt.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Resources.h"
#include "engine/Texture.h"
#include "scenes/DrawnOnce.h"
#include "scenes/PixelBlend.h"
#include "scenes/StudioArt.h"

namespace chest_art {

namespace {

using engine::Color;
using engine::Rgba;
using engine::Sprite;
namespace palette = studio_art::palette;

// A shape in the picture's unit square (u rightward, v upward, both 0..1): its inside test and
// the bounds it stays within, so painting it looks at those pixels only.
struct Region {
    // paint asks this within the bounds alone, so bounds that are too tight cut the shape off,
    // while loose ones merely cost time.
    std::function<bool(float u, float v)> inside;
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

// The union of two shapes, with bounds that enclose both. The tests are captured by value, so the
// result does not depend on a or b staying alive.
Region operator|(Region a, Region b) {
    return {[a = a.inside, b = b.inside](float u, float v) { return a(u, v) || b(u, v); }, std::min(a.u0, b.u0),
            std::min(a.v0, b.v0), std::max(a.u1, b.u1), std::max(a.v1, b.v1)};
}

Region box(float u0, float v0, float u1, float v1, float radius = 0) {
    return {[=](float u, float v) {
                // x and y measure how far the point lies outside an inner box, smaller by radius
                // on each side; both are above 0 only near a corner, which is what rounds it. With
                // u0 0.08 and radius 0.05, u 0.09 gives x 0.04, so y may reach about 0.03. Radius
                // 0 leaves square corners.
                const float x = std::max({u0 + radius - u, 0.f, u - (u1 - radius)});
                const float y = std::max({v0 + radius - v, 0.f, v - (v1 - radius)});
                return u >= u0 && u <= u1 && v >= v0 && v <= v1 && x * x + y * y <= radius * radius;
            },
            u0, v0, u1, v1};
}

// ru and rv are divisors and must not be 0. They are fractions of width and height, so equal
// values make a circle only on a square canvas.
Region ellipse(float cu, float cv, float ru, float rv) {
    return {[=](float u, float v) {
                const float x = (u - cu) / ru, y = (v - cv) / rv;
                return x * x + y * y <= 1;
            },
            cu - ru, cv - rv, cu + ru, cv + rv};
}

Region triangle(float u0, float v0, float u1, float v1, float u2, float v2) {
    return {[=](float u, float v) {
                // The sign tells on which side of the line from a to b the point lies. Three equal
                // signs mean inside, and accepting both signs lets the corners be listed in either
                // turning direction; a point on an edge gives 0 and counts as inside.
                auto side = [&](float ax, float ay, float bx, float by) { return (bx - ax) * (v - ay) - (by - ay) * (u - ax); };
                const float a = side(u0, v0, u1, v1), b = side(u1, v1, u2, v2), c = side(u2, v2, u0, v0);
                return (a >= 0 && b >= 0 && c >= 0) || (a <= 0 && b <= 0 && c <= 0);
            },
            std::min({u0, u1, u2}), std::min({v0, v1, v2}), std::max({u0, u1, u2}), std::max({v0, v1, v2})};
}

// Shades towards plum rather than black: 0 keeps the colour, 0.25 goes a quarter of the way.
Color darker(Color c, float by) { return engine::lerp(c, palette::kPlum, by); }

// Pixels being drawn, bottom row first as textures keep them; edges sampled 4 x 4.
struct Canvas {
    int width, height;
    // Sized from width and height, which must stay declared above it so that they are set first.
    std::vector<Rgba> pixels = std::vector<Rgba>(static_cast<std::size_t>(width) * height);

    Canvas& paint(Color color, const Region& region) {
        constexpr int kSamples = 4;
        const float w = static_cast<float>(width), h = static_cast<float>(height);
        // Bounds are rounded outward to whole pixels and clipped to the canvas. For v 0.04 to 0.56
        // at height 220, 8.8 becomes 8 and 123.2 becomes 124, which is exclusive, so rows 8 to 123
        // are visited.
        auto first = [](float edge, float size) { return std::max(0, static_cast<int>(std::floor(edge * size))); };
        auto last = [](float edge, float size, int count) { return std::min(count, static_cast<int>(std::ceil(edge * size))); };
        for (int y = first(region.v0, h); y < last(region.v1, h, height); ++y)
            for (int x = first(region.u0, w); x < last(region.u1, w, width); ++x) {
                int hits = 0;
                // Samples sit at the centres of a 4 x 4 grid in the pixel. A shape covering 4 of
                // the 16 is blended at 0.25, which softens its edge.
                for (int sy = 0; sy < kSamples; ++sy)
                    for (int sx = 0; sx < kSamples; ++sx)
                        hits += region.inside((x + (sx + 0.5f) / kSamples) / w, (y + (sy + 0.5f) / kSamples) / h);
                if (hits == 0) continue;
                Rgba& pixel = pixels[static_cast<std::size_t>(y) * width + x];
                pixel = pixel_blend::over(pixel_blend::bytes(color, hits / float(kSamples * kSamples)), pixel);
            }
        return *this;
    }
    // Moves the pixels out, so it must be the last call on a canvas.
    Sprite done() { return std::make_shared<engine::Texture>(width, height, std::move(pixels)); }
};

// The chest's body below v = 0.55: berry wood, two gold bands, a plum rim.
void body(Canvas& c) {
    // The wood is inset by 0.03 from the rim box, which leaves a plum border; the bands come last
    // and run over both.
    const Color wood = palette::kBerry, rim = palette::kPlum, band = palette::kGold;
    c.paint(rim, box(0.08f, 0.04f, 0.92f, 0.56f, 0.05f))
        .paint(wood, box(0.11f, 0.07f, 0.89f, 0.53f, 0.04f))
        .paint(darker(wood, 0.25f), box(0.11f, 0.07f, 0.89f, 0.14f, 0.03f))
        .paint(band, box(0.22f, 0.04f, 0.29f, 0.56f))
        .paint(band, box(0.71f, 0.04f, 0.78f, 0.56f));
}

Sprite closed() {
    Canvas c{260, 220};
    // The body goes first: the lid starts at 0.5 and has to cover the body's rim, which reaches
    // 0.56.
    body(c);
    const Color wood = engine::lerp(palette::kBerry, palette::kPink, 0.35f);
    // A box joined to an ellipse centred on its top edge makes the domed lid. The plum dome peaks
    // at 0.7 + 0.16 = 0.86 and the wood at 0.83, so the rim shows above it.
    c.paint(palette::kPlum, box(0.06f, 0.5f, 0.94f, 0.7f) | ellipse(0.5f, 0.7f, 0.44f, 0.16f))
        .paint(wood, box(0.09f, 0.53f, 0.91f, 0.7f) | ellipse(0.5f, 0.7f, 0.41f, 0.13f))
        .paint(palette::kGold, box(0.22f, 0.5f, 0.29f, 0.84f))
        .paint(palette::kGold, box(0.71f, 0.5f, 0.78f, 0.84f))
        .paint(Color{1, 1, 1, 0.35f}, ellipse(0.38f, 0.77f, 0.16f, 0.035f))
        // The lock plate where lid and body meet.
        .paint(palette::kPlum, box(0.42f, 0.38f, 0.58f, 0.62f, 0.04f))
        .paint(palette::kGold, box(0.44f, 0.40f, 0.56f, 0.60f, 0.03f))
        .paint(palette::kPlum, ellipse(0.5f, 0.52f, 0.022f, 0.03f))
        .paint(palette::kPlum, box(0.49f, 0.44f, 0.51f, 0.51f));
    return c.done();
}

Sprite open() {
    Canvas c{260, 220};
    // The lid stands behind the opening, its inside towards us.
    c.paint(palette::kPlum, box(0.1f, 0.52f, 0.9f, 0.96f, 0.08f))
        .paint(darker(palette::kBerry, 0.45f), box(0.13f, 0.55f, 0.87f, 0.93f, 0.06f))
        .paint(palette::kGold, box(0.22f, 0.52f, 0.29f, 0.96f))
        .paint(palette::kGold, box(0.71f, 0.52f, 0.78f, 0.96f));
    // Light from the coins.
    c.paint(Color{1, 0.95f, 0.7f, 0.45f}, ellipse(0.5f, 0.6f, 0.42f, 0.2f));
    // The heap of coins, rounded above the rim.
    const Color coin = palette::kGold, edge = darker(palette::kGold, 0.3f), glint = palette::kCream;
    // The heap spans v 0.42 to 0.66; what lies below 0.56 is meant for the body to cover.
    c.paint(edge, ellipse(0.5f, 0.54f, 0.38f, 0.12f)).paint(coin, ellipse(0.5f, 0.55f, 0.36f, 0.1f));
    const float coins[][2] = {{0.3f, 0.6f}, {0.44f, 0.64f}, {0.58f, 0.63f}, {0.7f, 0.59f}, {0.5f, 0.7f}, {0.37f, 0.68f}, {0.63f, 0.69f}};
    // The bright face is smaller and raised by 0.006, so the dark edge is 0.018 thick below and
    // 0.006 above, as if lit from the top. Later coins overlap earlier ones.
    for (auto& at : coins)
        c.paint(edge, ellipse(at[0], at[1], 0.075f, 0.05f)).paint(coin, ellipse(at[0], at[1] + 0.006f, 0.06f, 0.038f));
    c.paint(glint, ellipse(0.42f, 0.66f, 0.025f, 0.012f)).paint(glint, ellipse(0.62f, 0.71f, 0.02f, 0.01f));
    // Painted after the lid, light and coins, so the chest's front hides their lower parts; any
    // earlier and the coins would lie over it.
    body(c);
    c.paint(palette::kPlum, box(0.42f, 0.42f, 0.58f, 0.56f, 0.04f)).paint(palette::kGold, box(0.44f, 0.44f, 0.56f, 0.54f, 0.03f));
    return c.done();
}

// Twelve rays fading out from the middle.
Sprite shine() {
    Canvas c{256, 256};
    constexpr int kRays = 12;
    // The layers reach 0.5, 0.4, 0.3 and 0.2 from the centre. They overlap, so the inner part is
    // tinted four times and the tips once, which gives the fade.
    for (int ring = 0; ring < 4; ++ring) {
        const float reach = 0.5f - ring * 0.1f;
        c.paint(Color{1, 0.9f, 0.55f, 0.18f}, {[=](float u, float v) {
                    const float x = u - 0.5f, y = v - 0.5f, r = std::sqrt(x * x + y * y);
                    // The angle counted in rays, from -6 to 6, with a ray centred on each whole
                    // number. A limit of 0.22 either side lights 0.44 of each 30 degree step,
                    // about 13 degrees.
                    const float turn = std::atan2(y, x) / 6.2831853f * kRays;
                    return r <= reach && std::abs(turn - std::round(turn)) < 0.22f;
                },
                0.5f - reach, 0.5f - reach, 0.5f + reach, 0.5f + reach});
    }
    c.paint(Color{1, 0.97f, 0.85f, 0.5f}, ellipse(0.5f, 0.5f, 0.16f, 0.16f));
    return c.done();
}

Sprite continueButton() {
    Canvas c{360, 120};
    // Radius 0.3 is 108 pixels across but 36 up on this canvas, so the corners are stretched
    // sideways. The mint face starts at 0.06, leaving a darker lip along the bottom.
    c.paint(darker(palette::kMint, 0.25f), box(0, 0, 1, 1, 0.3f))
        .paint(palette::kMint, box(0.015f, 0.06f, 0.985f, 1, 0.3f))
        .paint(Color::white(), triangle(0.82f, 0.3f, 0.82f, 0.76f, 0.92f, 0.53f));
    return c.done();
}

Sprite noThanks() {
    Canvas c{360, 120};
    // The insets differ to look alike in pixels: 0.012 * 360 is about 4.3 and 0.04 * 120 is 4.8,
    // an even rose outline.
    c.paint(palette::kRose, box(0, 0, 1, 1, 0.3f)).paint(palette::kCream, box(0.012f, 0.04f, 0.988f, 0.96f, 0.28f));
    return c.done();
}

Sprite pointer() {
    Canvas c{60, 140};
    // v runs upward, so the arrowhead has its wide edge at the top and points down, over the
    // shaft.
    c.paint(palette::kPlum, triangle(0.05f, 1, 0.95f, 1, 0.5f, 0.62f))
        .paint(palette::kPlum, box(0.4f, 0, 0.6f, 0.75f, 0.1f))
        .paint(Color::white(), triangle(0.2f, 0.96f, 0.8f, 0.96f, 0.5f, 0.72f));
    return c.done();
}

Sprite video() {
    Canvas c{96, 96};
    c.paint(Color::white(), ellipse(0.5f, 0.5f, 0.48f, 0.48f)).paint(palette::kBerry, triangle(0.38f, 0.28f, 0.38f, 0.72f, 0.74f, 0.5f));
    return c.done();
}

// The path must match an entry exactly, prefix included if the constant has one; an unknown path
// gives a null sprite.
Sprite draw(std::string_view path) {
    struct Entry {
        std::string_view path;
        Sprite (*draw)();
    };
    static const Entry entries[] = {
        {kClosed, closed}, {kOpen, open}, {kShine, shine}, {kContinue, continueButton}, {kNoThanks, noThanks}, {kPointer, pointer}, {kVideo, video},
    };
    for (auto& entry : entries)
        if (entry.path == path) return entry.draw();
    return nullptr;
}

} // namespace

void addChestArt(engine::Resources& resources) { resources.addGenerator("chest/", drawnOnce<draw>); }

} // namespace chest_art
