#pragma once

namespace engine {
class Scene;
}

// The selection hub "MainSelectionTovel" with its profile, avatar picker, rate prompt, storage
// prompt and the daily gift.
void buildHubScene(engine::Scene& scene);
