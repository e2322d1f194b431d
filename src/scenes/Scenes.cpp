#include "scenes/Scenes.h"

#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "scenes/WelcomeScene.h"

void registerScenes(engine::SceneManager& scenes) { scenes.add("Welcome", buildWelcomeScene); }
