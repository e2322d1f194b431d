/*
 * Turns one Image, Text or ParticleSystem and its object's world matrix into a DrawItem: triangles
 * in canvas units, the pixel boxes they may touch and, for an image, the pixels it surely covers.
 * The header's forEachDrawn walks the objects, using isDrawn and localMatrix here to choose
 * components and build matrices, and hands each pair to a visitor. fingerprint hashes the inputs
 * that draw works from, so the two must change together. The methods read the shared fonts and
 * pixel grid and change neither; boxes are worked out on the same grid arithmetic the rasterizer
 * uses.
 */
#include "platform/render/SceneDrawer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <typeinfo>
#include <vector>

#include "engine/Scene.h"

namespace platform {

namespace {

using engine::Affine;
using engine::PixelRect;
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

    // The rectangle is centred on the object's origin, hence the shift by half: with size 200 by
    // 100, unit point (0.25, 1) lands at local (-50, 50) before the world matrix is applied.
    Vertex at(Vec2 unit) const { return {world.apply({(unit.x - 0.5f) * size.x, (unit.y - 0.5f) * size.y}), unit, color}; }
    // Since unit coordinates double as texture coordinates, a partial quad crops the picture
    // instead of squeezing it.
    void quad(DrawList& out, Vec2 low, Vec2 high) const {
        out.addQuad(texture, at(low), at({high.x, low.y}), at(high), at({low.x, high.y}));
    }
};

// A point on the rectangle's rim in the direction of `degrees` from its centre, counting the
// rectangle as a square so that a quarter of a fill is a quarter of the rim's corners.
Vec2 rimPoint(float degrees) {
    const float radians = degrees * 3.14159265358979f / 180.f;
    const float x = std::cos(radians), y = std::sin(radians);
    // Dividing by the longer component pushes the point from the circle out to the square: 30
    // degrees gives (0.866, 0.5), which becomes (1, 0.79). The longer component is at least about
    // 0.7, so this never divides by zero.
    const float reach = std::max(std::abs(x), std::abs(y));
    return {0.5f + 0.5f * x / reach, 0.5f + 0.5f * y / reach};
}

// A fan from the centre sweeping `amount` of a turn from the middle of the origin side
// (0 bottom, 1 right, 2 top, 3 left), through each corner it passes.
void radialFill(const UnitRect& rect, float amount, int origin, bool clockwise, DrawList& out) {
    // The double remainder brings negative origins into 0..3 as well: -1 becomes 3, which starts
    // at 180 degrees, the left side.
    const float start = -90.f + 90.f * static_cast<float>(((origin % 4) + 4) % 4);
    const float direction = clockwise ? -1.f : 1.f;
    const float sweep = amount * 360.f;
    std::vector<Vec2> rim{rimPoint(start)};
    for (float swept = 0, angle = start;;) {
        // The next corner strictly beyond the current angle, so standing on a corner moves on to
        // the following one. From -90 this gives -45 counter-clockwise and -135 clockwise.
        const float corner = clockwise ? 45.f + 90.f * std::ceil((angle - 45.f) / 90.f - 1.f)
                                       : 45.f + 90.f * std::floor((angle - 45.f) / 90.f + 1.f);
        swept += std::abs(corner - angle);
        // A corner exactly at the end of the sweep is left to the push after the loop, which would
        // otherwise repeat it. For 0.3 of a turn, 108 degrees from -90 counter-clockwise, the rim
        // is -90, -45 and 18, making two triangles.
        if (swept >= sweep) break;
        angle = corner;
        rim.push_back(rimPoint(angle));
    }
    rim.push_back(rimPoint(start + direction * sweep));
    const Vertex centre = rect.at({0.5f, 0.5f});
    // A clockwise fan winds the opposite way to a counter-clockwise one; the rasterizer swaps two
    // corners when the area is negative, so both fill.
    for (std::size_t i = 0; i + 1 < rim.size(); ++i) out.add(rect.texture, centre, rect.at(rim[i]), rect.at(rim[i + 1]));
}

// Shrinks the rectangle to the picture's proportions, centred.
Vec2 fitted(Vec2 box, const Texture& texture) {
    const float aspect = static_cast<float>(texture.width()) / static_cast<float>(texture.height());
    // A box wider than the picture is limited by its height, otherwise by its width: a square
    // picture in a 200 by 100 box gets 100 by 100. Both heights must be above zero, which
    // drawImage checks first.
    return box.x / box.y > aspect ? Vec2{box.y * aspect, box.y} : Vec2{box.x, box.x / aspect};
}

// Particles are soft round dots: full in the middle, fading to nothing at the rim.
const Texture& softDot() {
    // Built on first use and kept until the program ends, so triangles can hold its address.
    static const Texture dot = [] {
        constexpr int kSize = 32;
        Texture t(kSize, kSize);
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const float dx = (x + 0.5f) / kSize * 2 - 1, dy = (y + 0.5f) / kSize * 2 - 1;
                const float edge = std::clamp(1 - std::sqrt(dx * dx + dy * dy), 0.f, 1.f);
                // Full out to 0.6 of the radius, then falling; squaring below softens the fall. At
                // 0.8 of the radius, edge is 0.2, this gives 0.5 and the stored alpha is 64.
                const float alpha = std::min(edge * 2.5f, 1.f);
                t.setPixel(x, y, {255, 255, 255, static_cast<std::uint8_t>(std::lround(alpha * alpha * 255))});
            }
        return t;
    }();
    return dot;
}


// A 64-bit hash of the words it is given; unchanged input, unchanged hash.
class Hasher {
public:
    // Rotating before mixing makes the order of words count, and multiplying by an odd number
    // loses no bits.
    void add(std::uint64_t word) { hash_ = (std::rotl(hash_, 23) ^ word) * 0x9e3779b97f4a7c15ull; }
    // Hashes the bit pattern, not the value, so 0 and -0 count as different.
    void add(float value) { add(std::uint64_t{std::bit_cast<std::uint32_t>(value)}); }
    void add(const void* pointer) { add(std::uint64_t{reinterpret_cast<std::uintptr_t>(pointer)}); }
    void add(engine::Vec2 v) { add(std::uint64_t{std::bit_cast<std::uint32_t>(v.x)} << 32 | std::bit_cast<std::uint32_t>(v.y)); }
    void add(engine::Color c) { add(engine::Vec2{c.r, c.g}), add(engine::Vec2{c.b, c.a}); }
    void add(const Affine& m) { add(engine::Vec2{m.a, m.b}), add(engine::Vec2{m.c, m.d}), add(engine::Vec2{m.tx, m.ty}); }
    void add(std::string_view text) {
        // The last chunk is padded with zeros, so the length goes in first to tell a short text
        // from the same text ending in zero bytes.
        add(std::uint64_t{text.size()});
        for (std::size_t at = 0; at < text.size(); at += 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, text.data() + at, std::min<std::size_t>(8, text.size() - at));
            add(word);
        }
    }
    std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = 0x243f6a8885a308d3ull;
};

// The pixels whose centres lie strictly inside an upright rectangle, snapped as the rasterizer
// snaps its corners: those its two triangles cover whatever the edge rules say of the rim.
PixelRect pixelsInside(const PixelGrid& grid, Vec2 low, Vec2 high) {
    const std::int64_t half = PixelGrid::kSubpixel / 2, one = PixelGrid::kSubpixel;
    using G = PixelGrid;
    // The floor plus one, and the ceiling minus one below, leave out a centre lying exactly on the
    // rim. Edges at 10 and 20 give pixels 10 to 19; a left edge at 10.5 starts at 11.
    const std::int64_t left = G::floorDiv(G::snapped(grid.pixelX(low.x)) - half, one) + 1;
    const std::int64_t right = G::ceilDiv(G::snapped(grid.pixelX(high.x)) - half, one) - 1;
    const std::int64_t bottom = G::floorDiv(G::snapped(grid.pixelY(low.y)) - half, one) + 1;
    const std::int64_t top = G::ceilDiv(G::snapped(grid.pixelY(high.y)) - half, one) - 1;
    if (left > right || bottom > top) return {};
    return {int(left), int(bottom), int(right - left + 1), int(top - bottom + 1)};
}

} // namespace

bool SceneDrawer::isDrawn(const engine::Component& component) {
    // Compares exact types, so a class derived from one of these is not drawn, although the casts
    // in draw would accept it.
    const std::type_info& type = typeid(component);
    return type == typeid(engine::Image) || type == typeid(engine::Text) || type == typeid(engine::ParticleSystem);
}

// Most objects are not turned, and need no sine.
Affine SceneDrawer::localMatrix(const engine::GameObject& object) {
    if (object.localRotation != 0) return object.localMatrix();
    const engine::Vec3& p = object.localPosition;
    // The zeros stay exact through products of such matrices, which lets drawImage recognise an
    // upright picture by comparing with 0.
    return {object.localScale.x, 0, 0, object.localScale.y, p.x, p.y};
}

// Any further property that draw comes to depend on must be added here, or two different looks
// would hash alike. The grid and fonts are not hashed, so compare values only where those are the
// same.
std::uint64_t SceneDrawer::fingerprint(const engine::Component& component, const Affine& world) const {
    Hasher h;
    h.add(world);
    const engine::GameObject& object = component.gameObject();
    if (auto* image = dynamic_cast<const engine::Image*>(&component)) {
        // A picture decoded late is drawn only once its pixels arrive.
        const Texture* sprite = image->sprite.get();
        h.add(object.size), h.add(image->color), h.add(sprite), h.add(image->fillAmount);
        if (sprite) h.add(engine::Vec2{float(sprite->width()), float(sprite->height())}), h.add(std::uint64_t{sprite->hasPixels()});
        // Each setting has its own bits. The origin is masked to a byte so that a negative one
        // cannot spread its sign bits over the fill method.
        h.add(std::uint64_t(image->fillMethod) << 16 | std::uint64_t(image->fillOrigin & 0xff) << 8 |
              std::uint64_t(image->fillClockwise) << 1 | std::uint64_t(image->preserveAspect));
    } else if (auto* text = dynamic_cast<const engine::Text*>(&component)) {
        h.add(object.size), h.add(text->color), h.add(text->fontSize), h.add(std::uint64_t(text->bold) << 8 | std::uint64_t(text->align));
        h.add(text->text);
    } else if (auto* particles = dynamic_cast<const engine::ParticleSystem*>(&component)) {
        h.add(std::uint64_t{particles->particles().size()});
        for (const engine::Particle& p : particles->particles()) h.add(p.position), h.add(p.size), h.add(p.color);
    }
    return h.value();
}

DrawItem SceneDrawer::draw(const engine::Component& component, const Affine& world) const {
    DrawItem item;
    if (auto* image = dynamic_cast<const engine::Image*>(&component)) drawImage(*image, world, item);
    else if (auto* text = dynamic_cast<const engine::Text*>(&component)) drawText(*text, world, item);
    else if (auto* particles = dynamic_cast<const engine::ParticleSystem*>(&component)) drawParticles(*particles, world, item);
    for (const PixelRect& part : item.footprint) item.bounds = item.bounds.united(part);
    return item;
}

// The pixels whose centres the triangles may cover, and one more all round.
PixelRect SceneDrawer::boundsOf(const Triangle* first, const Triangle* end) const {
    double left = INFINITY, bottom = INFINITY, right = -INFINITY, top = -INFINITY;
    for (const Triangle* t = first; t != end; ++t)
        for (const Vertex& corner : t->corners) {
            const double x = grid_.pixelX(corner.position.x), y = grid_.pixelY(corner.position.y);
            // Skipping such a corner loses no pixels, because the rasterizer drops a whole
            // triangle that has one.
            if (!std::isfinite(x) || !std::isfinite(y)) continue;
            left = std::min(left, x), right = std::max(right, x), bottom = std::min(bottom, y), top = std::max(top, y);
        }
    // Still at the starting infinities: there was no finite corner.
    if (left > right) return {};
    // Clamped while still double, since converting an out-of-range double to int is undefined.
    // Corners from 10.2 to 19.7 give 9 up to but excluding 21.
    const double x0 = std::max(std::floor(left) - 1, 0.0), x1 = std::min(std::ceil(right) + 1, double(grid_.width));
    const double y0 = std::max(std::floor(bottom) - 1, 0.0), y1 = std::min(std::ceil(top) + 1, double(grid_.height));
    if (x0 >= x1 || y0 >= y1) return {};
    return {int(x0), int(y0), int(x1 - x0), int(y1 - y0)};
}

void SceneDrawer::drawImage(const engine::Image& image, const Affine& world, DrawItem& out) const {
    const engine::GameObject& object = image.gameObject();
    const Texture* texture = image.sprite.get();
    if (texture && !texture->hasPixels()) return; // still decoding: shown once it arrives
    Vec2 size = object.size;
    // Only a size of exactly zero both ways falls back to the picture's own size; without a
    // picture, the next check then draws nothing.
    if (size == Vec2{} && texture) size = {static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    if (size.x <= 0 || size.y <= 0) return;
    if (image.preserveAspect && texture && texture->width() > 0 && texture->height() > 0) size = fitted(size, *texture);

    DrawList list;
    const UnitRect rect{world, size, image.color, texture};
    const float amount = std::clamp(image.fillAmount, 0.f, 1.f);
    const bool whole = image.fillMethod == engine::FillMethod::None || amount >= 1;
    const bool fromFar = image.fillOrigin == 1; // right, or top
    if (whole) rect.quad(list, {0, 0}, {1, 1});
    else if (amount > 0) switch (image.fillMethod) {
        case engine::FillMethod::Horizontal:
            rect.quad(list, {fromFar ? 1 - amount : 0, 0}, {fromFar ? 1 : amount, 1});
            break;
        case engine::FillMethod::Vertical:
            rect.quad(list, {0, fromFar ? 1 - amount : 0}, {1, fromFar ? 1 : amount});
            break;
        case engine::FillMethod::Radial360:
            radialFill(rect, amount, image.fillOrigin, image.fillClockwise, list);
            break;
        case engine::FillMethod::None:
            break;
        }
    if (list.triangles.empty()) return;
    out.triangles = std::move(list.triangles);
    // Must follow the move, as it reads the triangles from their new home.
    out.footprint.push_back(boundsOf(out.triangles.data(), out.triangles.data() + out.triangles.size()));
    if (texture && texture->width() > 0 && texture->height() > 0) {
        out.texture = texture;
        const float w = float(texture->width()), h = float(texture->height());
        // Scales texels to the drawn size, then centres them: in a picture 64 texels wide drawn
        // 128 wide, texel 16 lands at local x -32. Partial fills crop the same full rectangle, so
        // this holds for them too.
        out.texelToCanvas = world * Affine{size.x / w, 0, 0, size.y / h, -size.x / 2, -size.y / 2};
    }
    // Positive scales also guarantee that low really is the bottom-left corner, as pixelsInside
    // requires.
    const bool upright = world.b == 0 && world.c == 0 && world.a > 0 && world.d > 0;
    if (whole && upright && image.color.a >= 1) {
        const Vec2 low = world.apply({-size.x / 2, -size.y / 2}), high = world.apply({size.x / 2, size.y / 2});
        out.cover = pixelsInside(grid_, low, high);
    }
}

// Lines are wrapped to the rectangle's width when it has one, aligned within it (or about the
// object's position when it has none) and centred on it as a block.
void SceneDrawer::drawText(const engine::Text& text, const Affine& world, DrawItem& out) const {
    const Font* font = fonts_.pick(text.bold);
    if (!font || text.text.empty() || text.fontSize <= 0) return;
    const engine::GameObject& object = text.gameObject();
    const float size = text.fontSize;
    const float width = std::max(object.size.x, 0.f);

    const auto lines = font->wrap(text.text, size, width);
    const float block = font->ascent(size) + font->descent(size) + font->lineHeight(size) * static_cast<float>(lines.size() - 1);
    // With ascent 8, descent 2 and line height 12, three lines make a block of 34: baselines fall
    // at 9, -3 and -15, and the block spans 17 to -17.
    float baseline = block / 2 - font->ascent(size);
    DrawList list;
    std::vector<GlyphQuad> glyphs;
    for (std::string_view line : lines) {
        const float lineWidth = font->measure(line, size);
        const float x = text.align == engine::TextAlign::Left    ? -width / 2
                        : text.align == engine::TextAlign::Right ? width / 2 - lineWidth
                                                                 : -lineWidth / 2;
        glyphs.clear();
        // The size passed with the font size is pixels per local unit, so enlarged text can use a
        // sharper atlas. The triangles keep the atlas's address, so it must outlive the DrawItem.
        const Texture& atlas = font->placeLine(line, size, grid_.scale * areaScale(world), {x, baseline}, glyphs);
        for (const GlyphQuad& g : glyphs) {
            auto corner = [&](float px, float py, float u, float v) { return Vertex{world.apply({px, py}), {u, v}, text.color}; };
            list.addQuad(&atlas, corner(g.min.x, g.min.y, g.uvMin.x, g.uvMin.y), corner(g.max.x, g.min.y, g.uvMax.x, g.uvMin.y),
                         corner(g.max.x, g.max.y, g.uvMax.x, g.uvMax.y), corner(g.min.x, g.max.y, g.uvMin.x, g.uvMax.y));
        }
        baseline -= font->lineHeight(size);
    }
    if (list.triangles.empty()) return;
    out.triangles = std::move(list.triangles);
    out.footprint.push_back(boundsOf(out.triangles.data(), out.triangles.data() + out.triangles.size()));
}

// Each dot stays round and upright, sized by the object's scale, wherever its object turns.
void SceneDrawer::drawParticles(const engine::ParticleSystem& particles, const Affine& world, DrawItem& out) const {
    // An uneven scale is averaged by area: 4 by 1 counts as 2, so a dot of size 10 reaches 10
    // either side of its centre.
    const float scale = areaScale(world);
    const Texture* dot = &softDot();
    DrawList list;
    for (const engine::Particle& p : particles.particles()) {
        const Vec2 centre = world.apply(p.position);
        const float half = p.size * scale / 2;
        auto corner = [&](float x, float y) { return Vertex{centre + Vec2{(x * 2 - 1) * half, (y * 2 - 1) * half}, {x, y}, p.color}; };
        list.addQuad(dot, corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1));
        // The two triangles just added. The pointer is taken afresh for each dot because growing
        // the list can move its storage.
        const Triangle* quad = list.triangles.data() + list.triangles.size() - 2;
        // A dot off the target adds no box, though its triangles stay in the list.
        if (PixelRect box = boundsOf(quad, quad + 2); !box.empty()) out.footprint.push_back(box);
    }
    out.triangles = std::move(list.triangles);
}

} // namespace platform
