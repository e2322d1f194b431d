#pragma once
#include <vector>

#include "engine/Math.h"

namespace engine {

// A Catmull-Rom curve through its points. Each segment gets a share of the way in proportion to
// its length, so a path with short and long legs is walked at an even pace.
class PathCurve {
public:
    PathCurve() = default;
    // The first point is the start, known only once the tween starts.
    explicit PathCurve(const std::vector<Vec3>& waypoints);

    void startAt(Vec3 start);

    float length() const { return ends_.empty() ? 0 : ends_.back(); }
    Vec3 end() const { return points_.back(); }

    // Past either end (eases that overshoot), the end segments carry on their curve.
    Vec3 at(float fraction) const;

private:
    Vec3 segmentPoint(std::size_t s, float u) const;

    std::vector<Vec3> points_;
    std::vector<float> ends_; // distance along the curve at the end of each segment
};

} // namespace engine
