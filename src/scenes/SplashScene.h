#pragma once

namespace engine {
class Scene;
}

// Build index 1: the start-up splash, whose bar fills and opens the choice screen.
void buildSplashScene(engine::Scene& scene);
