#pragma once
#include "engine/Component.h"
#include "engine/Reflection.h"
#include "engine/Routine.h"

// An image that blinks on and off at random moments.
class Blink2 final : public engine::Behaviour<Blink2> {
public:
    static constexpr std::string_view kTypeName = "Blink2";

    static constexpr float kLongestWait = 1;

    float time = 0; // the last random wait

    // The first activation starts a chain from both hooks, so two run side by side until the
    // object is next hidden.
    void start() override { blink(); }
    void onEnable() override { blink(); }

    static engine::FieldTable fieldTable() { return {engine::field("time", &Blink2::time)}; }

private:
    void blink();
    engine::Routine chain();
};
