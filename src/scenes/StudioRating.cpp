#include "scenes/StudioRating.h"

#include "engine/GameObject.h"
#include "studio/DressUpTovel.h"

void buildStudioRating(engine::GameObject&, DressUpTovel&) {}
