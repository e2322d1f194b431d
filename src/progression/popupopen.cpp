/*
 * Showing sets the shared timeScale to 0 unless the object's name is kExempt; hiding sets it to 1,
 * for the exempt panel too.
 */
#include "progression/popupopen.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"

void popupopen::onEnable() {
    if (gameObject().name() != kExempt) engine().time().timeScale = 0;
}

void popupopen::onDisable() { DisablePop(); }

void popupopen::DisablePop() { engine().time().timeScale = 1; }
