#pragma once
#include "engine/Math.h"

namespace platform {

struct Size {
    int width = 0, height = 0;
};

// A rectangle in drawable pixels, from the top left, y down, as the renderer counts them.
struct ScreenRect {
    int x = 0, y = 0, width = 0, height = 0;
};

// The canvas shown as large as it fits in a window, aspect kept and centred, with bars on two
// sides. Events come in window units, which on a high-DPI screen are larger than the drawable
// pixels the canvas is drawn in, so both sizes are needed.
class Letterbox {
public:
    Letterbox(Size canvas, Size window, Size drawable);

    // Where the canvas is drawn, in drawable pixels.
    ScreenRect viewport() const { return viewport_; }
    // A window point (from the top left, y down) as a canvas point (centre origin, y up). Points
    // on the bars land on the nearest canvas edge, so a drag that leaves the picture still ends.
    engine::Vec2 toCanvas(engine::Vec2 windowPoint) const;

private:
    Size canvas_;
    ScreenRect viewport_;
    float drawablePerWindowX_, drawablePerWindowY_;
};

} // namespace platform
