/*
 * Starts one speed-based tween; its completion callback holds a Ref, so a vanished icon or parent
 * skips the destroy.
 */
#include "studio/decorations/IconsObj.h"

#include "engine/Engine.h"
#include "engine/Tween.h"

void IconsObj::start() {
    if (!_Icons) return;
    engine::Ref<engine::GameObject> icons = _Icons;
    engine().tweens().anchoredY(*_Icons, kTopY, kUnitsPerSecond).speedBased().ease(engine::Ease::Linear).onComplete([icons] {
        if (icons && icons->parent()) icons->parent()->destroy();
    });
}
