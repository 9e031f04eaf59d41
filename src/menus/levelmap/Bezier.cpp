/*
 * Finds the path's point at a depth: SearchIndex picks the segment, GetPoint turns the depth into
 * a parameter, and GetBezierPoint blends the four points.
 */
#include "menus/levelmap/Bezier.h"

#include <cmath>
#include <limits>

namespace zorbel {

float Bezier::Size() const {
    if (points.empty()) return 0.0f;
    return std::fabs(std::fabs(points.front().z) - std::fabs(points.back().z));
}

bool Bezier::SearchIndex(float z, Vector3& a, Vector3& b, Vector3& c, Vector3& d) const {
    bool found = false;
    // Only whole groups of four; a start at or past the second-to-last point has no segment.
    for (std::size_t i = 0; i + 3 < points.size() && i + 2 < points.size(); i += 4) {
        // Both comparisons are strict, so a depth exactly on a segment's end matches nothing
        // there, and a match always has a span above zero.
        if (points[i].z < z && points[i + 3].z > z) {
            a = points[i];
            b = points[i + 1];
            c = points[i + 2];
            d = points[i + 3];
            found = true;
        }
    }
    return found;
}

Vector3 Bezier::GetBezierPoint(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d,
                               float t) {
    const float u = 1.0f - t;
    return a * (u * u * u) + b * (3.0f * t * u * u) + c * (3.0f * t * t * u) + d * (t * t * t);
}

bool Bezier::GetPoint(float z, Vector3& point) const {
    const float inf = std::numeric_limits<float>::infinity();
    point = Vector3(inf, inf, inf);
    Vector3 a, b, c, d;
    if (!SearchIndex(z, a, b, c, d)) return false;
    // That span makes the division valid and keeps t between 0 and 1: depth 15 between 10 and 30
    // gives 0.25.
    const float t = (z - a.z) / (d.z - a.z);
    point = GetBezierPoint(a, b, c, d, t);
    return true;
}

} // namespace zorbel
