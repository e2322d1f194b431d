/*
 * Handles the two ways out of the coin-unlock panel, passing the purchase to the lock and the
 * closing to the studio.
 */
#include "studio/Checker.h"

#include "engine/Engine.h"
#include "engine/Tween.h"
#include "studio/DressUpTovel.h"
#include "studio/wardrobe/Wardrobe.h"

void Checker::awake() {
    publishIfFirst();
}

void Checker::onclick() {
    // Called by handler name, so any lock type works if it registers OnClick_Lock1.
    if (auto* lock = lock_script.get()) lock->call("OnClick_Lock1");
}

void Checker::crossbtn() {
    auto* studio = DressUpTovel::instance;
    if (!studio) return;
    if (auto* submit = studio->submitBtn.get()) engine().tweens().scale(*submit, 1, 0.5f).owner(*studio);
    studio->wardrobe().CloseGridBtn();
    // Closes both unlock panels, coin and video, whichever one was open.
    for (auto* panel : {&studio->ItemsUnlockPanleOnCoins, &studio->ItemsUnlockPanleOnVedioBtn})
        if (auto* shown = panel->get()) shown->setActive(false);
}

engine::HandlerTable Checker::handlerTable() {
    return {engine::handler("onclick", &Checker::onclick), engine::handler("crossbtn", &Checker::crossbtn)};
}
