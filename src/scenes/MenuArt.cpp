/*
 * Draws the menu pictures in code instead of loading them. A path reaches draw, which looks up a
 * fixed name or parses a size or number out of it, and the chosen function combines Shapes and
 * passes them to a Sketch. Each fill lays its colour over the earlier ones, so call order is depth
 * order. Single-colour icons are white for the caller to tint, while the coin, the figure and the
 * avatars carry their own colours. Coordinates are pixels with y growing upwards, and a path that
 * matches nothing gives nullptr.
 */
#include "scenes/MenuArt.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Resources.h"
#include "scenes/DrawnOnce.h"

namespace menu_art {

namespace {

using engine::Rgba;
using engine::Sprite;
using engine::Texture;

struct P {
    float x, y;
};

// The pixels a shape can touch.
struct Bounds {
    float left, bottom, right, top;
    Bounds meet(Bounds o) const { return {std::max(left, o.left), std::max(bottom, o.bottom), std::min(right, o.right), std::min(top, o.top)}; }
    Bounds span(Bounds o) const { return {std::min(left, o.left), std::min(bottom, o.bottom), std::max(right, o.right), std::max(top, o.top)}; }
};
// Stands for "no limit" on the open sides of a clip. It is finite and within the range of int
// because Sketch::fill converts bounds to int.
constexpr Bounds kEverywhere{-1e9f, -1e9f, 1e9f, 1e9f};

// A signed distance in pixels (negative inside) and where the shape lies, so that painting it
// only visits its own pixels.
struct Shape {
    // The functions below capture their inputs by value, so a Shape stays valid after the function
    // that built it returns.
    std::function<float(P)> distance;
    // May be larger than the shape but must not be smaller: fill looks no further than a small
    // margin around it, so a tight box would chop the edge off.
    Bounds bounds;
};

float length(float x, float y) { return std::sqrt(x * x + y * y); }

Shape circle(P c, float r) {
    return {[=](P p) { return length(p.x - c.x, p.y - c.y) - r; }, {c.x - r, c.y - r, c.x + r, c.y + r}};
}

Shape ring(P c, float r, float thickness) {
    // r is the middle of the band, not its outer edge: a radius of 44 with thickness 6 covers
    // radii 41 to 47.
    const float outer = r + thickness / 2;
    return {[=](P p) { return std::abs(length(p.x - c.x, p.y - c.y) - r) - thickness / 2; },
            {c.x - outer, c.y - outer, c.x + outer, c.y + outer}};
}

Shape box(P c, float halfW, float halfH, float radius) {
    return {[=](P p) {
                // Measured from an inner box shrunk by the corner radius, which is added back at
                // the end. For half sizes 8 and 22 with radius 4, the centre gives qx = -4 and qy
                // = -18, so the result is 0 - 4 - 4 = -8, the distance to the nearer side. The
                // radius must not exceed either half size.
                const float qx = std::abs(p.x - c.x) - (halfW - radius), qy = std::abs(p.y - c.y) - (halfH - radius);
                return length(std::max(qx, 0.f), std::max(qy, 0.f)) + std::min(std::max(qx, qy), 0.f) - radius;
            },
            {c.x - halfW, c.y - halfH, c.x + halfW, c.y + halfH}};
}

Shape capsule(P a, P b, float r) {
    return {[=](P p) {
                const float bx = b.x - a.x, by = b.y - a.y, px = p.x - a.x, py = p.y - a.y;
                // t is the nearest place along the segment, 0 at a and 1 at b; clamping it gives
                // the round ends. The two ends must differ, as the squared length between them is
                // the divisor.
                const float t = std::clamp((px * bx + py * by) / (bx * bx + by * by), 0.f, 1.f);
                return length(px - bx * t, py - by * t) - r;
            },
            {std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::max(a.x, b.x) + r, std::max(a.y, b.y) + r}};
}

// A convex polygon, corners in either turning order.
Shape polygon(std::vector<P> corners) {
    // Sums to twice the signed area: positive when the corners run counter-clockwise, negative
    // when clockwise. Only the sign is used, to make either order count as inside.
    float area = 0;
    Bounds bounds{1e9f, 1e9f, -1e9f, -1e9f};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const P a = corners[i], b = corners[(i + 1) % corners.size()];
        area += a.x * b.y - b.x * a.y;
        bounds = bounds.span({a.x, a.y, a.x, a.y});
    }
    const float turn = area > 0 ? 1.f : -1.f;
    return {[=](P p) {
                float d = -1e9f;
                for (std::size_t i = 0; i < corners.size(); ++i) {
                    const P a = corners[i], b = corners[(i + 1) % corners.size()];
                    const float ex = b.x - a.x, ey = b.y - a.y, len = length(ex, ey);
                    // Distance to the line through this edge, negative on the inner side. Taking
                    // the largest over the edges means a point is inside only when it is inside
                    // every edge, which is why the polygon has to be convex. Beyond a corner the
                    // result is smaller than the true distance.
                    d = std::max(d, turn * (ex * (p.y - a.y) - ey * (p.x - a.x)) / -len);
                }
                return d;
            },
            bounds};
}

Shape join(std::vector<Shape> shapes) {
    // Starts inside out so that the first span replaces it. With no shapes it stays that way, and
    // fill then visits no pixels.
    Bounds bounds{1e9f, 1e9f, -1e9f, -1e9f};
    for (auto& s : shapes) bounds = bounds.span(s.bounds);
    return {[=](P p) {
                float d = 1e9f;
                for (auto& s : shapes) d = std::min(d, s.distance(p));
                return d;
            },
            bounds};
}

Shape within(Shape shape, Shape frame) {
    // The larger distance is negative only where both are, so this is the overlap, and its bounds
    // can shrink to the common part.
    return {[=](P p) { return std::max(shape.distance(p), frame.distance(p)); }, shape.bounds.meet(frame.bounds)};
}

Shape cut(Shape shape, Shape hole) {
    // Negating the hole's distance swaps its inside and outside. Removing area cannot enlarge the
    // shape, so its own bounds still hold.
    return {[=](P p) { return std::max(shape.distance(p), -hole.distance(p)); }, shape.bounds};
}

// Keeps the part of a shape on one side of a line: above y (keepAbove) or below it.
Shape clipY(Shape shape, float y, bool keepAbove) {
    const Bounds side = keepAbove ? Bounds{kEverywhere.left, y, kEverywhere.right, kEverywhere.top}
                                  : Bounds{kEverywhere.left, kEverywhere.bottom, kEverywhere.right, y};
    return {[=](P p) { return std::max(shape.distance(p), keepAbove ? y - p.y : p.y - y); }, shape.bounds.meet(side)};
}

Shape clipX(Shape shape, float x, bool keepRight) {
    const Bounds side = keepRight ? Bounds{x, kEverywhere.bottom, kEverywhere.right, kEverywhere.top}
                                  : Bounds{kEverywhere.left, kEverywhere.bottom, x, kEverywhere.top};
    return {[=](P p) { return std::max(shape.distance(p), keepRight ? x - p.x : p.x - x); }, shape.bounds.meet(side)};
}

Rgba rgba(std::uint32_t hex, std::uint8_t a = 255) {
    // The casts keep the low eight bits of each shift: 0xe0559a gives 0xe0, then 0x55 out of
    // 0xe055, then 0x9a.
    return {static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8), static_cast<std::uint8_t>(hex), a};
}

constexpr std::uint32_t kWhite = 0xffffff;

// Paints shapes over a transparent picture, edges smoothed over one pixel.
class Sketch {
public:
    Sketch(int width, int height) : texture_(std::make_shared<Texture>(width, height)) {}

    Sketch& fill(const Shape& shape, Rgba colour) {
        // The bounds are widened by a pixel for the soft edge and clamped to the picture, so
        // shapes may hang over its border. high is exclusive: a circle of radius 126 about 128 in
        // a 256 picture visits columns 1 to 254.
        const auto low = [](float v, int size) { return std::clamp(static_cast<int>(std::floor(v)) - 1, 0, size); };
        const auto high = [](float v, int size) { return std::clamp(static_cast<int>(std::ceil(v)) + 1, 0, size); };
        const int w = texture_->width(), h = texture_->height();
        for (int y = low(shape.bounds.bottom, h); y < high(shape.bounds.top, h); ++y)
            for (int x = low(shape.bounds.left, w); x < high(shape.bounds.right, w); ++x) {
                // Sampled at the pixel's centre. A centre right on the outline is half covered,
                // one half a pixel inside is fully covered, and one half a pixel outside is left
                // alone.
                const float cover = std::clamp(0.5f - shape.distance({x + 0.5f, y + 0.5f}), 0.f, 1.f);
                if (cover > 0) blend(x, y, colour, cover);
            }
        return *this;
    }
    // Hands out the texture itself rather than a copy, so a later fill on the same Sketch would
    // still change the returned picture.
    Sprite done() { return texture_; }

private:
    void blend(int x, int y, Rgba src, float cover) {
        const Rgba dst = texture_->pixel(x, y);
        // Colours are stored unmultiplied, so each channel is weighted by alpha and divided by the
        // result. White at half cover over an empty pixel stays 255 with alpha 128, which avoids
        // dark fringes. The division needs a above 0: fill skips zero cover, and the colours used
        // here are opaque.
        const float sa = src.a / 255.f * cover, da = dst.a / 255.f;
        const float a = sa + da * (1 - sa);
        auto mix = [&](std::uint8_t s, std::uint8_t d) {
            return static_cast<std::uint8_t>(std::lround((s * sa + d * da * (1 - sa)) / a));
        };
        texture_->setPixel(x, y, {mix(src.r, dst.r), mix(src.g, dst.g), mix(src.b, dst.b), static_cast<std::uint8_t>(std::lround(a * 255))});
    }

    std::shared_ptr<Texture> texture_;
};

// "WxH/R", drawn at half size: the renderer stretches it back over the element.
Sprite roundedRect(std::string_view size) {
    int w = 0, h = 0, r = 0;
    auto x = size.find('x'), slash = size.find('/');
    if (x == std::string_view::npos || slash == std::string_view::npos) return nullptr;
    std::from_chars(size.data(), size.data() + x, w);
    std::from_chars(size.data() + x + 1, size.data() + slash, h);
    std::from_chars(size.data() + slash + 1, size.data() + size.size(), r);
    // A width or height that fails to parse stays 0 and ends here too. Below 2, halving would
    // leave a picture without pixels.
    if (w < 2 || h < 2) return nullptr;
    // A quarter of the full size is half of the halved picture. "600x28/14" becomes 300 x 14
    // pixels with half sizes 150 and 7 and a corner radius of 7; a larger radius is cut down to
    // the shorter half size.
    const float hw = w / 4.f, hh = h / 4.f, radius = std::min({r / 2.f, hw, hh});
    return Sketch(w / 2, h / 2).fill(box({hw, hh}, hw, hh, radius), rgba(kWhite)).done();
}

Shape chevronLeft() { return join({capsule({80, 104}, {44, 64}, 10), capsule({44, 64}, {80, 24}, 10)}); }
Shape chevronRight() { return join({capsule({48, 104}, {84, 64}, 10), capsule({84, 64}, {48, 24}, 10)}); }

Shape speaker() { return join({box({38, 64}, 14, 18, 4), polygon({{44, 80}, {44, 48}, {74, 24}, {74, 104}})}); }

Sprite soundOn() {
    // Both rings share a centre near the speaker's mouth. Clipping at x = 84 keeps only their
    // right-hand arcs, 10 pixels clear of the cone, which ends at 74.
    Shape waves = join({ring({72, 64}, 26, 8), ring({72, 64}, 46, 8)});
    return Sketch(128, 128).fill(join({speaker(), clipX(waves, 84, true)}), rgba(kWhite)).done();
}

Sprite soundOff() {
    Shape cross = join({capsule({88, 48}, {116, 80}, 6), capsule({88, 80}, {116, 48}, 6)});
    return Sketch(128, 128).fill(join({speaker(), cross}), rgba(kWhite)).done();
}

Sprite lock() {
    // The legs carry on from the ends of the half ring at x = 42 and 86, with the same width of
    // 11, and run down into the body, whose top is at 74.
    Shape shackle = join({clipY(ring({64, 74}, 22, 11), 74, true), capsule({42, 74}, {42, 56}, 5.5f), capsule({86, 74}, {86, 56}, 5.5f)});
    Shape body = cut(box({64, 46}, 36, 28, 9), join({circle({64, 52}, 7), capsule({64, 50}, {64, 34}, 3.5f)}));
    return Sketch(128, 128).fill(join({shackle, body}), rgba(kWhite)).done();
}

Sprite home() {
    Shape roof = polygon({{16, 64}, {112, 64}, {64, 110}});
    // The walls reach y = 66, two pixels into the roof, so no gap shows. The door starts at 16,
    // below the wall's foot at 18, and so is open at the bottom.
    Shape house = cut(box({64, 42}, 32, 24, 4), box({64, 30}, 9, 14, 3));
    return Sketch(128, 128).fill(join({roof, house}), rgba(kWhite)).done();
}

Sprite heart() {
    // The triangle's upper corners lie just within the two circles, so they do not poke out of the
    // lobes.
    Shape lobes = join({circle({44, 78}, 26), circle({84, 78}, 26), polygon({{20, 70}, {64, 18}, {108, 70}})});
    return Sketch(128, 128).fill(lobes, rgba(kWhite)).done();
}

// Five points over a centre that overlaps their bases, so no seam shows where they meet.
Sprite star() {
    constexpr float kPi = 3.14159265f;
    std::vector<Shape> parts;
    std::vector<P> centre;
    for (int i = 0; i < 5; ++i) {
        // Points are 72 degrees apart starting straight up, each with its base corners 36 degrees
        // to either side. The first has its tip at (64, 120).
        const float a = kPi / 2 + i * 2 * kPi / 5, left = a + kPi / 5, right = a - kPi / 5;
        parts.push_back(polygon({{64 + 58 * std::cos(a), 62 + 58 * std::sin(a)},
                                 {64 + 22 * std::cos(left), 62 + 22 * std::sin(left)},
                                 {64 + 22 * std::cos(right), 62 + 22 * std::sin(right)}}));
        centre.push_back({64 + 25 * std::cos(left), 62 + 25 * std::sin(left)});
    }
    parts.push_back(polygon(centre));
    return Sketch(128, 128).fill(join(parts), rgba(kWhite)).done();
}

Sprite coin() {
    return Sketch(128, 128)
        .fill(circle({64, 64}, 58), rgba(palette::Gold))
        .fill(ring({64, 64}, 44, 6), rgba(0xd99a22))
        .fill(box({64, 64}, 8, 22, 4), rgba(0xfff0c2))
        .done();
}

// The model of the menus: a standing girl in a rose dress.
Sprite figure() {
    const Rgba skin = rgba(palette::Skin), hair = rgba(palette::Ink), dress = rgba(palette::Rose), shoe = rgba(palette::Plum);
    // Painted from back to front: hair behind the head, then limbs and neck, then the dress over
    // the tops of the legs, and last the face. Moving a fill changes what hides what.
    return Sketch(200, 440)
        .fill(box({100, 326}, 52, 58, 26), hair)
        .fill(join({capsule({84, 100}, {84, 26}, 9), capsule({116, 100}, {116, 26}, 9)}), skin)
        .fill(join({box({80, 20}, 16, 8, 6), box({120, 20}, 16, 8, 6)}), shoe)
        .fill(join({capsule({68, 286}, {46, 176}, 9), capsule({132, 286}, {154, 176}, 9)}), skin)
        .fill(box({100, 306}, 10, 16, 4), skin)
        .fill(join({box({100, 262}, 36, 38, 14), polygon({{36, 92}, {164, 92}, {130, 250}, {70, 250}})}), dress)
        .fill(box({100, 236}, 34, 5, 2), rgba(palette::Plum))
        .fill(circle({100, 360}, 40), skin)
        .fill(clipY(circle({100, 372}, 44), 382, true), hair)
        .fill(join({circle({86, 358}, 4.5f), circle({114, 358}, 4.5f)}), hair)
        .fill(join({circle({78, 344}, 6), circle({122, 344}, 6)}), rgba(palette::Petal))
        .fill(clipY(ring({100, 350}, 11, 3.5f), 348, false), rgba(palette::Plum))
        .done();
}

// Sixteen faces: four backdrops by four hair colours.
Sprite avatar(int number) {
    constexpr std::uint32_t backdrops[] = {palette::Petal, palette::Sky, palette::Mint, palette::Lilac};
    constexpr std::uint32_t hairs[] = {palette::Ink, 0x4a2c1c, 0xd9a441, 0x9a3f22};
    // The hair changes every four numbers and the backdrop with each one: avatar 7 gives i = 6, so
    // hairs[1] on backdrops[2]. Raising kAvatarCount above 16 needs more hair colours, or i / 4
    // runs past the table.
    const int i = (number - 1) % kAvatarCount;
    const Rgba hair = rgba(hairs[i / 4]), skin = rgba(palette::Skin);
    return Sketch(256, 256)
        .fill(circle({128, 128}, 126), rgba(backdrops[i % 4]))
        .fill(cut(circle({128, 128}, 126), circle({128, 128}, 118)), rgba(kWhite))
        .fill(box({128, 128}, 66, 60, 30), hair)
        .fill(within(circle({128, 18}, 86), circle({128, 128}, 118)), rgba(palette::Rose))
        .fill(box({128, 70}, 16, 20, 6), skin)
        .fill(circle({128, 134}, 52), skin)
        .fill(clipY(circle({128, 150}, 58), 160, true), hair)
        .fill(join({circle({110, 132}, 6), circle({146, 132}, 6)}), rgba(palette::Ink))
        .fill(join({circle({100, 114}, 8), circle({156, 114}, 8)}), rgba(palette::Petal))
        .fill(clipY(ring({128, 118}, 14, 4.5f), 116, false), rgba(palette::Plum))
        .done();
}

Sprite draw(std::string_view path) {
    // Built on the first call. The keys are views of string literals, which live as long as the
    // program, and the lambdas capture nothing, so they convert to plain function pointers.
    static const std::map<std::string_view, Sprite (*)()> fixed = {
        {"ui/circle", [] { return Sketch(256, 256).fill(circle({128, 128}, 126), rgba(kWhite)).done(); }},
        {"ui/ring", [] { return Sketch(256, 256).fill(ring({128, 128}, 114, 22), rgba(kWhite)).done(); }},
        {"ui/lock", lock},
        {"ui/home", home},
        {"ui/back", [] { return Sketch(128, 128).fill(chevronLeft(), rgba(kWhite)).done(); }},
        {"ui/arrow/left", [] { return Sketch(128, 128).fill(chevronLeft(), rgba(kWhite)).done(); }},
        {"ui/arrow/right", [] { return Sketch(128, 128).fill(chevronRight(), rgba(kWhite)).done(); }},
        {"ui/heart", heart},
        {"ui/star", star},
        {"ui/coin", coin},
        {"ui/figure", figure},
        {"bag/On", soundOn},
        {"bag/Off", soundOff},
    };
    if (auto it = fixed.find(path); it != fixed.end()) return it->second();
    if (path.starts_with("ui/round/")) return roundedRect(path.substr(9));
    if (path.starts_with("avatar/")) {
        int number = 0;
        auto digits = path.substr(7);
        auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        // The number must take up the whole rest of the path and lie in range, so "avatar/7x",
        // "avatar/0" and "avatar/17" are all refused.
        if (error == std::errc() && end == digits.data() + digits.size() && number >= 1 && number <= kAvatarCount) return avatar(number);
    }
    return nullptr;
}


} // namespace

void addMenuArt(engine::Resources& resources) {
    for (const char* prefix : {"ui/", "bag/", "avatar/"}) resources.addGenerator(prefix, drawnOnce<draw>);
}

} // namespace menu_art
