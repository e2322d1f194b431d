/*
 * Picks the destination by the active scene's name: one containing Loading2 takes GameManager's
 * target, another goes by GameLaunch. Then fills the bar if there is one.
 */
#include "menus/Loading.h"

#include "core/GameManager.h"
#include "core/SceneNames.h"
#include "engine/Engine.h"
#include "engine/Tween.h"

void Loading::start() {
    if (engine().activeScene()->name().find(scene_names::Loading2) != std::string::npos)
        sceneName = GameManager::instance().ScenetoLoad;
    else
        sceneName = engine().prefs().getInt("GameLaunch") == 0 ? scene_names::Hub : scene_names::EventSelection;
    if (MyBar) engine().tweens().fill(*MyBar, 1.f, 1.5f).owner(*this);
}
