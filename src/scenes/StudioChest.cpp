#include "scenes/StudioChest.h"

#include "engine/GameObject.h"
#include "studio/DressUpTovel.h"

void buildStudioChest(engine::GameObject&, DressUpTovel&) {}
