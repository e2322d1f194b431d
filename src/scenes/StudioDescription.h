#pragma once
#include "scenes/StudioScenes.h"

namespace engine {
class GameObject;
}
class DressUpTovel;

// The studio's event description on top of everything else: the versus screen with the opponent's
// badge and figure in the competition, the information card in free mode, and in every studio the
// leave popup behind the home button. Call it once the rest of the studio is built.
void buildStudioDescription(engine::GameObject& canvas, DressUpTovel& studio, StudioMode which);
