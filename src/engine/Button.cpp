/*
 * Runs the bound actions, then reports the click as silent if the engine's started-sound count did
 * not change.
 */
#include "engine/Button.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine {

void Button::click() {
    if (!interactable || !isActiveAndEnabled()) return;
    Engine& game = engine();
    const auto soundsBefore = game.soundsStarted();
    actions_.invoke();
    if (game.soundsStarted() == soundsBefore) game.clickedSilently();
}

} // namespace engine
