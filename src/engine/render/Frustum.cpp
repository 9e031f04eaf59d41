/*
 * Turns a view-projection matrix into five inward-facing planes and tests axis-aligned boxes
 * against them and a depth limit. The constructor scales each plane to a unit normal, so plane
 * distances come out in world units, and keeps the absolute normals for both tests. Intersects
 * stops at the first plane the whole box lies behind, while OutsideBy goes through them all to
 * find the largest miss.
 */
#include "engine/render/Frustum.h"

#include <algorithm>
#include <cmath>

namespace zorbel {

Frustum::Frustum(const Matrix4x4& vp, const Vector3& position, const Vector3& forward)
    : m_position(position), m_forward(forward) {
    // Gribb and Hartmann: each clip-space bound is a row combination of the matrix.
    const Vector4 r0 = vp.GetRow(0), r1 = vp.GetRow(1), r2 = vp.GetRow(2), r3 = vp.GetRow(3);
    const Vector4 planes[5] = {r3 + r2, r3 + r0, r3 - r0, r3 + r1, r3 - r1};
    for (int i = 0; i < 5; ++i) {
        Vector3 n(planes[i].x, planes[i].y, planes[i].z);
        float length = n.magnitude();
        // A zero normal would divide by zero here; a length of 1 leaves the plane's numbers as
        // they are.
        if (length <= 0.0f) length = 1.0f;
        const Vector3 unit = n / length;
        m_sides[static_cast<std::size_t>(i)] = {
            unit, planes[i].w / length, {std::abs(unit.x), std::abs(unit.y), std::abs(unit.z)}};
    }
}

bool Frustum::Intersects(const Bounds& box, float farDistance) const {
    const Vector3& c = box.center();
    const Vector3& e = box.extents();
    for (const Side& side : m_sides) {
        const float reach = side.absNormal.x * e.x + side.absNormal.y * e.y + side.absNormal.z * e.z;
        // With normal (1, 0, 0) and offset 0, centre x = -3 and extent 2 give -1, wholly outside;
        // extent 3 gives 0, which still counts as touching.
        if (Vector3::Dot(side.normal, c) + side.offset + reach < 0.0f) return false;
    }
    const float nearestDepth =
        Vector3::Dot(m_forward, c - m_position) -
        (std::abs(m_forward.x) * e.x + std::abs(m_forward.y) * e.y + std::abs(m_forward.z) * e.z);
    return nearestDepth <= farDistance;
}

float Frustum::OutsideBy(const Bounds& box, float farDistance) const {
    const Vector3& c = box.center();
    const Vector3& e = box.extents();
    float outside = 0.0f;
    for (const Side& side : m_sides) {
        const float reach = side.absNormal.x * e.x + side.absNormal.y * e.y + side.absNormal.z * e.z;
        outside = std::max(outside, -(Vector3::Dot(side.normal, c) + side.offset + reach));
    }
    const float nearestDepth =
        Vector3::Dot(m_forward, c - m_position) -
        (std::abs(m_forward.x) * e.x + std::abs(m_forward.y) * e.y + std::abs(m_forward.z) * e.z);
    return std::max(outside, nearestDepth - farDistance);
}

} // namespace zorbel
