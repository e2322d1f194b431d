#include "studio/DressUpContentMovementTovel.h"

#include "engine/Engine.h"
#include "engine/Tween.h"

// Whole units, so the item pictures of the dress half land on whole pixels.
void DressUpContentMovementTovel::MoveContent() {
    if (DressGridContent) engine().tweens().moveLocal(*DressGridContent, ContentPos, 0.5f).snapping().owner(*this);
}
