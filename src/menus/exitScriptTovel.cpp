/*
 * Polls the back key every frame; a missing or already open panel is left alone.
 */
#include "menus/exitScriptTovel.h"

#include "engine/Engine.h"

void exitScriptTovel::update() {
    auto* panel = ExitPanel.get();
    if (panel && engine().input().backPressed() && !panel->activeSelf()) panel->setActive(true);
}

void exitScriptTovel::ExitApplication() { engine().device().quit(); }
