#pragma once
#include "core/GameManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Texture.h"

// The sound switch every screen shares: the cross-scene `SoundOn` and the listener volume, so a
// switch on one screen holds on the next; every launch starts with sound on.
namespace sound_switch {

// Flips the sound and returns whether it is now on.
inline bool toggle(engine::Engine& engine) {
    auto& record = GameManager::instance();
    record.SoundOn = !record.SoundOn;
    engine.audio().setMasterVolume(record.SoundOn ? 1.f : 0.f);
    return record.SoundOn;
}

// The icon of the object named "sound", where a screen has one.
inline void showIcon(engine::Engine& engine, const engine::Sprite& icon) {
    if (auto* object = engine.find("sound"))
        if (auto* image = object->getComponent<engine::Image>()) image->sprite = icon;
}

} // namespace sound_switch
