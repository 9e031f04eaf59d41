/*
 * Checks the geometry of generated roads: three rails, left, centre and right, with matching point
 * counts. Straight roads are built from a direction, curved ones from a starting heading and a
 * turn per point in degrees. Centre points lie Road::DISTANCE_BETWEEN_POINT apart, and the side
 * rails are offset at right angles to the heading at each point.
 */
#include "road/RoadBuilder.h"
#include "engine/math/Vector3.h"
#include "road/RailType.h"
#include "road/Road.h"

#include <gtest/gtest.h>

#include <vector>

namespace zorbel {
namespace {

// Relies on the builder returning the rails in the order of the RailType values.
const Rail& Lane(const std::vector<Rail>& rails, RailType type) {
    return rails[static_cast<std::size_t>(type)];
}

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

TEST(RoadBuilderTest, StraightRailsAreParallelAndEvenlySpaced) {
    // Heading +x: the road's right is -z in this left-handed frame.
    const Vector3 start{10.0f, 2.0f, 5.0f};
    // The direction has length 4 on purpose: only its heading may count, and the spacing must not
    // grow with it.
    const auto rails = RoadBuilder::MakeStraightRails(start, Vector3(4.0f, 0.0f, 0.0f), 3.0f, 5);
    ASSERT_EQ(rails.size(), static_cast<std::size_t>(Road::RAIL_COUNT));
    for (const Rail& rail : rails)
        ASSERT_EQ(rail.points.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        const Vector3 centre =
            start + Vector3(Road::DISTANCE_BETWEEN_POINT * static_cast<float>(i), 0.0f, 0.0f);
        ExpectNear(Lane(rails, RailType::Center).points[i], centre);
        ExpectNear(Lane(rails, RailType::Left).points[i], centre + Vector3(0.0f, 0.0f, 3.0f));
        ExpectNear(Lane(rails, RailType::Right).points[i], centre + Vector3(0.0f, 0.0f, -3.0f));
    }
}

TEST(RoadBuilderTest, DegenerateInputsStillGiveThreeRails) {
    for (int count : {0, -4}) {
        const auto rails = RoadBuilder::MakeStraightRails(Vector3::zero, Vector3::forward, 3.0f, count);
        ASSERT_EQ(rails.size(), 3u);
        for (const Rail& rail : rails)
            EXPECT_TRUE(rail.points.empty());
    }
    // Straight up has no ground-plane right; the lanes still spread sideways.
    const auto up = RoadBuilder::MakeStraightRails(Vector3::zero, Vector3::up, 2.0f, 2);
    // Lanes 2 to either side lie 4 apart; 3.9 leaves room for rounding.
    EXPECT_GT(Vector3::Distance(Lane(up, RailType::Left).points[1], Lane(up, RailType::Right).points[1]),
              3.9f);
}

TEST(RoadBuilderTest, CurvedRailsTurnRightWithEvenCentreSpacing) {
    // The turn applies after each step. Point 0 still heads along +z, so its right is +x; point 1
    // already heads along +x, so its left is +z.
    const auto rails = RoadBuilder::MakeCurvedRails(Vector3::zero, 0.0f, 90.0f, 2.0f, 3);
    const auto& centre = Lane(rails, RailType::Center).points;
    ASSERT_EQ(centre.size(), 3u);
    // Forward along +z, then a quarter turn right to +x.
    ExpectNear(centre[1], Vector3(0.0f, 0.0f, Road::DISTANCE_BETWEEN_POINT));
    ExpectNear(centre[2], Vector3(Road::DISTANCE_BETWEEN_POINT, 0.0f, Road::DISTANCE_BETWEEN_POINT));
    ExpectNear(Lane(rails, RailType::Right).points[0], Vector3(2.0f, 0.0f, 0.0f));
    ExpectNear(Lane(rails, RailType::Left).points[1], centre[1] + Vector3(0.0f, 0.0f, 2.0f));

    // A negative turn bends left. Over 50 points the heading changes by 49 * 1.5 = 73.5 degrees,
    // and the straight distance between neighbours must stay the same throughout.
    const auto gentle = RoadBuilder::MakeCurvedRails(Vector3::zero, 30.0f, -1.5f, 3.0f, 50);
    const auto& points = Lane(gentle, RailType::Center).points;
    for (std::size_t i = 1; i < points.size(); ++i)
        EXPECT_NEAR(Vector3::Distance(points[i - 1], points[i]), Road::DISTANCE_BETWEEN_POINT, 1e-3f);
}

} // namespace
} // namespace zorbel
