#pragma once

namespace engine {
class Scene;
}

// The title screen "MainMenuTovel".
void buildMainMenuScene(engine::Scene& scene);
