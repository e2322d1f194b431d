/*
 * Builds a smooth curve through a start and its waypoints and finds points on it by distance
 * travelled. startAt must run before at, since it fills in the start and measures the segments.
 */
#include "engine/PathCurve.h"

#include <algorithm>

namespace engine {

// Slot 0 is kept free for the start.
PathCurve::PathCurve(const std::vector<Vec3>& waypoints) : points_(waypoints.size() + 1) {
    std::copy(waypoints.begin(), waypoints.end(), points_.begin() + 1);
}

void PathCurve::startAt(Vec3 start) {
    points_[0] = start;
    ends_.clear();
    float length = 0;
    for (std::size_t s = 0; s + 1 < points_.size(); ++s) {
        constexpr int kSamples = 16;
        Vec3 previous = points_[s];
        for (int i = 1; i <= kSamples; ++i) {
            // Length is approximated by 16 straight chords per segment.
            Vec3 next = segmentPoint(s, static_cast<float>(i) / kSamples);
            length += (next - previous).length();
            previous = next;
        }
        ends_.push_back(length);
    }
}

Vec3 PathCurve::at(float fraction) const {
    if (length() <= 0) return end();
    float distance = fraction * length();
    // With ends at 100 and 300, fraction 0.5 is distance 150: the second segment, at (150 - 100) /
    // 200 = 0.25.
    auto found = std::lower_bound(ends_.begin(), ends_.end(), distance);
    // A fraction above 1 finds no segment end, so it is held to the last segment.
    std::size_t s = std::min<std::size_t>(found - ends_.begin(), ends_.size() - 1);
    float from = s == 0 ? 0 : ends_[s - 1];
    float span = ends_[s] - from;
    return span > 0 ? segmentPoint(s, (distance - from) / span) : points_[s + 1];
}

Vec3 PathCurve::segmentPoint(std::size_t s, float u) const {
    Vec3 p1 = points_[s], p2 = points_[s + 1];
    // Mirrored neighbours at the ends keep the curve heading straight at its first and last point.
    Vec3 p0 = s > 0 ? points_[s - 1] : p1 * 2 - p2;
    Vec3 p3 = s + 2 < points_.size() ? points_[s + 2] : p2 * 2 - p1;
    Vec3 b = p2 - p0;
    Vec3 c = p0 * 2 - p1 * 5 + p2 * 4 - p3;
    Vec3 d = p1 * 3 - p0 - p2 * 3 + p3;
    return p1 + (b + (c + d * u) * u) * (u * 0.5f);
}

} // namespace engine
