/*
 * Places a panel at its starting offset whenever it is enabled and tweens it to rest, so each
 * opening replays the whole entrance.
 */
#include "competition/effects/DropInPanels.h"

#include "engine/Engine.h"
#include "engine/Tween.h"

void PanelOnAchiv::onEnable() {
    if (!Content) return;
    Content->localPosition = kFrom;
    engine().tweens().moveLocal(*Content, kTo, kSeconds).ease(engine::Ease::Linear);
}

void PanelAnimateTovel::onEnable() {
    gameObject().localPosition = kFrom;
    engine().tweens().moveLocal(gameObject(), {0, 0, 0}, kSeconds).ease(engine::Ease::OutBounce);
}
