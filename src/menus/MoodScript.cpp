/*
 * Each handler looks the menu up per call and does nothing without one.
 */
#include "menus/MoodScript.h"

#include "menus/MainMenuTovel.h"

void MoodScript::NoExitBtn() {
    if (auto* menu = MainMenuTovel::instance) menu->NoExit();
}

void MoodScript::PanelOff() {
    if (auto* menu = MainMenuTovel::instance) menu->YesExit();
}
