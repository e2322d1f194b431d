/*
 * Copies the window's canvas when its frame number and size both match, and otherwise renders the
 * frame anew.
 */
#include "platform/ShownFrame.h"

#include "platform/Screenshot.h"

namespace platform {

void ShownFrame::read(engine::Engine& engine, engine::Texture& target) const {
    const bool current = canvas_ && frame_ == engine.time().frameCount;
    if (current && canvas_->width() == target.width() && canvas_->height() == target.height()) target.setPixels(canvas_->pixels());
    else renderFrame(engine, target);
}

} // namespace platform
