#pragma once
#include "engine/GameObject.h"
#include "engine/Scene.h"

// The celebration effects as the result and reward screens place them.
namespace celebration {

// Five rockets and three firecrackers rising from the bottom edge; each burns out on its own
// time, its picture ("MeshRenderer", "MeshRenderer1".."MeshRenderer5") hidden and its flight
// stopped. The sparkle trails fall on.
engine::GameObject& addFireworks(engine::GameObject& parent);
// A star that crosses the top of the screen along the scene's path "star_path1" every 17 s.
engine::GameObject& addFlyingStar(engine::GameObject& parent);
// A glint that blinks at random at the given place.
engine::GameObject& addGlint(engine::GameObject& parent, engine::Vec3 position);
// The achievement card whose content drops in each time it opens ("AchievementPanel/Content").
engine::GameObject& addAchievementPanel(engine::GameObject& parent, std::string title);

} // namespace celebration
