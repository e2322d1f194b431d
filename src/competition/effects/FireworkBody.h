#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

// A steady push on a body, such as a rocket's thrust.
class ConstantForce2D final : public engine::Behaviour<ConstantForce2D> {
public:
    static constexpr std::string_view kTypeName = "ConstantForce2D";
    engine::Vec2 force;
};

// A falling body in canvas units that its object's enabled constant force pushes; a
// kinematic body stays where it is.
class Rigidbody2D final : public engine::Behaviour<Rigidbody2D> {
public:
    static constexpr std::string_view kTypeName = "Rigidbody2D";

    engine::Vec2 velocity;
    float gravity = -980; // units per second squared
    bool isKinematic = false;

    void fixedUpdate() override;
};
