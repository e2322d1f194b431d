#include "app/desktop/DesktopLoop.h"

#include <algorithm>
#include <chrono>
#include <iostream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/Game.h"
#include "app/WindowCanvas.h"
#include "engine/Resources.h"
#include "engine/Texture.h"
#include "platform/WorkerPool.h"
#include "platform/sdl/SdlWindow.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr platform::Size kCanvas{1080, 1920};
// A stall (a drag of the window, a debugger) must not arrive as one huge step.
constexpr float kLongestFrame = 0.1f;
// The window's surface has no vsync: this cap sets the pace.
constexpr auto kShortestFrame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60));

} // namespace

int runDesktopLoop(Game& game) {
    std::string error;
    auto window = platform::SdlWindow::open(kCanvas, &error);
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
    while (window->pollEvents(engine.input()) && !engine.device().quitRequested) {
        auto start = Clock::now();
        float seconds = std::chrono::duration<float>(start - last).count();
        last = start;
        game.frame(std::min(seconds, kLongestFrame));
        // A frame where nothing changed is neither drawn nor shown.
        const std::vector<engine::PixelRect> changed = frames.takeChanged();
        if (frames.drawnYet() && (!changed.empty() || window->needsRepaint())) window->present(frames.canvas(), changed);
        std::this_thread::sleep_until(start + kShortestFrame);
    }
    engine.setDrawHook({});
    return 0;
}
