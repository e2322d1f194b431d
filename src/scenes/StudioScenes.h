#pragma once
#include <string_view>

namespace engine {
class Scene;
class SceneManager;
}

// The three studio scenes share one layout; they differ in the few things their table lists.
enum class StudioScene { Free, Paint, Competition };

std::string_view studioSceneName(StudioScene studio);
void buildStudioScene(engine::Scene& scene, StudioScene studio);
// Adds the free studio, the paint studio and the competition studio, in that order.
void registerStudioScenes(engine::SceneManager& scenes);
