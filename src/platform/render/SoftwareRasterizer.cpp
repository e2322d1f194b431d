#include "platform/render/SoftwareRasterizer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <thread>
#include <vector>

namespace platform {

namespace {

using engine::Rgba;

// Corners snap to 1/256 pixel and edges are tested in exact integers, so two triangles sharing
// an edge agree on every pixel along it.
constexpr std::int64_t kSubpixel = 256;
// Far beyond any screen, yet small enough that edge products stay well inside 64 bits.
constexpr double kMaxPixel = 1 << 20;
// Work is shared out by stripes of rows; a thread per core, up to a point where memory, not
// arithmetic, is what limits.
constexpr int kStripeRows = 16;
constexpr int kMaxThreads = 8;

// Pixels are handled as one 32-bit word each, two channels at a time: the even bytes (red, blue)
// and the odd bytes (green, alpha) each sit in the low half of a 16-bit lane, with room to
// multiply. Words are read from memory, so alpha is the top byte on little-endian machines.
static_assert(std::endian::native == std::endian::little, "pixel words assume alpha in the top byte");
using Word = std::uint32_t;
constexpr Word kEvenBytes = 0x00ff00ff;
constexpr Word kOddBytes = 0xff00ff00;

inline Word wordOf(Rgba p) { return std::bit_cast<Word>(p); }
inline Rgba rgbaOf(Word w) { return std::bit_cast<Rgba>(w); }
inline unsigned alphaOf(Word w) { return w >> 24; }
inline unsigned channel(Word w, int index) { return (w >> (8 * index)) & 0xff; }

// x / 255 rounded, for x up to 255 * 255.
inline unsigned div255(unsigned x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// Both lanes (each at most 255) times s / 255, rounded.
[[gnu::always_inline]] inline Word scaleLanes(Word lanes, unsigned s) {
    Word x = lanes * s + 0x00800080;
    return ((x + ((x >> 8) & kEvenBytes)) >> 8) & kEvenBytes;
}

// Every word below named "premultiplied" has its colour already multiplied by its alpha, so
// filtering and tinting never bleed the colour of transparent texels, and no channel exceeds
// its alpha.
[[gnu::always_inline]] inline Word premultiply(Word straight) {
    const unsigned a = alphaOf(straight);
    if (a == 255) return straight;
    return scaleLanes(straight & kEvenBytes, a) | (scaleLanes((straight >> 8) & 0xff, a) << 8) | (a << 24);
}

Word premultiplied(unsigned r, unsigned g, unsigned b, unsigned a) { return premultiply(r | g << 8 | b << 16 | a << 24); }

// Channel by channel product of two premultiplied words.
[[gnu::always_inline]] inline Word modulate(Word p, Word q) {
    Word out = 0;
    for (int i = 0; i < 4; ++i) out |= div255(channel(p, i) * channel(q, i)) << (8 * i);
    return out;
}

// p + (q - p) * f / 256, for f in 0..256.
[[gnu::always_inline]] inline Word lerp(Word p, Word q, unsigned f) {
    const Word even = ((p & kEvenBytes) * (256 - f) + (q & kEvenBytes) * f + 0x00800080) >> 8;
    const Word odd = ((p >> 8) & kEvenBytes) * (256 - f) + ((q >> 8) & kEvenBytes) * f + 0x00800080;
    return (even & kEvenBytes) | (odd & kOddBytes);
}

// "Over", with the stored pixels straight (not premultiplied), as PNG keeps them.
[[gnu::always_inline]] inline void blendOver(Rgba& pixel, Word source) {
    const unsigned a = alphaOf(source);
    if (a == 0) return;
    if (a == 255) {
        pixel = rgbaOf(source);
        return;
    }
    const unsigned keep = 255 - a;
    const Word under = wordOf(pixel);
    if (alphaOf(under) == 255) {
        // An opaque pixel is its own premultiplied form, and stays opaque.
        pixel = rgbaOf(source + scaleLanes(under & kEvenBytes, keep) + (scaleLanes((under >> 8) & kEvenBytes, keep) << 8));
        return;
    }
    const Word below = premultiply(under);
    const Word mixed = source + scaleLanes(below & kEvenBytes, keep) + (scaleLanes((below >> 8) & kEvenBytes, keep) << 8);
    const unsigned outA = alphaOf(mixed);
    auto straight = [&](int i) { return std::min(255u, (channel(mixed, i) * 255 + outA / 2) / outA); };
    pixel = rgbaOf(straight(0) | straight(1) << 8 | straight(2) << 16 | outA << 24);
}

// Texel lookups with clamped edges, at texel coordinates in 16.16 fixed point.
struct Sampler {
    const Rgba* texels = nullptr;
    int width = 0, height = 0;

    Word texel(int x, int y) const { return premultiply(wordOf(texels[static_cast<std::size_t>(y) * width + x])); }

    [[gnu::always_inline]] Word bilinear(std::int64_t x16, std::int64_t y16) const {
        const int x = static_cast<int>(x16 >> 16), y = static_cast<int>(y16 >> 16);
        const unsigned fx = static_cast<unsigned>(x16 >> 8) & 0xff, fy = static_cast<unsigned>(y16 >> 8) & 0xff;
        const int x0 = std::clamp(x, 0, width - 1), x1 = std::clamp(x + 1, 0, width - 1);
        const Rgba* row0 = texels + static_cast<std::size_t>(std::clamp(y, 0, height - 1)) * width;
        const Rgba* row1 = texels + static_cast<std::size_t>(std::clamp(y + 1, 0, height - 1)) * width;
        const Word t00 = wordOf(row0[x0]), t10 = wordOf(row0[x1]), t01 = wordOf(row1[x0]), t11 = wordOf(row1[x1]);
        // With one alpha for all four (solid interiors), filtering then premultiplying is the same
        // and four times cheaper.
        if (alphaOf(t00) == alphaOf(t10) && alphaOf(t00) == alphaOf(t01) && alphaOf(t00) == alphaOf(t11))
            return premultiply(lerp(lerp(t00, t10, fx), lerp(t01, t11, fx), fy));
        return lerp(lerp(premultiply(t00), premultiply(t10), fx), lerp(premultiply(t01), premultiply(t11), fx), fy);
    }
};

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

struct Shading {
    Word flat = 0;    // premultiplied tint, when every corner has the same colour
    Plane r, g, b, a; // the tint, 0..255, when the corners differ
    Plane u, v;       // texel coordinates, when textured
    Sampler sampler;
};

constexpr std::int64_t kOne16 = 1 << 16;
constexpr Word kWhite = 0xffffffff;

inline std::int64_t fixed16(double v) { return std::llround(std::clamp(v, -kMaxPixel, kMaxPixel) * kOne16); }

// Within 1/256 of a texel centre, where bilinear filtering gives that texel alone.
inline bool onTexelCentre(std::int64_t v) { return ((v + 128) & 0xffff) < 256; }

template <bool Textured, bool Varying>
void shadeSpan(Rgba* row, int from, int to, double y, const Shading& s) {
    const double x = from + 0.5;
    if constexpr (!Textured && !Varying) {
        if (alphaOf(s.flat) == 255) std::fill(row + from, row + to + 1, rgbaOf(s.flat));
        else
            for (int px = from; px <= to; ++px) blendOver(row[px], s.flat);
    } else if constexpr (Textured && !Varying) {
        const std::int64_t u = fixed16(s.u.at(x, y)), v = fixed16(s.v.at(x, y));
        const std::int64_t du = fixed16(s.u.dx), dv = fixed16(s.v.dx);
        const int tx = static_cast<int>((u + kOne16 / 2) >> 16), ty = static_cast<int>((v + kOne16 / 2) >> 16);
        const bool tinted = s.flat != kWhite;
        // A picture at its own pixel size (most screenshots): texel for pixel, no filtering.
        if (du == kOne16 && dv == 0 && onTexelCentre(u) && onTexelCentre(v) && tx >= 0 &&
            tx + (to - from) < s.sampler.width && ty >= 0 && ty < s.sampler.height) {
            for (int px = from, t = tx; px <= to; ++px, ++t) {
                const Word texel = s.sampler.texel(t, ty);
                blendOver(row[px], tinted ? modulate(texel, s.flat) : texel);
            }
            return;
        }
        std::int64_t su = u, sv = v;
        for (int px = from; px <= to; ++px, su += du, sv += dv) {
            const Word texel = s.sampler.bilinear(su, sv);
            blendOver(row[px], tinted ? modulate(texel, s.flat) : texel);
        }
    } else {
        [[maybe_unused]] std::int64_t u = 0, v = 0, du = 0, dv = 0;
        if constexpr (Textured) {
            u = fixed16(s.u.at(x, y)), v = fixed16(s.v.at(x, y));
            du = fixed16(s.u.dx), dv = fixed16(s.v.dx);
        }
        double r = s.r.at(x, y), g = s.g.at(x, y), b = s.b.at(x, y), a = s.a.at(x, y);
        auto level = [](double c) { return static_cast<unsigned>(std::clamp(c + 0.5, 0.0, 255.0)); };
        for (int px = from; px <= to; ++px) {
            Word source = premultiplied(level(r), level(g), level(b), level(a));
            r += s.r.dx, g += s.g.dx, b += s.b.dx, a += s.a.dx;
            if constexpr (Textured) {
                source = modulate(s.sampler.bilinear(u, v), source);
                u += du, v += dv;
            }
            blendOver(row[px], source);
        }
    }
}

using SpanShader = void (*)(Rgba*, int, int, double, const Shading&);

inline std::int64_t floorDiv(std::int64_t n, std::int64_t d) { return n / d - ((n % d != 0) && ((n < 0) != (d < 0))); }
inline std::int64_t ceilDiv(std::int64_t n, std::int64_t d) { return -floorDiv(-n, d); }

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

} // namespace

void SoftwareRasterizer::clear(engine::Color color) {
    const Rgba fill = rgbaOf(level(color.r) | level(color.g) << 8 | level(color.b) << 16 | level(color.a) << 24);
    std::fill(target_.data(), target_.data() + target_.pixels().size(), fill);
    target_.markChanged({0, 0, target_.width(), target_.height()});
}

// Rows are dealt out to threads in stripes: no two threads touch one pixel, and every pixel still
// receives the triangles in list order.
void SoftwareRasterizer::draw(const DrawList& list) {
    if (list.triangles.empty()) return;
    const int stripes = std::max(1, target_.height() / kStripeRows);
    const int parts = std::min({static_cast<int>(std::max(1u, std::thread::hardware_concurrency())), kMaxThreads, stripes});
    std::vector<engine::PixelRect> changed(static_cast<std::size_t>(parts));
    auto drawPart = [&](int part) {
        for (const Triangle& triangle : list.triangles) changed[part] = changed[part].united(drawTriangle(triangle, part, parts));
    };
    {
        std::vector<std::jthread> helpers;
        for (int part = 1; part < parts; ++part) helpers.emplace_back(drawPart, part);
        drawPart(0);
    }
    engine::PixelRect all;
    for (auto& rect : changed) all = all.united(rect);
    target_.markChanged(all);
}

engine::PixelRect SoftwareRasterizer::drawTriangle(const Triangle& triangle, int part, int parts) {
    const engine::Texture* texture = triangle.texture;
    if (texture && (texture->width() == 0 || texture->height() == 0)) return {};

    std::array<Vertex, 3> c = triangle.corners;
    std::int64_t sx[3], sy[3];
    for (int i = 0; i < 3; ++i) {
        const double x = target_.width() / 2.0 + c[i].position.x * double(scale_);
        const double y = target_.height() / 2.0 + c[i].position.y * double(scale_);
        if (!std::isfinite(x) || !std::isfinite(y)) return {};
        sx[i] = std::llround(std::clamp(x, -kMaxPixel, kMaxPixel) * kSubpixel);
        sy[i] = std::llround(std::clamp(y, -kMaxPixel, kMaxPixel) * kSubpixel);
    }
    const std::int64_t area = (sx[1] - sx[0]) * (sy[2] - sy[0]) - (sx[2] - sx[0]) * (sy[1] - sy[0]);
    if (area == 0) return {};
    if (area < 0) {
        std::swap(c[1], c[2]);
        std::swap(sx[1], sx[2]);
        std::swap(sy[1], sy[2]);
    }

    // Rows and columns whose pixel centres can fall inside, within the target.
    auto firstCentre = [](std::int64_t low) { return ceilDiv(low - kSubpixel / 2, kSubpixel); };
    auto lastCentre = [](std::int64_t high) { return floorDiv(high - kSubpixel / 2, kSubpixel); };
    const std::int64_t left = std::max<std::int64_t>(firstCentre(std::min({sx[0], sx[1], sx[2]})), 0);
    const std::int64_t right = std::min<std::int64_t>(lastCentre(std::max({sx[0], sx[1], sx[2]})), target_.width() - 1);
    const std::int64_t bottom = std::max<std::int64_t>(firstCentre(std::min({sy[0], sy[1], sy[2]})), 0);
    const std::int64_t top = std::min<std::int64_t>(lastCentre(std::max({sy[0], sy[1], sy[2]})), target_.height() - 1);
    if (left > right || bottom > top) return {};

    const bool varying = !(c[0].color == c[1].color && c[1].color == c[2].color);
    Shading shading;
    const engine::Color& tint = c[0].color;
    shading.flat = premultiplied(level(tint.r), level(tint.g), level(tint.b), level(tint.a));
    if (!varying && alphaOf(shading.flat) == 0) return {};

    double px[3], py[3];
    for (int i = 0; i < 3; ++i) px[i] = double(sx[i]) / kSubpixel, py[i] = double(sy[i]) / kSubpixel;
    auto plane = [&](auto value) { return planeThrough(px, py, value(c[0]), value(c[1]), value(c[2])); };
    if (varying) {
        auto levels = [](float unit) { return std::clamp(double(unit), 0.0, 1.0) * 255; };
        shading.r = plane([&](const Vertex& v) { return levels(v.color.r); });
        shading.g = plane([&](const Vertex& v) { return levels(v.color.g); });
        shading.b = plane([&](const Vertex& v) { return levels(v.color.b); });
        shading.a = plane([&](const Vertex& v) { return levels(v.color.a); });
    }
    if (texture) {
        // Texel centres sit half a texel in from the picture's edges.
        const double w = texture->width(), h = texture->height();
        shading.u = plane([w](const Vertex& v) { return double(v.uv.x) * w - 0.5; });
        shading.v = plane([h](const Vertex& v) { return double(v.uv.y) * h - 0.5; });
        shading.sampler = {texture->pixels().data(), texture->width(), texture->height()};
    }
    const SpanShader shade = texture ? (varying ? shadeSpan<true, true> : shadeSpan<true, false>)
                                     : (varying ? shadeSpan<false, true> : shadeSpan<false, false>);

    const Edge edges[3] = {{sx[0], sy[0], sx[1], sy[1]}, {sx[1], sy[1], sx[2], sy[2]}, {sx[2], sy[2], sx[0], sy[0]}};
    Rgba* pixels = target_.data();
    for (std::int64_t stripe = bottom / kStripeRows; stripe * kStripeRows <= top; ++stripe) {
        if (stripe % parts != part) continue;
        const std::int64_t last = std::min(top, stripe * kStripeRows + kStripeRows - 1);
        for (std::int64_t row = std::max(bottom, stripe * kStripeRows); row <= last; ++row) {
            std::int64_t from = left, to = right;
            for (const Edge& edge : edges) edge.clip(row, from, to);
            if (from <= to) shade(pixels + row * target_.width(), int(from), int(to), double(row) + 0.5, shading);
        }
    }
    return {int(left), int(bottom), int(right - left + 1), int(top - bottom + 1)};
}

} // namespace platform
