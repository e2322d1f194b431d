/*
 * Closes the versus panel in two steps, each reachable by name as a handler. The first waits 1.2
 * seconds and plays the closing animation; the second hides the parent panel and hands over to the
 * versus screen.
 */
#include "competition/VersesPanel.h"

#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "competition/versus/VersusScreen.h"
#include "studio/DressUpTovel.h"

void VersesPanel::CloseTheVerses() { engine().routines().start(*this, closeAfterAPause()); }

void VersesPanel::ActiveFalsePanel() {
    // The emblem is a child of this panel, so it disappears with it.
    if (auto* panel = gameObject().parent()) panel->setActive(false);
    if (auto* versus = studioPart<VersusScreen>()) versus->DescriptionCross();
}

engine::Routine VersesPanel::closeAfterAPause() {
    co_await engine::Wait(1.2f);
    if (auto* emblem = gameObject().getComponent<engine::Animator>()) emblem->play("VersesCloses");
}

engine::HandlerTable VersesPanel::handlerTable() {
    return {engine::handler("CloseTheVerses", &VersesPanel::CloseTheVerses),
            engine::handler("ActiveFalsePanel", &VersesPanel::ActiveFalsePanel)};
}
