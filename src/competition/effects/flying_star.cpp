/*
 * Repeats a 17 second cycle: 9 seconds of rest, then 8 of sparkles, which outlast the 7 second
 * flight by one. stop() kills only the current flight, not the cycle.
 */
#include "competition/effects/flying_star.h"

#include "engine/Engine.h"
#include "engine/ParticleSystem.h"

void flying_star::start() { engine().routines().start(*this, cycle()); }

engine::Routine flying_star::cycle() {
    auto* trail = gameObject().getComponent<engine::ParticleSystem>();
    for (;;) {
        co_await engine::Wait(kRestSeconds);
        if (trail) trail->play();
        flight_ = engine().tweens().path(gameObject(), "star_path1", kFlightSeconds).ease(engine::Ease::Linear).id();
        co_await engine::Wait(kTrailSeconds);
        if (trail) trail->stop();
    }
}

void flying_star::stop() { engine().tweens().kill(flight_); }
