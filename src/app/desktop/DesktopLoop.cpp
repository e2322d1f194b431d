#include "app/desktop/DesktopLoop.h"

#include <algorithm>
#include <chrono>
#include <iostream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/Game.h"
#include "app/SessionRecorder.h"
#include "app/WindowCanvas.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Texture.h"
#include "platform/AssetFolder.h"
#include "platform/WorkerPool.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlWindow.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr platform::Size kCanvas{1080, 1920};
// A stall (a drag of the window, a debugger) must not arrive as one huge step.
constexpr float kLongestFrame = 0.1f;
// The window's surface has no vsync: this cap sets the pace.
constexpr auto kShortestFrame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60));
constexpr float kRecordedFrame = 1.f / 60;
// In the background the game only listens for the player's return: a tenth of a second is soon enough.
constexpr auto kPausedPoll = std::chrono::milliseconds(100);

} // namespace

int runDesktopLoop(Game& game, platform::SdlAudio& sound, SessionRecorder* recorder) {
    std::string error;
    auto window = platform::SdlWindow::open(kCanvas, platform::assetFolder() / "app" / "icon.png", &error);
    if (!window) {
        std::cerr << "fashion-studio: no window (" << error << ")" << std::endl;
        return 1;
    }
    WindowCanvas frames(game);
    engine::Engine& engine = game.engine();
    engine.setDrawHook([&] {
        const platform::ScreenRect view = window->viewport();
        frames.draw(view.width, view.height);
    });
    // Pictures decode on workers while the loaders wait, and late ones never hold a frame.
    engine.resources().decodeInBackground([](std::function<void()> work) { platform::WorkerPool::shared().post(std::move(work)); });
    game.boot();

    auto last = Clock::now();
    bool paused = false;
    float unstepped = 0; // real time a recorded session has not stepped yet
    while (window->pollEvents(engine.input()) && !engine.device().quitRequested) {
        if (window->takeCameBack()) game.cameToForeground();
        auto start = Clock::now();
        float seconds = std::chrono::duration<float>(start - last).count();
        last = start;
        if (paused != !window->active()) {
            paused = !paused;
            sound.pause(paused);
            engine::log().write(paused ? "window: in the background, the game pauses" : "window: in front again, the game goes on");
        }
        // A paused game takes no step at all, so no timer, tween or real-time wait moves on.
        if (!paused && !recorder) game.frame(std::min(seconds, kLongestFrame));
        // A recorded session steps in whole sixtieths of a second, as its replay will, so every
        // timer and random draw of the replay falls on the same frame as it did here.
        if (!paused && recorder) {
            unstepped += std::min(seconds, kLongestFrame);
            for (; unstepped >= kRecordedFrame; unstepped -= kRecordedFrame) {
                game.frame(kRecordedFrame);
                recorder->frame(kRecordedFrame);
            }
        }
        // A frame where nothing changed is neither drawn nor shown.
        const std::vector<engine::PixelRect> changed = frames.takeChanged();
        if (frames.drawnYet() && (!changed.empty() || window->needsRepaint())) window->present(frames.canvas(), changed);
        if (paused) std::this_thread::sleep_until(start + kPausedPoll);
        else std::this_thread::sleep_until(start + kShortestFrame);
    }
    engine.setDrawHook({});
    return 0;
}
