/*
 * Checks the vector types: construction and operators, then normalising, angles, projections,
 * interpolation and damping. Results that should be exact use EXPECT_EQ, which tolerates no
 * rounding, and the others use Near or EXPECT_NEAR. The degenerate inputs, such as zero vectors,
 * opposite directions and a zero time step, have defined answers here that callers can build on.
 * The assertions on the axes run at compile time, so a change of handedness stops the build.
 */
#include "engine/math/MathTestHelpers.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

#include <gtest/gtest.h>

namespace zorbel {
namespace {

using test::Near;

// The frame is left-handed: the plain cross product of right and up is forward.
static_assert(Vector3::Cross(Vector3::right, Vector3::up) == Vector3::forward);
static_assert(Vector3::Cross(Vector3::up, Vector3::forward) == Vector3::right);
static_assert(Vector3(1.0f, 2.0f).z == 0.0f);

TEST(VectorTest, ArithmeticIndexingAndExactEquality) {
    Vector3 v{1.0f, 2.0f, 3.0f};
    EXPECT_EQ(v * 2.0f, Vector3(2, 4, 6));
    EXPECT_EQ(2.0f * v, Vector3(2, 4, 6));
    EXPECT_EQ(v / 2.0f, Vector3(0.5f, 1, 1.5f));
    EXPECT_EQ(-v + v, Vector3::zero);
    EXPECT_EQ(v[0] + v[1] + v[2], 6.0f);
    // The index operator returns a reference, so writing element 2 changes z.
    v[2] = 7.0f;
    EXPECT_EQ(v.z, 7.0f);
    // The second z lies just two float steps above 3.
    EXPECT_NE(Vector3(1, 2, 3), Vector3(1, 2, 3.0000005f)); // exact, no tolerance
    EXPECT_EQ(Vector2(Vector3(4, 5, 6)), Vector2(4, 5));
    // Converting from four components drops w and does not divide by it, so the 9 has no effect.
    EXPECT_EQ(Vector3(Vector4(Vector3(1, 2, 3), 9)), Vector3(1, 2, 3));
}

TEST(VectorTest, NormalizedIsUnitOrZeroForTinyVectors) {
    EXPECT_NEAR(Vector3(3, 4, 12).normalized().magnitude(), 1.0f, 1e-6f);
    // Below a small length the direction is not trusted and the result is exactly zero, so callers
    // can test for it.
    EXPECT_EQ(Vector3(1e-6f, 0, 0).normalized(), Vector3::zero);
    EXPECT_EQ(Vector2(0, 1e-6f).normalized(), Vector2::zero);
    Vector3 v{0, 0, 5};
    v.Normalize();
    EXPECT_EQ(v, Vector3::forward);
}

TEST(VectorTest, AngleIsUnsignedAndPreciseNearParallel) {
    EXPECT_NEAR(Vector3::Angle(Vector3::right, Vector3::up), 90.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Angle(Vector3(1, 2, 3), Vector3(-2, -4, -6)), 180.0f, 1e-4f);
    EXPECT_EQ(Vector3::Angle(Vector3::zero, Vector3::up), 0.0f);
    // 1 mm off over 1 m: acos of a float dot product would read 0 or something far off.
    EXPECT_NEAR(Vector3::Angle(Vector3::forward, Vector3(0, 1e-3f, 1)), 0.0572958f, 1e-5f);

    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, Vector3::right, Vector3::up), 90.0f, 1e-5f);
    // The axis decides the sign: about up, a turn from forward towards right is positive and one
    // towards left negative.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, Vector3::left, Vector3::up), -90.0f, 1e-5f);
    // In two dimensions, turning from x towards y counts as positive.
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right, Vector2::up), 90.0f, 1e-5f);
    EXPECT_NEAR(Vector2::Angle(Vector2::up, Vector2::right), 90.0f, 1e-5f);
}

TEST(VectorTest, ProjectionsReflectionAndClamp) {
    EXPECT_TRUE(Near(Vector3::Project(Vector3(1, 2, 3), Vector3(0, 2, 0)), Vector3(0, 2, 0)));
    EXPECT_EQ(Vector3::Project(Vector3(1, 2, 3), Vector3::zero), Vector3::zero);
    // The normal need not be of unit length. Here dot / squared length is 6 / 9, and times 3 that
    // removes exactly the 2 in y.
    EXPECT_TRUE(Near(Vector3::ProjectOnPlane(Vector3(1, 2, 3), Vector3::up * 3.0f), Vector3(1, 0, 3)));
    EXPECT_TRUE(Near(Vector3::Reflect(Vector3(1, -1, 0), Vector3::up), Vector3(1, 1, 0)));
    EXPECT_TRUE(Near(Vector3::ClampMagnitude(Vector3(3, 4, 0), 1.0f), Vector3(0.6f, 0.8f, 0)));
    // A vector of length 0.5 is under the limit and comes back unchanged, not stretched to 1.
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0.3f, 0.4f, 0), 1.0f), Vector3(0.3f, 0.4f, 0));
    EXPECT_EQ(Vector3::Scale(Vector3(1, 2, 3), Vector3(4, 5, 6)), Vector3(4, 10, 18));
    // Min and Max work on each component, so the result may equal neither input.
    EXPECT_EQ(Vector3::Min(Vector3(1, 5, 3), Vector3(4, 2, 6)), Vector3(1, 2, 3));
    EXPECT_EQ(Vector3::Max(Vector3(1, 5, 3), Vector3(4, 2, 6)), Vector3(4, 5, 6));
}

TEST(VectorTest, LerpAndMoveTowardsStopAtTheEnds) {
    const Vector3 a{0, 0, 0}, b{10, 20, 30};
    EXPECT_EQ(Vector3::Lerp(a, b, 1.5f), b);
    EXPECT_EQ(Vector3::Lerp(a, b, -0.5f), a);
    EXPECT_EQ(Vector3::LerpUnclamped(a, b, 2.0f), Vector3(20, 40, 60));
    EXPECT_TRUE(Near(Vector3::MoveTowards(a, Vector3(0, 0, 10), 3.0f), Vector3(0, 0, 3)));
    // A step of 30 over a distance of 10 lands exactly on the target instead of passing it.
    EXPECT_EQ(Vector3::MoveTowards(a, Vector3(0, 0, 10), 30.0f), Vector3(0, 0, 10));
    EXPECT_EQ(Vector3::MoveTowards(b, b, 1.0f), b);
    EXPECT_EQ(Vector3::Distance(Vector3(1, 1, 1), Vector3(1, 4, 5)), 5.0f);
}

TEST(VectorTest, SlerpTurnsDirectionAndBlendsLength) {
    const Vector3 mid = Vector3::Slerp(Vector3::right * 2.0f, Vector3::forward * 4.0f, 0.5f);
    // The length goes halfway from 2 to 4. A straight blend would give (1, 0, 2), only about 2.24
    // long.
    EXPECT_NEAR(mid.magnitude(), 3.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Angle(mid, Vector3::right), 45.0f, 1e-3f);
    EXPECT_NEAR(Vector3::Angle(mid, Vector3::forward), 45.0f, 1e-3f);

    EXPECT_TRUE(Near(Vector3::Slerp(Vector3::right, Vector3::up, 2.0f), Vector3::up)); // t clamped

    // Opposite vectors: halfway is some unit vector perpendicular to both.
    const Vector3 across = Vector3::Slerp(Vector3::right, Vector3::left, 0.5f);
    // A straight blend of opposite vectors would pass through zero here, so the unit length shows
    // that a real turn was made.
    EXPECT_NEAR(across.magnitude(), 1.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Dot(across, Vector3::right), 0.0f, 1e-5f);
}

TEST(VectorTest, SmoothDampClosesInWithoutOvershoot) {
    const Vector3 target{10, -5, 3};
    Vector3 position = Vector3::zero;
    Vector3 velocity = Vector3::zero;
    float previous = Vector3::Distance(position, target);
    for (int i = 0; i < 300; ++i) {
        // The velocity is read and updated by each call, so it must be kept between them. 300
        // steps of 1/60 s make 5 s, twenty times the smoothing time.
        position = Vector3::SmoothDamp(position, target, velocity, 0.25f, Mathf::Infinity, 1.0f / 60.0f);
        const float distance = Vector3::Distance(position, target);
        // The small slack is for rounding once the position has settled.
        ASSERT_LE(distance, previous + 1e-6f);
        previous = distance;
    }
    EXPECT_TRUE(Near(position, target, 1e-3f));

    velocity = Vector3(1, 2, 3);
    // With no time passed, position and velocity must both stay as they were; dividing by the step
    // would spoil them.
    EXPECT_EQ(Vector3::SmoothDamp(Vector3::zero, target, velocity, 0.25f, Mathf::Infinity, 0.0f),
              Vector3::zero);
    EXPECT_EQ(velocity, Vector3(1, 2, 3));
}

TEST(VectorTest, OrthoNormalizeGivesUnitPerpendicularPair) {
    Vector3 normal{0, 3, 0};
    Vector3 tangent{1, 1, 0};
    // The normal is scaled to unit length and kept in direction. The tangent then loses its part
    // along it: (1, 1, 0) becomes (1, 0, 0).
    Vector3::OrthoNormalize(normal, tangent);
    EXPECT_TRUE(Near(normal, Vector3::up));
    EXPECT_TRUE(Near(tangent, Vector3::right));

    Vector3 parallel = Vector3::up * 2.0f; // no usable tangent: any perpendicular one
    // The normal is already of unit length from the call above.
    Vector3::OrthoNormalize(normal, parallel);
    EXPECT_NEAR(parallel.magnitude(), 1.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Dot(parallel, normal), 0.0f, 1e-5f);
}

} // namespace
} // namespace zorbel
