/*
 * Drives a PathFinding component along one rail of the fixture's long straight road, moving its
 * object by hand and stepping frames. The single test runs from choosing a start index, through
 * advancing a point at a time, to the object's destruction at the end of the rail.
 */
#include <gtest/gtest.h>

#include "TrafficFixture.h"
#include "traffic/PathFinding.h"

namespace zorbel::traffictest {
namespace {

class PathFindingTest : public TrafficTest {
protected:
    void SetUp() override { MakeLongRoad(); }
};

TEST_F(PathFindingTest, FollowsItsRailAndDestroysItsObjectAtTheEnd) {
    GameObject* go = GameObject::Create("Prop");
    auto* path = go->AddComponent<PathFinding>();
    path->SetRailIndex(2);
    path->minDistance = 4.0f; // under the 8 m between points, so one point at a time
    const auto& rail = (*road->rails)[2].points;
    go->transform()->SetPosition(rail[10] + Vector3(0.5f, 0.0f, 1.0f));
    // The object stands 1 m past point 10, and looking 3 points ahead gives 10 + 3 = 13.
    path->UpdateIndex(3);
    EXPECT_EQ(path->Index(), 13);
    EXPECT_EQ(path->CountWayPoints(), LONG_RAIL_POINTS - 1);
    EXPECT_EQ(path->WayPoint(), rail[13]);
    EXPECT_EQ(path->NextWayPoint(), rail[14]);

    go->transform()->SetPosition(rail[13]);
    Frame(0.0f);
    EXPECT_EQ(path->Index(), 14) << "a reached point moves it on";
    Frame(0.0f);
    EXPECT_EQ(path->Index(), 14) << "one point a frame, and only when reached";

    path->SetIndex(LONG_RAIL_POINTS + 5);
    EXPECT_EQ(path->WayPoint(), rail.back());
    EXPECT_EQ(path->NextWayPoint(), rail.back());
    // A Ref tests false once its object is destroyed, where the raw pointer would dangle.
    Ref<GameObject> object(go);
    path->SetIndex(LONG_RAIL_POINTS - 2);
    go->transform()->SetPosition(rail[LONG_RAIL_POINTS - 2]);
    Frame(0.0f);
    Frame(0.0f);
    EXPECT_FALSE(object) << "destroyed on reaching the last point";
}

} // namespace
} // namespace zorbel::traffictest
