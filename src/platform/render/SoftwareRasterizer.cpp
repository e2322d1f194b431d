#include "platform/render/SoftwareRasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace platform {

namespace {

using engine::PixelRect;
using engine::Rgba;
using namespace pixels;

// Corners snap to 1/256 pixel and edges are tested in exact integers, so two triangles sharing
// an edge agree on every pixel along it.
constexpr std::int64_t kSubpixel = PixelGrid::kSubpixel;
constexpr double kMaxPixel = PixelGrid::kMaxPixel;
// Work is shared out by stripes of rows, and only when there is enough of it to pay for waking
// the helpers: with pictures scaled once, a pixel costs a copy or a blend a layer, so a stroke's
// or a sparkle's rectangle is drawn on the calling thread, and a full frame is shared.
constexpr int kStripeRows = 16;
constexpr std::int64_t kParallelPixels = 1 << 19;
constexpr std::int64_t kLeastScaledPixels = 64 * 64;
constexpr int kRunPixels = 256;

// An attribute across a triangle as a linear function of pixel position.
struct Plane {
    double c = 0, dx = 0, dy = 0;
    double at(double x, double y) const { return c + dx * x + dy * y; }
};

Plane planeThrough(const double (&x)[3], const double (&y)[3], double f0, double f1, double f2) {
    const double e1x = x[1] - x[0], e1y = y[1] - y[0], e2x = x[2] - x[0], e2y = y[2] - y[0];
    const double det = e1x * e2y - e2x * e1y;
    const double gx = ((f1 - f0) * e2y - (f2 - f0) * e1y) / det;
    const double gy = ((f2 - f0) * e1x - (f1 - f0) * e2x) / det;
    return {f0 - gx * x[0] - gy * y[0], gx, gy};
}

// An attribute across a triangle in 16.16 fixed point, stepped in exact integers from the
// triangle's first pixel (its lowest row and leftmost column on the target), so a pixel's value
// is the same wherever the span that holds it starts.
struct Stepper {
    std::int64_t origin = 0, dx = 0, dy = 0;
    std::int64_t at(std::int64_t x, std::int64_t y) const { return origin + x * dx + y * dy; }
};

struct Shading {
    Word flat = 0;       // premultiplied tint, when every corner has the same colour
    Stepper r, g, b, a;  // the tint, 0..255, when the corners differ
    Stepper u, v;        // texel coordinates, when textured
    Sampler sampler;
    std::int64_t left = 0, bottom = 0;
    ScaledPicture* scaled = nullptr; // the picture filtered to this placement, when cached
    ScaleKey scaleKey{};
};

constexpr std::int64_t kOne16 = 1 << 16;
constexpr Word kWhite = 0xffffffff;

inline std::int64_t fixed16(double v) { return std::llround(std::clamp(v, -kMaxPixel, kMaxPixel) * kOne16); }

// Within 1/256 of a texel centre, where bilinear filtering gives that texel alone.
inline bool onTexelCentre(std::int64_t v) { return ((v + 128) & 0xffff) < 256; }

template <bool Textured, bool Varying>
void shadeSpan(Rgba* row, int from, int to, std::int64_t py, const Shading& s) {
    const std::int64_t x = from - s.left, y = py - s.bottom;
    if constexpr (!Textured && !Varying) {
        if (alphaOf(s.flat) == 255) std::fill(row + from, row + to + 1, rgbaOf(s.flat));
        else
            for (int px = from; px <= to; ++px) blendOver(row[px], s.flat);
    } else if constexpr (Textured && !Varying) {
        const bool tinted = s.flat != kWhite;
        if (s.scaled) {
            const Word* line = s.scaled->row(static_cast<int>(y), s.sampler, s.scaleKey) + x;
            if (!tinted && s.scaled->rowOpaque[y]) {
                std::copy(line, line + (to - from + 1), reinterpret_cast<Word*>(row + from));
                return;
            }
            if (!tinted) return blendRow(row + from, line, to - from + 1);
            for (int px = from; px <= to; ++px, ++line) blendOver(row[px], modulate(*line, s.flat));
            return;
        }
        const std::int64_t u = s.u.at(x, y), v = s.v.at(x, y), du = s.u.dx, dv = s.v.dx;
        const int tx = static_cast<int>((u + kOne16 / 2) >> 16), ty = static_cast<int>((v + kOne16 / 2) >> 16);
        // A picture at its own pixel size: texel for pixel, no filtering, opaque texels copied.
        if (du == kOne16 && dv == 0 && onTexelCentre(u) && onTexelCentre(v) && tx >= 0 &&
            tx + (to - from) < s.sampler.width && ty >= 0 && ty < s.sampler.height) {
            const Rgba* texel = s.sampler.texels + static_cast<std::size_t>(ty) * s.sampler.width + tx;
            for (int px = from; px <= to; ++px, ++texel) {
                if (!tinted && texel->a == 255) row[px] = *texel;
                else blendOver(row[px], tinted ? modulate(premultiply(wordOf(*texel)), s.flat) : premultiply(wordOf(*texel)));
            }
            return;
        }
        if (dv == 0) {
            // Upright: filtered a run at a time along the row.
            Word run[kRunPixels];
            for (int px = from; px <= to; px += kRunPixels) {
                const int n = std::min(kRunPixels, to - px + 1);
                s.sampler.uprightRow(run, n, u + (px - from) * du, du, v);
                if (tinted)
                    for (int i = 0; i < n; ++i) run[i] = modulate(run[i], s.flat);
                blendRow(row + px, run, n);
            }
            return;
        }
        std::int64_t su = u, sv = v;
        for (int px = from; px <= to; ++px, su += du, sv += dv) {
            const Word texel = s.sampler.bilinear(su, sv);
            blendOver(row[px], tinted ? modulate(texel, s.flat) : texel);
        }
    } else {
        [[maybe_unused]] std::int64_t u = 0, v = 0;
        if constexpr (Textured) u = s.u.at(x, y), v = s.v.at(x, y);
        std::int64_t r = s.r.at(x, y), g = s.g.at(x, y), b = s.b.at(x, y), a = s.a.at(x, y);
        auto level = [](std::int64_t c) { return static_cast<unsigned>(std::clamp<std::int64_t>((c + kOne16 / 2) >> 16, 0, 255)); };
        for (int px = from; px <= to; ++px) {
            Word source = premultiplied(level(r), level(g), level(b), level(a));
            r += s.r.dx, g += s.g.dx, b += s.b.dx, a += s.a.dx;
            if constexpr (Textured) {
                source = modulate(s.sampler.bilinear(u, v), source);
                u += s.u.dx, v += s.v.dx;
            }
            blendOver(row[px], source);
        }
    }
}

using SpanShader = void (*)(Rgba*, int, int, std::int64_t, const Shading&);

constexpr auto floorDiv = PixelGrid::floorDiv;
constexpr auto ceilDiv = PixelGrid::ceilDiv;

// One edge a -> b of a counter-clockwise triangle: inside is where the edge function is at
// least `least`, which leaves pixels exactly on the edge to one of the two triangles sharing it.
struct Edge {
    std::int64_t ax, ay, dx, dy, least;

    Edge(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1)
        : ax(x0), ay(y0), dx(x1 - x0), dy(y1 - y0), least(dy > 0 || (dy == 0 && dx < 0) ? 0 : 1) {}

    // Narrows [from, to] to the pixels of row py inside this edge.
    void clip(std::int64_t py, std::int64_t& from, std::int64_t& to) const {
        const std::int64_t centreY = py * kSubpixel + kSubpixel / 2;
        // The edge function at the centre of pixel px is base - step * px.
        const std::int64_t base = dx * (centreY - ay) - dy * (kSubpixel / 2 - ax);
        const std::int64_t step = dy * kSubpixel;
        if (step < 0) from = std::max(from, ceilDiv(least - base, -step));
        else if (step > 0) to = std::min(to, floorDiv(base - least, step));
        else if (base < least) to = from - 1;
    }
};

unsigned level(float unit) { return static_cast<unsigned>(std::lround(std::clamp(unit, 0.f, 1.f) * 255)); }

Rgba levels(engine::Color color) {
    return rgbaOf(level(color.r) | level(color.g) << 8 | level(color.b) << 16 | level(color.a) << 24);
}

inline bool ownsRow(std::int64_t row, int part, int parts) { return (row / kStripeRows) % parts == part; }

} // namespace

void SoftwareRasterizer::clear(engine::Color color) {
    std::fill(target_.data(), target_.data() + target_.pixels().size(), levels(color));
    target_.markChanged({0, 0, target_.width(), target_.height()});
}

void SoftwareRasterizer::draw(const DrawList& list) {
    ClipJob job{{0, 0, target_.width(), target_.height()}, false, {}};
    for (const Triangle& triangle : list.triangles) job.triangles.push_back(&triangle);
    run({&job, 1}, engine::Color::clear());
}

void SoftwareRasterizer::run(std::span<const ClipJob> jobs, engine::Color background) {
    std::int64_t area = 0;
    for (const ClipJob& job : jobs) area += job.clip.area() * (1 + std::int64_t(job.triangles.size()) / 16);
    const int parts = area >= kParallelPixels ? std::min(pool_.helpers() + 1, std::max(1, target_.height() / kStripeRows)) : 1;
    std::vector<PixelRect> changed(static_cast<std::size_t>(parts));
    pool_.forEachPart(parts, [&](int part) {
        for (const ClipJob& job : jobs) {
            const PixelRect clip = job.clip.intersected({0, 0, target_.width(), target_.height()});
            if (clip.empty()) continue;
            if (job.clear) {
                clearRows(clip, background, part, parts);
                changed[part] = changed[part].united(clip);
            }
            for (const Triangle* triangle : job.triangles)
                changed[part] = changed[part].united(drawTriangle(*triangle, clip, part, parts));
        }
    });
    PixelRect all;
    for (const PixelRect& rect : changed) all = all.united(rect);
    target_.markChanged(all);
}

void SoftwareRasterizer::clearRows(PixelRect clip, engine::Color color, int part, int parts) {
    const Rgba fill = levels(color);
    for (int row = clip.y; row < clip.y + clip.height; ++row) {
        if (!ownsRow(row, part, parts)) continue;
        Rgba* line = target_.data() + static_cast<std::size_t>(row) * target_.width();
        std::fill(line + clip.x, line + clip.x + clip.width, fill);
    }
}

PixelRect SoftwareRasterizer::drawTriangle(const Triangle& triangle, PixelRect clip, int part, int parts) {
    const engine::Texture* texture = triangle.texture;
    if (texture && (texture->width() == 0 || texture->height() == 0)) return {};

    std::array<Vertex, 3> c = triangle.corners;
    const PixelGrid grid{target_.width(), target_.height(), scale_};
    std::int64_t sx[3], sy[3];
    for (int i = 0; i < 3; ++i) {
        const double x = grid.pixelX(c[i].position.x), y = grid.pixelY(c[i].position.y);
        if (!std::isfinite(x) || !std::isfinite(y)) return {};
        sx[i] = PixelGrid::snapped(x);
        sy[i] = PixelGrid::snapped(y);
    }
    const std::int64_t area = (sx[1] - sx[0]) * (sy[2] - sy[0]) - (sx[2] - sx[0]) * (sy[1] - sy[0]);
    if (area == 0) return {};
    if (area < 0) {
        std::swap(c[1], c[2]);
        std::swap(sx[1], sx[2]);
        std::swap(sy[1], sy[2]);
    }

    // Rows and columns whose pixel centres can fall inside, within the target: where the
    // triangle's values are stepped from, whatever part of it is drawn now.
    auto firstCentre = [](std::int64_t low) { return ceilDiv(low - kSubpixel / 2, kSubpixel); };
    auto lastCentre = [](std::int64_t high) { return floorDiv(high - kSubpixel / 2, kSubpixel); };
    const std::int64_t left = std::max<std::int64_t>(firstCentre(std::min({sx[0], sx[1], sx[2]})), 0);
    const std::int64_t right = std::min<std::int64_t>(lastCentre(std::max({sx[0], sx[1], sx[2]})), target_.width() - 1);
    const std::int64_t bottom = std::max<std::int64_t>(firstCentre(std::min({sy[0], sy[1], sy[2]})), 0);
    const std::int64_t top = std::min<std::int64_t>(lastCentre(std::max({sy[0], sy[1], sy[2]})), target_.height() - 1);
    if (left > right || bottom > top) return {};
    const std::int64_t firstColumn = std::max<std::int64_t>(left, clip.x), lastColumn = std::min<std::int64_t>(right, clip.x + clip.width - 1);
    const std::int64_t firstRow = std::max<std::int64_t>(bottom, clip.y), lastRow = std::min<std::int64_t>(top, clip.y + clip.height - 1);
    if (firstColumn > lastColumn || firstRow > lastRow) return {};

    const bool varying = !(c[0].color == c[1].color && c[1].color == c[2].color);
    Shading shading;
    shading.left = left;
    shading.bottom = bottom;
    const engine::Color& tint = c[0].color;
    shading.flat = premultiplied(level(tint.r), level(tint.g), level(tint.b), level(tint.a));
    if (!varying && alphaOf(shading.flat) == 0) return {};

    double px[3], py[3];
    for (int i = 0; i < 3; ++i) px[i] = double(sx[i]) / kSubpixel, py[i] = double(sy[i]) / kSubpixel;
    auto stepper = [&](auto value) {
        const Plane p = planeThrough(px, py, value(c[0]), value(c[1]), value(c[2]));
        return Stepper{fixed16(p.at(double(left) + 0.5, double(bottom) + 0.5)), fixed16(p.dx), fixed16(p.dy)};
    };
    if (varying) {
        auto levels = [](float unit) { return std::clamp(double(unit), 0.0, 1.0) * 255; };
        shading.r = stepper([&](const Vertex& v) { return levels(v.color.r); });
        shading.g = stepper([&](const Vertex& v) { return levels(v.color.g); });
        shading.b = stepper([&](const Vertex& v) { return levels(v.color.b); });
        shading.a = stepper([&](const Vertex& v) { return levels(v.color.a); });
    }
    if (texture) {
        // Texel centres sit half a texel in from the picture's edges.
        const double w = texture->width(), h = texture->height();
        shading.u = stepper([w](const Vertex& v) { return double(v.uv.x) * w - 0.5; });
        shading.v = stepper([h](const Vertex& v) { return double(v.uv.y) * h - 0.5; });
        shading.sampler = {texture->pixels().data(), texture->width(), texture->height()};
        // A picture not at its own size is filtered once for where it stands, also while it
        // moves by whole pixels (a tool in hand); small ones (sparkles, icons) are cheaper to
        // filter again than to look up.
        const bool upright = shading.u.dy == 0 && shading.v.dx == 0;
        const bool ownSize = upright && shading.u.dx == kOne16 && shading.v.dy == kOne16;
        const bool large = (right - left + 1) * (top - bottom + 1) >= kLeastScaledPixels;
        if (!varying && !ownSize && large) {
            shading.scaleKey = {texture, shading.u.origin, shading.u.dx, shading.v.origin, shading.v.dy,
                                int(right - left + 1), int(top - bottom + 1), shading.v.dx, shading.u.dy};
            shading.scaled = ScaledPictures::shared().find(shading.scaleKey);
        }
    }
    const SpanShader shade = texture ? (varying ? shadeSpan<true, true> : shadeSpan<true, false>)
                                     : (varying ? shadeSpan<false, true> : shadeSpan<false, false>);

    const Edge edges[3] = {{sx[0], sy[0], sx[1], sy[1]}, {sx[1], sy[1], sx[2], sy[2]}, {sx[2], sy[2], sx[0], sy[0]}};
    Rgba* pixels = target_.data();
    PixelRect drawn;
    for (std::int64_t row = firstRow; row <= lastRow; ++row) {
        if (!ownsRow(row, part, parts)) continue;
        std::int64_t from = firstColumn, to = lastColumn;
        for (const Edge& edge : edges) edge.clip(row, from, to);
        if (from > to) continue;
        shade(pixels + row * target_.width(), int(from), int(to), row, shading);
        drawn = drawn.united({int(from), int(row), int(to - from + 1), 1});
    }
    return drawn;
}

} // namespace platform
