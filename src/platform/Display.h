#pragma once
#include <span>

#include "engine/Input.h"
#include "engine/Texture.h"
#include "platform/Letterbox.h"

namespace platform {

// Where the game is shown and played: a desktop window, a browser page, or nothing at all in a
// headless run. The run loop asks it for the player's input, draws the frame at its viewport's
// size and hands it the rectangles that changed.
class Display {
public:
    virtual ~Display() = default;

    // Queues the input that arrived since the last call; false once the player closed it.
    virtual bool pollEvents(engine::Input& input) = 0;
    // Whether it shows the game at all; no frame is drawn for one that does not (headless).
    virtual bool shows() const = 0;
    // Where the canvas shows, in the display's pixels: the size to draw it at.
    virtual ScreenRect viewport() const = 0;
    // Shows a picture of the viewport's size, bottom row first as engine textures are, copying
    // only the rectangles that changed since the last call.
    virtual void present(const engine::Texture& canvas, std::span<const engine::PixelRect> changed) = 0;
    // Whether it must be shown again though the canvas did not change (resized, uncovered).
    virtual bool needsRepaint() const = 0;
    // Whether the player is in front of the game; the game stands still while not.
    virtual bool active() const = 0;
    // Whether the player came back to the game since the last call.
    virtual bool takeCameBack() = 0;
};

} // namespace platform
