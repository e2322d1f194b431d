/*
 * Draws the coin and sparkle pictures in code. A shape is an inside test over a square from -1 to
 * 1; Picture samples it, turns the share of hits into coverage and blends the colour over what is
 * already there, so layers must be painted from back to front. addCoinArt ties the drawings to the
 * "coins/" paths.
 */
#include "scenes/CoinArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Resources.h"
#include "engine/Texture.h"
#include "scenes/StudioArt.h"

namespace coin_art {

namespace {

using engine::Color;
using engine::Rgba;
using engine::Sprite;

constexpr int kSize = 128;
constexpr int kSamples = 4; // per axis, for soft edges

// Inside test in the picture's unit square, centre (0, 0), x rightward and y upward in -1..1.
using Region = std::function<bool(float x, float y)>;

// The radii are divisors, so neither may be zero.
Region disc(float cx, float cy, float rx, float ry) {
    return [=](float x, float y) {
        const float u = (x - cx) / rx, v = (y - cy) / ry;
        return u * u + v * v <= 1;
    };
}

// The band lies inside the given radii: width is taken off both, so it must stay smaller than
// either of them.
Region ring(float rx, float ry, float width) {
    return [outer = disc(0, 0, rx, ry), inner = disc(0, 0, rx - width, ry - width)](float x, float y) {
        return outer(x, y) && !inner(x, y);
    };
}

Color shade(Color c, float toward, Color other) { return engine::lerp(c, other, toward); }

// Colours are not premultiplied, so the mix is divided by the resulting alpha. An opaque colour at
// half coverage over an empty pixel keeps its full colour and gets alpha 128, which leaves no dark
// fringe on soft edges. The early return avoids dividing by zero.
Rgba over(Color top, float coverage, Rgba under) {
    const float a = top.a * coverage, b = under.a / 255.f * (1 - a), out = a + b;
    if (out <= 0) return {};
    auto mix = [&](float x, std::uint8_t y) {
        return static_cast<std::uint8_t>(std::lround(std::clamp((x * 255 * a + y * b) / out, 0.f, 255.f)));
    };
    return {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b),
            static_cast<std::uint8_t>(std::lround(out * 255))};
}

struct Picture {
    std::vector<Rgba> pixels = std::vector<Rgba>(static_cast<std::size_t>(kSize) * kSize);

    Picture& paint(Color color, const Region& inside) {
        for (int py = 0; py < kSize; ++py)
            for (int px = 0; px < kSize; ++px) {
                int hits = 0;
                // Sixteen points at the centres of a 4 by 4 grid; 8 hits give coverage 0.5.
                for (int sy = 0; sy < kSamples; ++sy)
                    for (int sx = 0; sx < kSamples; ++sx)
                        hits += inside((px + (sx + 0.5f) / kSamples) / kSize * 2 - 1,
                                       (py + (sy + 0.5f) / kSamples) / kSize * 2 - 1);
                if (hits == 0) continue;
                Rgba& pixel = pixels[static_cast<std::size_t>(py) * kSize + px];
                pixel = over(color, hits / float(kSamples * kSamples), pixel);
            }
        return *this;
    }
    // Moves the pixels into the texture, so this must be the last call on a Picture.
    Sprite done() { return std::make_shared<engine::Texture>(kSize, kSize, std::move(pixels)); }
};

// The coin seen with its face turned so that it is `width` (1 face on) of its full width: rim,
// face, inner ring, a diamond struck in the middle and a shine at the upper left. Edge on, only
// the rim's edge shows.
Sprite coin(float width) {
    namespace palette = studio_art::palette;
    const Color rim = shade(palette::kGold, 0.35f, palette::kBerry);
    const Color face = palette::kGold;
    const Color shine = shade(palette::kCream, 0.1f, palette::kGold);
    const float rx = 0.94f * std::max(width, 0.12f), ry = 0.94f;
    Picture picture;
    picture.paint(rim, disc(0, 0, rx, ry));
    // At width 0.12 the coin stops here as a plain sliver of half-width 0.1128; 0.55 goes on to
    // the face.
    if (width < 0.3f) return picture.done();
    picture.paint(face, disc(0, 0, rx - 0.09f * width, ry - 0.09f))
        .paint(rim, ring(rx * 0.74f, ry * 0.74f, 0.05f))
        .paint(shine, [=](float x, float y) { return std::abs(x / (0.3f * width)) + std::abs(y / 0.3f) <= 1; })
        .paint(Color{shine.r, shine.g, shine.b, 0.55f}, disc(-0.38f * width, 0.42f, 0.22f * width, 0.13f));
    return picture.done();
}

// Four thin rays round a bright middle.
Sprite sparkle() {
    namespace palette = studio_art::palette;
    // The rays reach 0.9025 along the axes but only about 0.23 in x and y on the diagonals, which
    // gives the four points.
    auto rays = [](float x, float y) {
        const float ax = std::abs(x), ay = std::abs(y);
        return std::sqrt(ax) + std::sqrt(ay) <= 0.95f;
    };
    Picture picture;
    picture.paint(palette::kGold, rays).paint(palette::kCream, disc(0, 0, 0.22f, 0.22f));
    return picture.done();
}

} // namespace

void addCoinArt(engine::Resources& resources) {
    struct Entry {
        std::string_view path;
        std::function<Sprite()> draw;
    };
    // Static, so the generator can read it without a capture after this function returns.
    static const Entry entries[] = {
        {kCoin, [] { return coin(1); }},
        {kSpin[0], [] { return coin(1); }},
        {kSpin[1], [] { return coin(0.55f); }},
        {kSpin[2], [] { return coin(0.12f); }},
        {kSpin[3], [] { return coin(0.55f); }},
        {kSparkle, sparkle},
    };
    resources.addGenerator("coins/", [](std::string_view path) -> Sprite {
        for (auto& entry : entries)
            if (entry.path == path) return entry.draw();
        return nullptr;
    });
}

} // namespace coin_art
