#include "studio/DruvikDrag.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"

namespace {

// The pointer's canvas point is its world position at depth 0.
engine::Vec3 worldOf(const engine::PointerEvent& event) { return {event.position.x, event.position.y, 0}; }

// A dropped piece comes to rest this far right of home.
constexpr float kHomeNudge = 6;
constexpr float kReturnSeconds = 1;

} // namespace

void DruvikDrag::onEnable() { home_ = gameObject().position(); }

void DruvikDrag::start() { home_ = gameObject().position(); }

void DruvikDrag::onPointerDown(const engine::PointerEvent& event) {
    offset_ = gameObject().position() - worldOf(event);
}

void DruvikDrag::onDrag(const engine::PointerEvent& event) { gameObject().setPosition(worldOf(event) + offset_); }

void DruvikDrag::onPointerUp(const engine::PointerEvent&) {
    if (IsTriger) return;
    engine().tweens()
        .move(gameObject(), {home_.x + kHomeNudge, home_.y, home_.z}, kReturnSeconds)
        .ease(engine::Ease::OutBounce)
        .owner(*this);
}

engine::FieldTable DruvikDrag::fieldTable() { return {engine::field("IsTriger", &DruvikDrag::IsTriger)}; }
