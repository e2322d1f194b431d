#pragma once

namespace engine {

// The frame clock. Scaled time drives waits, delayed calls, tweens and physics unless a call
// asks for real time; a scale of 0.01 is slow motion, 0 is paused.
struct Time {
    float timeScale = 1;
    float deltaTime = 0;         // scaled seconds of this frame
    float unscaledDeltaTime = 0; // real seconds of this frame
    double time = 0;             // scaled seconds since start
    double unscaledTime = 0;     // real seconds since start
    int frameCount = 0;
    static constexpr float fixedDeltaTime = 0.02f; // 50 Hz physics
};

} // namespace engine
