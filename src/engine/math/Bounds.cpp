/*
 * Box maths on a stored centre and half-size. The tests work on corners derived from these by
 * min() and max(), while growing to hold a point or another box passes the combined corners to
 * SetMinMax, which turns them back into centre and half-size. The ray test narrows one interval of
 * distances axis by axis.
 */
#include "engine/math/Bounds.h"

#include <utility>

namespace zorbel {

// Corners 2 and 6 on an axis give half-size 2 and centre 4. min must not exceed max, or the
// half-size turns negative and Contains rejects every point.
void Bounds::SetMinMax(const Vector3& min, const Vector3& max) {
    m_extents = (max - min) * 0.5f;
    m_center = min + m_extents;
}

bool Bounds::Contains(const Vector3& point) const {
    const Vector3 lo = min();
    const Vector3 hi = max();
    return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y && point.z >= lo.z &&
           point.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& other) const {
    const Vector3 lo = min(), hi = max();
    const Vector3 otherLo = other.min(), otherHi = other.max();
    return lo.x <= otherHi.x && hi.x >= otherLo.x && lo.y <= otherHi.y && hi.y >= otherLo.y &&
           lo.z <= otherHi.z && hi.z >= otherLo.z;
}

void Bounds::Encapsulate(const Vector3& point) {
    SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
    SetMinMax(Vector3::Min(min(), other.min()), Vector3::Max(max(), other.max()));
}

void Bounds::Expand(float amount) {
    m_extents += Vector3{amount, amount, amount} * 0.5f;
}

void Bounds::Expand(const Vector3& amount) {
    m_extents += amount * 0.5f;
}

Vector3 Bounds::ClosestPoint(const Vector3& point) const {
    const Vector3 lo = min(), hi = max();
    return {Mathf::Clamp(point.x, lo.x, hi.x), Mathf::Clamp(point.y, lo.y, hi.y),
            Mathf::Clamp(point.z, lo.z, hi.z)};
}

float Bounds::SqrDistance(const Vector3& point) const {
    return (ClosestPoint(point) - point).sqrMagnitude();
}

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
    distance = 0.0f;
    // Slab test: the ray is inside the box between the largest entry and the smallest exit of the 3 slabs.
    const Vector3 lo = min(), hi = max();
    // Starting at 0 leaves out what lies behind the origin: from 6 along +1, the slab 2..4 gives
    // -4 and -2, so exit falls below entry and the ray misses.
    float entry = 0.0f;
    float exit = Mathf::Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        const float origin = ray.origin()[axis];
        const float dir = ray.direction()[axis];
        // A ray parallel to the slab is inside it for its whole length or not at all; dividing
        // would give infinities, or NaN for an origin on a face.
        if (dir == 0.0f) {
            if (origin < lo[axis] || origin > hi[axis]) return false;
            continue;
        }
        float t0 = (lo[axis] - origin) / dir;
        float t1 = (hi[axis] - origin) / dir;
        if (t0 > t1) std::swap(t0, t1);
        entry = Mathf::Max(entry, t0);
        exit = Mathf::Min(exit, t1);
        if (entry > exit) return false;
    }
    distance = entry;
    return true;
}

bool Bounds::IntersectRay(const Ray& ray) const {
    float distance = 0.0f;
    return IntersectRay(ray, distance);
}

} // namespace zorbel
