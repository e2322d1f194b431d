#pragma once

namespace engine {
class Scene;
}

// Build index 0: the studio's logo intro, which opens the splash when it ends.
void buildLogoIntroScene(engine::Scene& scene);
