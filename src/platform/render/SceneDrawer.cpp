#include "platform/render/SceneDrawer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Scene.h"

namespace platform {

namespace {

using engine::Affine;
using engine::Color;
using engine::Texture;
using engine::Vec2;

// How much an object's transform enlarges what it draws.
float areaScale(const Affine& m) { return std::sqrt(std::abs(m.a * m.d - m.b * m.c)); }

// An element's rectangle, addressed by unit coordinates: (0, 0) its bottom-left corner, (1, 1)
// its top-right, which are also the texture coordinates there.
struct UnitRect {
    Affine world;
    Vec2 size;
    Color color;
    const Texture* texture;

    Vertex at(Vec2 unit) const { return {world.apply({(unit.x - 0.5f) * size.x, (unit.y - 0.5f) * size.y}), unit, color}; }
    void quad(DrawList& out, Vec2 low, Vec2 high) const {
        out.addQuad(texture, at(low), at({high.x, low.y}), at(high), at({low.x, high.y}));
    }
};

// A point on the rectangle's rim in the direction of `degrees` from its centre, counting the
// rectangle as a square so that a quarter of a fill is a quarter of the rim's corners.
Vec2 rimPoint(float degrees) {
    const float radians = degrees * 3.14159265358979f / 180.f;
    const float x = std::cos(radians), y = std::sin(radians);
    const float reach = std::max(std::abs(x), std::abs(y));
    return {0.5f + 0.5f * x / reach, 0.5f + 0.5f * y / reach};
}

// A fan from the centre sweeping `amount` of a turn from the middle of the origin side
// (0 bottom, 1 right, 2 top, 3 left), through each corner it passes.
void radialFill(const UnitRect& rect, float amount, int origin, bool clockwise, DrawList& out) {
    const float start = -90.f + 90.f * static_cast<float>(((origin % 4) + 4) % 4);
    const float direction = clockwise ? -1.f : 1.f;
    const float sweep = amount * 360.f;
    std::vector<Vec2> rim{rimPoint(start)};
    for (float swept = 0, angle = start;;) {
        const float corner = clockwise ? 45.f + 90.f * std::ceil((angle - 45.f) / 90.f - 1.f)
                                       : 45.f + 90.f * std::floor((angle - 45.f) / 90.f + 1.f);
        swept += std::abs(corner - angle);
        if (swept >= sweep) break;
        angle = corner;
        rim.push_back(rimPoint(angle));
    }
    rim.push_back(rimPoint(start + direction * sweep));
    const Vertex centre = rect.at({0.5f, 0.5f});
    for (std::size_t i = 0; i + 1 < rim.size(); ++i) out.add(rect.texture, centre, rect.at(rim[i]), rect.at(rim[i + 1]));
}

// Shrinks the rectangle to the picture's proportions, centred.
Vec2 fitted(Vec2 box, const Texture& texture) {
    const float aspect = static_cast<float>(texture.width()) / static_cast<float>(texture.height());
    return box.x / box.y > aspect ? Vec2{box.y * aspect, box.y} : Vec2{box.x, box.x / aspect};
}

// Particles are soft round dots: full in the middle, fading to nothing at the rim.
const Texture& softDot() {
    static const Texture dot = [] {
        constexpr int kSize = 32;
        Texture t(kSize, kSize);
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const float dx = (x + 0.5f) / kSize * 2 - 1, dy = (y + 0.5f) / kSize * 2 - 1;
                const float edge = std::clamp(1 - std::sqrt(dx * dx + dy * dy), 0.f, 1.f);
                const float alpha = std::min(edge * 2.5f, 1.f);
                t.setPixel(x, y, {255, 255, 255, static_cast<std::uint8_t>(std::lround(alpha * alpha * 255))});
            }
        return t;
    }();
    return dot;
}

} // namespace

void SceneDrawer::drawFrame(engine::Engine& engine, DrawList& out) const {
    if (auto* scene = engine.activeScene()) drawScene(*scene, out);
    drawScene(engine.persistentScene(), out);
}

void SceneDrawer::drawScene(const engine::Scene& scene, DrawList& out) const {
    for (auto& root : scene.roots()) engine::forEachActive(*root, [&](engine::GameObject& o) { drawObject(o, out); });
}

void SceneDrawer::drawObject(const engine::GameObject& object, DrawList& out) const {
    for (auto& component : object.components()) {
        if (!component->enabled()) continue;
        if (auto* image = dynamic_cast<const engine::Image*>(component.get())) drawImage(*image, out);
        else if (auto* text = dynamic_cast<const engine::Text*>(component.get())) drawText(*text, out);
        else if (auto* particles = dynamic_cast<const engine::ParticleSystem*>(component.get())) drawParticles(*particles, out);
    }
}

void SceneDrawer::drawImage(const engine::Image& image, DrawList& out) const {
    const engine::GameObject& object = image.gameObject();
    const Texture* texture = image.sprite.get();
    Vec2 size = object.size;
    if (size == Vec2{} && texture) size = {static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    if (size.x <= 0 || size.y <= 0) return;
    if (image.preserveAspect && texture && texture->width() > 0 && texture->height() > 0) size = fitted(size, *texture);

    const UnitRect rect{object.worldMatrix(), size, image.color, texture};
    const float amount = std::clamp(image.fillAmount, 0.f, 1.f);
    if (image.fillMethod == engine::FillMethod::None || amount >= 1) {
        rect.quad(out, {0, 0}, {1, 1});
        return;
    }
    if (amount <= 0) return;
    const bool fromFar = image.fillOrigin == 1; // right, or top
    switch (image.fillMethod) {
    case engine::FillMethod::Horizontal:
        rect.quad(out, {fromFar ? 1 - amount : 0, 0}, {fromFar ? 1 : amount, 1});
        break;
    case engine::FillMethod::Vertical:
        rect.quad(out, {0, fromFar ? 1 - amount : 0}, {1, fromFar ? 1 : amount});
        break;
    case engine::FillMethod::Radial360:
        radialFill(rect, amount, image.fillOrigin, image.fillClockwise, out);
        break;
    case engine::FillMethod::None:
        break;
    }
}

// Lines are wrapped to the rectangle's width when it has one, aligned within it (or about the
// object's position when it has none) and centred on it as a block.
void SceneDrawer::drawText(const engine::Text& text, DrawList& out) const {
    const Font* font = fonts_.pick(text.bold);
    if (!font || text.text.empty() || text.fontSize <= 0) return;
    const engine::GameObject& object = text.gameObject();
    const Affine world = object.worldMatrix();
    const float size = text.fontSize;
    const float width = std::max(object.size.x, 0.f);

    const auto lines = font->wrap(text.text, size, width);
    const float block = font->ascent(size) + font->descent(size) + font->lineHeight(size) * static_cast<float>(lines.size() - 1);
    float baseline = block / 2 - font->ascent(size);
    std::vector<GlyphQuad> glyphs;
    for (std::string_view line : lines) {
        const float lineWidth = font->measure(line, size);
        const float x = text.align == engine::TextAlign::Left    ? -width / 2
                        : text.align == engine::TextAlign::Right ? width / 2 - lineWidth
                                                                 : -lineWidth / 2;
        glyphs.clear();
        const Texture& atlas = font->placeLine(line, size, pixelScale_ * areaScale(world), {x, baseline}, glyphs);
        for (const GlyphQuad& g : glyphs) {
            auto corner = [&](float px, float py, float u, float v) { return Vertex{world.apply({px, py}), {u, v}, text.color}; };
            out.addQuad(&atlas, corner(g.min.x, g.min.y, g.uvMin.x, g.uvMin.y), corner(g.max.x, g.min.y, g.uvMax.x, g.uvMin.y),
                        corner(g.max.x, g.max.y, g.uvMax.x, g.uvMax.y), corner(g.min.x, g.max.y, g.uvMin.x, g.uvMax.y));
        }
        baseline -= font->lineHeight(size);
    }
}

// Each dot stays round and upright, sized by the object's scale, wherever its object turns.
void SceneDrawer::drawParticles(const engine::ParticleSystem& particles, DrawList& out) const {
    const Affine world = particles.gameObject().worldMatrix();
    const float scale = areaScale(world);
    const Texture* dot = &softDot();
    for (const engine::Particle& p : particles.particles()) {
        const Vec2 centre = world.apply(p.position);
        const float half = p.size * scale / 2;
        auto corner = [&](float x, float y) { return Vertex{centre + Vec2{(x * 2 - 1) * half, (y * 2 - 1) * half}, {x, y}, p.color}; };
        out.addQuad(dot, corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1));
    }
}

} // namespace platform
