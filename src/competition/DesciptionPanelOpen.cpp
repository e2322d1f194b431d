#include "competition/DesciptionPanelOpen.h"

#include "core/Shown.h"
#include "engine/Engine.h"
#include "engine/Tween.h"

using scene_objects::setShown;

namespace {
constexpr float kSlowMotion = 0.01f;
constexpr engine::Vec3 kCardScale{1, 1, 0.95f};
} // namespace

void DesciptionPanelOpen::onEnable() {
    setShown(Levebtn, false);
    if (!LeaveCard) return;
    engine().tweens().scale(*LeaveCard, kCardScale, 0.6f).ease(engine::Ease::OutBack).owner(*this).onComplete([this] {
        // Closed before the card settled: slowing down now would leave the game crawling with
        // nothing on screen to end it.
        if (!isActiveAndEnabled()) return;
        engine().scheduler().invoke(*this, "LeaveCome", 0.02f);
        engine().time().timeScale = kSlowMotion;
    });
}

void DesciptionPanelOpen::onDisable() { DisablePop(); }

void DesciptionPanelOpen::LeaveCome() { setShown(Levebtn, true); }

void DesciptionPanelOpen::DisablePop() { engine().time().timeScale = 1; }
