/*
 * Runs each burn-out as a routine on the firework's own component. The timing is held by reference
 * across the wait, so it must outlive the routine, as the rows of the constexpr table do.
 */
#include "competition/effects/Fireworks.h"

#include "engine/Engine.h"

void FireworkBurnOut::startBurnOut(engine::Component& self, const FireworkTiming& timing) {
    self.engine().routines().start(self, burnOut(self, timing));
}

engine::Routine FireworkBurnOut::burnOut(engine::Component& self, const FireworkTiming& timing) {
    rig = self.gameObject().getComponent<Rigidbody2D>();
    cf = self.gameObject().getComponent<ConstantForce2D>();
    co_await engine::Wait(timing.seconds);
    if (auto* target = self.engine().find(timing.target)) target->setActive(false);
    if (rig) rig->isKinematic = true;
    if (cf) cf->setEnabled(false);
}
