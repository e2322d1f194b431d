// The game in a browser page: the same game as the desktop's, ticked once per animation frame
// and drawn at the page's own resolution at the cost of what changed. A still screen is neither
// drawn nor copied into the page.
#include <emscripten.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "app/Game.h"
#include "app/web/WebGame.h"
#include "platform/Screenshot.h"
#include "platform/render/FrameRenderer.h"
#include "platform/web/WebAudio.h"
#include "platform/web/WebCanvas.h"
#include "platform/web/WebDevice.h"

namespace {

constexpr platform::Size kCanvas{1080, 1920};
// A tab in the background gets no frames; coming back must not arrive as one huge step.
constexpr double kLongestFrame = 0.1;

// The game with what the page shows it through; it lives as long as the page.
struct PageGame {
    explicit PageGame(GameOptions options) : game(std::move(options)) {
        // Drawn within the frame, before its end-of-frame routines, which take photos of it.
        game.engine().setDrawHook([this] { draw(); });
    }

    // Drawn at the size it shows at, made afresh when that changes (a turned phone, a zoom).
    void draw() {
        const platform::ScreenRect view = page.viewport();
        if (!canvas || canvas->width() != view.width || canvas->height() != view.height) {
            renderer.reset();
            canvas = std::make_unique<engine::Texture>(view.width, view.height);
            renderer = std::make_unique<platform::FrameRenderer>(*canvas, platform::gameFonts());
        }
        const auto& drawn = renderer->render(game.engine());
        changed.insert(changed.end(), drawn.begin(), drawn.end());
        // A photo copies the shown frame when it has the canvas's size, else draws its own.
        if (view.width == kCanvas.width && view.height == kCanvas.height) game.shownFrame().drawn(game.engine(), *canvas);
        else game.shownFrame().forget();
    }

    void frame() {
        const double now = emscripten_get_now();
        const double seconds = std::min((now - lastMs) / 1000.0, kLongestFrame);
        lastMs = now;
        page.pollEvents(game.engine().input());
        if (page.takeCameBack()) game.cameToForeground();
        game.frame(static_cast<float>(seconds));
        if (canvas && (!changed.empty() || page.needsRepaint())) page.present(*canvas, changed);
        changed.clear();
    }

    Game game;
    platform::WebCanvas page{kCanvas};
    std::unique_ptr<engine::Texture> canvas;
    std::unique_ptr<platform::FrameRenderer> renderer;
    std::vector<engine::PixelRect> changed;
    double lastMs = emscripten_get_now();
};

PageGame* running = nullptr;

void frame() { running->frame(); }

GameOptions webOptions() {
    GameOptions options;
    // The page's file system lives as long as the tab: the log and captures, not the progress.
    options.dataDir = "/data";
    options.makeAudio = [](const std::filesystem::path& assets) { return std::make_unique<platform::WebAudio>(assets); };
    options.makeDevice = [] { return std::make_unique<platform::WebDevice>(); };
    options.systemClock = true;
    return options;
}

} // namespace

Game* webGame() { return running ? &running->game : nullptr; }

int main() {
    std::filesystem::create_directories("/data");
    running = new PageGame(webOptions());
    running->game.boot();
    emscripten_set_main_loop(frame, 0, false);
    return 0;
}
