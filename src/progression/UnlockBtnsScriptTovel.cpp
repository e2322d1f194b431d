/*
 * Enabling this turns off the button on the parent object; without a parent or a button nothing
 * happens.
 */
#include "progression/UnlockBtnsScriptTovel.h"

#include "engine/Button.h"
#include "engine/GameObject.h"

void UnlockBtnsScriptTovel::onEnable() {
    if (auto* parent = gameObject().parent())
        if (auto* button = parent->getComponent<engine::Button>()) button->interactable = false;
}
