#pragma once
#include <string_view>

#include "core/StudioMode.h"

namespace engine {
class Scene;
class SceneManager;
}

// The three studio scenes share one layout; they differ in the few things their table lists. Each
// is built in one mode, which it states on its controller's object for every part to ask.
std::string_view studioSceneName(StudioMode studio);
void buildStudioScene(engine::Scene& scene, StudioMode studio);
// Adds the free studio, the paint studio and the competition studio, in that order.
void registerStudioScenes(engine::SceneManager& scenes);
