#pragma once
#include "engine/Math.h"
#include "engine/Texture.h"
#include "platform/render/DrawList.h"

namespace platform {

// Draws triangles into an RGBA texture on the CPU, for headless screenshots and as the frame the
// window uploads. Canvas units map to pixels by `pixelsPerUnit`, with the canvas origin on the
// target's centre and y up (the texture's row 0 is its bottom). Pixels are covered when their
// centre is inside a triangle, edges shared by two triangles are covered once, textures are
// sampled bilinearly and tinted by the vertex colour, and results go "over" what is there.
// A draw shares the target's rows out to a few threads and returns when all are done.
class SoftwareRasterizer {
public:
    SoftwareRasterizer(engine::Texture& target, float pixelsPerUnit) : target_(target), scale_(pixelsPerUnit) {}

    void clear(engine::Color color);
    void draw(const DrawList& list);

private:
    // Draws the rows of the triangle that fall to this part of the work.
    engine::PixelRect drawTriangle(const Triangle& triangle, int part, int parts);

    engine::Texture& target_;
    float scale_;
};

} // namespace platform
