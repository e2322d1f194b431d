/*
 * Tweens the content's local position to ContentPos over half a second, or does nothing without
 * content.
 */
#include "studio/MakeUpContentMovementTovel.h"

#include "engine/Engine.h"
#include "engine/Tween.h"

void MakeUpContentMovementTovel::MoveContent() {
    if (MakeUpGridContent) engine().tweens().moveLocal(*MakeUpGridContent, ContentPos, 0.5f).owner(*this);
}
