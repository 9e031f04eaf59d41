#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/math/Vector3.h"

namespace zorbel {

/// The level map camera's path: cubic Bézier segments along the world's depth (z), read from `points` as
/// consecutive groups of four (start, two controls, end) that share no points. A depth picks its segment and
/// the segment's parameter straight from the depth (t = how far along the segment's z span), not by solving
/// along the curve.
class Bezier : public Component {
public:
    std::vector<Vector3> points;

    /// The path's depth span: |abs(first z) - abs(last z)|; 0 without points.
    float Size() const;
    /// The point of the path at depth `z`; false (and `point` at +infinity) when no segment holds it strictly
    /// inside its span.
    bool GetPoint(float z, Vector3& point) const;
    /// The last segment whose start lies strictly before and whose end strictly after `z`.
    bool SearchIndex(float z, Vector3& a, Vector3& b, Vector3& c, Vector3& d) const;
    static Vector3 GetBezierPoint(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d,
                                  float t);
};

} // namespace zorbel
