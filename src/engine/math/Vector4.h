/*
 * Arithmetic on four floats in which w is treated exactly like x, y and z: it counts in lengths,
 * dot products, comparisons and blends. Nothing here divides by w, so giving it a homogeneous
 * meaning is up to the caller. Members that rely on the free operators or on the complete type are
 * declared in the struct and defined after it, where Lerp hands a clamped t to LerpUnclamped.
 */
#pragma once

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

#include <cmath>
#include <ostream>

namespace zorbel {

/// A 4D vector: homogeneous points, matrix rows and columns, shader parameters.
struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_ = 0.0f, float w_ = 0.0f) : x(x_), y(y_), z(z_), w(w_) {}
    // w defaults to 0, which a matrix treats as a direction; pass 1 for a point that translation
    // should move.
    constexpr explicit Vector4(const Vector3& v, float w_ = 0.0f) : x(v.x), y(v.y), z(v.z), w(w_) {}
    /// Drops w.
    constexpr explicit operator Vector3() const { return {x, y, z}; }

    // Only declared here because the type is still incomplete inside its own body; the constexpr
    // definitions follow the struct.
    static const Vector4 zero;
    static const Vector4 one;

    /// Component by index: 0 x, 1 y, 2 z, anything else w (never reads outside the vector).
    constexpr float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
    // Writing through an out-of-range index changes w: v[7] = 1 sets w to 1.
    constexpr float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }

    // Components beyond about 1.8e19 overflow to infinity when squared, and normalized() then
    // divides finite components down to zero.
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    /// Unit vector in the same direction; the zero vector when the magnitude is 1e-5 or less.
    Vector4 normalized() const;
    void Normalize() { *this = normalized(); }

    constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }
    constexpr Vector4& operator+=(const Vector4& o) { return x += o.x, y += o.y, z += o.z, w += o.w, *this; }
    constexpr Vector4& operator-=(const Vector4& o) { return x -= o.x, y -= o.y, z -= o.z, w -= o.w, *this; }
    // s is a copy, so v *= v.x scales all four components by the old x.
    constexpr Vector4& operator*=(float s) { return x *= s, y *= s, z *= s, w *= s, *this; }
    constexpr Vector4& operator/=(float s) { return x /= s, y /= s, z /= s, w /= s, *this; }

    static constexpr float Dot(const Vector4& a, const Vector4& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static float Distance(const Vector4& a, const Vector4& b);
    /// Interpolates from a to b; t is clamped to 0..1.
    static constexpr Vector4 Lerp(const Vector4& a, const Vector4& b, float t);
    static constexpr Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t);
    /// Component-wise product.
    static constexpr Vector4 Scale(const Vector4& a, const Vector4& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    static constexpr Vector4 Min(const Vector4& a, const Vector4& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
    }
    static constexpr Vector4 Max(const Vector4& a, const Vector4& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
    }
};

inline constexpr Vector4 Vector4::zero{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Vector4 Vector4::one{1.0f, 1.0f, 1.0f, 1.0f};

constexpr Vector4 operator+(const Vector4& a, const Vector4& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}
constexpr Vector4 operator-(const Vector4& a, const Vector4& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
}
constexpr Vector4 operator*(const Vector4& v, float s) {
    return {v.x * s, v.y * s, v.z * s, v.w * s};
}
constexpr Vector4 operator*(float s, const Vector4& v) {
    return {v.x * s, v.y * s, v.z * s, v.w * s};
}
constexpr Vector4 operator/(const Vector4& v, float s) {
    return {v.x / s, v.y / s, v.z / s, v.w / s};
}
/// Exact component comparison; use a tolerance in code that compares computed vectors.
constexpr bool operator==(const Vector4& a, const Vector4& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}
constexpr bool operator!=(const Vector4& a, const Vector4& b) {
    return !(a == b);
}

constexpr Vector4 Vector4::Lerp(const Vector4& a, const Vector4& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}
constexpr Vector4 Vector4::LerpUnclamped(const Vector4& a, const Vector4& b, float t) {
    // t = 0 gives a exactly, but t = 1 can miss b through rounding: from 1e8 to 1 the difference
    // rounds to -1e8 and the result is 0. Values outside 0..1 extrapolate, so 2 to 4 at 1.5 gives
    // 5.
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
}

inline Vector4 Vector4::normalized() const {
    const float length = magnitude();
    // (0, 3, 0, 4) has length 5 and becomes (0, 0.6, 0, 0.8). A NaN length fails the test and also
    // yields zero.
    return length > 1e-5f ? *this / length : zero;
}
inline float Vector4::Distance(const Vector4& a, const Vector4& b) {
    return (a - b).magnitude();
}

inline std::ostream& operator<<(std::ostream& out, const Vector4& v) {
    return out << '(' << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ')';
}

} // namespace zorbel
