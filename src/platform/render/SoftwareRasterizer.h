#pragma once
#include <span>
#include <vector>

#include "engine/Math.h"
#include "engine/Texture.h"
#include "platform/WorkerPool.h"
#include "platform/render/DrawList.h"
#include "platform/render/ScaledPictures.h"

namespace platform {

// A rectangle of the target drawn afresh: cleared to the background (unless told its first
// triangle paints all of it opaque), then the triangles in order.
struct ClipJob {
    engine::PixelRect clip;
    bool clear = true;
    std::vector<const Triangle*> triangles;
};

// Draws triangles into an RGBA texture on the CPU, for headless screenshots and as the frame the
// window uploads. Canvas units map to pixels by `pixelsPerUnit`, with the canvas origin on the
// target's centre and y up (the texture's row 0 is its bottom). Pixels are covered when their
// centre is inside a triangle, edges shared by two triangles are covered once, textures are
// sampled bilinearly and tinted by the vertex colour, and results go "over" what is there.
// A pixel's colour depends only on the triangles over it, never on the rectangle it was drawn
// in, so drawing a part of the frame again gives exactly what drawing all of it gives.
class SoftwareRasterizer {
public:
    SoftwareRasterizer(engine::Texture& target, float pixelsPerUnit, WorkerPool& pool = WorkerPool::shared())
        : target_(target), scale_(pixelsPerUnit), pool_(pool) {}

    void clear(engine::Color color);
    void draw(const DrawList& list);
    // Large work is shared out by stripes of rows to the pool: no two threads touch one pixel,
    // and every pixel still receives its triangles in order.
    void run(std::span<const ClipJob> jobs, engine::Color background);
    // Once a frame: scaled pictures not drawn for a while are let go.
    void endFrame() { ScaledPictures::shared().endFrame(); }

private:
    // Draws the rows of the triangle inside the clip that fall to this part of the work.
    engine::PixelRect drawTriangle(const Triangle& triangle, engine::PixelRect clip, int part, int parts);
    void clearRows(engine::PixelRect clip, engine::Color color, int part, int parts);

    engine::Texture& target_;
    float scale_;
    WorkerPool& pool_;
};

} // namespace platform
