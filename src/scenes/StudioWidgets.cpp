#include "scenes/StudioWidgets.h"

#include <algorithm>

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/ParticleSystem.h"
#include "scenes/ui/Kit.h"

namespace studio_widgets {

namespace {

void setUp(engine::GameObject& object, engine::Vec3 position, engine::Vec2 size) {
    object.localPosition = position;
    object.size = size;
}

} // namespace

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
    effect->loop = false;
    effect->playOnAwake = false;
    effect->duration = seconds;
    return holder;
}

engine::GameObject& picture(engine::GameObject& parent, std::string name, engine::Vec3 position, engine::Vec2 size,
                            engine::Color color, std::string_view shapePath) {
    return ui::picture(parent, std::move(name), position, size, color, shapePath).gameObject();
}

engine::GameObject& button(engine::GameObject& parent, std::string name, engine::Vec3 position, engine::Vec2 size,
                           engine::Color color, std::string_view shapePath) {
    auto& object = picture(parent, std::move(name), position, size, color, shapePath);
    object.getComponent<engine::Image>()->raycastTarget = true;
    object.addComponent<engine::Button>();
    return object;
}

engine::Text& label(engine::GameObject& parent, std::string name, engine::Vec3 position, std::string text,
                    float fontSize, engine::Color color) {
    auto& object = parent.addChild(std::move(name));
    setUp(object, position, {std::max(parent.size.x, 200.f), fontSize * 1.5f});
    auto& label = object.addComponent<engine::Text>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.color = color;
    return label;
}

} // namespace studio_widgets
