/*
 * Loads the scene at build index 1 when its handler is called.
 */
#include "menus/LoadScene.h"

#include "engine/Engine.h"

void LoadScene::LoadMe() { engine().scenes().load(1); }
