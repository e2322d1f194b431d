#pragma once
#include <functional>

#include "engine/Engine.h"

namespace testing_support {

// Opens a scene built by the given function as the active scene of the engine.
inline engine::Scene& openScene(engine::Engine& engine, std::function<void(engine::Scene&)> build = {}) {
    int index = engine.scenes().add("Test" + std::to_string(engine.scenes().count()), [build](engine::Scene& scene) {
        if (build) build(scene);
    });
    engine.scenes().activateNow(index);
    return *engine.activeScene();
}

inline void runFrames(engine::Engine& engine, int frames, float dt = 1.f / 60.f) {
    for (int i = 0; i < frames; ++i) engine.tick(dt);
}

inline void runSeconds(engine::Engine& engine, double seconds, float dt = 1.f / 60.f) {
    runFrames(engine, static_cast<int>(seconds / dt + 0.5), dt);
}

} // namespace testing_support
