/*
 * Checks 4x4 matrices for storage layout, agreement with quaternions, inversion and projection.
 * Random transforms are compared with the same result worked out another way, such as rotating by
 * the quaternion directly or multiplying by the inverse. Projections are tested at known points of
 * the view volume. The fixture owns the seeded generator, and each test gets a fresh one, so the
 * numbers a test draws do not depend on the tests run before it.
 */
#include "engine/Log.h"
#include "engine/math/MathTestHelpers.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/RandomGenerator.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zorbel {
namespace {

using test::Near;

::testing::AssertionResult NearIdentity(const Matrix4x4& m, float tol) {
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            const float expected = row == col ? 1.0f : 0.0f;
            if (std::fabs(m(row, col) - expected) > tol) {
                // Stops at the first element that is off, and prints the whole matrix for context.
                return ::testing::AssertionFailure() << "element (" << row << ", " << col << ") of\n" << m;
            }
        }
    }
    return ::testing::AssertionSuccess();
}

class MatrixTest : public ::testing::Test {
protected:
    // The z scale is negative, so these transforms also mirror. The scale ranges keep clear of
    // zero, because a zero scale would leave no inverse.
    Matrix4x4 RandomTRS() {
        return Matrix4x4::TRS(
            m_random.InsideUnitSphere() * 100.0f, m_random.RotationUniform(),
            Vector3(m_random.Range(0.2f, 5.0f), m_random.Range(0.2f, 5.0f), m_random.Range(-3.0f, -0.5f)));
    }
    RandomGenerator m_random{2024};
};

TEST_F(MatrixTest, StorageIsColumnMajorWithRowColAccess) {
    const Matrix4x4 t = Matrix4x4::Translate(Vector3(1, 2, 3));
    // Columns lie one after another, so row 0 of column 3 is at index 3 * 4 + 0 = 12.
    EXPECT_EQ(t.m[12], 1.0f);
    EXPECT_EQ(t.m[13], 2.0f);
    EXPECT_EQ(t.m[14], 3.0f);
    EXPECT_EQ(t(0, 3), 1.0f);
    EXPECT_EQ(t.GetColumn(3), Vector4(1, 2, 3, 1));
    EXPECT_EQ(t.GetRow(0), Vector4(1, 0, 0, 1));
    EXPECT_EQ(t.transpose()(3, 0), 1.0f);

    Matrix4x4 m = Matrix4x4::identity;
    m.SetColumn(1, Vector4(5, 6, 7, 8));
    // The row is set after the column and overwrites the element they share: (3, 1) turns from 8
    // to 9, while (2, 1) keeps its 7.
    m.SetRow(3, Vector4(9, 9, 9, 9));
    EXPECT_EQ(m(2, 1), 7.0f);
    EXPECT_EQ(m(3, 1), 9.0f);
    EXPECT_EQ(m.transpose().transpose(), m);
}

TEST_F(MatrixTest, TrsAgreesWithQuaternionRotation) {
    for (int i = 0; i < 100; ++i) {
        const Vector3 position = m_random.InsideUnitSphere() * 50.0f;
        const Quaternion rotation = m_random.RotationUniform();
        const Vector3 scale{m_random.Range(0.5f, 3.0f), m_random.Range(0.5f, 3.0f),
                            m_random.Range(0.5f, 3.0f)};
        const Vector3 v = m_random.InsideUnitSphere() * 10.0f;
        const Matrix4x4 trs = Matrix4x4::TRS(position, rotation, scale);
        // Scale comes first, then rotation, then translation. Another order would change the
        // result for uneven scales.
        const Vector3 expected = position + rotation * Vector3::Scale(scale, v);
        EXPECT_TRUE(Near(trs.MultiplyPoint3x4(v), expected, 1e-4f));
        // The bottom row of such a matrix is (0, 0, 0, 1), so w stays 1 and both point methods
        // must agree.
        EXPECT_TRUE(Near(trs.MultiplyPoint(v), expected, 1e-4f));
        // A vector is a direction, so the translation must not affect it.
        EXPECT_TRUE(Near(trs.MultiplyVector(v), rotation * Vector3::Scale(scale, v), 1e-4f));
        // The rightmost matrix acts first, which gives the same order as TRS.
        const Matrix4x4 composed =
            Matrix4x4::Translate(position) * Matrix4x4::Rotate(rotation) * Matrix4x4::Scale(scale);
        EXPECT_TRUE(Near(composed.MultiplyPoint3x4(v), expected, 1e-4f));
        // A rotation has determinant 1 and a translation does not change it, so only the product
        // of the scales is left.
        EXPECT_NEAR(trs.determinant(), scale.x * scale.y * scale.z, 1e-3f);
    }
    // Fixes the direction of rotation, which the random cases cannot do, as they only compare
    // matrix and quaternion with each other.
    EXPECT_TRUE(
        Near(Matrix4x4::Rotate(Quaternion::AngleAxis(90, Vector3::up)).MultiplyVector(Vector3::forward),
             Vector3::right));
}

TEST_F(MatrixTest, InverseTimesMatrixIsIdentity) {
    for (int i = 0; i < 50; ++i) {
        const Matrix4x4 m = RandomTRS();
        EXPECT_TRUE(NearIdentity(m.inverse() * m, 1e-4f));
        EXPECT_TRUE(NearIdentity(m * m.inverse(), 1e-4f));
    }
    Matrix4x4 general;
    for (int i = 0; i < 16; ++i)
        general.m[i] = m_random.Range(-2.0f, 2.0f);
    general.m[0] += 5.0f; // keep it comfortably invertible
    general.m[5] += 5.0f;
    general.m[10] += 5.0f;
    general.m[15] += 5.0f;
    EXPECT_TRUE(NearIdentity(general.inverse() * general, 1e-5f));

    const Matrix4x4 projection = Matrix4x4::Perspective(60, 16.0f / 9.0f, 0.1f, 1000.0f);
    EXPECT_TRUE(NearIdentity(projection.inverse() * projection, 1e-4f));

    // Flattening y makes the matrix singular; the zero matrix is returned to signal that.
    EXPECT_EQ(Matrix4x4::Scale(Vector3(1, 0, 1)).inverse(), Matrix4x4::zero);
    EXPECT_EQ(Matrix4x4::Scale(Vector3(2, 3, 4)).determinant(), 24.0f);
}

TEST_F(MatrixTest, PerspectiveMapsTheFrustumToOpenGlClipSpace) {
    const float nearPlane = 0.5f, farPlane = 200.0f, aspect = 2.0f;
    const Matrix4x4 p = Matrix4x4::Perspective(90, aspect, nearPlane, farPlane);
    // The camera looks down -z; near maps to depth -1 and far to +1.
    EXPECT_NEAR(p.MultiplyPoint(Vector3(0, 0, -nearPlane)).z, -1.0f, 1e-5f);
    EXPECT_NEAR(p.MultiplyPoint(Vector3(0, 0, -farPlane)).z, 1.0f, 1e-4f);
    // With a 90 degree vertical field of view the half height at depth 10 is 10, and the aspect of
    // 2 makes the half width 20. The point is therefore on the top right edge, at x = y = 1.
    EXPECT_TRUE(Near(p.MultiplyPoint(Vector3(aspect * 10, 10, -10)),
                     Vector3(1, 1, p.MultiplyPoint(Vector3(0, 0, -10)).z)));

    // Near and far are distances in front of the camera, so 1 and 11 lie at z = -1 and z = -11.
    const Matrix4x4 o = Matrix4x4::Ortho(-4, 4, -2, 2, 1, 11);
    EXPECT_TRUE(Near(o.MultiplyPoint(Vector3(-4, -2, -1)), Vector3(-1, -1, -1)));
    EXPECT_TRUE(Near(o.MultiplyPoint(Vector3(4, 2, -11)), Vector3(1, 1, 1)));

    // w == 0 (a point at the eye) stays finite instead of dividing by zero.
    EXPECT_TRUE(std::isfinite(p.MultiplyPoint(Vector3::zero).z));
}

TEST_F(MatrixTest, BadProjectionArgumentsAreLoggedAndGiveIdentity) {
    // Must be in place before the calls so that it sees their errors.
    LogCapture log;
    // Each call has one range or ratio that would cause a division by zero: no aspect, near equal
    // to far, and left equal to right. Each must log exactly one error, hence the count of 3.
    EXPECT_EQ(Matrix4x4::Perspective(60, 0, 0.1f, 100), Matrix4x4::identity);
    EXPECT_EQ(Matrix4x4::Perspective(60, 1, 5, 5), Matrix4x4::identity);
    EXPECT_EQ(Matrix4x4::Ortho(1, 1, 0, 1, 0, 1), Matrix4x4::identity);
    EXPECT_EQ(log.Count(LogLevel::Error), 3u);
}

} // namespace
} // namespace zorbel
