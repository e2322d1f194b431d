#pragma once

namespace engine {
class Scene;
}

// The first screen until the logo intro takes its place: a title, a model and a start button
// that counts taps and sends the model across.
void buildWelcomeScene(engine::Scene& scene);
