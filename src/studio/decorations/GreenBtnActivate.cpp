/*
 * Zeroes the scale on each enable, then tweens it to 1, overshooting briefly before it settles.
 */
#include "studio/decorations/GreenBtnActivate.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"

void GreenBtnActivate::onEnable() {
    gameObject().localScale = {0, 0, 0};
    engine().tweens().scale(gameObject(), 1.f, kPopSeconds).ease(engine::Ease::OutBack);
}
