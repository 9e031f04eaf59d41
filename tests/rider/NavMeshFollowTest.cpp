/*
 * Checks how the ground follower keeps a rider on a straight road and how the rider is carried to
 * the start object in the countdown. Most tests make a rider at speed 0 and put it at an exact
 * point, run a frame and read the transform, the road edge and the agent. The road's surface lies
 * at y = 0 and its right edge at x = 5, which the expected numbers rest on. Loops destroy their
 * rider after each case, and the lock on the controls is a static flag that must be set back by
 * hand.
 */
#include "PlayerFixture.h"
#include "rider/NavMeshUtility.h"

namespace zorbel::ridertest {
namespace {

class NavMeshFollowTest : public PlayerWorldTest {
protected:
    void SetUp() override { MakeRoad(); }
    /// A standing rider, so only the ground follower moves it.
    void MakeStandingRider(const Vector3& position, float yaw = 0.0f) {
        MakePlayer(position, yaw);
        engine->SetSpeed(0.0f);
        player->transform()->SetPosition(position); // the agent put it on the mesh when it woke
    }
};

struct VergeCase {
    const char* name;
    Vector3 position;
    float yaw;
    RoadEdge edge;
    float x;            // where the rider is after the frame
    float railX = 0.0f; // where the centre rail runs
};

TEST_F(NavMeshFollowTest, OnAVergeTheSideIsToldAndTheRiderGoesBackToTheRoad) {
    // The side is judged from the rail. With the rail at x = 0, a rider at x = 6.5 is told Right
    // and pulled back 1.5 m to the edge at x = 5, while x = 2 is already on the road and stays.
    for (const VergeCase& c : {
             VergeCase{"right verge", {6.5f, 0.0f, 103.0f}, 0.0f, RoadEdge::Right, 5.0f},
             VergeCase{"left verge", {-6.5f, 0.0f, 103.0f}, 0.0f, RoadEdge::Left, -5.0f},
             VergeCase{"on the road", {2.0f, 0.0f, 103.0f}, 0.0f, RoadEdge::None, 2.0f},
             // With the rail along the left verge the offset from the next point is square to the right
             // direction, which counts as the right side.
             VergeCase{
                 "square to the next point", {-6.5f, 0.0f, 103.0f}, 0.0f, RoadEdge::Right, -5.0f, -6.5f},
         }) {
        SCOPED_TRACE(c.name);
        // The rail is laid before the rider is made, so the follower meets this case's rail from
        // its first frame.
        road->rails =
            RoadBuilder::MakeStraightRails({c.railX, 0.0f, 0.0f}, Vector3::forward, 4.0f, RAIL_POINTS);
        MakeStandingRider(c.position, c.yaw);
        Frame();
        EXPECT_EQ(navMesh->GetRoadEdge(), c.edge);
        EXPECT_NEAR(player->transform()->position().x, c.x, 1e-3f);
        EXPECT_NEAR(player->transform()->position().y, 0.0f, 1e-3f);
        Object::DestroyImmediate(player->gameObject());
    }
}

TEST_F(NavMeshFollowTest, TheRiderIsSetOntoTheRoadSurfaceWhereverOneLiesBelow) {
    MakeStandingRider({0.0f, 3.0f, 100.0f});
    agent->SetBaseOffset(0.5f);
    Frame();
    // The base offset lifts the transform but not the agent's own point: a surface at y = 0 puts
    // the rider at 0 + 0.5, while nextPosition stays at 0.
    EXPECT_NEAR(player->transform()->position().y, 0.5f, 1e-3f);
    EXPECT_NEAR(agent->nextPosition().y, 0.0f, 1e-3f);

    // Over a gap the rider keeps its height.
    player->transform()->SetPosition({100.0f, 3.0f, 100.0f});
    // With the agent off, only the follower could change the height, and the zero-length frame
    // still gives it a turn.
    agent->SetEnabled(false);
    Frame(0.0f);
    EXPECT_NEAR(player->transform()->position().y, 3.0f, 1e-3f);
}

TEST_F(NavMeshFollowTest, TheGroundDirectionsAreSmoothedTowardTheSamples) {
    MakeStandingRider({0.0f, 0.0f, 100.0f});
    EXPECT_EQ(navMesh->ForwardDirection(), Vector3::forward);
    EXPECT_EQ(navMesh->SideDirection(), Vector3::right);
    Frame(); // a factor of 3 x 0.25 toward samples 3 m apart
    // Both directions start one long. Going 0.75 of the way to a 3 m vector gives 1 + 0.75 x 2 =
    // 2.5, so callers must not expect unit length.
    EXPECT_NEAR((navMesh->ForwardDirection() - Vector3(0.0f, 0.0f, 2.5f)).magnitude(), 0.0f, 1e-3f);
    EXPECT_NEAR((navMesh->SideDirection() - Vector3(2.5f, 0.0f, 0.0f)).magnitude(), 0.0f, 1e-3f);
}

TEST_F(NavMeshFollowTest, NothingIsFollowedOutsideARaceOrWhileTheControlsAreLocked) {
    for (bool locked : {false, true}) {
        SCOPED_TRACE(locked ? "locked" : "countdown");
        // The rider starts on the verge and 3 m up, so a follower that ran would show in both the
        // edge and the height.
        MakeStandingRider({6.5f, 3.0f, 100.0f});
        if (locked)
            Player::controlsEnable = false;
        else
            Game::SetStatus(GameStatus::CountDown);
        Frame();
        EXPECT_EQ(navMesh->GetRoadEdge(), RoadEdge::None);
        EXPECT_EQ(navMesh->ForwardDirection(), Vector3::forward);
        EXPECT_NEAR(player->transform()->position().y, 3.0f, 1e-3f);
        // The flag is static and outlives the rider; left false, it would lock the riders made
        // after this one.
        Player::controlsEnable = true;
        Object::DestroyImmediate(player->gameObject());
    }
}

TEST_F(NavMeshFollowTest, TheRiderIsAirborneExactlyWhileItsAgentIsOff) {
    MakeStandingRider({0.0f, 0.0f, 100.0f});
    EXPECT_FALSE(navMesh->IsFlying());
    agent->SetEnabled(false);
    EXPECT_TRUE(navMesh->IsFlying());
    agent->SetEnabled(true);
    EXPECT_FALSE(navMesh->IsFlying());
}

TEST_F(NavMeshFollowTest, SamplingGivesTheNearestPointOrTheZeroVector) {
    // Filled with ones so that a failed sample is seen to write the zero vector and not just leave
    // the argument alone.
    Vector3 hit(1.0f, 1.0f, 1.0f);
    EXPECT_TRUE(NavMeshUtility::SamplePosition({7.0f, 2.0f, 50.0f}, hit, 25.0f, 1 << NavMesh::WALKABLE_AREA));
    EXPECT_NEAR((hit - Vector3(5.0f, 0.0f, 50.0f)).magnitude(), 0.0f, 1e-3f);
    EXPECT_FALSE(NavMeshUtility::SamplePosition({100.0f, 0.0f, 50.0f}, hit));
    EXPECT_EQ(hit, Vector3::zero);
    // x = 30 is exactly 25 m from the edge at x = 5, so the default radius includes its limit.
    EXPECT_TRUE(NavMeshUtility::SamplePosition({30.0f, 0.0f, 50.0f}, hit)) << "25 m by default";
    EXPECT_FALSE(PlayerNavMesh::SamplePosition({30.0f, 0.0f, 50.0f}, hit)) << "10 m for the rider";
}

TEST_F(NavMeshFollowTest, TheRiderIsCarriedToTheStartOverThreeFrames) {
    struct Case {
        Vector3 start;
        Vector3 expected;
        float yaw;
    };
    for (const Case& c : {Case{{3.0f, 0.5f, 50.0f}, {3.0f, 0.0f, 50.0f}, 20.0f},
                          Case{{100.0f, 0.0f, 50.0f}, {0.0f, 0.0f, 20.0f}, 0.0f}}) { // no road within 15 m
        SCOPED_TRACE(c.start);
        // The start object has to exist under this name before the countdown begins. In the second
        // case it is too far from the road, so the rider keeps its place and its yaw of 0.
        GameObject* start = GameObject::Create(Player::START_ROAD_NAME);
        start->transform()->SetPositionAndRotation(c.start, Quaternion::Euler(0.0f, 20.0f, 0.0f));
        MakePlayer({0.0f, 0.0f, 20.0f});
        Game::SetStatus(GameStatus::CountDown);
        // The status change alone switches the agent off. The first frame then moves the rider,
        // still without its agent, and the second frame switches the agent on again.
        EXPECT_TRUE(navMesh->IsFlying());
        Frame();
        EXPECT_NEAR((player->transform()->position() - c.expected).magnitude(), 0.0f, 1e-3f);
        EXPECT_NEAR(player->Yaw(), c.yaw, 1e-3f) << "facing as the start does";
        EXPECT_TRUE(navMesh->IsFlying());
        Frame();
        EXPECT_FALSE(navMesh->IsFlying());
        Object::DestroyImmediate(player->gameObject());
        // Both cases use the same name, so the old start must be gone before the next one is made.
        Object::DestroyImmediate(start);
    }
}

} // namespace
} // namespace zorbel::ridertest
