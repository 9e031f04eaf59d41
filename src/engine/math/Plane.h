#pragma once

#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace zorbel {

/// An infinite plane: the points p with Dot(normal, p) + distance == 0. The normal's side is positive.
class Plane {
public:
    /// The ground plane through the origin, facing up.
    constexpr Plane() = default;
    /// normal is normalised here.
    Plane(const Vector3& normal, float distance) : m_normal(normal.normalized()), m_distance(distance) {}
    /// Through point, facing normal (normalised here).
    Plane(const Vector3& normal, const Vector3& point)
        : m_normal(normal.normalized()), m_distance(-Vector3::Dot(m_normal, point)) {}
    /// Through three points; the normal is Cross(b - a, c - a), normalised (zero for collinear points).
    Plane(const Vector3& a, const Vector3& b, const Vector3& c) : Plane(Vector3::Cross(b - a, c - a), a) {}

    constexpr const Vector3& normal() const { return m_normal; }
    constexpr float distance() const { return m_distance; }

    /// Signed distance: positive on the normal's side.
    constexpr float GetDistanceToPoint(const Vector3& point) const {
        return Vector3::Dot(m_normal, point) + m_distance;
    }
    /// True on the normal's side.
    constexpr bool GetSide(const Vector3& point) const { return GetDistanceToPoint(point) > 0.0f; }
    constexpr Vector3 ClosestPointOnPlane(const Vector3& point) const {
        return point - m_normal * GetDistanceToPoint(point);
    }
    /// True when the ray meets the plane ahead of its origin; enter is the distance along the ray (negative
    /// when the plane is behind, 0 when the ray runs parallel to it).
    bool Raycast(const Ray& ray, float& enter) const {
        const float along = Vector3::Dot(ray.direction(), m_normal);
        const float toPlane = -GetDistanceToPoint(ray.origin());
        if (Mathf::Approximately(along, 0.0f)) {
            enter = 0.0f;
            return false;
        }
        enter = toPlane / along;
        return enter > 0.0f;
    }

private:
    Vector3 m_normal = Vector3::up;
    float m_distance = 0.0f;
};

} // namespace zorbel
