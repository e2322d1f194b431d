#include "studio/ScrollerMoveVerticelTovel.h"

#include "engine/Engine.h"
#include "studio/ScrollerMovetovel.h"

// Nothing clips the strip, so its items wait hidden up there: they would hang over the model.
void ScrollerMoveVerticelTovel::onEnable() {
    if (auto* first = gameObject().child(0)) {
        first->localPosition = {0, 800, 0};
        first->setActive(false);
    }
    engine().scheduler().invoke(*this, "ShowAnim", 0.5f);
}

void ScrollerMoveVerticelTovel::ShowAnim() {
    if (auto* first = gameObject().child(0)) first->setActive(true);
    slideFirstChildTo(*this, Pos);
}
