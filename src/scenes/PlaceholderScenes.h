#pragma once

namespace engine {
class Scene;
}

// Stand-ins for the main menu "MainMenuTovel" and the hub "MainSelectionTovel" until those
// screens are built: a title and the buttons that go on along the game's flow.
void buildMainMenuPlaceholder(engine::Scene& scene);
void buildHubPlaceholder(engine::Scene& scene);
