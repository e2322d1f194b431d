#include "progression/MoveCoins.h"

#include "engine/Engine.h"
#include "engine/Tween.h"

void MoveCoins::start() {
    engine().scheduler().after(*this, kHangSeconds, [this] {
        startMove = true;
        engine().scheduler().after(*this, kFlightSeconds, [this] { gameObject().destroy(); });
    });
}

void MoveCoins::update() {
    // Sent again every frame, so the coin follows a target that moves.
    if (auto* goal = target.get(); goal && startMove)
        engine().tweens().moveLocal(gameObject(), goal->localPosition, kChaseSeconds).owner(*this);
}
