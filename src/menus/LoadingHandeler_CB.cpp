#include "menus/LoadingHandeler_CB.h"

#include "core/GameManager.h"
#include "engine/Engine.h"
#include "services/AdFacade.h"

namespace {
// The engine's held-back progress stops at 0.9, so a full load adds 0.01 a step: at least 100
// steps of 0.022 s before the bar is full.
constexpr float kStepSeconds = 0.022f;
constexpr float kProgressDivisor = 90.f;
constexpr float kPauseAtFull = 3.f;
constexpr float kTapTimeout = 10.f;
} // namespace

engine::FieldTable LoadingHandeler_CB::fieldTable() {
    using L = LoadingHandeler_CB;
    return {engine::field("IsForCrossPromotion", &L::IsForCrossPromotion), engine::field("sceneIndex", &L::sceneIndex),
            engine::field("sceneName", &L::sceneName), engine::field("progress", &L::progress)};
}

void LoadingHandeler_CB::start() {
    ad_facade::showBanner();
    sceneName = GameManager::instance().ScenetoLoad;
    if (IsForCrossPromotion) return;
    if (slider) slider->fillAmount = 0;
    progress = 0;
    if (loadingButton) loadingButton->setEnabled(false);
    auto& scenes = engine().scenes();
    std::string target = sceneName;
    if (sceneUnloking == SceneUnlocking::FromSceneIndex)
        target = sceneIndex >= 0 && sceneIndex < scenes.count() ? scenes.nameOf(sceneIndex) : "index " + std::to_string(sceneIndex);
    sceneToLoad = scenes.loadAsync(target);
    sceneToLoad->allowSceneActivation = false;
    engine().routines().start(*this, FillThenWait());
}

engine::Routine LoadingHandeler_CB::FillThenWait() {
    while (slider && slider->fillAmount < 1) {
        progress = sceneToLoad->progress / kProgressDivisor;
        slider->fillAmount += progress;
        // Truncated, so the last step's overshoot past 1 still reads 100%.
        if (sliderText) sliderText->text = std::to_string(static_cast<int>(slider->fillAmount * 100)) + "%";
        co_await engine::WaitReal(kStepSeconds);
    }
    co_await engine::WaitReal(kPauseAtFull);
    if (loadingButton) loadingButton->setEnabled(true);
    if (loadingObject) loadingObject->setActive(false);
    if (TapToContinueObject) TapToContinueObject->setActive(true);
    co_await engine::WaitReal(kTapTimeout);
    LoadNextScene();
}

// The engine frees the loader's objects as the target replaces it and has no collector or asset
// release to run, so letting the target in is all there is to do.
void LoadingHandeler_CB::LoadNextScene() {
    ad_facade::showBannerIfSet();
    if (sceneToLoad) sceneToLoad->allowSceneActivation = true;
}
