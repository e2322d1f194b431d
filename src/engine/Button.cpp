/*
 * Runs the click actions only while interactable, enabled and active.
 */
#include "engine/Button.h"

#include "engine/GameObject.h"

namespace engine {

void Button::click() {
    if (!interactable || !isActiveAndEnabled()) return;
    actions_.invoke();
}

} // namespace engine
