/*
 * Shows one panel and hides another 1.5 s after the call, skipping whichever is missing by then.
 */
#include "menus/LoadNewPanle.h"

#include "engine/Engine.h"

void LoadNewPanle::ShowOldCanvse() {
    engine().scheduler().after(*this, 1.5f, [this] {
        if (OldCanvse) OldCanvse->setActive(true);
        if (NewCanvse) NewCanvse->setActive(false);
    });
}
