#pragma once

namespace engine {

// Shapes of a tween's progress over its duration. In: slow start; Out: slow end; InOut: both.
// Back overshoots by about 10%, Elastic rings past the end points, Bounce rebounds off them.
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InExpo, OutExpo, InOutExpo,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

// Eased progress for linear progress t in 0..1. The end points are exact (0 gives 0, 1 gives 1),
// so a tween lands on its end value whatever the curve's rounding.
float applyEase(Ease ease, float t);

} // namespace engine
