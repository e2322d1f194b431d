/*
 * Enabling chains the icon's and the card's entrances in one sequence and separately schedules
 * LeaveCome; disabling tweens both back to where the next entrance starts.
 */
#include "competition/DescriptionFreeMode.h"

#include "core/Shown.h"
#include "engine/Engine.h"
#include "engine/Tween.h"

using scene_objects::setShown;

namespace {
constexpr engine::Vec3 kIconShown{-314, -563, 0};
constexpr engine::Vec3 kIconAway{-2000, -563, 0};
} // namespace

void DescriptionFreeMode::onEnable() {
    auto& tweens = engine().tweens();
    setShown(Levebtn, false);
    if (auto* icon = IPanelIcon.get()) {
        auto entrance =
            tweens.sequence().then(tweens.moveLocal(*icon, kIconShown, 1.f).ease(engine::Ease::OutBack)).owner(*this);
        if (auto* card = BgPanel.get()) entrance.then(tweens.scale(*card, 1, 1.f).ease(engine::Ease::OutBack));
    }
    // Counted from enabling, not from the end of the sequence: icon and card take 1 s each, so the
    // button shows about 1 s after they settle.
    engine().scheduler().invoke(*this, "LeaveCome", 3.f);
}

void DescriptionFreeMode::onDisable() {
    auto& tweens = engine().tweens();
    if (auto* card = BgPanel.get()) tweens.scale(*card, 0, 0.01f).owner(*this);
    if (auto* icon = IPanelIcon.get()) tweens.moveLocal(*icon, kIconAway, 0.3f).owner(*this);
}

void DescriptionFreeMode::LeaveCome() { setShown(Levebtn, true); }
