#pragma once

#include "engine/math/Vector3.h"

#include <ostream>

namespace zorbel {

/// A rotation, as a Hamilton unit quaternion (x, y, z, w). Angles at this API are degrees; Euler angles
/// (x, y, z) mean: about z first, then about x, then about y (roll, pitch, yaw).
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    /// The identity rotation (unlike the vectors, a default quaternion is a usable value).
    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static const Quaternion identity;

    /// Component by index: 0 x, 1 y, 2 z, anything else w.
    constexpr float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
    constexpr float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }

    /// Rotation by the Euler angles in degrees: AngleAxis(y, up) * AngleAxis(x, right) * AngleAxis(z,
    /// forward).
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(const Vector3& angles) { return Euler(angles.x, angles.y, angles.z); }
    /// Euler angles in degrees, each in [0, 360), such that Euler(eulerAngles()) is this rotation.
    /// At x = 90 or 270 (gimbal lock) z is 0 and y carries the whole turn about the vertical.
    Vector3 eulerAngles() const;

    /// Rotation by angle degrees about axis (normalised here); identity for a zero axis.
    static Quaternion AngleAxis(float angle, const Vector3& axis);
    /// Angle in degrees (0..360) and unit axis of this rotation; axis is right for no rotation.
    void ToAngleAxis(float& angle, Vector3& axis) const;

    /// Rotation whose z axis is forward and whose y axis is as close to up as it can be. Identity for a zero
    /// forward; when forward is parallel to up, the shortest turn from the world forward to forward.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3::up);
    /// Shortest turn that takes the direction from onto the direction to (180 degrees for opposite ones).
    static Quaternion FromToRotation(const Vector3& from, const Vector3& to);

    /// The opposite rotation (conjugate over squared norm).
    static Quaternion Inverse(const Quaternion& q);
    static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    /// Angle in degrees (0..180) of the turn from a to b.
    static float Angle(const Quaternion& a, const Quaternion& b);
    /// True when a and b are the same rotation within maxAngle degrees (q and -q count as the same).
    static bool SameRotation(const Quaternion& a, const Quaternion& b, float maxAngle = 1e-3f);

    /// Unit-length copy; identity when the quaternion is (nearly) zero.
    Quaternion normalized() const;
    void Normalize() { *this = normalized(); }

    /// Spherical interpolation the short way round; t is clamped to 0..1.
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    /// Normalised linear interpolation the short way round; t is clamped to 0..1. Cheaper than Slerp.
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    /// Turns from toward to by at most maxDegreesDelta, never past it.
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);
};

inline constexpr Quaternion Quaternion::identity{0.0f, 0.0f, 0.0f, 1.0f};

/// Composition: (a * b) applies b first, then a.
constexpr Quaternion operator*(const Quaternion& a, const Quaternion& b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

/// Rotates v by the unit quaternion q (q v q^-1).
constexpr Vector3 operator*(const Quaternion& q, const Vector3& v) {
    const Vector3 u{q.x, q.y, q.z};
    const Vector3 t = 2.0f * Vector3::Cross(u, v);
    return v + q.w * t + Vector3::Cross(u, t);
}

/// Exact component comparison (q and -q differ here though they are one rotation; see SameRotation).
constexpr bool operator==(const Quaternion& a, const Quaternion& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}
constexpr bool operator!=(const Quaternion& a, const Quaternion& b) {
    return !(a == b);
}

inline std::ostream& operator<<(std::ostream& out, const Quaternion& q) {
    return out << '(' << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ')';
}

} // namespace zorbel
