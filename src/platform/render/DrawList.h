#pragma once
#include <array>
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
