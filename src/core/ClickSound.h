#pragma once
#include <algorithm>
#include <vector>

#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/Ref.h"

// A screen's buttons click with one of its first three sounds, picked uniformly at random.
inline void playClickSound(engine::Engine& engine, const std::vector<engine::Ref<engine::AudioSource>>& sounds) {
    const int choices = std::min<int>(3, static_cast<int>(sounds.size()));
    if (choices == 0) return;
    if (auto* sound = sounds[engine.random().range(0, choices - 1)].get()) sound->play();
}
