#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "engine/Texture.h"
#include "platform/render/FrameRenderer.h"

class Game;

// The frame as the window keeps it: drawn at the size the window shows it, at the cost of what
// changed, and made afresh when that size changes. Nothing else is kept: a photo at the full
// canvas is drawn on demand when the window shows the game smaller.
class WindowCanvas {
public:
    explicit WindowCanvas(Game& game) : game_(game) {}
    ~WindowCanvas();

    // Draws the current frame at the given size; called within the frame, before its
    // end-of-frame routines, which take photos of it.
    void draw(int width, int height);
    const engine::Texture& canvas() const { return *canvas_; }
    bool drawnYet() const { return canvas_ != nullptr; }
    // The rectangles drawn since the last call.
    std::vector<engine::PixelRect> takeChanged() { return std::exchange(changed_, {}); }

private:
    Game& game_;
    std::unique_ptr<engine::Texture> canvas_;
    std::unique_ptr<platform::FrameRenderer> renderer_;
    std::vector<engine::PixelRect> changed_;
};
