// The game in a browser page: the same game as the desktop's, drawn into the page's canvas once
// per animation frame.
#include <emscripten.h>

#include <algorithm>
#include <memory>

#include "app/Game.h"
#include "app/web/WebGame.h"
#include "platform/web/WebAudio.h"
#include "platform/web/WebCanvas.h"

namespace {

constexpr platform::Size kCanvas{1080, 1920};
// A tab in the background gets no frames; coming back must not arrive as one huge step.
constexpr double kLongestFrame = 0.1;

// The game with what the page shows it through; it lives as long as the page.
struct PageGame {
    explicit PageGame(GameOptions options) : game(std::move(options)) {}
    Game game;
    platform::WebCanvas page{kCanvas};
    engine::Texture canvas{kCanvas.width, kCanvas.height};
    double lastMs = emscripten_get_now();
};

PageGame* running = nullptr;

void frame() {
    double now = emscripten_get_now();
    double seconds = std::min((now - running->lastMs) / 1000.0, kLongestFrame);
    running->lastMs = now;
    running->page.pollEvents(running->game.engine().input());
    if (running->page.takeCameBack()) running->game.cameToForeground();
    running->game.frame(static_cast<float>(seconds));
    running->game.render(running->canvas);
    running->page.present(running->canvas);
}

GameOptions webOptions() {
    GameOptions options;
    // The page's file system lives as long as the tab: the log and captures, not the progress.
    options.dataDir = "/data";
    options.makeAudio = [](const std::filesystem::path& assets) { return std::make_unique<platform::WebAudio>(assets); };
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
