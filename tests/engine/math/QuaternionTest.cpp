/*
 * Checks rotation conventions, conversions and edge cases of the quaternion type, with angles in
 * degrees. A quaternion and its negation turn vectors alike, so results are compared either as
 * rotations through SameRotation or by turning a vector and comparing it through Near. EXPECT_EQ
 * appears where an exact value is demanded, such as the identity returned for a zero axis. Known
 * directions settle the sign and order of turns, and the round trips then build on those
 * conventions. The random sweeps start from fixed seeds, so a failing input comes back on the next
 * run.
 */
#include "engine/math/Quaternion.h"
#include "engine/math/MathTestHelpers.h"
#include "engine/math/RandomGenerator.h"

#include <gtest/gtest.h>

#include <vector>

namespace zorbel {
namespace {

using test::Near;
using test::SameRotation;

TEST(QuaternionTest, AxisConventions) {
    EXPECT_TRUE(Near(Quaternion::AngleAxis(90, Vector3::up) * Vector3::forward, Vector3::right));
    EXPECT_TRUE(Near(Quaternion::AngleAxis(90, Vector3::right) * Vector3::forward, Vector3::down));
    EXPECT_TRUE(Near(Quaternion::AngleAxis(90, Vector3::forward) * Vector3::right, Vector3::up));
    // The vector has three different components, so a swapped or negated axis cannot pass
    // unnoticed.
    EXPECT_TRUE(Near(Quaternion::identity * Vector3(1, 2, 3), Vector3(1, 2, 3)));
}

struct EulerCase {
    Vector3 angles;
    Vector3 input;
    Vector3 expected;
};

TEST(QuaternionTest, EulerAppliesZThenXThenY) {
    const std::vector<EulerCase> cases = {
        {{0, 90, 0}, Vector3::forward, Vector3::right},
        {{90, 0, 0}, Vector3::forward, Vector3::down},
        {{0, 0, 90}, Vector3::right, Vector3::up},
        {{90, 0, 90}, Vector3::right, Vector3::forward}, // z: right -> up, then x: up -> forward
        {{0, 90, 90}, Vector3::right, Vector3::up},      // z: right -> up, y leaves up alone
        {{90, 90, 0}, Vector3::right, Vector3::back},    // x leaves right alone, y: right -> back
        {{90, 90, 0}, Vector3::forward, Vector3::down},  // x: forward -> down, y leaves down alone
    };
    for (const EulerCase& c : cases) {
        EXPECT_TRUE(Near(Quaternion::Euler(c.angles) * c.input, c.expected)) << "Euler" << c.angles;
    }
    // The rightmost factor acts first: 30 about z, then 10 about x, then 20 about y. Three
    // different angles make any other order give a different rotation.
    const Quaternion composed = Quaternion::AngleAxis(20, Vector3::up) *
                                Quaternion::AngleAxis(10, Vector3::right) *
                                Quaternion::AngleAxis(30, Vector3::forward);
    EXPECT_TRUE(SameRotation(Quaternion::Euler(10, 20, 30), composed));
}

// Angles in [0, 360) that rebuild the same rotation.
void ExpectEulerRoundTrip(const Quaternion& q) {
    const Vector3 e = q.eulerAngles();
    for (int i = 0; i < 3; ++i) {
        // The range is half open. Near 360 floats are about 3e-5 apart, so wrapping -1e-6 by
        // adding 360 rounds to exactly 360 and would fail the upper check.
        EXPECT_GE(e[i], 0.0f) << q;
        EXPECT_LT(e[i], 360.0f) << q;
    }
    // The rotations are compared, not the angles, because several triples name one rotation:
    // Euler(120, 240, 300) is also Euler(60, 60, 120).
    EXPECT_TRUE(SameRotation(Quaternion::Euler(e), q)) << "angles " << e;
}

TEST(QuaternionTest, EulerAnglesRoundTripIncludingGimbalLock) {
    // Besides ordinary angles, the table holds pitches at and just beside the lock, pitches past
    // 90, half turns, and values that need wrapping, such as 405 and 720. 89.99999f is the last
    // float below 90.
    const std::vector<Vector3> table = {
        {0, 0, 0},         {10, 20, 30},    {-10, -20, -30}, {89.9f, 10, 20},    {90, 0, 0},
        {90, 30, 60},      {-90, 30, 60},   {270, 45, 10},   {90.0001f, 10, 20}, {89.99999f, 200, 100},
        {180, 0, 0},       {0, 180, 0},     {0, 0, 180},     {179, 359, 1},      {45, 405, 720},
        {-89.999f, 5, -5}, {360, 360, 360}, {0.0001f, 0, 0}, {120, 240, 300}};
    for (const Vector3& angles : table) {
        // The helper prints only the quaternion, so the trace adds the angles it came from.
        SCOPED_TRACE(::testing::Message() << "Euler" << angles);
        ExpectEulerRoundTrip(Quaternion::Euler(angles));
    }
    RandomGenerator random(1234);
    for (int i = 0; i < 2000; ++i)
        ExpectEulerRoundTrip(random.RotationUniform());
    // Just off the lock, where the y and z terms are tiny and noisy.
    for (int i = 0; i < 500; ++i) {
        // Odd passes sit near +90 and even ones near -90, at most 0.01 degrees away. The cosine of
        // the pitch is then below about 1.8e-4, and yaw and roll have to be recovered from terms
        // of that size.
        const float x = (i % 2 ? 90.0f : -90.0f) + random.Range(-0.01f, 0.01f);
        ExpectEulerRoundTrip(Quaternion::Euler(x, random.Range(0.0f, 360.0f), random.Range(0.0f, 360.0f)));
    }
    // Not normalised input still reads back.
    const Quaternion q = Quaternion::Euler(10, 20, 30);
    // Tripling each component makes every product of two components nine times larger, so a pitch
    // taken from such a product without allowing for the length would be wrong.
    EXPECT_TRUE(
        Near(Quaternion{q.x * 3, q.y * 3, q.z * 3, q.w * 3}.eulerAngles(), Vector3(10, 20, 30), 1e-3f));
}

TEST(QuaternionTest, EulerAnglesReadBackTheUsualValues) {
    EXPECT_TRUE(Near(Quaternion::Euler(10, 20, 30).eulerAngles(), Vector3(10, 20, 30), 1e-3f));
    // Negative angles come back wrapped: -10 reads as 350.
    EXPECT_TRUE(Near(Quaternion::Euler(-10, -20, -30).eulerAngles(), Vector3(350, 340, 330), 1e-3f));
    EXPECT_TRUE(Near(Quaternion::identity.eulerAngles(), Vector3::zero));
    // Locked: the turn about z folds into y, z reads 0.
    EXPECT_TRUE(Near(Quaternion::Euler(90, 30, 20).eulerAngles(), Vector3(90, 10, 0), 1e-3f));
    // At +90 only y - z matters, so 30 and 20 read as a yaw of 10. At -90 it is y + z, giving 50,
    // while the pitch itself reads as 270.
    EXPECT_TRUE(Near(Quaternion::Euler(-90, 30, 20).eulerAngles(), Vector3(270, 50, 0), 1e-3f));
    // Looking down 45 degrees is a positive pitch; looking right is a yaw of 90.
    EXPECT_NEAR(Quaternion::LookRotation(Vector3(0, -1, 1)).eulerAngles().x, 45.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::LookRotation(Vector3::right).eulerAngles().y, 90.0f, 1e-3f);
}

TEST(QuaternionTest, AngleAxisAndBack) {
    // A zero axis names no direction, so the angle is ignored and the result is exactly the
    // identity.
    EXPECT_EQ(Quaternion::AngleAxis(45, Vector3::zero), Quaternion::identity);
    // The length of the axis must not scale the turn.
    EXPECT_TRUE(
        SameRotation(Quaternion::AngleAxis(90, Vector3::up * 5.0f), Quaternion::AngleAxis(90, Vector3::up)));

    float angle = 0;
    Vector3 axis;
    Quaternion::AngleAxis(70, Vector3(1, 2, 3)).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 70.0f, 1e-4f);
    EXPECT_TRUE(Near(axis, Vector3(1, 2, 3).normalized()));

    // Both outputs still hold the 70 degree result, so this also shows that they are overwritten
    // when there is no turn. The identity has no axis of its own; x is the agreed answer.
    Quaternion::identity.ToAngleAxis(angle, axis);
    EXPECT_EQ(angle, 0.0f);
    EXPECT_EQ(axis, Vector3::right);
}

TEST(QuaternionTest, LookRotationPointsZForwardAndKeepsYUp) {
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::forward), Quaternion::identity));
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero), Quaternion::identity);

    RandomGenerator random(99);
    for (int i = 0; i < 200; ++i) {
        // Lengths from 0.1 to 50 show that forward need not be normalised.
        const Vector3 forward = random.OnUnitSphere() * random.Range(0.1f, 50.0f);
        const Vector3 up = random.OnUnitSphere();
        const Quaternion q = Quaternion::LookRotation(forward, up);
        // In this left-handed frame up cross forward is right. The product vanishes when the two
        // are parallel, normalized() then gives zero, and the pass is skipped because right is
        // undefined.
        const Vector3 expectedRight = Vector3::Cross(up, forward).normalized();
        if (expectedRight == Vector3::zero) continue;
        EXPECT_TRUE(Near(q * Vector3::forward, forward.normalized(), 1e-5f));
        EXPECT_TRUE(Near(q * Vector3::right, expectedRight, 1e-5f));
        // The turned y axis is perpendicular to forward while up may lean, so they need not match.
        // Only a non-negative dot product can be asked for.
        EXPECT_GE(Vector3::Dot(q * Vector3::up, up), 0.0f); // y on the side of up
    }

    // Forward along up: any valid rotation that still points z forward.
    for (const Vector3& forward : {Vector3::up, Vector3::down * 3.0f}) {
        const Quaternion q = Quaternion::LookRotation(forward);
        EXPECT_TRUE(Near(q * Vector3::forward, forward.normalized()));
        // Unit length rules out a degenerate result in the case where the cross product gives no
        // right axis.
        EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    }
}

TEST(QuaternionTest, FromToRotationIsShortestArcAndHandlesOpposites) {
    RandomGenerator random(7);
    for (int i = 0; i < 200; ++i) {
        const Vector3 from = random.OnUnitSphere() * 3.0f;
        const Vector3 to = random.OnUnitSphere() * 0.5f;
        const Quaternion q = Quaternion::FromToRotation(from, to);
        EXPECT_TRUE(Near(q * from.normalized(), to.normalized(), 1e-5f));
        // Many rotations carry from onto to, since a twist about to changes nothing there.
        // Demanding that the turn equals the angle between the vectors leaves only the shortest
        // one.
        EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, q), Vector3::Angle(from, to), 1e-2f);
    }
    // For opposite vectors the cross product is zero and every perpendicular axis is equally
    // short, so only the outcome is checked, not the axis chosen.
    for (const Vector3& v : {Vector3::forward, Vector3::right, Vector3(1, 2, 3), random.OnUnitSphere()}) {
        EXPECT_TRUE(Near(Quaternion::FromToRotation(v, -v) * v, -v, 1e-5f)) << v;
    }
    EXPECT_TRUE(
        SameRotation(Quaternion::FromToRotation(Vector3::up, Vector3::up * 2.0f), Quaternion::identity));
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::zero, Vector3::up), Quaternion::identity);
}

TEST(QuaternionTest, InverseAngleAndSameRotation) {
    const Quaternion q = Quaternion::Euler(30, 60, 90);
    EXPECT_TRUE(SameRotation(q * Quaternion::Inverse(q), Quaternion::identity));
    EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * Vector3(1, 2, 3)), Vector3(1, 2, 3)));

    const Quaternion negated{-q.x, -q.y, -q.z, -q.w};
    // The inequality compares components, so it tells q from -q although both describe one
    // rotation.
    EXPECT_NE(q, negated);
    EXPECT_TRUE(Quaternion::SameRotation(q, negated));
    EXPECT_NEAR(Quaternion::Angle(q, negated), 0.0f, 1e-4f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, Quaternion::AngleAxis(30, Vector3::up)), 30.0f,
                1e-4f);
    // A turn of 270 is 90 the other way, and Angle reports the shorter one.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, Quaternion::AngleAxis(270, Vector3::up)), 90.0f,
                1e-3f);
    // At 0.1 degrees the dot product is only about 4e-7 short of 1, so a loose tolerance on it
    // would wrongly call these equal.
    EXPECT_FALSE(Quaternion::SameRotation(Quaternion::identity, Quaternion::AngleAxis(0.1f, Vector3::up)));

    EXPECT_EQ(Quaternion(0, 0, 0, 0).normalized(), Quaternion::identity);
    // The squared length is 1 + 4 + 9 + 16 = 30, so w becomes 4 / sqrt(30), about 0.730.
    EXPECT_NEAR(Quaternion(1, 2, 3, 4).normalized().w, 4.0f / std::sqrt(30.0f), 1e-6f);
}

TEST(QuaternionTest, InterpolationTakesTheShortPathAndClamps) {
    const Quaternion a = Quaternion::identity;
    const Quaternion b = Quaternion::AngleAxis(90, Vector3::up);
    const Quaternion bNegated{-b.x, -b.y, -b.z, -b.w};
    const Quaternion half = Quaternion::AngleAxis(45, Vector3::up);

    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.5f), half));
    // The dot product of a and bNegated is negative. Without flipping one sign the path would run
    // the long way, and halfway would be -135 degrees instead of 45.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, bNegated, 0.5f), half));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.25f), Quaternion::AngleAxis(22.5f, Vector3::up)));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 3.0f), b));
    EXPECT_TRUE(
        SameRotation(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::AngleAxis(180, Vector3::up)));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, bNegated, 0.5f), half));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, b, -1.0f), a));
    // A plain blend at 0.3 has a squared length of about 0.877, so a result of 1 shows that Lerp
    // normalises.
    EXPECT_NEAR(Quaternion::Dot(Quaternion::Lerp(a, b, 0.3f), Quaternion::Lerp(a, b, 0.3f)), 1.0f, 1e-6f);

    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(a, b, 30.0f), Quaternion::AngleAxis(30, Vector3::up)));
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(a, b, 200.0f), b));
    // With no angle left to cover, the step must not be divided by zero; the target comes back
    // exactly.
    EXPECT_EQ(Quaternion::RotateTowards(b, b, 5.0f), b);
}

} // namespace
} // namespace zorbel
