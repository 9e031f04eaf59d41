#include "engine/math/Quaternion.h"

#include <cmath>

namespace zorbel {

namespace {

// Any unit vector perpendicular to the unit vector v.
Vector3 AnyPerpendicular(const Vector3& v) {
    const Vector3 helper = Mathf::Abs(v.x) < 0.9f ? Vector3::right : Vector3::up;
    return Vector3::Cross(v, helper).normalized();
}

// Rotation whose columns are the orthonormal axes x, y, z (Shepperd's method: divides by the largest term).
Quaternion FromAxes(const Vector3& xAxis, const Vector3& yAxis, const Vector3& zAxis) {
    const float m00 = xAxis.x, m10 = xAxis.y, m20 = xAxis.z;
    const float m01 = yAxis.x, m11 = yAxis.y, m21 = yAxis.z;
    const float m02 = zAxis.x, m12 = zAxis.y, m22 = zAxis.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}

// Degrees wrapped into [0, 360).
float WrapDegrees(double degrees) {
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped < 0.0) wrapped += 360.0;
    const float result = static_cast<float>(wrapped);
    return result >= 360.0f ? 0.0f : result;
}

} // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
    return AngleAxis(y, Vector3::up) * AngleAxis(x, Vector3::right) * AngleAxis(z, Vector3::forward);
}

Vector3 Quaternion::eulerAngles() const {
    // Double inside: near gimbal lock the angles come from small differences of matrix terms.
    double qx = x, qy = y, qz = z, qw = w;
    const double norm = std::sqrt(qx * qx + qy * qy + qz * qz + qw * qw);
    if (norm < 1e-12) return Vector3::zero;
    qx /= norm, qy /= norm, qz /= norm, qw /= norm;

    // The terms of the rotation matrix R = Ry(y) Rx(x) Rz(z) that the angles are read from.
    const double r00 = 1.0 - 2.0 * (qy * qy + qz * qz);
    const double r01 = 2.0 * (qx * qy - qw * qz);
    const double r10 = 2.0 * (qx * qy + qw * qz);
    const double r11 = 1.0 - 2.0 * (qx * qx + qz * qz);
    const double r12 = 2.0 * (qy * qz - qw * qx);
    const double r20 = 2.0 * (qx * qz - qw * qy);
    const double r21 = 2.0 * (qy * qz + qw * qx);

    // Row 1 is (cos x sin z, cos x cos z, -sin x).
    const double cosX = std::hypot(r10, r11);
    const double ax = std::atan2(-r12, cosX);
    const double az = cosX > 1e-6 ? std::atan2(r10, r11) : 0.0;
    // y from the first column of R Rz(z)^T = (cos y, 0, -sin y): stays exact however badly z is
    // determined near gimbal lock, so the three angles always rebuild this rotation.
    const double sz = std::sin(az), cz = std::cos(az);
    const double ay = std::atan2(r21 * sz - r20 * cz, r00 * cz - r01 * sz);

    constexpr double TO_DEGREES = 180.0 / 3.14159265358979323846;
    return {WrapDegrees(ax * TO_DEGREES), WrapDegrees(ay * TO_DEGREES), WrapDegrees(az * TO_DEGREES)};
}

Quaternion Quaternion::AngleAxis(float angle, const Vector3& axis) {
    const Vector3 unit = axis.normalized();
    if (unit == Vector3::zero) return identity;
    const float half = angle * Mathf::Deg2Rad * 0.5f;
    const float s = std::sin(half);
    return {unit.x * s, unit.y * s, unit.z * s, std::cos(half)};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    const Quaternion q = normalized();
    const Vector3 v{q.x, q.y, q.z};
    const float length = v.magnitude();
    angle = 2.0f * std::atan2(length, q.w) * Mathf::Rad2Deg;
    if (length < 1e-7f) {
        angle = 0.0f;
        axis = Vector3::right;
    } else {
        axis = v / length;
    }
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 zAxis = forward.normalized();
    if (zAxis == Vector3::zero) return identity;
    Vector3 xAxis = Vector3::Cross(up.normalized(), zAxis);
    if (xAxis.sqrMagnitude() < 1e-12f) return FromToRotation(Vector3::forward, zAxis);
    xAxis = xAxis.normalized();
    return FromAxes(xAxis, Vector3::Cross(zAxis, xAxis), zAxis);
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 f = from.normalized();
    const Vector3 t = to.normalized();
    if (f == Vector3::zero || t == Vector3::zero) return identity;
    // Half-way quaternion (f x t, 1 + f.t), normalised: exact except for nearly opposite vectors.
    const float w = 1.0f + Vector3::Dot(f, t);
    if (w < 1e-6f) {
        const Vector3 axis = AnyPerpendicular(f);
        return {axis.x, axis.y, axis.z, 0.0f};
    }
    const Vector3 c = Vector3::Cross(f, t);
    return Quaternion{c.x, c.y, c.z, w}.normalized();
}

Quaternion Quaternion::Inverse(const Quaternion& q) {
    const float n = Dot(q, q);
    if (n < 1e-12f) return identity;
    return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    // Conjugate, not inverse: the atan2 below does not care about the scale.
    const Quaternion r = Quaternion{-a.x, -a.y, -a.z, a.w} * b;
    const float sinHalf = Vector3{r.x, r.y, r.z}.magnitude();
    return 2.0f * std::atan2(sinHalf, Mathf::Abs(r.w)) * Mathf::Rad2Deg;
}

bool Quaternion::SameRotation(const Quaternion& a, const Quaternion& b, float maxAngle) {
    return Angle(a, b) <= maxAngle;
}

Quaternion Quaternion::normalized() const {
    const float n = std::sqrt(Dot(*this, *this));
    if (n < 1e-6f) return identity;
    return {x / n, y / n, z / n, w / n};
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    const Quaternion qa = a.normalized();
    Quaternion qb = b.normalized();
    float d = Dot(qa, qb);
    if (d < 0.0f) {
        qb = {-qb.x, -qb.y, -qb.z, -qb.w};
        d = -d;
    }
    float wa = 1.0f - t;
    float wb = t;
    // Nearly equal: sin(theta) is too small to divide by, and a straight blend is as good.
    if (d < 0.9995f) {
        const float theta = std::acos(d);
        const float s = std::sin(theta);
        wa = std::sin((1.0f - t) * theta) / s;
        wb = std::sin(t * theta) / s;
    }
    return Quaternion{qa.x * wa + qb.x * wb, qa.y * wa + qb.y * wb, qa.z * wa + qb.z * wb,
                      qa.w * wa + qb.w * wb}
        .normalized();
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Mathf::Clamp01(t);
    const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    const float wa = 1.0f - t;
    const float wb = t * sign;
    return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}
        .normalized();
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

} // namespace zorbel
