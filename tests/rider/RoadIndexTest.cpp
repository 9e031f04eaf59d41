#include "PlayerFixture.h"

namespace zorbel::ridertest {
namespace {

// The centre rail runs along x = 0 with a point every 8 m: point i is at z = 8 i, up to point 49 at 392.
class RoadIndexTest : public PlayerWorldTest {
protected:
    void SetUp() override { MakeRoad(); }
    /// A rider at `z` on the centre line facing `yaw`, outside a race so that only the index moves.
    void MakeRiderAt(float z, float yaw = 0.0f) {
        MakePlayer({0.0f, 0.0f, z}, yaw);
        Game::SetStatus(GameStatus::CountDown);
        TakeActions();
    }
    void MoveTo(float z, float yaw = 0.0f) {
        player->transform()->SetPositionAndRotation({0.0f, 0.0f, z}, Quaternion::Euler(0.0f, yaw, 0.0f));
        Frame();
    }
};

TEST_F(RoadIndexTest, TheFirstFrameFindsTheNearestPointOfAWindowFromTheStart) {
    MakeRiderAt(101.0f);
    EXPECT_EQ(roadIndex->Index(), 13);
    EXPECT_EQ(roadIndex->NextWayPoint(), Vector3(0.0f, 0.0f, 104.0f));
    EXPECT_EQ(roadIndex->LastWayPoint(), Vector3(0.0f, 0.0f, 96.0f));
    EXPECT_EQ(roadIndex->RoadDirection(), Vector3(0.0f, 0.0f, 8.0f));
    EXPECT_EQ(roadIndex->CountPointsInRail(), 49);
}

TEST_F(RoadIndexTest, RidingOnStepsOnePointAtATimeAndAFarJumpSearchesAgain) {
    MakeRiderAt(101.0f);
    MoveTo(97.0f); // within 10 m of point 13
    EXPECT_EQ(roadIndex->Index(), 14);
    MoveTo(97.0f);
    EXPECT_EQ(roadIndex->Index(), 14) << "point 14 is still 15 m ahead";
    MoveTo(120.0f); // on top of point 15, but one step a frame
    EXPECT_EQ(roadIndex->Index(), 15);
    MoveTo(200.0f); // far from point 14: found again
    EXPECT_EQ(roadIndex->Index(), 25);
}

TEST_F(RoadIndexTest, AtTheLastPointSteppingOnKeepsIt) {
    MakeRiderAt(385.0f);
    EXPECT_EQ(roadIndex->Index(), 48) << "the window never holds the last point";
    MoveTo(390.0f);
    EXPECT_EQ(roadIndex->Index(), 49);
    MoveTo(392.0f);
    MoveTo(392.0f);
    EXPECT_EQ(roadIndex->Index(), 49);
    EXPECT_EQ(roadIndex->NextWayPoint(), Vector3(0.0f, 0.0f, 392.0f));
}

TEST_F(RoadIndexTest, TurningAboutSearchesAgainAndShowsTheWrongWayOnceUntilFacingAlong) {
    MakeRiderAt(101.0f);
    MoveTo(113.0f);
    ASSERT_EQ(roadIndex->Index(), 14);
    MoveTo(113.0f, 180.0f);
    EXPECT_EQ(roadIndex->Index(), 14) << "searched, not stepped back";
    EXPECT_TRUE(roadIndex->WrongWayShown());
    MoveTo(113.0f, 180.0f);
    MoveTo(113.0f, 180.0f);
    EXPECT_EQ(TakeActions(), (Effects{{PlayerParticlesActions::WrongWay, PLAYED}}));
    MoveTo(113.0f, 0.0f);
    EXPECT_FALSE(roadIndex->WrongWayShown());
    EXPECT_EQ(TakeActions(), (Effects{{PlayerParticlesActions::WrongWay, STOPPED}}));
}

TEST_F(RoadIndexTest, AnAirborneRiderSeesNoWrongWayWarning) {
    MakeRiderAt(101.0f);
    MoveTo(101.0f, 180.0f);
    ASSERT_TRUE(roadIndex->WrongWayShown());
    agent->SetEnabled(false);
    MoveTo(101.0f, 180.0f);
    EXPECT_FALSE(roadIndex->WrongWayShown());
    EXPECT_EQ(TakeActions().back(), (std::pair{PlayerParticlesActions::WrongWay, STOPPED}));
}

} // namespace
} // namespace zorbel::ridertest
