#pragma once
#include <span>
#include <vector>
#include <utility>

#include "platform/Display.h"

namespace platform {

// The page's canvas: shows the game's canvas letterboxed in the element and turns the mouse, the
// first finger, Escape or Backspace and the browser's back gesture into the engine's pointer and
// back key. The element's pixels are its CSS size times the device's pixel ratio, so the game is
// drawn as sharp as the screen shows it; only the rectangles that changed are copied into it.
class WebCanvas final : public Display {
public:
    explicit WebCanvas(Size canvas);

    // A page is never closed from inside: true.
    bool pollEvents(engine::Input& input) override;
    // In the element's device pixels.
    bool shows() const override { return true; }
    ScreenRect viewport() const override { return letterbox().viewport(); }
    // All of it after a resize, which clears the element.
    void present(const engine::Texture& canvas, std::span<const engine::PixelRect> changed) override;
    bool needsRepaint() const override;
    // A hidden tab gets no frames at all, so the page is in front whenever the game runs.
    bool active() const override { return true; }
    // The tab came back into view.
    bool takeCameBack() override { return std::exchange(cameBack_, false); }

private:
    Letterbox letterbox() const;

    Size canvas_;
    std::vector<engine::Rgba> rows_; // one rectangle at a time, top row first as the page wants
    bool cameBack_ = false;
};

} // namespace platform
