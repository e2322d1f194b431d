#pragma once
#include "scenes/StudioScenes.h"

namespace engine {
class GameObject;
}
class DressUpTovel;

// The make-up kit of a studio: the face layers on the model's head, the drag tools with their
// hints and tutorial hands, the sounds and sparkles of painting, and the colour buttons of the
// painted categories.
void buildPaintKit(engine::GameObject& canvas, DressUpTovel& studio, StudioMode mode);
