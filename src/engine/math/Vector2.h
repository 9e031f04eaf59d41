/*
 * Implements 2D float vector arithmetic entirely inline, so no separate source file is needed.
 * Operators and the simpler helpers work component by component, while the length-based ones build
 * on sqrMagnitude(), taking a square root only where a real length is needed. Lerp clamps and then
 * hands over to LerpUnclamped, and Angle is the absolute value of SignedAngle. Lengths of about
 * 1e-5 or less count as having no direction, both when normalising and when measuring angles.
 */
#pragma once

#include "engine/math/Mathf.h"

#include <cmath>
#include <ostream>

namespace zorbel {

/// A 2D vector or point: screen positions, UI layout, horizontal offsets.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static const Vector2 zero;
    static const Vector2 one;
    static const Vector2 up;
    static const Vector2 down;
    static const Vector2 left;
    static const Vector2 right;

    /// Component by index: 0 is x, anything else y (out-of-range indices never read outside the vector).
    constexpr float operator[](int i) const { return i == 0 ? x : y; }
    // Returns a reference, so writing through an index other than 0 changes y: v[5] = 1 sets y to
    // 1.
    constexpr float& operator[](int i) { return i == 0 ? x : y; }

    constexpr float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    /// Unit vector in the same direction; the zero vector when the magnitude is 1e-5 or less.
    Vector2 normalized() const;
    void Normalize() { *this = normalized(); }

    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2& operator+=(const Vector2& o) { return x += o.x, y += o.y, *this; }
    constexpr Vector2& operator-=(const Vector2& o) { return x -= o.x, y -= o.y, *this; }
    // s is a copy, so v *= v.x scales both components by the old x.
    constexpr Vector2& operator*=(float s) { return x *= s, y *= s, *this; }
    constexpr Vector2& operator/=(float s) { return x /= s, y /= s, *this; }

    static constexpr float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    static float Distance(const Vector2& a, const Vector2& b);
    /// Interpolates from a to b; t is clamped to 0..1.
    static constexpr Vector2 Lerp(const Vector2& a, const Vector2& b, float t);
    static constexpr Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t);
    static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta);
    static constexpr Vector2 Scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
    // Works per component, so the result can be neither input: (1, 5) and (3, 2) give (1, 2).
    static constexpr Vector2 Min(const Vector2& a, const Vector2& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
    }
    static constexpr Vector2 Max(const Vector2& a, const Vector2& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
    }
    static Vector2 ClampMagnitude(const Vector2& v, float maxLength);
    static constexpr Vector2 Reflect(const Vector2& inDirection, const Vector2& inNormal);
    /// Unsigned angle in degrees, 0..180; 0 when either vector is (nearly) zero.
    static float Angle(const Vector2& from, const Vector2& to);
    /// Angle in degrees, positive counter-clockwise (from x toward y).
    static float SignedAngle(const Vector2& from, const Vector2& to);
};

// Defined after the struct because Vector2 is still incomplete inside its own body.
inline constexpr Vector2 Vector2::zero{0.0f, 0.0f};
inline constexpr Vector2 Vector2::one{1.0f, 1.0f};
inline constexpr Vector2 Vector2::up{0.0f, 1.0f};
inline constexpr Vector2 Vector2::down{0.0f, -1.0f};
inline constexpr Vector2 Vector2::left{-1.0f, 0.0f};
inline constexpr Vector2 Vector2::right{1.0f, 0.0f};

// The binary operators must be declared before the member bodies below, which use them.
constexpr Vector2 operator+(const Vector2& a, const Vector2& b) {
    return {a.x + b.x, a.y + b.y};
}
constexpr Vector2 operator-(const Vector2& a, const Vector2& b) {
    return {a.x - b.x, a.y - b.y};
}
constexpr Vector2 operator*(const Vector2& v, float s) {
    return {v.x * s, v.y * s};
}
constexpr Vector2 operator*(float s, const Vector2& v) {
    return {v.x * s, v.y * s};
}
constexpr Vector2 operator/(const Vector2& v, float s) {
    return {v.x / s, v.y / s};
}
/// Exact component comparison; use a tolerance in code that compares computed vectors.
constexpr bool operator==(const Vector2& a, const Vector2& b) {
    return a.x == b.x && a.y == b.y;
}
constexpr bool operator!=(const Vector2& a, const Vector2& b) {
    return !(a == b);
}

constexpr Vector2 Vector2::Lerp(const Vector2& a, const Vector2& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}
// t outside 0..1 extrapolates: from 0 to 10, t = 1.5 gives 15.
constexpr Vector2 Vector2::LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}
// inNormal must be unit length, though either of its two directions gives the same result. For (1,
// -1) and normal (0, 1) the dot is -1, so (0, 2) is added, giving (1, 1).
constexpr Vector2 Vector2::Reflect(const Vector2& inDirection, const Vector2& inNormal) {
    return inDirection - 2.0f * Dot(inNormal, inDirection) * inNormal;
}

inline Vector2 Vector2::normalized() const {
    const float length = magnitude();
    return length > 1e-5f ? *this / length : zero;
}
inline float Vector2::Distance(const Vector2& a, const Vector2& b) {
    return (a - b).magnitude();
}
inline Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
    const Vector2 delta = target - current;
    const float distance = delta.magnitude();
    // Returning target itself makes arrival exact, and the zero test prevents 0 / 0 when
    // maxDistanceDelta is negative. From (0, 0) to (3, 4) with a step of 2, the distance is 5 and
    // the result (1.2, 1.6).
    if (distance <= maxDistanceDelta || distance == 0.0f) return target;
    return current + delta / distance * maxDistanceDelta;
}
inline Vector2 Vector2::ClampMagnitude(const Vector2& v, float maxLength) {
    const float sqr = v.sqrMagnitude();
    // Comparing squares skips the root for short vectors, and a zero vector leaves here before the
    // division. (6, 8) with maxLength 5 is scaled by 5 / 10 to (3, 4).
    if (sqr <= maxLength * maxLength) return v;
    return v * (maxLength / std::sqrt(sqr));
}
inline float Vector2::Angle(const Vector2& from, const Vector2& to) {
    return Mathf::Abs(SignedAngle(from, to));
}
inline float Vector2::SignedAngle(const Vector2& from, const Vector2& to) {
    // 1e-10 is the square of the 1e-5 cutoff in normalized(). Longer inputs need no normalising,
    // since both atan2 arguments carry the same length factor. From (1, 0) to (0, 1) they are 1
    // and 0, giving 90; swapped, -90.
    if (from.sqrMagnitude() <= 1e-10f || to.sqrMagnitude() <= 1e-10f) return 0.0f;
    // atan2 of cross and dot stays precise for nearly parallel vectors, where acos does not.
    return std::atan2(from.x * to.y - from.y * to.x, Dot(from, to)) * Mathf::Rad2Deg;
}

inline std::ostream& operator<<(std::ostream& out, const Vector2& v) {
    return out << '(' << v.x << ", " << v.y << ')';
}

} // namespace zorbel
