#pragma once
#include <cstdint>

#include "engine/Engine.h"
#include "engine/Texture.h"

namespace platform {

// The frame as the window drew it, for photos of what the player sees: copying the drawn canvas
// costs a frame far less than drawing it again. Without a window, or at another size, or when
// this frame was not drawn yet, the frame is drawn afresh.
class ShownFrame {
public:
    // The window drew the engine's current frame into the canvas (called from the draw hook).
    void drawn(const engine::Engine& engine, const engine::Texture& canvas) {
        canvas_ = &canvas;
        frame_ = engine.time().frameCount;
    }
    void forget() { canvas_ = nullptr; }
    void read(engine::Engine& engine, engine::Texture& target) const;

private:
    const engine::Texture* canvas_ = nullptr;
    int frame_ = 0;
};

} // namespace platform
