#pragma once
#include <string_view>

#include "engine/Scene.h"

// The ad test panel, a scene for checking the ad facade by hand; no flow of the game opens it.
inline constexpr std::string_view kAdTestSceneName = "AdTest";

void buildAdTestScene(engine::Scene& scene);
