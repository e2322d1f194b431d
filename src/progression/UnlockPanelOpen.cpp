/*
 * Works on the engine's shared timeScale; hiding sets it to 1 even if TimeStop never ran.
 */
#include "progression/UnlockPanelOpen.h"

#include "engine/Engine.h"

void UnlockPanelOpen::TimeStop() { engine().time().timeScale = 0; }

void UnlockPanelOpen::onDisable() { engine().time().timeScale = 1; }
