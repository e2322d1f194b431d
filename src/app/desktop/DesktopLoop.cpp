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
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Texture.h"
#include "platform/AssetFolder.h"
#include "platform/WorkerPool.h"
#include "platform/Screenshot.h"
#include "platform/render/FrameRenderer.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlWindow.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr platform::Size kCanvas{1080, 1920};
// A stall (a drag of the window, a debugger) must not arrive as one huge step.
constexpr float kLongestFrame = 0.1f;
// The window's surface has no vsync: this cap sets the pace.
constexpr auto kShortestFrame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60));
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
    // Drawn at the size it shows at, and made afresh when the window's size changes.
    std::unique_ptr<engine::Texture> canvas;
    std::unique_ptr<platform::FrameRenderer> renderer;
    // Photos are taken at the full canvas: where the window shows it smaller, a second renderer
    // keeps a full-size frame too, also at the cost of what changed, so a photo is only a copy.
    std::unique_ptr<engine::Texture> photoCanvas;
    std::unique_ptr<platform::FrameRenderer> photoRenderer;
    std::vector<engine::PixelRect> changed;
    engine::Engine& engine = game.engine();
    // Drawn within the frame, before its end-of-frame routines, which take photos of it.
    engine.setDrawHook([&] {
        const platform::ScreenRect view = window->viewport();
        if (!canvas || canvas->width() != view.width || canvas->height() != view.height) {
            renderer.reset();
            canvas = std::make_unique<engine::Texture>(view.width, view.height);
            renderer = std::make_unique<platform::FrameRenderer>(*canvas, platform::gameFonts());
        }
        const auto& drawn = renderer->render(engine);
        changed.insert(changed.end(), drawn.begin(), drawn.end());
        if (view.width == kCanvas.width && view.height == kCanvas.height) return game.shownFrame().drawn(engine, *canvas);
        if (!photoRenderer) {
            photoCanvas = std::make_unique<engine::Texture>(kCanvas.width, kCanvas.height);
            photoRenderer = std::make_unique<platform::FrameRenderer>(*photoCanvas, platform::gameFonts());
        }
        photoRenderer->render(engine);
        game.shownFrame().drawn(engine, *photoCanvas);
    });
    // Pictures decode on workers while the loaders wait, and late ones never hold a frame.
    engine.resources().decodeInBackground([](std::function<void()> work) { platform::WorkerPool::shared().post(std::move(work)); });
    game.boot();

    auto last = Clock::now();
    bool paused = false;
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
        if (!paused) {
            const float step = std::min(seconds, kLongestFrame);
            game.frame(step);
            if (recorder) recorder->frame(step);
        }
        // A frame where nothing changed is neither drawn nor shown.
        if (!changed.empty() || window->needsRepaint()) window->present(*canvas, changed);
        changed.clear();
        if (paused) std::this_thread::sleep_until(start + kPausedPoll);
        else std::this_thread::sleep_until(start + kShortestFrame);
    }
    engine.setDrawHook({});
    game.shownFrame().forget();
    return 0;
}
