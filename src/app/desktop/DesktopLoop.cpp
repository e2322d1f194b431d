#include "app/desktop/DesktopLoop.h"

#include <algorithm>
#include <chrono>
#include <iostream>
#include <string>
#include <thread>

#include "app/Game.h"
#include "engine/Texture.h"
#include "platform/Screenshot.h"
#include "platform/render/FrameRenderer.h"
#include "platform/sdl/SdlWindow.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr platform::Size kCanvas{1080, 1920};
// A stall (a drag of the window, a debugger) must not arrive as one huge step.
constexpr float kLongestFrame = 0.1f;
// Vsync usually sets the pace; this cap keeps a renderer without it from spinning.
constexpr auto kShortestFrame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60));

} // namespace

int runDesktopLoop(Game& game) {
    std::string error;
    auto window = platform::SdlWindow::open(kCanvas, &error);
    if (!window) {
        std::cerr << "fashion-studio: no window (" << error << ")" << std::endl;
        return 1;
    }
    engine::Texture canvas(kCanvas.width, kCanvas.height);
    platform::FrameRenderer renderer(canvas, platform::gameFonts());
    game.boot();

    auto last = Clock::now();
    while (window->pollEvents(game.engine().input()) && !game.engine().device().quitRequested) {
        auto start = Clock::now();
        float seconds = std::chrono::duration<float>(start - last).count();
        last = start;
        game.frame(std::min(seconds, kLongestFrame));
        // A frame where nothing changed is neither drawn nor shown.
        const auto& changed = renderer.render(game.engine());
        if (!changed.empty() || window->needsRepaint()) window->present(canvas, changed);
        std::this_thread::sleep_until(start + kShortestFrame);
    }
    return 0;
}
