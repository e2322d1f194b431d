#pragma once
#include <string_view>

#include "engine/Component.h"

// On the face: a make-up tool coming onto it starts that tool's sound or sparkle, leaving it
// stops them all.
class RunParticleAndSoundOnPaintingTovel final : public engine::Behaviour<RunParticleAndSoundOnPaintingTovel> {
public:
    static constexpr std::string_view kTypeName = "RunParticleAndSoundOnPaintingTovel";

    void onTriggerEnter(engine::BoxCollider2D& other) override;
    void onTriggerExit(engine::BoxCollider2D& other) override;
};
