#pragma once

#include <array>

#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"

namespace zorbel {

/// The volume a camera sees, as world-space planes facing inward: near, left, right, bottom, top from the
/// view-projection matrix; the far side is a depth along the view direction, so each layer can bring its own.
class Frustum {
public:
    /// From an OpenGL-convention view-projection matrix and the camera's position and unit forward axis.
    Frustum(const Matrix4x4& viewProjection, const Vector3& position, const Vector3& forward);

    /// True when some part of the box may lie inside the planes and no deeper than `farDistance` along the
    /// view direction. Boxes that straddle a plane count as inside (conservative, like every renderer).
    bool Intersects(const Bounds& box, float farDistance) const;
    /// How far the box lies outside by the same test: the most any plane (or the far depth) is passed by,
    /// 0 when Intersects is true.
    float OutsideBy(const Bounds& box, float farDistance) const;

private:
    struct Side {
        Vector3 normal;
        float offset;
        Vector3 absNormal; // the normal's components without their signs: how far a box reaches across
    };
    std::array<Side, 5> m_sides{};
    Vector3 m_position;
    Vector3 m_forward;
};

} // namespace zorbel
