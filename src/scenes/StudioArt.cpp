/*
 * Draws the studio's simple pictures in code and offers helpers that place pictures, buttons,
 * labels and particle effects in a scene. A shape is an inside test on the unit square; paint
 * turns it into soft-edged pixels on a Canvas, and done turns the Canvas into a sprite.
 * addStudioArt lists the drawings by path, and the helpers reach them by asking the resources for
 * a path. The generator must therefore be registered before a helper asks for one of these shapes.
 */
#include "scenes/StudioArt.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/ParticleSystem.h"
#include "engine/Resources.h"
#include "scenes/PixelBlend.h"
#include "engine/Texture.h"

namespace studio_art {

namespace {

using engine::Color;
using engine::Rgba;
using engine::Sprite;
using engine::Texture;

// Inside test in the picture's unit square: u rightward, v upward, both 0..1.
using Region = std::function<bool(float u, float v)>;

// Scales the offset from the centre by each radius and tests it against the unit circle, so both
// radii must be non-zero. The values are captured by copy, so the returned test outlives this
// call.
Region ellipse(float cu, float cv, float ru, float rv) {
    return [=](float u, float v) {
        float x = (u - cu) / ru, y = (v - cv) / rv;
        return x * x + y * y <= 1;
    };
}

Region roundedBox(float u0, float v0, float u1, float v1, float radius) {
    return [=](float u, float v) {
        // x and y measure how far the point lies past the nearest corner's centre, and are 0 along
        // the straight sides. In a 0..1 box with radius 0.25, the point (0.05, 0.05) gives 0.2 and
        // 0.2: 0.08 is over 0.0625, so it is outside. The point (0.05, 0.5) gives 0.2 and 0 and is
        // inside.
        float x = std::max({u0 + radius - u, 0.f, u - (u1 - radius)});
        float y = std::max({v0 + radius - v, 0.f, v - (v1 - radius)});
        return u >= u0 && u <= u1 && v >= v0 && v <= v1 && x * x + y * y <= radius * radius;
    };
}

// A flared skirt: narrow at the waist, a hem that dips in the middle.
bool skirt(float u, float v) {
    // Half the width grows from 0.21 at the waist (v = 1) to 0.5 at the bottom, which fills the
    // picture's width.
    float half = 0.21f + 0.29f * (1 - v);
    // The hem sits at 0 in the middle and rises to 0.08 at the far left and right.
    float hem = 0.32f * (u - 0.5f) * (u - 0.5f);
    return std::abs(u - 0.5f) <= half && v >= hem && v <= 1;
}

bool diamond(float u, float v) { return std::abs(u - 0.5f) + std::abs(v - 0.5f) <= 0.5f; }

using pixel_blend::bytes;
using pixel_blend::over;

// Pixels being drawn, bottom row first as textures keep them.
struct Canvas {
    // Declared before the pixels, whose initial size is worked out from them.
    int width, height;
    std::vector<Rgba> pixels = std::vector<Rgba>(static_cast<std::size_t>(width) * height);
    // Moves the pixels out, so a canvas is finished after this call and must not be painted again.
    Sprite done() { return std::make_shared<Texture>(width, height, std::move(pixels)); }
};

// Paints a region with soft edges: a pixel whose corners disagree is sampled 4 x 4.
void paint(Canvas& canvas, Color color, const Region& inside) {
    constexpr int kSamples = 4;
    const float w = static_cast<float>(canvas.width), h = static_cast<float>(canvas.height);
    for (int y = 0; y < canvas.height; ++y)
        for (int x = 0; x < canvas.width; ++x) {
            // Dividing by the float sizes maps pixel corners to 0..1. The true results add up to a
            // count from 0 to 4.
            int corners = inside(x / w, y / h) + inside((x + 1) / w, y / h) + inside(x / w, (y + 1) / h) +
                          inside((x + 1) / w, (y + 1) / h);
            float coverage = corners / 4.f;
            // Counts of 0 and 4 pass as fully outside or inside without sampling, which saves most
            // of the tests in large flat areas. It also means a detail that slips between a
            // pixel's corners is not drawn.
            if (corners % 4 != 0) {
                int hits = 0;
                for (int sy = 0; sy < kSamples; ++sy)
                    for (int sx = 0; sx < kSamples; ++sx)
                        hits += inside((x + (sx + 0.5f) / kSamples) / w, (y + (sy + 0.5f) / kSamples) / h);
                // Samples sit at 1/8, 3/8, 5/8 and 7/8 of the pixel each way; 6 hits of 16 give a
                // coverage of 0.375.
                coverage = hits / static_cast<float>(kSamples * kSamples);
            }
            if (coverage <= 0) continue;
            Rgba& pixel = canvas.pixels[static_cast<std::size_t>(y) * canvas.width + x];
            // Each region lands on top of what is already there, so the callers paint from back to
            // front.
            pixel = over(bytes(color, coverage), pixel);
        }
}

// Painted in white so that an image's own colour can tint the shape.
Sprite mask(int size, const Region& inside) {
    Canvas canvas{size, size};
    paint(canvas, Color::white(), inside);
    return canvas.done();
}

// The studio wall with its stripes, the floor and the spotlight where the model stands.
Sprite backdrop() {
    Canvas canvas{220, 390};
    paint(canvas, palette::kBlush, [](float, float) { return true; });
    // Cuts the width into 11 bands of 20 pixels and paints the odd ones, so both side edges keep
    // the blush colour.
    paint(canvas, palette::kRose, [](float u, float) { return static_cast<int>(u * 11) % 2 == 1; });
    paint(canvas, palette::kBerry, [](float, float v) { return v < 0.40f; });
    // Stops 0.01 below the berry area, which leaves a berry line about 4 pixels high between wall
    // and floor.
    paint(canvas, palette::kPink, [](float, float v) { return v < 0.39f; });
    paint(canvas, Color{1, 0.97f, 0.95f, 0.55f}, ellipse(0.46f, 0.39f, 0.24f, 0.035f));
    return canvas.done();
}

Sprite tab(Color fill, Color rim) {
    Canvas canvas{140, 140};
    paint(canvas, rim, roundedBox(0.02f, 0.02f, 0.98f, 0.98f, 0.22f));
    // The fill is inset by 0.05 of the picture, which leaves a rim 7 pixels wide.
    paint(canvas, fill, roundedBox(0.07f, 0.07f, 0.93f, 0.93f, 0.18f));
    return canvas.done();
}

Sprite switchPicture(Color disc, bool dressIcon) {
    Canvas canvas{150, 150};
    paint(canvas, Color::white(), ellipse(0.5f, 0.5f, 0.49f, 0.49f));
    paint(canvas, disc, ellipse(0.5f, 0.5f, 0.44f, 0.44f));
    if (dressIcon) {
        // Maps the skirt's unit square onto u 0.28 to 0.72 and v 0.22 to 0.62. The bodice below
        // starts at 0.60, so the two overlap and show no seam.
        paint(canvas, Color::white(), [](float u, float v) { return skirt((u - 0.28f) / 0.44f, (v - 0.22f) / 0.40f); });
        paint(canvas, Color::white(), roundedBox(0.41f, 0.60f, 0.59f, 0.76f, 0.05f));
    } else {
        paint(canvas, Color::white(), roundedBox(0.38f, 0.22f, 0.62f, 0.52f, 0.04f));
        paint(canvas, Color::white(), roundedBox(0.42f, 0.52f, 0.58f, 0.68f, 0.03f));
        // Spans v 0.61 to 0.79, overlapping the box under it to give it a rounded top.
        paint(canvas, Color::white(), ellipse(0.5f, 0.70f, 0.08f, 0.09f));
    }
    return canvas.done();
}

void setUp(engine::GameObject& object, engine::Vec3 position, engine::Vec2 size) {
    object.localPosition = position;
    object.size = size;
}

} // namespace

void addStudioArt(engine::Resources& resources) {
    struct Entry {
        std::string_view path;
        std::function<Sprite()> draw;
    };
    // Drawn once per resource set, on the first request.
    static const Entry entries[] = {
        {shape::kEllipse, [] { return mask(128, ellipse(0.5f, 0.5f, 0.5f, 0.5f)); }},
        {shape::kRounded, [] { return mask(128, roundedBox(0, 0, 1, 1, 0.25f)); }},
        {shape::kSkirt, [] { return mask(128, skirt); }},
        {shape::kDiamond, [] { return mask(96, diamond); }},
        {kBackdrop, backdrop},
        {kTabSelected, [] { return tab(palette::kPink, palette::kBerry); }},
        {kTab, [] { return tab(palette::kCream, palette::kRose); }},
        {kSwitchToDress, [] { return switchPicture(palette::kBerry, true); }},
        {kSwitchToMakeUp, [] { return switchPicture(palette::kPink, false); }},
    };
    // Receives the requests for paths under this prefix. The table is static, so the lambda can
    // use it at any later time without capturing it.
    resources.addGenerator("studio/", [](std::string_view path) -> Sprite {
        for (auto& entry : entries)
            if (entry.path == path) return entry.draw();
        // A path that matches no entry exactly yields no sprite.
        return nullptr;
    });
}

engine::GameObject& sparkle(engine::GameObject& parent, std::string name, engine::Vec3 position, const Particles& look) {
    auto& holder = parent.addChild(std::move(name));
    holder.localPosition = position;
    auto& effect = holder.addComponent<engine::ParticleSystem>();
    effect.emissionRate = look.emissionRate;
    effect.startLifetime = look.lifetime;
    effect.startSpeed = look.startSpeed;
    effect.startSize = look.startSize;
    effect.color = look.color;
    effect.gravity = look.gravity;
    return holder;
}

engine::GameObject& burst(engine::GameObject& parent, std::string name, engine::Vec3 position, const Particles& look,
                          float seconds) {
    // Starts from a sparkle and overrides its timing. The component lookup relies on sparkle
    // having added the particle system to the holder it returns.
    auto& holder = sparkle(parent, std::move(name), position, look);
    auto* effect = holder.getComponent<engine::ParticleSystem>();
    effect->loop = false;
    // The effect stays idle when the scene starts; whoever needs the burst has to play it.
    effect->playOnAwake = false;
    effect->duration = seconds;
    return holder;
}

engine::GameObject& picture(engine::GameObject& parent, std::string name, engine::Vec3 position, engine::Vec2 size,
                            Color color, std::string_view shapePath) {
    auto& object = parent.addChild(std::move(name));
    setUp(object, position, size);
    auto& image = object.addComponent<engine::Image>();
    image.color = color;
    // Plain pictures let taps through to what lies behind them; button turns this back on for its
    // own image.
    image.raycastTarget = false;
    // With an empty path the image gets no sprite and keeps just its colour.
    if (!shapePath.empty()) image.sprite = object.engine().resources().sprite(shapePath);
    return object;
}

engine::GameObject& button(engine::GameObject& parent, std::string name, engine::Vec3 position, engine::Vec2 size,
                           Color color, std::string_view shapePath) {
    auto& object = picture(parent, std::move(name), position, size, color, shapePath);
    object.getComponent<engine::Image>()->raycastTarget = true;
    object.addComponent<engine::Button>();
    return object;
}

engine::Text& label(engine::GameObject& parent, std::string name, engine::Vec3 position, std::string text,
                    float fontSize, Color color) {
    auto& object = parent.addChild(std::move(name));
    // The width follows the parent but is at least 200, so the parent's size must be set first. A
    // parent 130 wide still gives a label 200 wide.
    setUp(object, position, {std::max(parent.size.x, 200.f), fontSize * 1.5f});
    auto& label = object.addComponent<engine::Text>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.color = color;
    return label;
}

} // namespace studio_art
