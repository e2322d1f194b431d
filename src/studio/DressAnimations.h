#pragma once
#include <string_view>

#include "engine/Component.h"
#include "engine/GameObject.h"

// Receives the marks of the dress pictures' animations. Only the chest marks do anything: a dress
// that covers the chest hides the skin's chest picture while it plays.
class DressAnimations final : public engine::Behaviour<DressAnimations> {
public:
    static constexpr std::string_view kTypeName = "DressAnimations";

    // The studio's chest picture of the skin, set by the scene.
    engine::Ref<engine::GameObject> Chest;

    void ChestReset();
    void ChestShow();
    // Marks the animations send that need nothing done.
    void DressAnimComplete() {}
    void Dress13Active() {}
    void Mexi6Active() {}
    void LahngaDupataShow() {}
    void SuitArmShow() {}
    void ShowSuitAnim12() {}
    void MexiAnimComplete() {}

    static engine::HandlerTable handlerTable();
};
