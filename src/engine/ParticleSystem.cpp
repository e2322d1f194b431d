/*
 * Ages, moves and removes live particles on each update, then adds new ones while playing.
 */
#include "engine/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"

namespace engine {

void ParticleSystem::play() {
    playing_ = true;
    elapsed_ = 0;
    owed_ = 0;
}

void ParticleSystem::stop() { playing_ = false; }

void ParticleSystem::onEnable() {
    if (playOnAwake) play();
}

void ParticleSystem::onDisable() {
    // A hidden effect should not come back with stale particles frozen mid-flight.
    particles_.clear();
}

void ParticleSystem::update() {
    const float dt = engine().time().deltaTime;
    for (auto& p : particles_) {
        p.age += dt;
        p.velocity = p.velocity + gravity * dt;
        p.position = p.position + p.velocity * dt;
    }
    std::erase_if(particles_, [this](const Particle& p) { return p.age >= startLifetime; });
    // Emitting comes last, so new particles are first shown at the origin with age 0.
    if (playing_) emit(dt);
}

void ParticleSystem::emit(float seconds) {
    // Without looping, a frame that runs past the end emits only for the time left: duration 1,
    // elapsed 0.75 and a 0.5 second frame give 0.25.
    const float emitting = loop ? seconds : std::clamp(duration - elapsed_, 0.f, seconds);
    elapsed_ += seconds;
    owed_ += emissionRate * emitting;
    // If 2.5 are owed, two spawn and 0.5 carries over.
    for (; owed_ >= 1; owed_ -= 1) spawn();
    if (!loop && elapsed_ >= duration) playing_ = false;
}

void ParticleSystem::spawn() {
    const float angle = engine().random().range(0.f, 6.2831853f);
    particles_.push_back({{}, Vec2{std::cos(angle), std::sin(angle)} * startSpeed, 0, startSize, color});
}

} // namespace engine
