#include "competition/BoardScore.h"

#include "competition/results/ResultsBoard.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "studio/DressUpTovel.h"

void BoardScore::AfterFlip() {
    if (auto* board = studioPart<ResultsBoard>()) board->ScoringTypesCall();
    // The board holds its flipped face until the next category restarts it.
    if (auto* flip = gameObject().getComponent<engine::Animator>()) flip->setEnabled(false);
}
