#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"

// A coin of the studio's coin flight: after a short pause it shrinks a little, chases its target
// and is gone, clearing the flight's coins-moving flag.
class MoveCoinsCustom final : public engine::Behaviour<MoveCoinsCustom> {
public:
    static constexpr std::string_view kTypeName = "MoveCoinsCustom";
    static constexpr float kPauseSeconds = 0.4f;
    static constexpr float kShrinkSeconds = 0.1f;
    static constexpr float kChaseSeconds = 0.5f;
    static constexpr float kFlightSeconds = 0.7f;

    engine::Ref<engine::GameObject> target; // chased at its world x and y
    bool startMove = false;

    void start() override;
    void update() override;

    static engine::FieldTable fieldTable() { return {engine::field("startMove", &MoveCoinsCustom::startMove)}; }
};
