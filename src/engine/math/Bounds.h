#pragma once

#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

#include <ostream>

namespace zorbel {

/// An axis-aligned box (centre and half-size): renderer and collider bounds, visibility tests.
class Bounds {
public:
    constexpr Bounds() = default;
    constexpr Bounds(const Vector3& center, const Vector3& size) : m_center(center), m_extents(size * 0.5f) {}

    constexpr const Vector3& center() const { return m_center; }
    constexpr Vector3 size() const { return m_extents * 2.0f; }
    /// Half the size.
    constexpr const Vector3& extents() const { return m_extents; }
    constexpr Vector3 min() const { return m_center - m_extents; }
    constexpr Vector3 max() const { return m_center + m_extents; }

    void SetCenter(const Vector3& center) { m_center = center; }
    void SetSize(const Vector3& size) { m_extents = size * 0.5f; }
    void SetExtents(const Vector3& extents) { m_extents = extents; }
    void SetMinMax(const Vector3& min, const Vector3& max);

    /// True when point is inside or on the surface.
    bool Contains(const Vector3& point) const;
    /// True when the boxes overlap or touch.
    bool Intersects(const Bounds& other) const;
    /// Grows the box just enough to hold point.
    void Encapsulate(const Vector3& point);
    void Encapsulate(const Bounds& other);
    /// Grows the size by amount on every axis (half of it on each side).
    void Expand(float amount);
    void Expand(const Vector3& amount);
    /// The point of the box nearest to point (point itself when inside).
    Vector3 ClosestPoint(const Vector3& point) const;
    /// Squared distance from point to the box, 0 inside.
    float SqrDistance(const Vector3& point) const;
    /// True when the ray meets the box; distance is where it enters (0 when the origin is inside or
    /// on a miss).
    bool IntersectRay(const Ray& ray, float& distance) const;
    bool IntersectRay(const Ray& ray) const;

private:
    Vector3 m_center;
    Vector3 m_extents;
};

/// Exact comparison of centre and extents.
constexpr bool operator==(const Bounds& a, const Bounds& b) {
    return a.center() == b.center() && a.extents() == b.extents();
}
constexpr bool operator!=(const Bounds& a, const Bounds& b) {
    return !(a == b);
}

inline std::ostream& operator<<(std::ostream& out, const Bounds& b) {
    return out << "Bounds(center " << b.center() << ", extents " << b.extents() << ')';
}

} // namespace zorbel
