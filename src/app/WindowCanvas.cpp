/*
 * Draws the current frame into a texture of the window's size and hands that texture to the game's
 * shown frame.
 */
#include "app/WindowCanvas.h"

#include <utility>

#include "app/Game.h"
#include "platform/Screenshot.h"

// The shown frame is told to forget before the canvas it was handed is destroyed.
WindowCanvas::~WindowCanvas() { game_.shownFrame().forget(); }

void WindowCanvas::draw(int width, int height) {
    if (!canvas_ || canvas_->width() != width || canvas_->height() != height) {
        // The renderer was built on the old canvas, so it goes first.
        renderer_.reset();
        canvas_ = std::make_unique<engine::Texture>(width, height);
        renderer_ = std::make_unique<platform::FrameRenderer>(*canvas_, platform::gameFonts());
    }
    engine::Engine& engine = game_.engine();
    const auto& drawn = renderer_->render(engine);
    changed_.insert(changed_.end(), drawn.begin(), drawn.end());
    // At another size than the full canvas, a photo draws the frame afresh.
    game_.shownFrame().drawn(engine, *canvas_);
}
