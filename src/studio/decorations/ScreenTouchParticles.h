/*
 * Two independent behaviours for particle effects: one plays an assigned system on each pointer
 * press, the other sets the colour of the system on its own object.
 */
#pragma once
#include "engine/Component.h"
#include "engine/Input.h"
#include "engine/ParticleSystem.h"

// Sparkles where the screen is touched.
class ScreenTouchParticles final : public engine::Behaviour<ScreenTouchParticles>, public engine::PointerDownHandler {
public:
    static constexpr std::string_view kTypeName = "ScreenTouchParticles";

    // While this is null, a touch plays nothing.
    engine::ParticleSystem* screenParticles = nullptr;

    void onPointerDown(const engine::PointerEvent&) override {
        if (screenParticles) screenParticles->play();
    }
};

// Tints its own particle effect; channels 0 to 1.
class particle_ss final : public engine::Behaviour<particle_ss> {
public:
    static constexpr std::string_view kTypeName = "particle_ss";

    void ColorChange(float r, float g, float b, float a);
};
