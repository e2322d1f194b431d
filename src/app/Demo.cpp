#include "app/Demo.h"

#include <iostream>

#include "app/Game.h"
#include "engine/Button.h"

namespace {

void play(Game& game, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) game.frame(1.f / 60.f);
}

// Taps the first shown button, as a curious player would.
void tapSomething(Game& game) {
    auto* button = game.engine().findComponent<engine::Button>();
    if (!button || !button->isActiveAndEnabled()) return;
    auto where = button->gameObject().position().xy();
    game.engine().input().pressPointer(where);
    game.frame(1.f / 60.f);
    game.engine().input().releasePointer(where);
    game.frame(1.f / 60.f);
}

} // namespace

int runDemo(Game& game) {
    game.boot();
    play(game, 1.5f);
    tapSomething(game);
    play(game, 1.5f);
    auto file = game.dataDir() / "demo.png";
    std::string error;
    if (!game.screenshot(file, &error)) {
        std::cerr << "demo: could not write the screenshot: " << error << "\n";
        return 1;
    }
    std::cout << "demo: played 3 seconds; screenshot written to " << std::filesystem::absolute(file).string() << "\n";
    return 0;
}
