/*
 * Places vehicles by hand on a straight three-lane road and checks what the lane view measures and
 * what lane, brake, coast and clear advice follows from it. Each test creates occupants, puts them
 * on the shared stage list, then queries the lane view directly or passes it to Advise along with
 * the rider's position, wanted lane and speed. The lane view is not handed the occupants; it finds
 * them through that static list, so a test that runs several situations has to empty the list
 * between them. A small wrapper adds standing barriers to the same view.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <deque>

#include "TrafficFixture.h"
#include "rider/RaceBotTraffic.h"
#include "traffic/GameObstacleLanes.h"

namespace zorbel::traffictest {
namespace {

// The autopilot's view of the traffic, and the lane advice built on it, on the straight test road (lanes at
// x = -4, 0, 4).
class LanesTest : public TrafficTest {
protected:
    // The road has to exist before a test body runs, because the table tests read their lane
    // positions from its rails.
    void SetUp() override { MakeLongRoad(); }

    // Hands back the stored occupant so a caller can still set its size. The occupant stays unseen
    // by the lane view until List() has run.
    GameObstacle& Occupant(RailType rail, const Vector3& position, float speed) {
        GameObstacle& o = occupants.emplace_back();
        o.rail = rail;
        o.position = position;
        o.speed = speed;
        return o;
    }
    // The stage receives the addresses of these occupants, not copies made here, so they must stay
    // alive and in place for as long as they are listed.
    void List() {
        for (GameObstacle& o : occupants)
            GameObstacle::AddToStage(&o);
    }

    // A deque leaves existing elements where they are when another is appended. With a vector, a
    // reallocation would break the references from Occupant() and the pointers already on the
    // stage.
    std::deque<GameObstacle> occupants;
    GameObstacleLanes lanes;
};

TEST_F(LanesTest, NearestOnLaneCountsTheRailAndWhatStillSitsOnTheLine) {
    Occupant(RailType::Center, {0.0f, 0.0f, 160.0f}, 10.0f);
    Occupant(RailType::Right, {0.5f, 0.0f, 130.0f},
             12.0f); // bound for the right lane, still on the centre line
    Occupant(RailType::Center, {0.0f, 0.0f, 90.0f}, 9.0f); // behind the rider's point
    Occupant(RailType::Left, {-4.0f, 0.0f, 104.0f}, 8.0f);
    List();
    const Vector3 at(0.0f, 0.0f, 100.0f);
    float gap = 0.0f, speed = 0.0f;
    // The window runs from 6 m behind to 100 m ahead. The vehicle at z = 160 is 60 m off, the one
    // at 130 is 30 m off, and the one at 90 lies 10 m behind and so falls outside, which leaves 30
    // as the nearest.
    ASSERT_TRUE(lanes.NearestOnLane(1, at, Vector3::forward, 6.0f, 100.0f, gap, speed));
    EXPECT_FLOAT_EQ(gap, 30.0f) << "the one swinging over is nearest on the centre line";
    EXPECT_FLOAT_EQ(speed, 12.0f);
    // With 15 m allowed behind, the vehicle at z = 90 comes into the window: 90 - 100 = -10. A
    // negative gap means it is behind the point.
    ASSERT_TRUE(lanes.NearestOnLane(1, at, Vector3::forward, 15.0f, 100.0f, gap, speed));
    EXPECT_FLOAT_EQ(gap, -10.0f) << "a wider window behind finds the one alongside";
    ASSERT_TRUE(lanes.NearestOnLane(0, {-4.0f, 0.0f, 100.0f}, Vector3::forward, 6.0f, 100.0f, gap, speed));
    EXPECT_FLOAT_EQ(gap, 4.0f);
    // The one vehicle bound for the right lane is at z = 130, 30 m ahead and past the 20 m reach.
    EXPECT_FALSE(lanes.NearestOnLane(2, {4.0f, 0.0f, 100.0f}, Vector3::forward, 6.0f, 20.0f, gap, speed))
        << "out of reach";
    // That vehicle sits at x = 0.5, 3.5 m from this lane's centre, yet it counts here through its
    // rail. It was also counted on the centre line above, so one vehicle can occupy two lanes at
    // once.
    ASSERT_TRUE(lanes.NearestOnLane(2, {4.0f, 0.0f, 100.0f}, Vector3::forward, 6.0f, 100.0f, gap, speed));
    EXPECT_FLOAT_EQ(gap, 30.0f) << "its rail counts whatever its place";
}

TEST_F(LanesTest, AdviceOvertakesRightFirstCrossesOnlyThroughRoomAndBrakesWhenBoxedIn) {
    struct Case {
        const char* what;
        int lane;
        std::vector<std::pair<RailType, float>> slower; // lane and metres ahead of the rider, at 10 m/s
        int expectedLane;
        bool brake;
    };
    // The rider does 25 m/s against 10 m/s traffic, so it closes at 15 m/s. A vehicle 20 m ahead
    // is then about 1.3 s away and calls for the brake when no lane is open, while one 100 m ahead
    // is almost 7 s away and does not.
    const Case cases[] = {
        {"clear road", 1, {}, 1, false},
        {"slower ahead: right first", 1, {{RailType::Center, 60.0f}}, 2, false},
        {"right taken too: left", 1, {{RailType::Center, 60.0f}, {RailType::Right, 50.0f}}, 0, false},
        {"from the left, the clearest is next door",
         0,
         {{RailType::Left, 60.0f}, {RailType::Center, 90.0f}, {RailType::Right, 70.0f}},
         1,
         false},
        {"from the left, crossing to the clearest",
         0,
         {{RailType::Left, 60.0f}, {RailType::Center, 90.0f}},
         2,
         false},
        {"outer to outer", 0, {{RailType::Left, 60.0f}, {RailType::Center, 60.0f}}, 2, false},
        {"no room to cross", 0, {{RailType::Left, 30.0f}, {RailType::Center, 20.0f}}, 0, true},
        {"boxed in close",
         1,
         {{RailType::Left, 25.0f}, {RailType::Center, 20.0f}, {RailType::Right, 24.0f}},
         1,
         true},
        {"far ahead: no brake yet",
         1,
         {{RailType::Left, 100.0f}, {RailType::Center, 100.0f}, {RailType::Right, 100.0f}},
         1,
         false},
    };
    const Vector3 rider(0.0f, 0.0f, 100.0f);
    for (const Case& c : cases) {
        // The stage is emptied before the occupants are destroyed; the other order would leave it
        // holding dangling pointers for a moment.
        GameObstacle::onStage->clear();
        occupants.clear();
        // The rail's first point supplies the lane's x. The added 100 is the rider's own z, so
        // ahead is the distance from the rider as long as the rails begin at z = 0.
        for (auto [rail, ahead] : c.slower)
            Occupant(rail,
                     (*road->rails)[static_cast<int>(rail)].points[0] + Vector3(0.0f, 0.0f, 100.0f + ahead),
                     10.0f);
        List();
        // Lanes are 4 m apart around x = 0, so lanes 0, 1 and 2 give x = -4, 0 and 4.
        const Vector3 position = rider + Vector3(4.0f * static_cast<float>(c.lane - 1), 0.0f, 0.0f);
        const RaceBotTraffic::Advice advice =
            RaceBotTraffic::Advise(lanes, position, 12, c.lane, 25.0f, 140.0f, 20);
        EXPECT_EQ(advice.lane, c.expectedLane) << c.what;
        EXPECT_EQ(advice.brake, c.brake) << c.what;
    }
}

TEST_F(LanesTest, GapsAreMeasuredToTheNearerEndOfALongVehicle) {
    // Half the length comes off the distance to the centre: 30 - 20 / 2 = 20.
    Occupant(RailType::Center, {0.0f, 0.0f, 130.0f}, 10.0f).size = 20.0f;
    // Centred 5 m behind the rider and reaching 7 m each way, it covers z = 88 to 102. The rider's
    // 100 lies inside, so the gap is 0 and not the -5 of its centre.
    Occupant(RailType::Left, {-4.0f, 0.0f, 95.0f}, 10.0f).size = 14.0f;
    List();
    float gap = 0.0f, speed = 0.0f;
    ASSERT_TRUE(lanes.NearestOnLane(1, {0.0f, 0.0f, 100.0f}, Vector3::forward, 6.0f, 100.0f, gap, speed));
    EXPECT_FLOAT_EQ(gap, 20.0f) << "a bus centred 30 m ahead starts 20 m ahead";
    ASSERT_TRUE(lanes.NearestOnLane(0, {-4.0f, 0.0f, 100.0f}, Vector3::forward, 6.0f, 100.0f, gap, speed));
    EXPECT_FLOAT_EQ(gap, 0.0f) << "one whose length spans the rider's point is alongside";
    // The reach is compared with the near end as well: that end is 20 m away, just past the 19 m
    // allowed.
    EXPECT_FALSE(lanes.NearestOnLane(1, {0.0f, 0.0f, 100.0f}, Vector3::forward, 6.0f, 19.0f, gap, speed))
        << "the near end is out of reach";
}

// Lane situations the autopilot met on the road, and what it must do about each.
TEST_F(LanesTest, AdviceKeepsToLanesItCanReachAndBrakesInTime) {
    struct Other {
        RailType rail;
        float ahead; // metres from the rider to the occupant's centre
        float speed;
        float size;
    };
    struct Case {
        const char* what;
        // Reaches Advise only as a position. The lane number passed to it is the wanted one, so
        // the two can differ, as when the rider is still on its way over.
        int here;   // the lane the rider is in
        int wanted; // the lane it would like to ride
        float speed;
        std::vector<Other> others;
        int expectedLane;
        bool brake;
        // In this table it is false exactly where slower traffic is ahead in the lane the rider is
        // in, even when the advised lane is free.
        bool clear;
    };
    // Closing speed and the near end decide the braking. Creeping up at 12 m/s on 11 m/s traffic
    // leaves 5 - 2 = 3 m, so it brakes while moving out; crawling at 1 m/s with 7.5 m to a
    // standing obstacle does not. At 60 m/s against 10 m/s, 148 m is under 3 s away and already
    // calls for the brake.
    const Case cases[] = {
        {"a wanted lane beyond a standing obstacle is not crossed to",
         0,
         2,
         30.0f,
         {{RailType::Center, 20.0f, 0.0f, 1.0f}},
         0,
         false,
         true},
        {"a wanted lane with someone alongside waits",
         1,
         2,
         30.0f,
         {{RailType::Right, 2.0f, 30.0f, 4.0f}},
         1,
         false,
         true},
        {"a wanted lane that is open is taken",
         1,
         0,
         30.0f,
         {{RailType::Right, 2.0f, 30.0f, 4.0f}},
         0,
         false,
         true},
        {"creeping up on slower traffic: out, braking until clear of it",
         1,
         1,
         12.0f,
         {{RailType::Center, 5.0f, 11.0f, 4.0f}},
         2,
         true,
         false},
        {"crawling behind a standing obstacle steers round without braking",
         1,
         1,
         1.0f,
         {{RailType::Center, 8.0f, 0.0f, 1.0f}},
         2,
         false,
         false},
        {"closing fast on a boxed-in road brakes from far off",
         1,
         1,
         60.0f,
         {{RailType::Left, 150.0f, 10.0f, 4.0f},
          {RailType::Center, 150.0f, 10.0f, 4.0f},
          {RailType::Right, 150.0f, 10.0f, 4.0f}},
         1,
         true,
         false},
        {"still in a lane with slower traffic close ahead brakes while it moves out",
         0,
         1,
         30.0f,
         {{RailType::Left, 15.0f, 10.0f, 4.0f}},
         1,
         true,
         false},
        {"faster traffic alongside the wanted lane still rules it out",
         1,
         0,
         20.0f,
         {{RailType::Left, -3.0f, 35.0f, 4.0f}},
         1,
         false,
         true},
    };
    const Vector3 rider(0.0f, 0.0f, 100.0f);
    for (const Case& c : cases) {
        GameObstacle::onStage->clear();
        occupants.clear();
        // The distance is to the centre and the size is set afterwards through the returned
        // reference, so a 4 m vehicle placed 15 m ahead begins 13 m ahead.
        for (const Other& o : c.others)
            Occupant(o.rail,
                     (*road->rails)[static_cast<int>(o.rail)].points[0] +
                         Vector3(0.0f, 0.0f, 100.0f + o.ahead),
                     o.speed)
                .size = o.size;
        List();
        const Vector3 position = rider + Vector3(4.0f * static_cast<float>(c.here - 1), 0.0f, 0.0f);
        const RaceBotTraffic::Advice advice =
            RaceBotTraffic::Advise(lanes, position, 12, c.wanted, c.speed, 200.0f, 20);
        EXPECT_EQ(advice.lane, c.expectedLane) << c.what;
        EXPECT_EQ(advice.brake, c.brake) << c.what;
        EXPECT_EQ(advice.clear, c.clear) << c.what;
    }
}

TEST_F(LanesTest, FasterTrafficAheadIsNoReasonToChange) {
    // At 60 m/s against the rider's 40 the 50 m gap grows, so a vehicle in the same lane gives no
    // cause to move or slow down.
    Occupant(RailType::Center, {0.0f, 0.0f, 150.0f}, 60.0f);
    List();
    const RaceBotTraffic::Advice advice =
        RaceBotTraffic::Advise(lanes, {0.0f, 0.0f, 100.0f}, 12, 1, 40.0f, 140.0f, 20);
    EXPECT_EQ(advice.lane, 1);
    EXPECT_FALSE(advice.brake);
}

// The lane view with barriers standing on lanes at given distances (z along the straight test road).
class WithBarriers : public IRaceBotTraffic {
public:
    explicit WithBarriers(const IRaceBotTraffic& lanes) : m_lanes(lanes) {}
    // Open to the tests, which fill it after construction; the next query sees the change.
    std::vector<Vector3> barriers;

    bool NearestOnLane(int32_t lane, const Vector3& centre, const Vector3& forward, float behind, float ahead,
                       float& gap, float& speed) const override {
        // Moving traffic is passed through unchanged, so barriers reach the advice only through
        // NearestStanding.
        return m_lanes.NearestOnLane(lane, centre, forward, behind, ahead, gap, speed);
    }
    // Lane and direction are ignored: the lane follows from the centre's x, and distance is
    // measured along z, which holds only because the test road runs straight along z. When nothing
    // is found, gap keeps the caller's value.
    bool NearestStanding(int32_t, const Vector3& centre, const Vector3&, float ahead,
                         float& gap) const override {
        bool found = false;
        for (const Vector3& b : barriers) {
            const float s = b.z - centre.z;
            // The 1.8 m half width is less than half the 4 m lane spacing, so a barrier on one
            // lane's centre does not count for its neighbour. The found check comes before the
            // comparison with gap, which holds nothing useful until a first barrier has been
            // accepted.
            if (std::abs(b.x - centre.x) > 1.8f || s < 0.0f || s > ahead || (found && s >= gap)) continue;
            gap = s;
            found = true;
        }
        return found;
    }

private:
    // Held by reference, so the wrapped view must outlive this one.
    const IRaceBotTraffic& m_lanes;
};

TEST_F(LanesTest, StandingHazardsMoveTheRiderOverButNeverBrakeIt) {
    WithBarriers sight(lanes);
    // The barrier is 40 m ahead of a rider doing 40 m/s, one second away, and still must not cause
    // braking.
    sight.barriers = {{0.0f, 0.0f, 140.0f}};
    RaceBotTraffic::Advice advice =
        RaceBotTraffic::Advise(sight, {0.0f, 0.0f, 100.0f}, 12, 1, 40.0f, 140.0f, 20);
    EXPECT_NE(advice.lane, 1) << "off the lane with the barrier";
    EXPECT_FALSE(advice.brake);
    EXPECT_FALSE(advice.clear) << "no nitro toward a barrier";

    // Boxed in by traffic alongside on both sides it rides on: a barrier costs less than being run into.
    Occupant(RailType::Left, {-4.0f, 0.0f, 101.0f}, 40.0f);
    Occupant(RailType::Right, {4.0f, 0.0f, 101.0f}, 40.0f);
    List();
    // The barrier is still in sight. Both neighbours are 1 m ahead at the rider's own 40 m/s, so
    // neither side lane can be entered and the rider keeps its lane and its speed.
    advice = RaceBotTraffic::Advise(sight, {0.0f, 0.0f, 100.0f}, 12, 1, 40.0f, 140.0f, 20);
    EXPECT_EQ(advice.lane, 1);
    EXPECT_FALSE(advice.brake);
    EXPECT_FALSE(advice.coast);
}

TEST_F(LanesTest, ClosingLimitAndTheWayOutOfALaneBrakingCannotSave) {
    struct Case {
        const char* what;
        std::vector<std::pair<RailType, float>> slower; // lane and metres ahead, at 10 m/s
        float speed;
        // The highest speed difference allowed when passing traffic in a neighbouring lane.
        float maxClosing;
        int expectedLane;
        bool brake;
        bool coast;
    };
    const float none = RaceBotTraffic::NO_CLOSING_LIMIT;
    // The rider is in the left lane throughout. Past 10 m/s traffic at 40 m/s it closes at 30: a
    // limit of 25 makes it let off, a limit of 15 makes it brake as well. The last two cases
    // differ only in the gap in its own lane: with 20 m it stays and brakes, with 12 m it crosses
    // behind the centre vehicle 16 m ahead to reach the empty right lane.
    const std::vector<Case> cases = {
        {"no limit: slower traffic beside is passed at full speed",
         {{RailType::Center, 60.0f}},
         40.0f,
         none,
         0,
         false,
         false},
        {"over the limit past traffic beside it lets off",
         {{RailType::Center, 60.0f}},
         40.0f,
         25.0f,
         0,
         false,
         true},
        {"far over the limit it brakes", {{RailType::Center, 60.0f}}, 40.0f, 15.0f, 0, true, true},
        {"room to brake: it stays and brakes",
         {{RailType::Left, 20.0f}, {RailType::Center, 16.0f}},
         30.0f,
         none,
         0,
         true,
         false},
        {"too close to brake: it crosses a tighter gap to the clear lane",
         {{RailType::Left, 12.0f}, {RailType::Center, 16.0f}},
         30.0f,
         none,
         2,
         true,
         false},
    };
    for (const Case& c : cases) {
        GameObstacle::onStage->clear();
        occupants.clear();
        for (const auto& [rail, ahead] : c.slower)
            Occupant(rail,
                     (*road->rails)[static_cast<int>(rail)].points[0] + Vector3(0.0f, 0.0f, 100.0f + ahead),
                     10.0f);
        List();
        const RaceBotTraffic::Advice advice =
            RaceBotTraffic::Advise(lanes, {-4.0f, 0.0f, 100.0f}, 12, 0, c.speed, 200.0f, 20, c.maxClosing);
        EXPECT_EQ(advice.lane, c.expectedLane) << c.what;
        EXPECT_EQ(advice.brake, c.brake) << c.what;
        EXPECT_EQ(advice.coast, c.coast) << c.what;
    }
}

TEST_F(LanesTest, NoSqueezingFastBetweenSlowerTrafficAndNoStandingStillWithALaneToGoTo) {
    Occupant(RailType::Left, {-4.0f, 0.0f, 115.0f}, 10.0f);
    Occupant(RailType::Right, {4.0f, 0.0f, 115.0f}, 10.0f);
    List();
    // Both neighbours are 15 m ahead and the rider's own lane is empty, yet closing at 15 m/s
    // calls for the brake. At 15 m/s, in the second call, it closes at only 5 and may ride
    // through.
    RaceBotTraffic::Advice advice =
        RaceBotTraffic::Advise(lanes, {0.0f, 0.0f, 100.0f}, 12, 1, 25.0f, 140.0f, 20);
    EXPECT_EQ(advice.lane, 1);
    EXPECT_TRUE(advice.brake) << "either one pulling over closes the gap on the rider";
    advice = RaceBotTraffic::Advise(lanes, {0.0f, 0.0f, 100.0f}, 12, 1, 15.0f, 140.0f, 20);
    EXPECT_FALSE(advice.brake) << "slowly it rides on between them";

    // Crawling up to a vehicle stopped in its lane, with the left lane clear: it rides over instead of
    // standing still for what comes from behind.
    GameObstacle::onStage->clear();
    occupants.clear();
    Occupant(RailType::Center, {0.0f, 0.0f, 103.0f}, 0.0f);
    List();
    // The stopped vehicle is 3 m ahead and the rider does 2 m/s, so it must steer out without
    // braking.
    advice = RaceBotTraffic::Advise(lanes, {0.0f, 0.0f, 100.0f}, 12, 1, 2.0f, 140.0f, 20);
    EXPECT_NE(advice.lane, 1);
    EXPECT_FALSE(advice.brake);
}

} // namespace
} // namespace zorbel::traffictest
