#include "menus/SplashAnimTovel.h"

#include "core/SceneNames.h"
#include "engine/Engine.h"

void SplashAnimTovel::start() {
    auto& prefs = engine().prefs();
    if (!prefs.hasKey("isFirstTimeInGame")) prefs.setInt("isFirstTimeInGame", 0);
    if (!prefs.hasKey("check")) prefs.setInt("check", 0);
    // "check" is written at the end of a splash, so it holds 1 from the second launch on.
    if (prefs.getInt("check") == 1) prefs.setInt("isFirstTimeInGame", 1);
}

void SplashAnimTovel::update() {
    if (Fillbar && LoadingText) LoadingText->text = engine::FieldCodec<float>::write(Fillbar->fillAmount * 100);
}

void SplashAnimTovel::LoadnewScene() {
    engine().prefs().setInt("check", 1);
    engine().scenes().loadAsync(scene_names::EventSelection);
}
