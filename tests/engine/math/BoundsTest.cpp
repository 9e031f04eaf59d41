/*
 * Checks boxes, rays and planes against cases small enough to work out by hand. The box tests
 * share one fixture box and copy it before growing it, while the ray and plane tests build their
 * own shapes. Most values are whole numbers and compared exactly; tolerances appear where square
 * roots or normalising can round. Ray distances rely on unit directions, so the ray test underpins
 * the box and plane casts.
 */
#include "engine/math/Bounds.h"
#include "engine/math/MathTestHelpers.h"
#include "engine/math/Plane.h"
#include "engine/math/Ray.h"

#include <gtest/gtest.h>

namespace zorbel {
namespace {

using test::Near;

// The box is given by its center and full size, not half size, so the extents are (1, 2, 3).
class BoundsTest : public ::testing::Test {
protected:
    // From (0, 0, 0) to (2, 4, 6).
    Bounds m_box{Vector3(1, 2, 3), Vector3(2, 4, 6)};
};

TEST_F(BoundsTest, CornersAndExtents) {
    EXPECT_EQ(m_box.extents(), Vector3(1, 2, 3));
    EXPECT_EQ(m_box.min(), Vector3::zero);
    EXPECT_EQ(m_box.max(), Vector3(2, 4, 6));
    Bounds b;
    b.SetMinMax(Vector3(-1, -1, -1), Vector3(3, 1, 1));
    EXPECT_EQ(b.center(), Vector3(1, 0, 0));
    EXPECT_EQ(b.size(), Vector3(4, 2, 2));
}

TEST_F(BoundsTest, ContainsAndIntersectsIncludeTheSurface) {
    EXPECT_TRUE(m_box.Contains(Vector3(1, 1, 1)));
    EXPECT_TRUE(m_box.Contains(Vector3(2, 4, 6)));
    EXPECT_FALSE(m_box.Contains(Vector3(2.01f, 1, 1)));
    EXPECT_FALSE(m_box.Contains(Vector3(1, 1, -0.01f)));

    EXPECT_TRUE(m_box.Intersects(Bounds(Vector3(2, 2, 3), Vector3(2, 2, 2))));  // overlapping
    EXPECT_TRUE(m_box.Intersects(Bounds(Vector3(3, 2, 3), Vector3(2, 2, 2))));  // touching at x = 2
    EXPECT_FALSE(m_box.Intersects(Bounds(Vector3(1, 2, 8), Vector3(2, 2, 2)))); // apart along z only
}

TEST_F(BoundsTest, EncapsulateAndExpandGrowTheBox) {
    Bounds b = m_box;
    b.Encapsulate(Vector3(-1, 5, 3));
    EXPECT_EQ(b.min(), Vector3(-1, 0, 0));
    EXPECT_EQ(b.max(), Vector3(2, 5, 6));
    // This box spans (-1, -1, 9) to (1, 1, 11), so it raises only max z and lowers only min y.
    b.Encapsulate(Bounds(Vector3(0, 0, 10), Vector3(2, 2, 2)));
    EXPECT_EQ(b.max(), Vector3(2, 5, 11));
    EXPECT_EQ(b.min(), Vector3(-1, -1, 0));
    b = m_box;
    // The amount is added to the full size, so each face moves out by 1 and the center stays put.
    b.Expand(2.0f);
    EXPECT_EQ(b.size(), Vector3(4, 6, 8));
    EXPECT_EQ(b.center(), m_box.center());
}

TEST_F(BoundsTest, ClosestPointAndSqrDistance) {
    EXPECT_EQ(m_box.ClosestPoint(Vector3(1, 1, 1)), Vector3(1, 1, 1));
    EXPECT_EQ(m_box.ClosestPoint(Vector3(5, -3, 3)), Vector3(2, 0, 3));
    // The nearest point is (2, 0, 3), so the offset is (3, -4, 0) and 9 + 16 = 25.
    EXPECT_EQ(m_box.SqrDistance(Vector3(5, -4, 3)), 25.0f);
    EXPECT_EQ(m_box.SqrDistance(Vector3(1, 1, 1)), 0.0f);
}

TEST_F(BoundsTest, IntersectRay) {
    float distance = -1;
    // The direction is five long, but the distance is still 10 because the ray normalises it.
    EXPECT_TRUE(m_box.IntersectRay(Ray(Vector3(1, 2, -10), Vector3::forward * 5.0f), distance));
    EXPECT_FLOAT_EQ(distance, 10.0f);
    // The ray enters through x = 0 after 3 units along x, where z is 2, so the way there is the
    // diagonal 3 * sqrt(2).
    EXPECT_TRUE(m_box.IntersectRay(Ray(Vector3(-3, 2, -1), Vector3(1, 0, 1)), distance)); // slanted
    EXPECT_NEAR(distance, 3.0f * std::sqrt(2.0f), 1e-5f);
    EXPECT_TRUE(m_box.IntersectRay(Ray(Vector3(1, 1, 1), Vector3::up), distance)); // from inside
    EXPECT_EQ(distance, 0.0f);
    EXPECT_FALSE(m_box.IntersectRay(Ray(Vector3(1, 2, -10), Vector3::back)));        // pointing away
    EXPECT_FALSE(m_box.IntersectRay(Ray(Vector3(5, 2, -10), Vector3::forward)));     // parallel, outside slab
    // By the time z reaches 0, x has drifted from -1 to -3, further from the box.
    EXPECT_FALSE(m_box.IntersectRay(Ray(Vector3(-1, 2, -10), Vector3(-0.2f, 0, 1)))); // passes by
}

TEST(BoundsRayTest, DirectionIsNormalised) {
    const Ray ray(Vector3(1, 0, 0), Vector3(0, 0, 5));
    EXPECT_EQ(ray.direction(), Vector3::forward);
    EXPECT_EQ(ray.GetPoint(3), Vector3(1, 0, 3));
    Ray other;
    other.SetDirection(Vector3(0, -2, 0));
    EXPECT_EQ(other.direction(), Vector3::down);
}

TEST(BoundsPlaneTest, ConstructionDistancesAndSides) {
    // The normal is passed three long and must be normalised, or the distances below would come
    // out three times too large.
    const Plane ground(Vector3::up * 3.0f, Vector3(5, 2, 5)); // y = 2, facing up
    EXPECT_EQ(ground.normal(), Vector3::up);
    EXPECT_FLOAT_EQ(ground.GetDistanceToPoint(Vector3(0, 5, 0)), 3.0f);
    EXPECT_FLOAT_EQ(ground.GetDistanceToPoint(Vector3(0, -1, 0)), -3.0f);
    EXPECT_TRUE(ground.GetSide(Vector3(0, 3, 0)));
    EXPECT_FALSE(ground.GetSide(Vector3(0, 1, 0)));
    EXPECT_TRUE(Near(ground.ClosestPointOnPlane(Vector3(7, 9, -4)), Vector3(7, 2, -4)));

    // Cross(b - a, c - a) with b forward and c right of a points up.
    const Plane fromPoints(Vector3(0, 2, 0), Vector3(0, 2, 1), Vector3(1, 2, 0));
    EXPECT_TRUE(Near(fromPoints.normal(), Vector3::up));
    EXPECT_NEAR(fromPoints.distance(), ground.distance(), 1e-6f);
}

TEST(BoundsPlaneTest, Raycast) {
    const Plane ground(Vector3::up, Vector3(0, 2, 0));
    float enter = 0;
    EXPECT_TRUE(ground.Raycast(Ray(Vector3(0, 10, 0), Vector3::down), enter));
    EXPECT_FLOAT_EQ(enter, 8.0f);
    // A miss still writes enter: negative when the plane lies behind the ray, 0 when they are
    // parallel. The return value alone cannot tell the two apart.
    EXPECT_FALSE(ground.Raycast(Ray(Vector3(0, 10, 0), Vector3::up), enter)); // plane behind
    EXPECT_FLOAT_EQ(enter, -8.0f);
    EXPECT_FALSE(ground.Raycast(Ray(Vector3(0, 10, 0), Vector3::right), enter)); // parallel
    EXPECT_EQ(enter, 0.0f);
}

} // namespace
} // namespace zorbel
