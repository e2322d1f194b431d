/*
 * Moves a body once per fixed step: velocity changes first and position follows from the new
 * velocity, so gravity and enabled thrust count at once.
 */
#include "competition/effects/FireworkBody.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

void Rigidbody2D::fixedUpdate() {
    if (isKinematic) return;
    const float dt = engine::Time::fixedDeltaTime;
    engine::Vec2 push{0, gravity};
    if (auto* thrust = gameObject().getComponent<ConstantForce2D>(); thrust && thrust->enabled()) push = push + thrust->force;
    velocity = velocity + push * dt;
    gameObject().localPosition.x += velocity.x * dt;
    gameObject().localPosition.y += velocity.y * dt;
}
