/*
 * Flies its object along the board's StarPath in half a second whenever enabled, so the path must
 * be set beforehand.
 */
#include "competition/star_path.h"

#include "competition/results/ResultsBoard.h"
#include "engine/Engine.h"
#include "engine/Tween.h"
#include "studio/DressUpTovel.h"

namespace {
constexpr float kFlightSeconds = 0.5f;
}

void star_path::onEnable() {
    auto* board = studioPart<ResultsBoard>();
    if (!board) return;
    engine().tweens().path(gameObject(), board->StarPath, kFlightSeconds).ease(engine::Ease::Linear);
}
