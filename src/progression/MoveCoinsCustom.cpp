/*
 * Times a coin's flight with two nested delays, the second counted from the end of the first,
 * while update steers it.
 */
#include "progression/MoveCoinsCustom.h"

#include "engine/Engine.h"
#include "engine/Tween.h"
#include "progression/CoinsGeneratorCustom.h"

void MoveCoinsCustom::start() {
    engine().scheduler().after(*this, kPauseSeconds, [this] {
        engine().tweens().scale(gameObject(), 0.9f, kShrinkSeconds).owner(*this);
        startMove = true;
        engine().scheduler().after(*this, kFlightSeconds, [this] {
            gameObject().destroy();
            // The flag is shared by the coins, so the first one to finish clears it.
            CoinsGeneratorCustom::coinsMoving() = false;
        });
    });
}

void MoveCoinsCustom::update() {
    // Sent again every frame, so the coin follows a target that moves.
    if (auto* goal = target.get(); goal && startMove) {
        // World x and y are taken, with z held at 0.
        const engine::Vec3 at = goal->position();
        engine().tweens().move(gameObject(), {at.x, at.y, 0}, kChaseSeconds).ease(engine::Ease::Linear).owner(*this);
    }
}
