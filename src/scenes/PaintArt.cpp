/*
 * Draws the make-up screen's pictures on request: the face layers, the tools in each shade, the
 * hand, the glow and the dotted hints. The generator from addPaintArt matches a path to a drawing
 * function, which paints Shapes on a Canvas from back to front and turns it into a Sprite with
 * done. Shapes are measured in units and Canvas alone converts to pixels, so one drawing works at
 * any scale. The shade table and tool names are both indexed by the value of MakeUp, and
 * toolPicture is the single place that spells tool paths, for asking and for matching.
 */
#include "scenes/PaintArt.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Resources.h"
#include "engine/Texture.h"
#include "scenes/StudioArt.h"
#include "studio/Drawable.h"

namespace paint_art {

namespace {

using engine::Color;
using engine::Rgba;
using engine::Sprite;
using engine::Vec2;
using studio::MakeUp;
namespace palette = studio_art::palette;

// A signed distance in units (negative inside) with the box it can touch, so painting a shape
// visits only its own pixels.
struct Shape {
    std::function<float(Vec2)> distance;
    // Must enclose the whole shape, as Canvas::paint looks only slightly beyond it.
    Vec2 min, max;
};

Shape circle(Vec2 c, float r) {
    return {[=](Vec2 p) { return (p - c).length() - r; }, {c.x - r, c.y - r}, {c.x + r, c.y + r}};
}

// Close enough to a true distance for shapes this flat, and exact on the outline.
Shape ellipse(Vec2 c, Vec2 radii) {
    return {[=](Vec2 p) {
                const Vec2 q{(p.x - c.x) / radii.x, (p.y - c.y) / radii.y};
                // Scaling by the shorter radius is right across the short axis but too small along
                // the long one. With radii 18 and 7, a point one unit past the long end gives
                // about 0.39, so the edge is softer there.
                return (q.length() - 1) * std::min(radii.x, radii.y);
            },
            c - radii, c + radii};
}

Shape box(Vec2 c, Vec2 half, float radius = 0) {
    return {[=](Vec2 p) {
                const float qx = std::abs(p.x - c.x) - (half.x - radius), qy = std::abs(p.y - c.y) - (half.y - radius);
                return Vec2{std::max(qx, 0.f), std::max(qy, 0.f)}.length() + std::min(std::max(qx, qy), 0.f) - radius;
            },
            c - half, c + half};
}

Shape capsule(Vec2 a, Vec2 b, float r) {
    return {[=](Vec2 p) {
                const Vec2 ab = b - a, ap = p - a;
                // Projects the point onto the segment and clamps to its ends, which rounds them
                // off. a and b must not be the same point, or this divides zero by zero.
                const float t = std::clamp((ap.x * ab.x + ap.y * ab.y) / (ab.x * ab.x + ab.y * ab.y), 0.f, 1.f);
                return (ap - ab * t).length() - r;
            },
            {std::min(a.x, b.x) - r, std::min(a.y, b.y) - r}, {std::max(a.x, b.x) + r, std::max(a.y, b.y) + r}};
}

// A convex polygon, corners counter-clockwise.
Shape polygon(std::vector<Vec2> corners) {
    // Needs at least one corner. The limits are worked out before the corners are moved into the
    // function below.
    Vec2 lo = corners[0], hi = corners[0];
    for (Vec2 c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return {[corners = std::move(corners)](Vec2 p) {
                float d = -1e9f;
                for (std::size_t i = 0; i < corners.size(); ++i) {
                    const Vec2 a = corners[i], e = corners[(i + 1) % corners.size()] - a;
                    // Positive cross products lie to the left of an edge, which is inside for
                    // counter-clockwise corners; the minus turns that into a negative distance.
                    // The order is not corrected here, so clockwise corners would turn the test
                    // around. Two equal neighbouring corners would give a length of 0.
                    d = std::max(d, (e.x * (p.y - a.y) - e.y * (p.x - a.x)) / -e.length());
                }
                return d;
            },
            lo, hi};
}

// Grows a shape by a margin: an outline drawn first, under the shape itself.
Shape grown(const Shape& s, float margin) {
    return {[d = s.distance, margin](Vec2 p) { return d(p) - margin; }, s.min - Vec2{margin, margin},
            s.max + Vec2{margin, margin}};
}

Rgba over(Rgba top, Rgba under) {
    const float a = top.a / 255.f, b = under.a / 255.f * (1 - a), out = a + b;
    // Nothing visible in either colour: returning early avoids dividing by zero in mix.
    if (out <= 0) return {};
    auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(v)); };
    auto mix = [&](std::uint8_t x, std::uint8_t y) { return byte((x * a + y * b) / out); };
    return {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b), byte(out * 255)};
}

// A picture of size units at scale pixels a unit, with the origin where the caller puts it.
class Canvas {
public:
    // The size is rounded to whole pixels once, here, and done passes on the same width and
    // height.
    Canvas(Vec2 size, float scale, Vec2 origin)
        : width_(static_cast<int>(std::lround(size.x * scale))), height_(static_cast<int>(std::lround(size.y * scale))),
          scale_(scale),
          origin_(origin), pixels_(static_cast<std::size_t>(width_) * height_) {}

    // Edges blend over one pixel, from the distance at the pixel's centre.
    void paint(const Shape& shape, Color color) {
        // Unit bounds become pixel columns and rows, a pixel wider for the soft edge and cut to
        // the picture. Unlike a usual end index, x1 and y1 are included in the loops.
        const int x0 = std::max(0, static_cast<int>(std::floor((shape.min.x - origin_.x) * scale_)) - 1);
        const int y0 = std::max(0, static_cast<int>(std::floor((shape.min.y - origin_.y) * scale_)) - 1);
        const int x1 = std::min(width_ - 1, static_cast<int>(std::ceil((shape.max.x - origin_.x) * scale_)) + 1);
        const int y1 = std::min(height_ - 1, static_cast<int>(std::ceil((shape.max.y - origin_.y) * scale_)) + 1);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const Vec2 p{(x + 0.5f) / scale_ + origin_.x, (y + 0.5f) / scale_ + origin_.y};
                // The distance is multiplied by the scale because the edge is one pixel wide, not
                // one unit. At scale 2, a point 0.1 units outside is 0.2 pixels away and gets a
                // coverage of 0.3.
                const float coverage = std::clamp(0.5f - shape.distance(p) * scale_, 0.f, 1.f);
                if (coverage <= 0) continue;
                Rgba& pixel = pixels_[static_cast<std::size_t>(y) * width_ + x];
                pixel = over(toPixel({color.r, color.g, color.b, color.a * coverage}), pixel);
            }
    }
    // Moves the pixels out, so this has to be the last call on a canvas.
    Sprite done() { return std::make_shared<engine::Texture>(width_, height_, std::move(pixels_)); }

private:
    // Members are initialised in the order declared here, and the size of pixels_ is computed from
    // these two, so they must stay ahead of it.
    int width_, height_;
    float scale_;
    Vec2 origin_; // the unit point at the bottom-left corner
    std::vector<Rgba> pixels_;
};

// Centred canvases: shapes are placed about the picture's middle.
Canvas centred(Vec2 size, float scale) { return Canvas(size, scale, size * -0.5f); }

Color opaque(Color c) { return {c.r, c.g, c.b, 1}; }

// Drops the alpha first, so highlights made from sheer shades are solid.
Color lighter(Color c, float amount) { return engine::lerp(opaque(c), Color::white(), amount); }

// A dot every so many units along a curve, each a white pip ringed in plum so it reads on skin.
void dots(Canvas& canvas, const std::vector<Vec2>& points, float radius) {
    // All the rims go down before any pip, so where dots sit close together a rim cannot cover its
    // neighbour's white centre.
    for (Vec2 p : points) canvas.paint(circle(p, radius + 0.8f), palette::kPlum);
    for (Vec2 p : points) canvas.paint(circle(p, radius), Color::white());
}

std::vector<Vec2> around(Vec2 centre, Vec2 radii, int count, float from = 0, float to = 6.2831853f) {
    std::vector<Vec2> points;
    const bool closed = to - from > 6.28f;
    // A full turn divides by count, since its end is its start and would get two dots; an open arc
    // divides by count - 1 so that both ends get one. Twelve dots on a full turn are 30 degrees
    // apart. An open arc needs at least two.
    const int steps = closed ? count : count - 1;
    for (int i = 0; i < count; ++i) {
        const float a = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
        points.push_back({centre.x + radii.x * std::cos(a), centre.y + radii.y * std::sin(a)});
    }
    return points;
}

std::vector<Vec2> both(std::vector<Vec2> left) {
    // Mirrors about x = 0, so the input should describe one side only; a point on the axis would
    // come out twice.
    std::vector<Vec2> all = left;
    for (Vec2 p : left) all.push_back({-p.x, p.y});
    return all;
}

Sprite bareLayer() {
    // Left unpainted, at the same pixel size as lipsLayer as long as kFaceSize is in whole units.
    return std::make_shared<engine::Texture>(static_cast<int>(kFaceSize.x) * kLayerPixelsPerUnit,
                                             static_cast<int>(kFaceSize.y) * kLayerPixelsPerUnit);
}

// The lips as the face shows them before any lipstick: a fuller upper lip with a bow, a round
// lower lip, and the line between them.
Sprite lipsLayer() {
    Canvas canvas = centred(kFaceSize, kLayerPixelsPerUnit);
    const Vec2 mouth{0, -42};
    const Color natural = Color::rgb(0xd9778f);
    canvas.paint(ellipse(mouth + Vec2{0, -2}, {18, 7}), natural);
    // The two upper ellipses peak 8 units either side of the middle and cross lower down at x = 0,
    // which forms the bow. The parting line and the highlight follow because they lie on top of
    // all three.
    canvas.paint(ellipse(mouth + Vec2{-8, 2.5f}, {11, 5}), natural);
    canvas.paint(ellipse(mouth + Vec2{8, 2.5f}, {11, 5}), natural);
    canvas.paint(capsule(mouth + Vec2{-15, 0}, mouth + Vec2{15, 0}, 0.6f), Color::rgb(0xa8546a));
    canvas.paint(ellipse(mouth + Vec2{4, -4.5f}, {5, 1.6f}), lighter(natural, 0.35f));
    return canvas.done();
}

// Tools point down: the tip at (0, 0), the body above it, drawn in units of an 80 x 300 tool.
Sprite tool(MakeUp kind, Color shade) {
    // Dividing the size by the scale gives units, and the canvas multiplies it back, so the
    // picture measures kToolSize pixels. The origin is its centre, so the tip sits in the middle
    // and the body fills the upper half, up to y = 150.
    Canvas canvas = centred(kToolSize * (1 / kToolScale), kToolScale);
    // Some shades are translucent for use on skin; the tool shows the same colour solid.
    const Color tip = opaque(shade);
    switch (kind) {
    case MakeUp::Blush:
        // The handle comes first so that the gold band covers its lower end, and the bristles then
        // cover the foot of the band.
        canvas.paint(capsule({0, 62}, {0, 140}, 8), palette::kPlum);
        canvas.paint(box({0, 52}, {11, 10}, 2), palette::kGold);
        canvas.paint(ellipse({0, 22}, {22, 22}), tip);
        canvas.paint(ellipse({-6, 30}, {8, 7}), lighter(tip, 0.4f));
        break;
    case MakeUp::Lipstick:
        canvas.paint(box({0, 95}, {19, 50}, 6), palette::kBerry);
        canvas.paint(box({-8, 95}, {3, 40}, 2), lighter(palette::kBerry, 0.35f));
        canvas.paint(box({0, 40}, {16, 6}, 2), palette::kGold);
        canvas.paint(polygon({{-13, 14}, {13, 2}, {13, 34}, {-13, 34}}), tip);
        break;
    case MakeUp::Eyebrow:
        canvas.paint(box({0, 85}, {12, 55}, 2), tip);
        canvas.paint(box({0, 142}, {12, 4}, 1), palette::kGold);
        // The bare wood widens from 7 to 12, matching the lead below and the barrel above, so the
        // pencil has one unbroken outline.
        canvas.paint(polygon({{-7, 14}, {7, 14}, {12, 30}, {-12, 30}}), palette::kSkinShade);
        canvas.paint(polygon({{0, 0}, {7, 14}, {-7, 14}}), tip);
        break;
    case MakeUp::Eyelashes:
        canvas.paint(box({0, 110}, {14, 40}, 6), palette::kPlum);
        canvas.paint(box({0, 72}, {14, 4}, 1), palette::kGold);
        canvas.paint(capsule({0, 30}, {0, 70}, 2.5f), Color::rgb(0x8d8190));
        // The brush has fixed colours and ignores the shade, which is why this kind needs just one
        // picture.
        canvas.paint(ellipse({0, 18}, {9, 18}), Color::rgb(0x1f1a1d));
        break;
    case MakeUp::EyeShadow:
        canvas.paint(capsule({0, 34}, {0, 140}, 5), Color::rgb(0xe9dcd2));
        canvas.paint(ellipse({0, 16}, {12, 18}), tip);
        break;
    case MakeUp::Eyeliner:
        canvas.paint(capsule({0, 16}, {0, 132}, 7), tip);
        canvas.paint(box({0, 44}, {7, 3}), palette::kGold);
        canvas.paint(polygon({{0, 0}, {4, 13}, {-4, 13}}), tip);
        break;
    }
    return canvas.done();
}

// A gloved hand pointing up with its fingertip at the top of the picture.
Sprite hand() {
    Canvas canvas = centred(kHandSize, 2);
    const Shape finger = capsule({2, 12}, {2, 40}, 8);
    const Shape palm = box({6, -16}, {21, 24}, 10);
    const Shape thumb = capsule({-14, -8}, {-24, 10}, 6);
    // The three outlines are painted before any of the white parts, so they merge into one border
    // and no plum line crosses the hand where finger, thumb and palm overlap.
    for (const Shape* part : {&finger, &palm, &thumb}) canvas.paint(grown(*part, 2.5f), palette::kPlum);
    for (const Shape* part : {&finger, &palm, &thumb}) canvas.paint(*part, Color::white());
    return canvas.done();
}

// Rings the chosen colour button.
Sprite glow() {
    Canvas canvas = centred(kGlowSize, 1);
    // Each smaller disc covers the middle of the one before, leaving a faint white rim 8 units
    // wide, a gold ring of 6 and a cream centre.
    canvas.paint(circle({0, 0}, 72), Color{1, 1, 1, 0.9f});
    canvas.paint(circle({0, 0}, 64), palette::kGold);
    canvas.paint(circle({0, 0}, 58), palette::kCream);
    return canvas.done();
}

Sprite hint(const Hint& which) {
    Canvas canvas = centred(which.size, kLayerPixelsPerUnit);
    // Positions are relative to the hint's own middle, not the face. Paired hints give the left
    // side and let both mirror it. The last branch takes whatever is left, so a new Hint needs its
    // own test or it gets the eyelid dots.
    if (which.path == kLipsHint.path) dots(canvas, around({0, 0}, {26, 12}, 18), 1.4f);
    else if (which.path == kBlushHint.path) dots(canvas, both(around({-40, 0}, {16, 10}, 12)), 1.4f);
    else if (which.path == kBrowsHint.path) dots(canvas, both(around({-27, -6}, {17, 10}, 7, 0.6f, 2.54f)), 1.2f);
    else dots(canvas, both(around({-27, -2}, {14, 10}, 7, 0.3f, 2.84f)), 1.2f);
    return canvas.done();
}

// Indexed by the value of MakeUp, so the order must follow that enum, as must the rows in shades.
constexpr std::array<std::string_view, 6> kToolNames{"blush", "lipstick", "eyebrow", "eyelashes", "eyeshadow",
                                                     "eyeliner"};

} // namespace

const std::array<Color, kShadesPerKind>& shades(MakeUp kind) {
    // One row for each kind, kept for the whole run, so the returned reference stays valid.
    // Callers number shades from 1, but the rows start at 0.
    static const std::array<std::array<Color, kShadesPerKind>, 6> table = {{
        // Blush and eye shadow are sheer so the skin shows through.
        {Color::rgb(0xf28fa6, 0.5f), Color::rgb(0xf7a07c, 0.5f), Color::rgb(0xe86a7f, 0.5f),
         Color::rgb(0xc75b8a, 0.5f), Color::rgb(0xd98cb3, 0.5f)},
        {Color::rgb(0xd6243f), Color::rgb(0xe0559a), Color::rgb(0xf07b5a), Color::rgb(0xa0284f), Color::rgb(0xc98b7a)},
        {Color::rgb(0x4a2f25, 0.85f), Color::rgb(0x6e4a36, 0.85f), Color::rgb(0x8a5a3c, 0.85f),
         Color::rgb(0xb89466, 0.85f), Color::rgb(0x2a2226, 0.85f)},
        {Color::rgb(0x1f1a1d), Color::rgb(0x4a2f25), Color::rgb(0x2b3a67), Color::rgb(0x5b2a6b), Color::rgb(0x2f5d50)},
        {Color::rgb(0xb9a2e0, 0.6f), Color::rgb(0xf2b84b, 0.6f), Color::rgb(0x9cc9ee, 0.6f),
         Color::rgb(0x8fd3c1, 0.6f), Color::rgb(0xe88bb5, 0.6f)},
        {Color::rgb(0x1f1a1d), Color::rgb(0x4a2f25), Color::rgb(0x1f3f8a), Color::rgb(0x1b7f7a), Color::rgb(0x6b2a8f)},
    }};
    return table[static_cast<std::size_t>(kind)];
}

std::string toolPicture(MakeUp kind, int n) {
    std::string path = "paint/tool/" + std::string(kToolNames[static_cast<std::size_t>(kind)]);
    // The eyelash tool has a single picture, so n is ignored for it; for the others it is part of
    // the path, as in "paint/tool/blush/2".
    return kind == MakeUp::Eyelashes ? path : path + "/" + std::to_string(n);
}

void addPaintArt(engine::Resources& resources) {
    // Each match paints a new picture; nothing is kept between calls here. Tool paths are not
    // parsed: the loops rebuild every valid one with toolPicture and compare, so a shade number
    // out of range matches nothing and ends in nullptr.
    resources.addGenerator("paint/", [](std::string_view path) -> Sprite {
        if (path == kBareLayer) return bareLayer();
        if (path == kLipsLayer) return lipsLayer();
        if (path == kHand) return hand();
        if (path == kGlow) return glow();
        for (const Hint* which : {&kLipsHint, &kBlushHint, &kBrowsHint, &kLidsHint})
            if (path == which->path) return hint(*which);
        for (const studio::PaintTool& kit : studio::kPaintTools) {
            if (kit.kind == MakeUp::Eyelashes) {
                // The 0 and the black are placeholders, as neither affects the eyelash path or
                // picture. The continue then skips the numbered shades, which would all yield this
                // same path.
                if (path == toolPicture(kit.kind, 0)) return tool(kit.kind, Color::black());
                continue;
            }
            for (int n = 1; n <= kShadesPerKind; ++n)
                if (path == toolPicture(kit.kind, n)) return tool(kit.kind, shades(kit.kind)[n - 1]);
        }
        return nullptr;
    });
}

} // namespace paint_art
