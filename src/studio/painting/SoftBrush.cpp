#include "studio/painting/SoftBrush.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

using engine::Rgba;

namespace {

// The rim is this share of the radius, but never thinner than a pixel, so small pens stay smooth.
constexpr float kRimShare = 0.4f;
constexpr float kInfinity = std::numeric_limits<float>::infinity();

struct Point {
    float x, y;
};

struct Span {
    float left = kInfinity, right = -kInfinity;
    bool empty() const { return right < left; }
    void add(float from, float to) {
        left = std::min(left, from);
        right = std::max(right, to);
    }
};

// The path of one stroke step, from a to b.
class Segment {
public:
    Segment(PaintPixel from, PaintPixel to)
        : a_{float(from.x), float(from.y)}, b_{float(to.x), float(to.y)}, d_{b_.x - a_.x, b_.y - a_.y},
          length_(std::sqrt(d_.x * d_.x + d_.y * d_.y)),
          u_{length_ > 0 ? d_.x / length_ : 0, length_ > 0 ? d_.y / length_ : 0},
          perUnit_{u_.x != 0 ? 1 / u_.x : 0, u_.y != 0 ? 1 / u_.y : 0} {}

    float distanceTo(float x, float y) const {
        const float px = x - a_.x, py = y - a_.y;
        const float t = std::clamp(px * u_.x + py * u_.y, 0.f, length_);
        const float ex = px - t * u_.x, ey = py - t * u_.y;
        return std::sqrt(ex * ex + ey * ey);
    }

    // The points of row y within r of the path. The shape is convex, so they form one span: the
    // hull of the two end circles' and the band's parts of the row.
    Span reach(float y, float r) const {
        Span span;
        for (Point end : {a_, b_}) {
            const float h = r * r - (y - end.y) * (y - end.y);
            if (h >= 0) span.add(end.x - std::sqrt(h), end.x + std::sqrt(h));
        }
        if (length_ > 0) {
            Span band{-kInfinity, kInfinity};
            clip(band, u_.x, perUnit_.x, (y - a_.y) * u_.y, 0, length_); // along the path, between its ends
            clip(band, -u_.y, -perUnit_.y, (y - a_.y) * u_.x, -r, r);     // across it, within r
            if (!band.empty()) span.add(band.left, band.right);
        }
        return span;
    }

private:
    // Keeps the part of a span where (x - a.x) * slope + offset lies in [low, high].
    void clip(Span& span, float slope, float perSlope, float offset, float low, float high) const {
        if (slope == 0) {
            if (offset < low || offset > high) span = {};
            return;
        }
        float from = (low - offset) * perSlope, to = (high - offset) * perSlope;
        if (slope < 0) std::swap(from, to);
        span.left = std::max(span.left, a_.x + from);
        span.right = std::min(span.right, a_.x + to);
    }

    Point a_, b_, d_;
    float length_;
    Point u_;       // along the path, of unit length
    Point perUnit_; // 1 / u_ by component, 0 where u_ is
};

// The columns of a row of that width that a span covers; first beyond last when none.
struct Columns {
    int first, last;
};
Columns columnsOf(Span span, int width) {
    if (span.empty()) return {0, -1};
    const float last = static_cast<float>(width - 1);
    return {static_cast<int>(std::ceil(std::clamp(span.left, 0.f, last + 1))),
            static_cast<int>(std::floor(std::clamp(span.right, -1.f, last)))};
}

// The first pixel from x on that the stroke has not painted in full; runs of painted pixels are
// passed over a word at a time, as going back over a stroke meets them all along.
int firstUnpainted(const std::uint8_t* covered, int x, int right) {
    for (std::uint64_t word; x + 8 <= right + 1; x += 8) {
        std::memcpy(&word, covered + x, sizeof word);
        if (word != ~std::uint64_t{0}) break;
    }
    while (x <= right && covered[x] == 255) ++x;
    return x;
}

std::uint8_t byte(float share) { return static_cast<std::uint8_t>(std::clamp(share, 0.f, 1.f) * 255 + 0.5f); }

// Part of the way from what the pixel shows to the source, weighed by alpha so a clear pixel
// takes the source's colour rather than darkening towards black.
Rgba mix(Rgba from, Rgba to, float share) {
    const float a = from.a + (to.a - from.a) * share;
    if (a <= 0) return {};
    const float perAlpha = 1 / a;
    auto channel = [&](std::uint8_t f, std::uint8_t t) {
        const float premultiplied = f * from.a + (t * to.a - f * from.a) * share;
        return static_cast<std::uint8_t>(std::clamp(premultiplied * perAlpha, 0.f, 255.f) + 0.5f);
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), static_cast<std::uint8_t>(a + 0.5f)};
}

} // namespace

void SoftBrush::paint(PaintPixel from, PaintPixel to) const {
    const int width = layer.width(), height = layer.height();
    const std::size_t count = static_cast<std::size_t>(width) * height;
    // A mask of another size cannot say where this layer's feature is. Reading its pixels below
    // decodes it on first use.
    if (radius <= 0 || (mask && (mask->width() != width || mask->height() != height))) return;
    if (!pen && pattern->size() < count) return;
    stroke.resize(count);

    Rgba* pixels = layer.data();
    std::uint8_t* covered = stroke.data();
    const Rgba* allowed = mask ? mask->pixels().data() : nullptr;
    auto apply = [&](std::size_t index, std::uint8_t coverage) {
        if (allowed) coverage = static_cast<std::uint8_t>((coverage * allowed[index].a + 127) / 255);
        const std::uint8_t before = covered[index];
        if (coverage <= before) return;
        Rgba& target = pixels[index];
        if (onlyWhereShown && target.a == 0) return;
        const Rgba source = pen ? *pen : (*pattern)[index];
        // What this stroke gave the pixel so far is already in it; add only the rest.
        target = coverage == 255 ? source : mix(target, source, float(coverage - before) / float(255 - before));
        covered[index] = coverage;
    };

    const Segment path(from, to);
    const float rim = std::clamp(radius * kRimShare, 1.f, radius);
    const float core = radius - rim;
    const int bottom = static_cast<int>(std::ceil(std::min(from.y, to.y) - radius));
    const int top = static_cast<int>(std::floor(std::max(from.y, to.y) + radius));
    for (int y = std::max(bottom, 0); y <= std::min(top, height - 1); ++y) {
        const auto [left, right] = columnsOf(path.reach(float(y), radius), width);
        const std::size_t row = static_cast<std::size_t>(y) * width;
        int x = firstUnpainted(covered + row, left, right);
        if (x > right) continue; // nothing new in this row, as going back over the stroke
        const auto [solidFrom, solidTo] = columnsOf(core > 0 ? path.reach(float(y), core) : Span{}, width);
        for (; x <= right; x = firstUnpainted(covered + row, x + 1, right)) {
            if (allowed && allowed[row + x].a == 0) continue; // off the feature
            if (x >= solidFrom && x <= solidTo) {
                apply(row + x, 255);
                continue;
            }
            const float share = std::min((radius - path.distanceTo(float(x), float(y))) / rim, 1.f);
            if (share > 0) apply(row + x, byte(share * share * (3 - 2 * share))); // smoothstep: no crease at the rim
        }
    }

    const int left = static_cast<int>(std::ceil(std::min(from.x, to.x) - radius));
    const int right = static_cast<int>(std::floor(std::max(from.x, to.x) + radius));
    layer.markChanged({left, bottom, right - left + 1, top - bottom + 1});
}
