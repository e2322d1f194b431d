#pragma once
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/Texture.h"

namespace platform {

// A corner of a triangle: where it lands on the canvas (origin at the centre, y up), where it
// samples its texture (0..1, v up like the texture's rows) and the colour it is tinted by.
struct Vertex {
    engine::Vec2 position;
    engine::Vec2 uv;
    engine::Color color;
};

// The target's pixels seen from the canvas: the canvas origin on the target's centre, y up,
// `scale` pixels a canvas unit. Corners snap to 1/256 pixel, as the rasterizer draws them.
struct PixelGrid {
    int width = 0, height = 0;
    float scale = 1;

    static constexpr std::int64_t kSubpixel = 256;
    // Far beyond any screen, yet small enough that edge products stay well inside 64 bits.
    static constexpr double kMaxPixel = 1 << 20;

    double pixelX(float x) const { return width / 2.0 + x * double(scale); }
    double pixelY(float y) const { return height / 2.0 + y * double(scale); }
    static std::int64_t snapped(double pixel) { return std::llround(std::clamp(pixel, -kMaxPixel, kMaxPixel) * kSubpixel); }
    static std::int64_t floorDiv(std::int64_t n, std::int64_t d) { return n / d - ((n % d != 0) && ((n < 0) != (d < 0))); }
    static std::int64_t ceilDiv(std::int64_t n, std::int64_t d) { return -floorDiv(-n, d); }
};

// One triangle, textured or, with no texture, of flat colour.
struct Triangle {
    const engine::Texture* texture = nullptr;
    std::array<Vertex, 3> corners;
};

// Triangles in drawing order, later ones on top. Textures are borrowed: they must outlive the list.
struct DrawList {
    std::vector<Triangle> triangles;

    void add(const engine::Texture* texture, const Vertex& a, const Vertex& b, const Vertex& c) {
        triangles.push_back({texture, {a, b, c}});
    }
    // Corners in order around the quad.
    void addQuad(const engine::Texture* texture, const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
        add(texture, a, b, c);
        add(texture, a, c, d);
    }
};

} // namespace platform
