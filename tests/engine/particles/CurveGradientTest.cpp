/*
 * Checks animation curves and colour gradients by evaluating them at chosen times and comparing
 * with values worked out by hand. The curve tests go from the factories through tangents, steps
 * and wrapping to key editing; the gradient tests cover separate colour and alpha keys, held ends
 * and the fixed mode. The tests share nothing but TOL, so their order does not matter.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Gradient.h"

namespace zorbel {
namespace {

// An absolute tolerance. Near 7, the largest value it is used on, neighbouring floats are about
// 5e-7 apart, which leaves room for several rounding steps.
constexpr float TOL = 1e-5f;

TEST(AnimationCurveTest, FactoriesHitTheirEndsAndShape) {
    struct Case {
        const char* name;
        AnimationCurve curve;
        float time;
        float expected;
    };
    // The factories take time, value, time, value. Linear(1, 2, 3, 6) therefore climbs 4 over 2
    // units of time, and at 1.5 gives 2 + 0.5 * 2 = 3.
    const Case cases[] = {
        {"constant inside", AnimationCurve::Constant(0, 2, 3.5f), 1.3f, 3.5f},
        {"linear start", AnimationCurve::Linear(1, 2, 3, 6), 1.0f, 2.0f},
        {"linear middle", AnimationCurve::Linear(1, 2, 3, 6), 2.0f, 4.0f},
        {"linear quarter", AnimationCurve::Linear(1, 2, 3, 6), 1.5f, 3.0f},
        {"linear end", AnimationCurve::Linear(1, 2, 3, 6), 3.0f, 6.0f},
        {"linear clamps before", AnimationCurve::Linear(1, 2, 3, 6), -5.0f, 2.0f},
        {"linear clamps after", AnimationCurve::Linear(1, 2, 3, 6), 9.0f, 6.0f},
        {"ease middle is half way", AnimationCurve::EaseInOut(0, 0, 1, 10), 0.5f, 5.0f},
        // Smoothstep: 3s^2 - 2s^3 at s = 0.25.
        {"ease quarter is slow", AnimationCurve::EaseInOut(0, 0, 1, 10), 0.25f, 10.0f * 0.15625f},
        {"one key anywhere", AnimationCurve({Keyframe(4, 7)}), -100.0f, 7.0f},
        {"no keys", AnimationCurve(), 0.5f, 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, TOL) << c.name;
}

TEST(AnimationCurveTest, HermiteUsesTheTangentsOfBothKeys) {
    // Leaving 0 at slope 4 and arriving at 0 with slope -4 over a unit segment: h10*4 + h11*(-4) at s=0.5
    // is 0.125*4 + 0.125*4 = 1.
    const AnimationCurve hump({Keyframe(0, 0, 0, 4), Keyframe(1, 0, -4, 0)});
    EXPECT_NEAR(hump.Evaluate(0.5f), 1.0f, TOL);
    // Tangents are slopes per unit time, so a longer segment bulges proportionally more.
    const AnimationCurve wide({Keyframe(0, 0, 0, 4), Keyframe(2, 0, -4, 0)});
    // Each end now adds 0.125 * 4 * 2 = 1, so the peak is 2.
    EXPECT_NEAR(wide.Evaluate(1.0f), 2.0f, TOL);
    // Three keys given out of order pick the right segment.
    const AnimationCurve three({Keyframe(2, 4, 2, 2), Keyframe(0, 0, 2, 2), Keyframe(1, 2, 2, 2)});
    // Once sorted, the keys lie on value = 2 * time and their tangents are 2 as well, so both
    // segments are straight lines: 1.5 gives 3 and 0.25 gives 0.5.
    EXPECT_NEAR(three.Evaluate(1.5f), 3.0f, TOL);
    EXPECT_NEAR(three.Evaluate(0.25f), 0.5f, TOL);
}

TEST(AnimationCurveTest, InfiniteTangentMakesAStep) {
    const float inf = std::numeric_limits<float>::infinity();
    // The last two arguments are the slopes arriving at and leaving the key. The infinite ones
    // face each other across the segment, which holds the left value until exactly the time of the
    // right key.
    const AnimationCurve step({Keyframe(0, 1, 0, inf), Keyframe(1, 5, inf, 0)});
    EXPECT_FLOAT_EQ(step.Evaluate(0.99f), 1.0f);
    EXPECT_FLOAT_EQ(step.Evaluate(1.0f), 5.0f);
    // Infinity put through the Hermite terms would come out as infinity or NaN, so a step has to
    // be handled apart from them.
    EXPECT_TRUE(std::isfinite(step.Evaluate(0.5f)));
}

TEST(AnimationCurveTest, WrapModesRepeatOrBounceOutsideTheKeys) {
    AnimationCurve curve = AnimationCurve::Linear(1, 0, 3, 2); // value = time - 1 inside
    curve.SetWrapMode(AnimationCurve::WrapMode::Loop);
    // The keys span 1 to 3, a period of 2. Looping takes 3.5 back to 1.5, value 0.5, and 0.5
    // forward to 2.5, value 1.5.
    EXPECT_NEAR(curve.Evaluate(3.5f), 0.5f, TOL);
    EXPECT_NEAR(curve.Evaluate(0.5f), 1.5f, TOL);
    curve.SetWrapMode(AnimationCurve::WrapMode::PingPong);
    // Bouncing mirrors the time at the nearer end: 3.5 becomes 2.5, value 1.5, and 0.5 becomes
    // 1.5, value 0.5.
    EXPECT_NEAR(curve.Evaluate(3.5f), 1.5f, TOL);
    EXPECT_NEAR(curve.Evaluate(0.5f), 0.5f, TOL);
    // Each end has its own mode.
    curve.SetPreWrapMode(AnimationCurve::WrapMode::Clamp);
    curve.SetPostWrapMode(AnimationCurve::WrapMode::Loop);
    EXPECT_NEAR(curve.Evaluate(-4.0f), 0.0f, TOL);
    // 5.25 is two periods past 1.25, hence 0.25.
    EXPECT_NEAR(curve.Evaluate(5.25f), 0.25f, TOL);
}

TEST(AnimationCurveTest, AddKeyKeepsOrderAndReplacesSameTime) {
    AnimationCurve curve;
    // AddKey returns the index at which the key ends up after sorting, so the key at 0 pushes the
    // one at 2 back and the key at 1 lands between them.
    EXPECT_EQ(curve.AddKey(2, 20), 0);
    EXPECT_EQ(curve.AddKey(0, 0), 0);
    EXPECT_EQ(curve.AddKey(1, 10), 1);
    EXPECT_EQ(curve.AddKey(1, 11), 1); // replaced, not added
    ASSERT_EQ(curve.length(), 3);
    EXPECT_FLOAT_EQ(curve.keys()[1].value, 11.0f);
    curve.RemoveKey(7); // out of range: ignored
    curve.RemoveKey(0);
    ASSERT_EQ(curve.length(), 2);
    EXPECT_FLOAT_EQ(curve.keys()[0].time, 1.0f);
}

TEST(GradientTest, ColourAndAlphaBlendOnTheirOwnKeys) {
    // Alpha has only its two end keys and so is 1 - time throughout, whatever the colour does. At
    // 0.25 the colour is half way from red to blue while alpha is 0.75.
    const Gradient g({{Color::red, 0.0f}, {Color::blue, 0.5f}, {Color::green, 1.0f}},
                     {{1.0f, 0.0f}, {0.0f, 1.0f}});
    struct Case {
        float time;
        Color expected;
    };
    const Case cases[] = {
        {0.0f, {1, 0, 0, 1}},    {0.25f, {0.5f, 0, 0.5f, 0.75f}},
        {0.5f, {0, 0, 1, 0.5f}}, {0.75f, {0, 0.5f, 0.5f, 0.25f}},
        {1.0f, {0, 1, 0, 0}},    {-3.0f, {1, 0, 0, 1}},
        {7.0f, {0, 1, 0, 0}},
    };
    for (const Case& c : cases) {
        const Color got = g.Evaluate(c.time);
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(got[i], c.expected[i], TOL) << "time " << c.time << " component " << i;
    }
}

TEST(GradientTest, KeysAreSortedAndEndsHeld) {
    // Keys out of order and not at the ends: before the first and after the last the end colour holds.
    const Gradient g({{Color::white, 0.8f}, {Color::black, 0.2f}}, {{0.5f, 0.6f}});
    EXPECT_EQ(g.Evaluate(0.0f), Color(0, 0, 0, 0.5f));
    EXPECT_EQ(g.Evaluate(1.0f), Color(1, 1, 1, 0.5f));
    // 0.5 is half way from 0.2 to 0.8, so black and white mix evenly.
    const Color mid = g.Evaluate(0.5f);
    EXPECT_NEAR(mid.r, 0.5f, TOL);
    // No keys at all: opaque white.
    EXPECT_EQ(Gradient().Evaluate(0.3f), Color::white);
}

TEST(GradientTest, FixedModeHoldsTheNextKey) {
    Gradient g({{Color::red, 0.3f}, {Color::blue, 0.6f}}, {{1.0f, 0.0f}});
    g.SetMode(Gradient::Mode::Fixed);
    // Fixed mode takes the first key at or after the time, with no blending. A key's own time
    // still belongs to it, so 0.3 is red and 0.31 is blue; past the last key the last colour
    // stays.
    EXPECT_EQ(g.Evaluate(0.1f), Color::red);
    EXPECT_EQ(g.Evaluate(0.3f), Color::red);
    EXPECT_EQ(g.Evaluate(0.31f), Color::blue);
    EXPECT_EQ(g.Evaluate(0.9f), Color::blue);
}

TEST(GradientTest, BetweenFadesAlphaToo) {
    const Gradient g = Gradient::Between(Color(1, 1, 1, 1), Color(1, 0, 0, 0));
    EXPECT_NEAR(g.Evaluate(0.5f).g, 0.5f, TOL);
    EXPECT_NEAR(g.Evaluate(0.5f).a, 0.5f, TOL);
}

} // namespace
} // namespace zorbel
