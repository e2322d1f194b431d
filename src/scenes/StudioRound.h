#pragma once
#include "scenes/StudioScenes.h"

namespace engine {
class GameObject;
}
class DressUpTovel;

// What the round adds over the studio: in every studio the button that finishes the look and the
// preview's confetti; in the competition the clock, the submission popups, the waiting panel,
// the results panel, the times-up popup and the failure panels. Call it once the studio's bar,
// submit button and final-look view are built.
void buildStudioRound(engine::GameObject& canvas, DressUpTovel& studio, StudioMode which);
