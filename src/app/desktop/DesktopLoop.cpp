#include "app/desktop/DesktopLoop.h"

#include <algorithm>
#include <chrono>
#include <iostream>
#include <memory>
#include <string>
#include <thread>

#include "app/Game.h"
#include "engine/Resources.h"
#include "engine/Texture.h"
#include "platform/WorkerPool.h"
#include "platform/Screenshot.h"
#include "platform/render/FrameRenderer.h"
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
    // Drawn at the size it shows at, and made afresh when the window's size changes.
    std::unique_ptr<engine::Texture> canvas;
    std::unique_ptr<platform::FrameRenderer> renderer;
    // Pictures decode on workers while the loaders wait, and late ones never hold a frame.
    game.engine().resources().decodeInBackground([](std::function<void()> work) { platform::WorkerPool::shared().post(std::move(work)); });
    game.boot();

    auto last = Clock::now();
    while (window->pollEvents(game.engine().input()) && !game.engine().device().quitRequested) {
        auto start = Clock::now();
        float seconds = std::chrono::duration<float>(start - last).count();
        last = start;
        game.frame(std::min(seconds, kLongestFrame));
        const platform::ScreenRect view = window->viewport();
        if (!canvas || canvas->width() != view.width || canvas->height() != view.height) {
            renderer.reset();
            canvas = std::make_unique<engine::Texture>(view.width, view.height);
            renderer = std::make_unique<platform::FrameRenderer>(*canvas, platform::gameFonts());
        }
        // A frame where nothing changed is neither drawn nor shown.
        const auto& changed = renderer->render(game.engine());
        if (!changed.empty() || window->needsRepaint()) window->present(*canvas, changed);
        std::this_thread::sleep_until(start + kShortestFrame);
    }
    return 0;
}
