/*
 * Picks the background tune by scene name and hands that choice, with the click sound, to
 * MusicPlayer.
 */
#include "scenes/SceneMusic.h"

#include <string>

#include "core/MusicPlayer.h"
#include "scenes/StudioScenes.h"

namespace {

constexpr const char* kMenuTune = "sounds/selection-music";
constexpr const char* kClick = "sfx/click1";

bool isStudio(std::string_view scene) {
    // A studio mode left out of this list would be given the menu tune.
    for (StudioMode studio : {StudioMode::FreeDress, StudioMode::FreePaint, StudioMode::Competition})
        if (scene == studioSceneName(studio)) return true;
    return false;
}

} // namespace

void installSceneMusic(engine::Engine& engine) {
    MusicPlayer::install(
        engine, [](std::string_view scene) { return isStudio(scene) ? std::string() : std::string(kMenuTune); }, kClick);
}
