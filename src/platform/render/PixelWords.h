#pragma once
// Pixels as one 32-bit word each, with the arithmetic of filtering, tinting and blending them;
// shared by the rasterizer and its cache of scaled pictures.
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/Texture.h"

namespace platform::pixels {

using engine::Rgba;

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

inline Word premultiplied(unsigned r, unsigned g, unsigned b, unsigned a) { return premultiply(r | g << 8 | b << 16 | a << 24); }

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

// Four words at once in GCC's and clang's vector types: SSE2 on the desktop, WASM SIMD in a
// browser build that enables it, plain scalar code elsewhere; the arithmetic is the words' own.
using Words4 = std::uint32_t __attribute__((vector_size(16)));
using Lanes8 = std::uint16_t __attribute__((vector_size(16)));

// "Over" for a row of premultiplied words onto stored pixels, exactly blendOver() at each. Four
// pixels go at once where all four beneath are opaque, as a backdrop makes nearly all of them:
// there "over" needs no division, and a transparent or opaque source falls out of the same sums.
inline void blendRow(Rgba* pixels, const Word* source, int n) {
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        Words4 under, over;
        std::memcpy(&under, static_cast<const void*>(pixels + i), sizeof under);
        std::memcpy(&over, source + i, sizeof over);
        if (alphaOf(under[0] & under[1] & under[2] & under[3]) != 255) {
            for (int k = 0; k < 4; ++k) blendOver(pixels[i + k], source[i + k]);
            continue;
        }
        const Words4 keep = 255 - (over >> 24);
        const Lanes8 keepLanes = reinterpret_cast<Lanes8>(keep | (keep << 16));
        const Lanes8 lanes = reinterpret_cast<Lanes8>(under);
        Lanes8 even = (lanes & 0xff) * keepLanes + 0x80, odd = (lanes >> 8) * keepLanes + 0x80;
        even = (even + (even >> 8)) >> 8;
        odd = (odd + (odd >> 8)) >> 8;
        const Words4 out = over + reinterpret_cast<Words4>(even | (odd << 8));
        std::memcpy(static_cast<void*>(pixels + i), &out, sizeof out);
    }
    for (; i < n; ++i) blendOver(pixels[i], source[i]);
}

// Texel lookups with clamped edges, at texel coordinates in 16.16 fixed point. Filtering runs
// down each texel column first, then across: along an upright row every pixel shares its two
// texel rows, so a column filtered once serves all the pixels between it and the next.
struct Sampler {
    const Rgba* texels = nullptr;
    int width = 0, height = 0;

    // Two texels of a column blended to the row's height, straight (when they share one alpha)
    // and premultiplied.
    struct Column {
        Word straight, premultiplied;
        bool oneAlpha;
    };

    Word texel(int x, int y) const { return premultiply(wordOf(texels[static_cast<std::size_t>(y) * width + x])); }

    const Rgba* row(int y) const { return texels + static_cast<std::size_t>(std::clamp(y, 0, height - 1)) * width; }

    [[gnu::always_inline]] Column column(const Rgba* row0, const Rgba* row1, int x, unsigned fy) const {
        const int at = std::clamp(x, 0, width - 1);
        const Word low = wordOf(row0[at]), high = wordOf(row1[at]);
        const bool oneAlpha = alphaOf(low) == alphaOf(high);
        return {oneAlpha ? lerp(low, high, fy) : 0, lerp(premultiply(low), premultiply(high), fy), oneAlpha};
    }

    // With one alpha for all four texels (solid interiors), filtering then premultiplying is
    // the same and cheaper.
    [[gnu::always_inline]] static Word across(const Column& left, const Column& right, unsigned fx) {
        if (left.oneAlpha && right.oneAlpha && alphaOf(left.straight) == alphaOf(right.straight))
            return premultiply(lerp(left.straight, right.straight, fx));
        return lerp(left.premultiplied, right.premultiplied, fx);
    }

    [[gnu::always_inline]] Word bilinear(std::int64_t x16, std::int64_t y16) const {
        const int x = static_cast<int>(x16 >> 16), y = static_cast<int>(y16 >> 16);
        const unsigned fx = static_cast<unsigned>(x16 >> 8) & 0xff, fy = static_cast<unsigned>(y16 >> 8) & 0xff;
        const Rgba *row0 = row(y), *row1 = row(y + 1);
        return across(column(row0, row1, x, fy), column(row0, row1, x + 1, fy), fx);
    }

    // Premultiplied samples of n pixels along any row, v stepping by dv a pixel: bilinear() at each.
    void row(Word* out, int n, std::int64_t u, std::int64_t du, std::int64_t v, std::int64_t dv) const {
        if (dv == 0) return uprightRow(out, n, u, du, v);
        for (int i = 0; i < n; ++i, u += du, v += dv) out[i] = bilinear(u, v);
    }

    // Premultiplied samples of n pixels along an upright row: exactly bilinear() at each.
    void uprightRow(Word* out, int n, std::int64_t u, std::int64_t du, std::int64_t v) const {
        const int y = static_cast<int>(v >> 16);
        const unsigned fy = static_cast<unsigned>(v >> 8) & 0xff;
        const Rgba *row0 = row(y), *row1 = row(y + 1);
        int at = 0;
        Column left{}, right{};
        for (int i = 0; i < n; ++i, u += du) {
            const int x = static_cast<int>(u >> 16);
            if (i == 0 || x != at) {
                if (i > 0 && x == at + 1) left = right;
                else left = column(row0, row1, x, fy);
                right = column(row0, row1, x + 1, fy);
                at = x;
            }
            out[i] = across(left, right, static_cast<unsigned>(u >> 8) & 0xff);
        }
    }
};

} // namespace platform::pixels
