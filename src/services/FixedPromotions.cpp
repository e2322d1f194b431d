/*
 * Small scene behaviours for fixed promotions: opening a link, growing an object into view and
 * activating a panel.
 */
#include "services/FixedPromotions.h"

#include "engine/Engine.h"
#include "engine/Tween.h"

namespace services {

void CrossPromotionObj::CrossPromtionInvoke() { engine().device().openUrl(url); }

void CrossApper::onEnable() {
    // Reset on every enable, so the object stays invisible through the delay and the growth
    // replays each time.
    gameObject().localScale = {0, 0, 0};
    engine().tweens().scale(gameObject(), 1.f, 1.f).delay(2.5f);
}

void ShowCrossPromotion_CB::ShowCrossPromo() {
    if (promo) promo->setActive(true);
}

} // namespace services
