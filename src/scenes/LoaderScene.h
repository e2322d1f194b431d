#pragma once

namespace engine {
class Scene;
}

// "Loading" leads back to the choice screen; "Loading2" opens whatever `ScenetoLoad` names.
void buildLoadingScene(engine::Scene& scene);
void buildLoading2Scene(engine::Scene& scene);
