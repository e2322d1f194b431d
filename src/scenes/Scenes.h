#pragma once

namespace engine {
class SceneManager;
}

// Registers every scene of the game in build order; build index 0 is the first one shown.
void registerScenes(engine::SceneManager& scenes);
