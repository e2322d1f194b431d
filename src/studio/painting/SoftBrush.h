#pragma once
#include <cstdint>
#include <vector>

#include "engine/Texture.h"

// A pixel of a paint layer, counted from the bottom-left corner of its texture.
struct PaintPixel {
    int x = 0, y = 0;
    friend bool operator==(PaintPixel, PaintPixel) = default;
};

// The round brush of the make-up tools with a soft rim. A stroke paints every pixel within the
// brush's radius of the path between two samples, however far apart they are, so a fast finger
// leaves the same unbroken line as a slow one.
//
// Within one stroke a pixel takes the strongest coverage any part of the stroke gave it, never the
// sum: a tool held still, or the overlap where two segments meet, does not darken or harden the
// rim. At full coverage the pixel becomes the source; on the rim it lies between what was there
// and the source.
struct SoftBrush {
    engine::Texture& layer;
    std::vector<std::uint8_t>& stroke; // coverage so far in this stroke, one byte a pixel
    float radius;                      // pixels from the path at which the rim reaches nothing
    const engine::Rgba* pen;           // colour mode: the pen; null in pattern mode
    const std::vector<engine::Rgba>* pattern; // pattern mode: the pixels to copy; empty paints nothing
    const engine::Texture* mask;       // where paint may land, by alpha; null: anywhere
    bool onlyWhereShown;               // the lipstick: never on a clear pixel of the layer

    // Paints the path from one sample to the next and marks the rectangle it covers for upload.
    void paint(PaintPixel from, PaintPixel to) const;
};
