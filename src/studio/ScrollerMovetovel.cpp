/*
 * Each enable schedules ShowAnim by name half a second later; a 0.6-second linear tween then takes
 * the first child, if any, to Pos.
 */
#include "studio/ScrollerMovetovel.h"

#include "engine/Engine.h"
#include "engine/Tween.h"

void ScrollerMovetovel::onEnable() { engine().scheduler().invoke(*this, "ShowAnim", 0.5f); }

void ScrollerMovetovel::ShowAnim() { slideFirstChildTo(*this, Pos); }

void slideFirstChildTo(engine::Component& strip, engine::Vec3 pos) {
    if (auto* first = strip.gameObject().child(0))
        strip.engine().tweens().moveLocal(*first, pos, 0.6f).ease(engine::Ease::Linear).snapping().owner(strip);
}
