/*
 * Turns linear progress into eased progress through a table of plain functions indexed by the
 * enum. applyEase answers the end points itself, so the formulas only ever see progress between
 * them. The in-out curves switch from one half to the other at 0.5.
 */
#include "engine/Ease.h"

#include <array>
#include <cmath>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kBack = 1.70158f;             // about 10% overshoot
constexpr float kBackInOut = kBack * 1.525f;  // the same overshoot on each half
// Angle per unit of 10t: a full wave takes 3 units, which is 0.3 of t.
constexpr float kElasticPeriod = 2 * kPi / 3;
constexpr float kElasticPeriodInOut = 2 * kPi / 4.5f;

float linear(float t) { return t; }

float inSine(float t) { return 1 - std::cos(t * kPi / 2); }
float outSine(float t) { return std::sin(t * kPi / 2); }
float inOutSine(float t) { return (1 - std::cos(t * kPi)) / 2; }

// Polynomial eases of a degree: in is t^n, out mirrors it, in-out joins two halves.
template <int N>
float power(float x) {
    float result = x;
    for (int i = 1; i < N; ++i) result *= x;
    return result;
}
template <int N>
float inPower(float t) { return power<N>(t); }
// The in curve turned around both axes: outPower<2>(0.25) is 1 - 0.75 * 0.75 = 0.4375.
template <int N>
float outPower(float t) { return 1 - power<N>(1 - t); }
template <int N>
float inOutPower(float t) { return t < 0.5f ? power<N>(2 * t) / 2 : 1 - power<N>(2 - 2 * t) / 2; }

// At t = 0 this would give 2^-10, about 0.001, rather than 0; applyEase hides that small jump.
float inExpo(float t) { return std::exp2(10 * t - 10); }
float outExpo(float t) { return 1 - std::exp2(-10 * t); }
float inOutExpo(float t) { return t < 0.5f ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(10 - 20 * t)) / 2; }

float inBack(float t) { return (kBack + 1) * t * t * t - kBack * t * t; }
float outBack(float t) {
    float u = t - 1;
    return 1 + (kBack + 1) * u * u * u + kBack * u * u;
}
float inOutBack(float t) {
    float u = 2 * t;
    if (t < 0.5f) return u * u * ((kBackInOut + 1) * u - kBackInOut) / 2;
    // Now u runs from -1 to 0. At the joint, u = -1 gives (-1 + 2) / 2 = 0.5, where the first half
    // ended.
    u -= 2;
    return (u * u * ((kBackInOut + 1) * u + kBackInOut) + 2) / 2;
}

float inElastic(float t) { return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * kElasticPeriod); }
float outElastic(float t) { return std::exp2(-10 * t) * std::sin((10 * t - 0.75f) * kElasticPeriod) + 1; }
float inOutElastic(float t) {
    float wave = std::sin((20 * t - 11.125f) * kElasticPeriodInOut);
    return t < 0.5f ? -std::exp2(20 * t - 10) * wave / 2 : std::exp2(10 - 20 * t) * wave / 2 + 1;
}

// Four arcs of the same curvature. As k equals d * d, the first reaches 1 at t = 1 / d, about
// 0.364; the second dips to 0.75 at 1.5 / d, and later dips are shallower.
float outBounce(float t) {
    constexpr float k = 7.5625f, d = 2.75f;
    if (t < 1 / d) return k * t * t;
    if (t < 2 / d) { t -= 1.5f / d; return k * t * t + 0.75f; }
    if (t < 2.5f / d) { t -= 2.25f / d; return k * t * t + 0.9375f; }
    t -= 2.625f / d;
    return k * t * t + 0.984375f;
}
float inBounce(float t) { return 1 - outBounce(1 - t); }
float inOutBounce(float t) { return t < 0.5f ? (1 - outBounce(1 - 2 * t)) / 2 : (1 + outBounce(2 * t - 1)) / 2; }

using EaseFunction = float (*)(float);

// In the order of the enum.
constexpr std::array<EaseFunction, 25> kEases = {
    linear,
    inSine, outSine, inOutSine,
    inPower<2>, outPower<2>, inOutPower<2>,
    inPower<3>, outPower<3>, inOutPower<3>,
    inPower<4>, outPower<4>, inOutPower<4>,
    inExpo, outExpo, inOutExpo,
    inBack, outBack, inOutBack,
    inElastic, outElastic, inOutElastic,
    inBounce, outBounce, inOutBounce,
};
// Catches a missing or extra entry, but not two entries in the wrong order.
static_assert(kEases.size() == static_cast<std::size_t>(Ease::InOutBounce) + 1);

} // namespace

// Progress outside 0..1 is clamped, but the result in between is not: Back and Elastic can return
// values below 0 or above 1.
float applyEase(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return kEases[static_cast<std::size_t>(ease)](t);
}

} // namespace engine
