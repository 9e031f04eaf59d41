#pragma once

#include "engine/math/Vector3.h"

#include <ostream>

namespace zorbel {

/// A half-line from origin along a unit direction: ray casts, screen picking.
class Ray {
public:
    /// From the world origin along forward.
    constexpr Ray() = default;
    /// direction is normalised here (a zero direction stays zero).
    Ray(const Vector3& origin, const Vector3& direction)
        : m_origin(origin), m_direction(direction.normalized()) {}

    constexpr const Vector3& origin() const { return m_origin; }
    constexpr const Vector3& direction() const { return m_direction; }
    void SetOrigin(const Vector3& origin) { m_origin = origin; }
    void SetDirection(const Vector3& direction) { m_direction = direction.normalized(); }

    /// The point distance units along the ray.
    constexpr Vector3 GetPoint(float distance) const { return m_origin + m_direction * distance; }

private:
    Vector3 m_origin;
    Vector3 m_direction = Vector3::forward;
};

inline std::ostream& operator<<(std::ostream& out, const Ray& ray) {
    return out << "Ray(origin " << ray.origin() << ", direction " << ray.direction() << ')';
}

} // namespace zorbel
