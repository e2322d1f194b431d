#include "studio/ScrollerMoveVerticelTovel.h"

#include "engine/Engine.h"
#include "studio/ScrollerMovetovel.h"

void ScrollerMoveVerticelTovel::onEnable() {
    if (auto* first = gameObject().child(0)) first->localPosition = {0, 800, 0};
    engine().scheduler().invoke(*this, "ShowAnim", 0.5f);
}

void ScrollerMoveVerticelTovel::ShowAnim() { slideFirstChildTo(*this, Pos); }
