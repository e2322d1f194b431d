#include "app/Demo.h"

#include <algorithm>
#include <iostream>
#include <set>
#include <vector>

#include "app/Game.h"
#include "app/RunLoop.h"
#include "engine/SceneManager.h"
#include "platform/headless/HeadlessDisplay.h"

namespace {

constexpr const char* kStudioShot = "demo.png";
constexpr float kFrameSeconds = 1.f / 60.f;

void play(RunLoop& loop, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) loop.frame(kFrameSeconds);
}

// Taps an object by name, as a player would; false when it is not on screen.
bool tap(Game& game, RunLoop& loop, std::string_view name) {
    auto* object = game.engine().find(name);
    if (!object || !object->activeInHierarchy()) return false;
    auto where = object->position().xy();
    game.engine().input().pressPointer(where);
    loop.frame(kFrameSeconds);
    game.engine().input().releasePointer(where);
    loop.frame(kFrameSeconds);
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
    platform::HeadlessDisplay display;
    RunLoop loop(game, display);
    Shots shots(game);
    game.boot();
    play(loop, 1.5f);
    shots.takeScene(); // the logo
    play(loop, 4);
    shots.takeScene(); // the splash, asking a new player's consent
    tap(game, loop, "AcceptBtn");
    play(loop, 4);
    shots.takeScene(); // the dress-or-make-up choice
    tap(game, loop, "DressUpBtn");
    play(loop, 8); // the loader fills, then waits for a tap
    shots.takeScene();
    tap(game, loop, "LoadingScreen");
    play(loop, 4); // the event card closes by itself and the controls come up
    for (int category : {22, 3, 0}) {
        tap(game, loop, "MainGridGlows[" + std::to_string(category) + "]");
        play(loop, 1.2f);
    }
    shots.takeScene();
    shots.take(kStudioShot);
    const std::string reached = game.engine().activeScene() ? game.engine().activeScene()->name() : "?";

    // The screens the short play does not reach, each opened as the game opens it.
    auto& scenes = game.engine().scenes();
    for (int index = 0; index < scenes.count(); ++index) {
        if (shots.scenes.contains(scenes.nameOf(index))) continue;
        scenes.load(index);
        play(loop, 3);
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
