#include "menus/Loading.h"

#include "core/GameManager.h"
#include "core/SceneNames.h"
#include "engine/Engine.h"
#include "engine/Tween.h"
#include "menus/LoadingHandeler_CB.h"

void Loading::start() {
    // The loader that opens what the record names leads there; the other by the launch count.
    const auto* opener = gameObject().getComponent<LoadingHandeler_CB>();
    if (opener && opener->sceneUnloking == SceneUnlocking::FromSceneString)
        sceneName = GameManager::instance().ScenetoLoad;
    else
        sceneName = engine().prefs().getInt("GameLaunch") == 0 ? scene_names::Hub : scene_names::EventSelection;
    if (MyBar) engine().tweens().fill(*MyBar, 1.f, 1.5f).owner(*this);
}
