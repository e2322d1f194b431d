/*
 * Disables the Animator beside it; without one, the event does nothing.
 */
#include "menus/unlockLoading.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"

void unlockLoading::Adeffect() {
    if (auto* animator = gameObject().getComponent<engine::Animator>()) animator->setEnabled(false);
}
