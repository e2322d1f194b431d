// The game in a browser page: the same game as the desktop's, ticked once per animation frame
// and drawn at the page's own resolution at the cost of what changed. A still screen is neither
// drawn nor copied into the page.
#include <emscripten.h>

#include <filesystem>
#include <memory>

#include "app/Game.h"
#include "app/RunLoop.h"
#include "app/web/WebGame.h"
#include "platform/web/WebAudio.h"
#include "platform/web/WebCanvas.h"
#include "platform/web/WebDevice.h"

namespace {

constexpr platform::Size kCanvas{1080, 1920};

// The game with what the page shows it through; it lives as long as the page.
struct PageGame {
    explicit PageGame(GameOptions options) : game(std::move(options)) {}

    void frame() {
        const double now = emscripten_get_now();
        const double seconds = (now - lastMs) / 1000.0;
        lastMs = now;
        loop.frame(static_cast<float>(seconds));
    }

    Game game;
    platform::WebCanvas page{kCanvas};
    RunLoop loop{game, page};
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
