/*
 * Builds small objects for the studio under a given parent and returns a reference to the new
 * child. A burst is a sparkle whose particle system is then switched to a single, manually started
 * run, so both read the same look settings; pictures are left to the UI kit.
 */
#include "scenes/StudioWidgets.h"

#include "engine/Engine.h"
#include "engine/ParticleSystem.h"
#include "scenes/ui/Kit.h"

namespace studio_widgets {

engine::GameObject& sparkle(engine::GameObject& parent, std::string name, engine::Vec3 position, const Particles& look) {
    auto& holder = parent.addChild(std::move(name));
    holder.localPosition = position;
    auto& effect = holder.addComponent<engine::ParticleSystem>();
    effect.emissionRate = look.emissionRate;
    effect.startLifetime = look.lifetime;
    effect.startSpeed = look.startSpeed;
    effect.startSize = look.startSize;
    effect.color = look.color;
    effect.gravity = look.gravity;
    return holder;
}

engine::GameObject& burst(engine::GameObject& parent, std::string name, engine::Vec3 position, const Particles& look,
                          float seconds) {
    auto& holder = sparkle(parent, std::move(name), position, look);
    auto* effect = holder.getComponent<engine::ParticleSystem>();
    // These must override what sparkle() leaves as it is: otherwise the effect could repeat or
    // start by itself instead of waiting for play.
    effect->loop = false;
    effect->playOnAwake = false;
    effect->duration = seconds;
    return holder;
}

engine::GameObject& picture(engine::GameObject& parent, std::string name, engine::Vec3 position, engine::Vec2 size,
                            engine::Color color, std::string_view shapePath) {
    return ui::picture(parent, std::move(name), position, size, color, shapePath).gameObject();
}

} // namespace studio_widgets
