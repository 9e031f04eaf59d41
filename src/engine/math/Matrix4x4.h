#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

#include <ostream>

namespace zorbel {

/// A 4x4 transform, stored column-major (m[col * 4 + row]) so it goes to OpenGL as is. Points are columns:
/// M * v, and (A * B) applies B first.
struct Matrix4x4 {
    float m[16] = {};

    /// The zero matrix.
    constexpr Matrix4x4() = default;
    /// From four columns.
    constexpr Matrix4x4(const Vector4& c0, const Vector4& c1, const Vector4& c2, const Vector4& c3)
        : m{c0.x, c0.y, c0.z, c0.w, c1.x, c1.y, c1.z, c1.w, c2.x, c2.y, c2.z, c2.w, c3.x, c3.y, c3.z, c3.w} {}

    static const Matrix4x4 identity;
    static const Matrix4x4 zero;

    /// Element at (row, col); indices are masked into 0..3 so they never reach outside the matrix.
    constexpr float operator()(int row, int col) const { return m[(col & 3) * 4 + (row & 3)]; }
    constexpr float& operator()(int row, int col) { return m[(col & 3) * 4 + (row & 3)]; }
    const float* Data() const { return m; }

    constexpr Vector4 GetColumn(int col) const {
        return {(*this)(0, col), (*this)(1, col), (*this)(2, col), (*this)(3, col)};
    }
    constexpr Vector4 GetRow(int row) const {
        return {(*this)(row, 0), (*this)(row, 1), (*this)(row, 2), (*this)(row, 3)};
    }
    constexpr void SetColumn(int col, const Vector4& v) {
        (*this)(0, col) = v.x, (*this)(1, col) = v.y, (*this)(2, col) = v.z, (*this)(3, col) = v.w;
    }
    constexpr void SetRow(int row, const Vector4& v) {
        (*this)(row, 0) = v.x, (*this)(row, 1) = v.y, (*this)(row, 2) = v.z, (*this)(row, 3) = v.w;
    }

    /// Translation, then rotation, then scale, applied to a point in that reverse order: T * R * S.
    static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
    static Matrix4x4 Translate(const Vector3& offset);
    static Matrix4x4 Rotate(const Quaternion& rotation);
    static Matrix4x4 Scale(const Vector3& scale);
    /// OpenGL projection (gluPerspective): the camera looks down -z and depth maps to -1..1. A view matrix
    /// for this game's +z-forward cameras must flip z first. Bad arguments are logged and give identity.
    static Matrix4x4 Perspective(float fovYDegrees, float aspect, float zNear, float zFar);
    /// OpenGL orthographic projection (glOrtho), same conventions as Perspective.
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);

    /// General inverse; the zero matrix when this one is singular.
    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;
    float determinant() const;

    /// Transforms a point, dividing by the resulting w (projections); no divide when w is 0.
    Vector3 MultiplyPoint(const Vector3& point) const;
    /// Transforms a point by the affine part only (faster; right for TRS matrices).
    constexpr Vector3 MultiplyPoint3x4(const Vector3& p) const {
        return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
                m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
    }
    /// Transforms a direction: no translation.
    constexpr Vector3 MultiplyVector(const Vector3& v) const {
        return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
                m[2] * v.x + m[6] * v.y + m[10] * v.z};
    }
};

inline constexpr Matrix4x4 Matrix4x4::identity{Vector4{1, 0, 0, 0}, Vector4{0, 1, 0, 0}, Vector4{0, 0, 1, 0},
                                               Vector4{0, 0, 0, 1}};
inline constexpr Matrix4x4 Matrix4x4::zero{};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
Vector4 operator*(const Matrix4x4& a, const Vector4& v);
/// Exact element comparison.
bool operator==(const Matrix4x4& a, const Matrix4x4& b);
inline bool operator!=(const Matrix4x4& a, const Matrix4x4& b) {
    return !(a == b);
}
/// Rows, for test messages.
std::ostream& operator<<(std::ostream& out, const Matrix4x4& matrix);

} // namespace zorbel
