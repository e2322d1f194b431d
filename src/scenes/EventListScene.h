#pragma once

namespace engine {
class Scene;
}

// "SelectionFreeMode" and "SelectionMultiEvents": the paged event lists.
void buildFreeModeListScene(engine::Scene& scene);
void buildChallengeListScene(engine::Scene& scene);
