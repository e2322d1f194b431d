#include "competition/BoardScore.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "studio/DressUpTovel.h"

void BoardScore::AfterFlip() {
    if (auto* studio = DressUpTovel::instance) studio->ScoringTypesCall();
    // The board holds its flipped face until the next category restarts it.
    if (auto* flip = gameObject().getComponent<engine::Animator>()) flip->setEnabled(false);
}
