#include "app/RunLoop.h"

#include <algorithm>
#include <vector>

#include "app/Game.h"
#include "app/SessionRecorder.h"
#include "engine/Log.h"
#include "platform/Display.h"

namespace {

// A stall (a drag of the window, a tab in the background, a debugger) must not arrive as one
// huge step.
constexpr float kLongestFrame = 0.1f;
constexpr float kRecordedFrame = 1.f / 60;

// A minimised window or a hidden element has no pixels to draw.
bool hasArea(const platform::ScreenRect& view) { return view.width > 0 && view.height > 0; }

} // namespace

RunLoop::RunLoop(Game& game, platform::Display& display)
    : game_(game), display_(display), canvas_(game), drawsFrames_(display.shows()) {
    // Drawn within the frame, before its end-of-frame routines, which take photos of it. A
    // display that shows nothing is not drawn for: a photo draws its own frame.
    if (drawsFrames_)
        game_.engine().setDrawHook([this] {
            const platform::ScreenRect view = display_.viewport();
            if (hasArea(view)) canvas_.draw(view.width, view.height);
        });
}

RunLoop::~RunLoop() {
    if (drawsFrames_) game_.engine().setDrawHook({});
}

bool RunLoop::frame(float seconds) {
    engine::Engine& engine = game_.engine();
    if (!display_.pollEvents(engine.input())) return false;
    if (display_.takeCameBack()) game_.cameToForeground();
    followThePlayer();
    // A paused game takes no step at all, so no timer, tween or real-time wait moves on.
    if (!paused_ && !recorder_) game_.frame(std::min(seconds, kLongestFrame));
    // A recorded session steps in whole sixtieths of a second, as its replay will, so every
    // timer and random draw of the replay falls on the same frame as it did here.
    if (!paused_ && recorder_) {
        unrecorded_ += std::min(seconds, kLongestFrame);
        for (; unrecorded_ >= kRecordedFrame; unrecorded_ -= kRecordedFrame) {
            game_.frame(kRecordedFrame);
            recorder_->frame(kRecordedFrame);
        }
    }
    // A frame where nothing changed is neither drawn nor shown.
    const std::vector<engine::PixelRect> changed = canvas_.takeChanged();
    if (canvas_.drawnYet() && (!changed.empty() || display_.needsRepaint())) display_.present(canvas_.canvas(), changed);
    return !engine.device().quitRequested;
}

void RunLoop::followThePlayer() {
    if (paused_ == !display_.active()) return;
    paused_ = !paused_;
    if (onPause_) onPause_(paused_);
    engine::log().write(paused_ ? "window: in the background, the game pauses" : "window: in front again, the game goes on");
}
