#pragma once
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// Positions and velocities are in the object's local space, so the effect follows its object.
struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age = 0;
    float size = 0;
    Color color;
};

// Sparkles: emits at a steady rate in random directions while playing; each particle falls
// under gravity and goes when it is `startLifetime` old. The renderer draws particles().
class ParticleSystem final : public Behaviour<ParticleSystem> {
public:
    static constexpr std::string_view kTypeName = "ParticleSystem";

    float duration = 1; // seconds of emission when not looping
    bool loop = true;
    bool playOnAwake = true; // also on every re-activation, so a shown effect always sparkles
    float emissionRate = 20; // particles a second
    float startLifetime = 1; // seconds each particle lives
    float startSpeed = 200;  // canvas units a second
    float startSize = 16;
    Color color = Color::white();
    Vec2 gravity;            // canvas units a second squared

    // Starts emitting from the beginning of the duration.
    void play();
    // Stops emitting; particles in flight live out their lifetime.
    void stop();
    bool isPlaying() const { return playing_; }
    const std::vector<Particle>& particles() const { return particles_; }

    void onEnable() override;
    void update() override;
    void onDisable() override;

private:
    void emit(float seconds);
    void spawn();

    std::vector<Particle> particles_;
    bool playing_ = false;
    float elapsed_ = 0;
    float owed_ = 0; // fractional particles carried between frames, so low rates still emit
};

} // namespace engine
