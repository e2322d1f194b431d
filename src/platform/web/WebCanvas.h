#pragma once
#include <utility>

#include "engine/Input.h"
#include "engine/Texture.h"
#include "platform/Letterbox.h"

namespace platform {

// The page's canvas: shows the game's canvas letterboxed in the window and turns the mouse, the
// first finger, Escape or Backspace and the browser's back gesture into the engine's pointer and
// back key.
class WebCanvas {
public:
    explicit WebCanvas(Size canvas);

    // Queues the input that arrived since the last call.
    void pollEvents(engine::Input& input);
    // Shows a picture of the canvas's size, bottom row first as engine textures are.
    void present(const engine::Texture& canvas);
    // Whether the tab came back into view since the last call.
    bool takeCameBack() { return std::exchange(cameBack_, false); }

private:
    Size canvas_;
    bool cameBack_ = false;
};

} // namespace platform
