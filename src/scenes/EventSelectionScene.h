#pragma once

namespace engine {
class Scene;
}

// "EventSelection": the dress-or-make-up choice in front of the free-mode studio.
void buildEventSelectionScene(engine::Scene& scene);
