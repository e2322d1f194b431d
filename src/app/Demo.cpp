#include "app/Demo.h"

#include <iostream>

#include "app/Game.h"

namespace {

void play(Game& game, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) game.frame(1.f / 60.f);
}

// Taps an object by name, as a player would; false when it is not on screen.
bool tap(Game& game, std::string_view name) {
    auto* object = game.engine().find(name);
    if (!object || !object->activeInHierarchy()) return false;
    auto where = object->position().xy();
    game.engine().input().pressPointer(where);
    game.frame(1.f / 60.f);
    game.engine().input().releasePointer(where);
    game.frame(1.f / 60.f);
    return true;
}

} // namespace

int runDemo(Game& game) {
    game.boot();
    play(game, 9); // logo intro and splash
    tap(game, "DressUpBtn");
    play(game, 8); // the loader fills, then waits for a tap
    tap(game, "LoadingScreen");
    play(game, 4); // the event card closes by itself and the controls come up
    for (int category : {22, 3, 0}) {
        tap(game, "MainGridGlows[" + std::to_string(category) + "]");
        play(game, 1.2f);
    }
    auto file = game.dataDir() / "demo.png";
    std::string error;
    if (!game.screenshot(file, &error)) {
        std::cerr << "demo: could not write the screenshot: " << error << "\n";
        return 1;
    }
    auto* scene = game.engine().activeScene();
    std::cout << "demo: played from launch into \"" << (scene ? scene->name() : "?") << "\"; screenshot written to "
              << std::filesystem::absolute(file).string() << "\n";
    return 0;
}
