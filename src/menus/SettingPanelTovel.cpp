/*
 * Picks the sprite's resource path from the shared record's SoundOn at every enable.
 */
#include "menus/SettingPanelTovel.h"

#include "core/SoundSwitch.h"
#include "engine/Resources.h"

void SettingPanelTovel::onEnable() {
    sound_switch::showIcon(engine(), engine().resources().sprite(GameManager::instance().SoundOn ? "bag/On" : "bag/Off"));
}
