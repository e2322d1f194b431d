#pragma once
#include <span>
#include <vector>
#include <utility>

#include "engine/Input.h"
#include "engine/Texture.h"
#include "platform/Letterbox.h"

namespace platform {

// The page's canvas: shows the game's canvas letterboxed in the element and turns the mouse, the
// first finger, Escape or Backspace and the browser's back gesture into the engine's pointer and
// back key. The element's pixels are its CSS size times the device's pixel ratio, so the game is
// drawn as sharp as the screen shows it; only the rectangles that changed are copied into it.
class WebCanvas {
public:
    explicit WebCanvas(Size canvas);

    // Queues the input that arrived since the last call.
    void pollEvents(engine::Input& input);
    // Where the canvas shows, in the element's device pixels: the size to draw it at.
    ScreenRect viewport() const { return letterbox().viewport(); }
    // Shows a picture of the viewport's size, bottom row first as engine textures are, copying
    // only the rectangles that changed since the last call (all of it after a resize).
    void present(const engine::Texture& canvas, std::span<const engine::PixelRect> changed);
    // Whether the element must be shown again though the canvas did not change (it was resized,
    // which clears it).
    bool needsRepaint() const;
    // Whether the tab came back into view since the last call.
    bool takeCameBack() { return std::exchange(cameBack_, false); }

private:
    Letterbox letterbox() const;

    Size canvas_;
    std::vector<engine::Rgba> rows_; // one rectangle at a time, top row first as the page wants
    bool cameBack_ = false;
};

} // namespace platform
