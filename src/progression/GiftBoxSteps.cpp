/*
 * Small screen steps that act on references a scene may have left empty. Those that take a
 * reference look up the object or component first and do nothing when it is missing, so callers
 * can run them in sequence without checks of their own.
 */
#include "progression/GiftBoxSteps.h"

#include "core/GameManager.h"
#include "core/SceneNames.h"
#include "core/TwoDigits.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/ParticleSystem.h"
#include "progression/Economy.h"

namespace gift_box {

void showBalance(engine::Engine& engine, const engine::Ref<engine::Text>& coinBarText) {
    write(coinBarText, twoDigits(economy::coins(engine.prefs())));
}

void spendRewardButton(const engine::Ref<engine::GameObject>& button) {
    auto* object = button.get();
    if (!object) return;
    if (auto* tap = object->getComponent<engine::Button>()) tap->interactable = false;
    if (auto* label = object->getComponentInChildren<engine::Text>(true)) label->color = {1, 1, 1, 0.5f};
}

void pauseAnimation(const engine::Ref<engine::GameObject>& object) {
    // Speed 0 stops the animator without disabling it. Both boxes call this 0.2 s after spending
    // the button.
    if (auto* animator = object ? object->getComponent<engine::Animator>() : nullptr) animator->speed = 0;
}

void leaveToEventSelection(engine::Engine& engine) {
    // The destination is stored before the load is requested, so it is already in place when the
    // loading scene starts.
    GameManager::instance().ScenetoLoad = scene_names::EventSelection;
    engine.scenes().load(scene_names::Loading2);
}

void write(const engine::Ref<engine::Text>& text, std::string value) {
    if (auto* t = text.get()) t->text = std::move(value);
}

void play(const engine::Ref<engine::GameObject>& effect) {
    if (auto* particles = effect ? effect->getComponent<engine::ParticleSystem>() : nullptr) particles->play();
}

} // namespace gift_box
