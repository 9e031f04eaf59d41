/*
 * Builds, combines and inverts 4x4 transforms that act on column vectors. Products and point
 * transforms all come down to the matrix-times-vector operator, so that one function sets the
 * convention. The inverse and the determinant share one set of double-precision minors. Failure is
 * reported by value: a projection with bad arguments becomes identity, and a matrix that can't be
 * inverted yields zero.
 */
#include "engine/math/Matrix4x4.h"

#include "engine/Log.h"

#include <cmath>

namespace zorbel {

namespace {

// The 2x2 minors of rows 0-1 (s) and rows 2-3 (c) that both the determinant and the inverse are built from.
struct Minors {
    // The index names the column pair, the same for s and c: 0 is columns 0-1, 1 is 0-2, 2 is 0-3,
    // 3 is 1-2, 4 is 1-3 and 5 is 2-3.
    double s0, s1, s2, s3, s4, s5;
    double c0, c1, c2, c3, c4, c5;
    double det;
};

Minors ComputeMinors(const Matrix4x4& a) {
    auto e = [&a](int row, int col) { return static_cast<double>(a(row, col)); };
    Minors n{};
    n.s0 = e(0, 0) * e(1, 1) - e(1, 0) * e(0, 1);
    n.s1 = e(0, 0) * e(1, 2) - e(1, 0) * e(0, 2);
    n.s2 = e(0, 0) * e(1, 3) - e(1, 0) * e(0, 3);
    n.s3 = e(0, 1) * e(1, 2) - e(1, 1) * e(0, 2);
    n.s4 = e(0, 1) * e(1, 3) - e(1, 1) * e(0, 3);
    n.s5 = e(0, 2) * e(1, 3) - e(1, 2) * e(0, 3);
    n.c5 = e(2, 2) * e(3, 3) - e(3, 2) * e(2, 3);
    n.c4 = e(2, 1) * e(3, 3) - e(3, 1) * e(2, 3);
    n.c3 = e(2, 1) * e(3, 2) - e(3, 1) * e(2, 2);
    n.c2 = e(2, 0) * e(3, 3) - e(3, 0) * e(2, 3);
    n.c1 = e(2, 0) * e(3, 2) - e(3, 0) * e(2, 2);
    n.c0 = e(2, 0) * e(3, 1) - e(3, 0) * e(2, 1);
    // Each s is paired with the c of the two columns it leaves out, so the indices add up to 5.
    // For a scale of 2, 3, 4 only s0 = 6 and c5 = 4 count, giving 24.
    n.det = n.s0 * n.c5 - n.s1 * n.c4 + n.s2 * n.c3 + n.s3 * n.c2 - n.s4 * n.c1 + n.s5 * n.c0;
    return n;
}

} // namespace

// Scaling the rotation's columns equals Rotate * Scale without a full product. The position goes
// in afterwards as column 3, so neither scale nor rotation touches it.
Matrix4x4 Matrix4x4::TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    Matrix4x4 r = Rotate(rotation);
    r.SetColumn(0, r.GetColumn(0) * scale.x);
    r.SetColumn(1, r.GetColumn(1) * scale.y);
    r.SetColumn(2, r.GetColumn(2) * scale.z);
    r.SetColumn(3, Vector4{position, 1.0f});
    return r;
}

Matrix4x4 Matrix4x4::Translate(const Vector3& offset) {
    Matrix4x4 r = identity;
    r.SetColumn(3, Vector4{offset, 1.0f});
    return r;
}

Matrix4x4 Matrix4x4::Rotate(const Quaternion& rotation) {
    // The formulas below hold for a unit quaternion only; another length would distort the axes.
    // Each column is where an axis ends up: 90 degrees about z has zz = wz = 0.5, so column 0 is
    // (0, 1, 0).
    const Quaternion q = rotation.normalized();
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    return {Vector4{1.0f - 2.0f * (yy + zz), 2.0f * (xy + wz), 2.0f * (xz - wy), 0.0f},
            Vector4{2.0f * (xy - wz), 1.0f - 2.0f * (xx + zz), 2.0f * (yz + wx), 0.0f},
            Vector4{2.0f * (xz + wy), 2.0f * (yz - wx), 1.0f - 2.0f * (xx + yy), 0.0f}, Vector4{0, 0, 0, 1}};
}

Matrix4x4 Matrix4x4::Scale(const Vector3& scale) {
    return {Vector4{scale.x, 0, 0, 0}, Vector4{0, scale.y, 0, 0}, Vector4{0, 0, scale.z, 0},
            Vector4{0, 0, 0, 1}};
}

Matrix4x4 Matrix4x4::Perspective(float fovYDegrees, float aspect, float zNear, float zFar) {
    // The negated comparisons also catch a NaN angle or aspect, which would pass a plain "<= 0"
    // test.
    if (!(fovYDegrees > 0.0f && fovYDegrees < 180.0f) || !(aspect > 0.0f) || zNear == zFar) {
        Log::Error(Log::Cat("Matrix4x4::Perspective: bad arguments fov ", fovYDegrees, " aspect ", aspect,
                            " near ", zNear, " far ", zFar));
        return identity;
    }
    const float f = 1.0f / std::tan(fovYDegrees * Mathf::Deg2Rad * 0.5f);
    Matrix4x4 r;
    r(0, 0) = f / aspect;
    r(1, 1) = f;
    // With near 1 and far 3 these two terms are -2 and -3: z = -1 gives -1 over w 1, and z = -3
    // gives 3 over w 3, so depth runs from -1 to 1.
    r(2, 2) = (zFar + zNear) / (zNear - zFar);
    r(2, 3) = 2.0f * zFar * zNear / (zNear - zFar);
    // Makes w equal to -z, the divisor that shrinks distant points. Element (3, 3) has to stay 0
    // for this, hence the start from a zero matrix instead of identity.
    r(3, 2) = -1.0f;
    return r;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    if (left == right || bottom == top || zNear == zFar) {
        Log::Error(Log::Cat("Matrix4x4::Ortho: empty volume ", left, "..", right, ", ", bottom, "..", top,
                            ", ", zNear, "..", zFar));
        return identity;
    }
    Matrix4x4 r = identity;
    // Each axis is scaled to a width of 2 and then shifted: 0..10 gives 0.2 and -1, so 0 maps to
    // -1 and 10 to 1. Swapped limits mirror the axis.
    r(0, 0) = 2.0f / (right - left);
    r(1, 1) = 2.0f / (top - bottom);
    r(2, 2) = -2.0f / (zFar - zNear);
    r(0, 3) = -(right + left) / (right - left);
    r(1, 3) = -(top + bottom) / (top - bottom);
    r(2, 3) = -(zFar + zNear) / (zFar - zNear);
    return r;
}

Matrix4x4 Matrix4x4::inverse() const {
    // Cofactors from 2x2 minors, in double: projection matrices mix very large and very small terms.
    const Minors n = ComputeMinors(*this);
    // Only an exact zero counts as singular; a nearly singular matrix goes on and gives very large
    // elements.
    if (n.det == 0.0 || !std::isfinite(n.det)) return zero;
    const double k = 1.0 / n.det;
    auto e = [this](int row, int col) { return static_cast<double>((*this)(row, col)); };
    // The cofactors are already laid out transposed, so they need only the division by the
    // determinant. Columns 0-1 use the c minors and columns 2-3 the s minors. For a scale of 2, 3,
    // 4 the first entry is 3 * 4 = 12, and 12 / 24 = 0.5.
    const double inv[4][4] = {
        {e(1, 1) * n.c5 - e(1, 2) * n.c4 + e(1, 3) * n.c3, -e(0, 1) * n.c5 + e(0, 2) * n.c4 - e(0, 3) * n.c3,
         e(3, 1) * n.s5 - e(3, 2) * n.s4 + e(3, 3) * n.s3, -e(2, 1) * n.s5 + e(2, 2) * n.s4 - e(2, 3) * n.s3},
        {-e(1, 0) * n.c5 + e(1, 2) * n.c2 - e(1, 3) * n.c1, e(0, 0) * n.c5 - e(0, 2) * n.c2 + e(0, 3) * n.c1,
         -e(3, 0) * n.s5 + e(3, 2) * n.s2 - e(3, 3) * n.s1, e(2, 0) * n.s5 - e(2, 2) * n.s2 + e(2, 3) * n.s1},
        {e(1, 0) * n.c4 - e(1, 1) * n.c2 + e(1, 3) * n.c0, -e(0, 0) * n.c4 + e(0, 1) * n.c2 - e(0, 3) * n.c0,
         e(3, 0) * n.s4 - e(3, 1) * n.s2 + e(3, 3) * n.s0, -e(2, 0) * n.s4 + e(2, 1) * n.s2 - e(2, 3) * n.s0},
        {-e(1, 0) * n.c3 + e(1, 1) * n.c1 - e(1, 2) * n.c0, e(0, 0) * n.c3 - e(0, 1) * n.c1 + e(0, 2) * n.c0,
         -e(3, 0) * n.s3 + e(3, 1) * n.s1 - e(3, 2) * n.s0, e(2, 0) * n.s3 - e(2, 1) * n.s1 + e(2, 2) * n.s0},
    };
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col)
            r(row, col) = static_cast<float>(inv[row][col] * k);
    }
    return r;
}

Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row)
        r.SetColumn(row, GetRow(row));
    return r;
}

// Narrowing can lose a tiny result: a uniform scale of 1e-16 gives 0 here, yet inverse() still
// works because it tests the double.
float Matrix4x4::determinant() const {
    return static_cast<float>(ComputeMinors(*this).det);
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& point) const {
    const Vector4 p = *this * Vector4{point, 1.0f};
    if (p.w == 0.0f) return {p.x, p.y, p.z};
    return {p.x / p.w, p.y / p.w, p.z / p.w};
}

// Each result column is a applied to that column of b, so b acts first: moving by 1 times scaling
// by 2 takes x = 3 to 7, the other order to 8.
Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 r;
    for (int col = 0; col < 4; ++col)
        r.SetColumn(col, a * b.GetColumn(col));
    return r;
}

// v weights the columns, so w = 1 adds the translation in column 3 and w = 0 drops it.
Vector4 operator*(const Matrix4x4& a, const Vector4& v) {
    return a.GetColumn(0) * v.x + a.GetColumn(1) * v.y + a.GetColumn(2) * v.z + a.GetColumn(3) * v.w;
}

// A matrix holding a NaN is unequal even to itself, while 0 and -0 match.
bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    for (int i = 0; i < 16; ++i) {
        if (a.m[i] != b.m[i]) return false;
    }
    return true;
}

std::ostream& operator<<(std::ostream& out, const Matrix4x4& matrix) {
    for (int row = 0; row < 4; ++row)
        out << (row == 0 ? "[" : " ") << matrix.GetRow(row) << (row == 3 ? "]" : "\n");
    return out;
}

} // namespace zorbel
