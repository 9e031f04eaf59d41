/*
 * Pins down the scalar math helpers at the points where implementations tend to differ: ties,
 * negative input, wrap-around, empty ranges, overflow and zero time steps. Rounding and angle
 * differences run from tables, which print the input on failure. Results that should be exact are
 * compared exactly, the rest with a tolerance. Only the damping test carries state, passing its
 * value and velocity from one call to the next.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

namespace zorbel {
namespace {

struct RoundCase {
    float value;
    int expected;
};

TEST(MathfTest, RoundsHalvesToEven) {
    // A tie goes to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. The values 2.4999 and
    // 2.5001 show that only exact halves are treated this way.
    const std::vector<RoundCase> cases = {{2.5f, 2},    {3.5f, 4},   {0.5f, 0},   {1.5f, 2},
                                          {-0.5f, 0},   {-2.5f, -2}, {-3.5f, -4}, {2.4999f, 2},
                                          {2.5001f, 3}, {-2.6f, -3}, {7.0f, 7},   {1e9f, 1000000000}};
    for (const RoundCase& c : cases) {
        EXPECT_EQ(Mathf::RoundToInt(c.value), c.expected) << c.value;
        EXPECT_EQ(Mathf::Round(c.value), static_cast<float>(c.expected)) << c.value;
    }
}

TEST(MathfTest, FloorAndCeilToIntGoTheRightWayForNegativesAndSaturate) {
    EXPECT_EQ(Mathf::FloorToInt(-1.5f), -2);
    EXPECT_EQ(Mathf::CeilToInt(-1.5f), -1);
    EXPECT_EQ(Mathf::FloorToInt(1.999f), 1);
    EXPECT_EQ(Mathf::CeilToInt(1.001f), 2);
    // A plain cast of a float outside the int range is undefined in C++, so these conversions must
    // clamp, and NaN must become 0.
    EXPECT_EQ(Mathf::FloorToInt(1e20f), INT_MAX);
    EXPECT_EQ(Mathf::CeilToInt(-1e20f), INT_MIN);
    EXPECT_EQ(Mathf::RoundToInt(std::nanf("")), 0);
}

TEST(MathfTest, LerpClampsAndInverseLerpHandlesEdges) {
    EXPECT_EQ(Mathf::Lerp(0.0f, 10.0f, 2.0f), 10.0f);
    EXPECT_EQ(Mathf::Lerp(0.0f, 10.0f, -1.0f), 0.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(0.0f, 10.0f, 2.0f), 20.0f);

    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 12.5f), 0.25f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10.0f, 0.0f, 2.5f), 0.75f); // reversed range
    EXPECT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 30.0f), 1.0f);
    EXPECT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 0.0f), 0.0f);
    // A range of zero width would divide by zero; the answer is 0 wherever the value lies.
    EXPECT_EQ(Mathf::InverseLerp(5.0f, 5.0f, 5.0f), 0.0f);
    EXPECT_EQ(Mathf::InverseLerp(5.0f, 5.0f, 9.0f), 0.0f);
}

struct AngleCase {
    float current;
    float target;
    float expected;
};

TEST(MathfTest, DeltaAngleIsShortestSignedDifferenceInHalfOpenRange) {
    // The range is above -180 up to and including 180, so a half turn is +180 from either side.
    // For -400 to 400 the difference is 800, and taking off two turns leaves 80.
    const std::vector<AngleCase> cases = {{0, 190, -170}, {0, 180, 180},    {180, 0, 180},  {10, 350, -20},
                                          {350, 10, 20},  {0, 720, 0},      {0, -190, 170}, {-400, 400, 80},
                                          {90, 90, 0},    {359.5f, 0.5f, 1}};
    for (const AngleCase& c : cases) {
        EXPECT_NEAR(Mathf::DeltaAngle(c.current, c.target), c.expected, 1e-4f)
            << c.current << " -> " << c.target;
    }
}

TEST(MathfTest, AngleLerpAndMoveGoTheShortWayRound) {
    // The result is not wrapped: 350 plus half of the 20 degree difference is 360, not 0.
    EXPECT_NEAR(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f, 1e-4f);
    EXPECT_NEAR(Mathf::LerpAngle(10.0f, 350.0f, 0.5f), 0.0f, 1e-4f);
    EXPECT_NEAR(Mathf::LerpAngle(0.0f, 90.0f, 2.0f), 90.0f, 1e-4f); // t clamped
    EXPECT_NEAR(Mathf::LerpAngle(0.0f, 90.0f, -1.0f), 0.0f, 1e-4f); // t clamped
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f, 1e-4f);
    // When the step covers the rest of the way, the target itself comes back, so this is 10 and
    // not 370.
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350.0f, 10.0f, 30.0f), 10.0f, 1e-4f);
}

TEST(MathfTest, RepeatPingPongAndMoveTowards) {
    EXPECT_FLOAT_EQ(Mathf::Repeat(7.0f, 3.0f), 1.0f);
    // Negative input wraps upwards into the range, unlike std::fmod, which would give -1.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1.0f, 3.0f), 2.0f);
    // 4 is 1 past the end and bounces back to 2. A full there-and-back trip is 6 long, so 7 reads
    // as 1.
    EXPECT_FLOAT_EQ(Mathf::PingPong(4.0f, 3.0f), 2.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(7.0f, 3.0f), 1.0f);
    EXPECT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    // The step is a size without direction; the sign comes from the target.
    EXPECT_EQ(Mathf::MoveTowards(0.0f, -10.0f, 3.0f), -3.0f);
    EXPECT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 20.0f), 10.0f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
    EXPECT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 3.0f), 10.0f);
}

TEST(MathfTest, SmoothDampApproachesWithoutOvershootAndRespectsMaxSpeed) {
    float value = 0.0f;
    float velocity = 0.0f;
    const float dt = 1.0f / 60.0f;
    for (int i = 0; i < 300; ++i) {
        // The velocity is updated in place and must be handed to the next call, or each step would
        // start from rest.
        const float next = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, Mathf::Infinity, dt);
        ASSERT_GE(next, value);
        ASSERT_LE(next, 10.0f);
        value = next;
    }
    EXPECT_NEAR(value, 10.0f, 1e-3f);

    // Limited to 2 units/s, a 100-unit trip covers about 2 units in a second.
    value = 0.0f;
    // Cleared so that the second run does not start with speed left from the first.
    velocity = 0.0f;
    for (int i = 0; i < 60; ++i)
        value = Mathf::SmoothDamp(value, 100.0f, velocity, 0.1f, 2.0f, dt);
    // The tolerance leaves room for speeding up from rest.
    EXPECT_NEAR(value, 2.0f, 0.2f);

    // A very long frame lands on the target instead of past it.
    velocity = 50.0f;
    EXPECT_EQ(Mathf::SmoothDamp(9.0f, 10.0f, velocity, 0.1f, Mathf::Infinity, 5.0f), 10.0f);
    EXPECT_EQ(velocity, 0.0f);

    // No time passed: nothing moves.
    velocity = 3.0f;
    EXPECT_EQ(Mathf::SmoothDamp(1.0f, 10.0f, velocity, 0.3f, Mathf::Infinity, 0.0f), 1.0f);
    EXPECT_EQ(velocity, 3.0f);
}

TEST(MathfTest, ApproximatelyIsRelativeWithTinyFloor) {
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
    // The allowed gap grows with the values: 0.5 passes at a million, while 0.00001 is too much at
    // 1.
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_FALSE(Mathf::Approximately(1e6f, 1e6f + 2.0f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 1e-40f));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
}

TEST(MathfTest, SmallHelpers) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.1f), -1.0f);
    EXPECT_EQ(Mathf::Clamp01(1.5f), 1.0f);
    EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
    // Epsilon must be a normal float, since subnormal values can be flushed to zero on some
    // hardware settings.
    EXPECT_TRUE(std::isnormal(Mathf::Epsilon));
    EXPECT_FLOAT_EQ(90.0f * Mathf::Deg2Rad * Mathf::Rad2Deg, 90.0f);
    EXPECT_FLOAT_EQ(Mathf::Sin(90.0f * Mathf::Deg2Rad), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::Log(8.0f, 2.0f), 3.0f);
    EXPECT_TRUE(Mathf::IsPowerOfTwo(1));
    EXPECT_TRUE(Mathf::IsPowerOfTwo(1024));
    EXPECT_FALSE(Mathf::IsPowerOfTwo(0));
    EXPECT_FALSE(Mathf::IsPowerOfTwo(96));
    EXPECT_FALSE(Mathf::IsPowerOfTwo(-8));
    // INT_MIN has a single bit set, so a bare bit test would accept it.
    EXPECT_FALSE(Mathf::IsPowerOfTwo(INT_MIN));
}

} // namespace
} // namespace zorbel
