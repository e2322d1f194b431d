#include "studio/StripDrag.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace {

// A finger that moves less than this has tapped, not dragged.
constexpr float kDragThreshold = 16;
// Past either end the strip follows the finger at this share of its movement.
constexpr float kOverEdge = 0.35f;
// A flick loses this share of its speed each second, and below kSettleSpeed the strip settles.
constexpr float kFriction = 0.02f;
constexpr float kSettleSpeed = 250;
// Settling closes this share of the way left every sixtieth of a second.
constexpr float kSettlePull = 0.2f;

} // namespace

engine::GameObject* StripDrag::items() const { return gameObject().child(0); }

float StripDrag::restingPlace(float x) const { return std::clamp(std::round(x / step) * step, -reach, 0.f); }

void StripDrag::onPointerDown(const engine::PointerEvent&) {
    motion_ = Motion::Held;
    dragging_ = false;
    velocity_ = 0;
}

void StripDrag::onDrag(const engine::PointerEvent& event) {
    auto* content = items();
    if (!content || motion_ != Motion::Held) return;
    if (!dragging_) {
        if (std::abs(event.position.x - event.pressPosition.x) < kDragThreshold) return;
        dragging_ = true;
        engine().input().cancelClick();
    }
    const float x = content->localPosition.x;
    const bool beyond = (x > 0 && event.delta.x > 0) || (x < -reach && event.delta.x < 0);
    const float moved = event.delta.x * (beyond ? kOverEdge : 1.f);
    content->localPosition.x += moved;
    const float dt = engine().time().unscaledDeltaTime;
    if (dt > 0) velocity_ = 0.5f * velocity_ + 0.5f * moved / dt;
}

void StripDrag::onPointerUp(const engine::PointerEvent&) {
    if (motion_ != Motion::Held) return;
    motion_ = dragging_ ? Motion::Gliding : Motion::Resting;
}

void StripDrag::update() {
    auto* content = items();
    if (!content || motion_ == Motion::Resting || motion_ == Motion::Held) return;
    const float dt = engine().time().unscaledDeltaTime;
    float& x = content->localPosition.x;
    if (motion_ == Motion::Gliding) {
        x += velocity_ * dt;
        velocity_ *= std::pow(kFriction, dt);
        if (x > 0 || x < -reach) velocity_ *= std::pow(kFriction, 4 * dt); // an end stops a flick quickly
        if (std::abs(velocity_) < kSettleSpeed) {
            motion_ = Motion::Settling;
            velocity_ = 0;
        }
        return;
    }
    const float target = restingPlace(x);
    x += (target - x) * (1 - std::pow(1 - kSettlePull, dt * 60));
    if (std::abs(target - x) < 0.5f) {
        x = target;
        motion_ = Motion::Resting;
    }
}

// A strip shown again starts from wherever its showing puts it.
void StripDrag::onDisable() {
    motion_ = Motion::Resting;
    velocity_ = 0;
}

engine::FieldTable StripDrag::fieldTable() {
    return {engine::field("step", &StripDrag::step), engine::field("reach", &StripDrag::reach),
            engine::field("velocity", &StripDrag::velocity_)};
}
