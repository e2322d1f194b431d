#include "app/Demo.h"

#include <algorithm>
#include <iostream>
#include <set>
#include <vector>

#include "app/Game.h"
#include "engine/SceneManager.h"

namespace {

constexpr const char* kStudioShot = "demo.png";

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

// The screenshots of the run, one per scene it showed, and the first failure to write one.
struct Shots {
    explicit Shots(Game& played) : game(played) {}

    Game& game;
    std::set<std::string> scenes;
    std::vector<std::filesystem::path> files;
    std::string error;

    // The frame as demo-<scene>.png, once for each scene.
    void takeScene() {
        auto* scene = game.engine().activeScene();
        if (!scene || !scenes.insert(scene->name()).second) return;
        std::string name = scene->name();
        std::replace(name.begin(), name.end(), ' ', '-');
        take("demo-" + name + ".png");
    }
    void take(const std::string& name) {
        auto file = game.dataDir() / name;
        if (error.empty() && game.screenshot(file, &error)) files.push_back(std::filesystem::absolute(file));
    }
};

} // namespace

int runDemo(Game& game) {
    Shots shots(game);
    game.boot();
    play(game, 1.5f);
    shots.takeScene(); // the logo
    play(game, 4);
    shots.takeScene(); // the splash, asking a new player's consent
    tap(game, "AcceptBtn");
    play(game, 4);
    shots.takeScene(); // the dress-or-make-up choice
    tap(game, "DressUpBtn");
    play(game, 8); // the loader fills, then waits for a tap
    shots.takeScene();
    tap(game, "LoadingScreen");
    play(game, 4); // the event card closes by itself and the controls come up
    for (int category : {22, 3, 0}) {
        tap(game, "MainGridGlows[" + std::to_string(category) + "]");
        play(game, 1.2f);
    }
    shots.takeScene();
    shots.take(kStudioShot);
    const std::string reached = game.engine().activeScene() ? game.engine().activeScene()->name() : "?";

    // The screens the short play does not reach, each opened as the game opens it.
    auto& scenes = game.engine().scenes();
    for (int index = 0; index < scenes.count(); ++index) {
        if (shots.scenes.contains(scenes.nameOf(index))) continue;
        scenes.load(index);
        play(game, 3);
        shots.takeScene();
    }

    if (!shots.error.empty()) {
        std::cerr << "demo: could not write a screenshot: " << shots.error << "\n";
        return 1;
    }
    std::cout << "demo: played from launch into \"" << reached << "\"; screenshot written to "
              << std::filesystem::absolute(game.dataDir() / kStudioShot).string() << "\n";
    for (auto& file : shots.files)
        if (file.filename() != kStudioShot) std::cout << "demo: scene screenshot " << file.string() << "\n";
    return 0;
}
