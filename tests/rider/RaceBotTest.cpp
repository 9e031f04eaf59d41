/*
 * Checks the autopilot that rides in the player's place: how it picks and holds a lane, finds its
 * way back to the road, times its tricks and yields to traffic. Most tests drive a FakeRider, a
 * simple point that obeys and counts the inputs, on a straight road with three lanes. In a frame
 * the bot first reads the rider and sets its inputs, then the rider moves by the same time step.
 * Chance comes from a seed, so a test reseeds the bot to get a ride it can repeat. The last test
 * puts the bot on the real rider controller.
 */
#include <cmath>
#include <memory>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "PlayerFixture.h"
#include "core/Game.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/math/Mathf.h"
#include "rider/IRaceBotTraffic.h"
#include "rider/RaceBot.h"
#include "road/RailType.h"
#include "road/Road.h"
#include "road/RoadBuilder.h"

namespace zorbel::ridertest {
namespace {

/// The inputs the autopilot held after one frame.
struct BotInputs {
    float steer = 0.0f;
    bool accelerate = false;
    bool nitro = false;
    bool wheelie = false;
    // Lets whole rides be compared as vectors; the steer must match exactly, with no tolerance.
    bool operator==(const BotInputs&) const = default;
};

/// A rider reduced to a point with a heading: it turns at 60 degrees a second at full lock, moves at a
/// fixed speed, reports a verge outside |x| > vergeX, and lets a wheelie down after half a second.
class FakeRider : public RaceBot::Rider {
public:
    Vector3 position{0.0f, 0.0f, 20.0f};
    float yaw = 0.0f;
    float speed = 20.0f;
    float vergeX = 6.0f;
    // Counts calls to the setters, even those that change nothing, so 0 means the bot kept its
    // hands off.
    int writes = 0;
    int wheelies = 0;
    int nitros = 0;
    int brakes = 0;
    float largestSteer = 0.0f;
    BotInputs in;

    void Step(float dt) {
        // Turns first, then moves along the new heading. At full lock, 20 m/s and a step of 0.05 s
        // that is 3 degrees and 1 m. Yaw 0 points along +z and a positive yaw leans toward +x.
        yaw += in.steer * 60.0f * dt;
        const float radians = yaw * Mathf::Deg2Rad;
        position += Vector3(std::sin(radians), 0.0f, std::cos(radians)) * (speed * dt);
        // The clock runs only while a wheelie is held, as the sum is skipped otherwise. The rider
        // lets go by itself here, without counting a write.
        if (in.wheelie && (m_wheelieTime += dt) >= 0.5f) in.wheelie = false;
    }

    Vector3 Position() const override { return position; }
    float Yaw() const override { return yaw; }
    float Speed() const override { return speed; }
    int32_t RoadIndex() const override { return -1; }
    RoadEdge Verge() const override {
        return position.x > vergeX ? RoadEdge::Right
                                   : (position.x < -vergeX ? RoadEdge::Left : RoadEdge::None);
    }
    bool Accelerate() const override { return in.accelerate; }
    void SetAccelerate(bool value) override {
        ++writes;
        in.accelerate = value;
    }
    // The brake is not kept as a state; tests look at the brakes counter instead.
    bool Brake() const override { return false; }
    void SetBrake(bool value) override {
        ++writes;
        brakes += value ? 1 : 0;
    }
    bool Nitro() const override { return in.nitro; }
    void SetNitro(bool value) override {
        ++writes;
        nitros += value ? 1 : 0;
        in.nitro = value;
    }
    bool Wheelie() const override { return in.wheelie; }
    void SetWheelie(bool value) override {
        ++writes;
        wheelies += value ? 1 : 0;
        in.wheelie = value;
        // Any call restarts the clock, so asking for a wheelie again every frame would keep it up
        // without end.
        m_wheelieTime = 0.0f;
    }
    float Steer() const override { return in.steer; }
    void SetSteer(float value) override {
        ++writes;
        in.steer = value;
        largestSteer = Mathf::Max(largestSteer, Mathf::Abs(value));
    }

private:
    float m_wheelieTime = 0.0f;
};

/// Reseeds `bot` with the first seed that starts it on `lane`.
void ReseedForLane(RaceBot& bot, RailType lane) {
    // Reads the lane straight after reseeding, which works because Reseed picks the starting lane
    // at once.
    for (std::uint64_t seed = 1; seed <= 100; ++seed) {
        bot.Reseed(seed);
        if (bot.Lane() == static_cast<int32_t>(lane)) return;
    }
    ADD_FAILURE() << "no seed starts on lane " << static_cast<int32_t>(lane);
}

/// A straight road along +z (lanes 4 m apart, 1.6 km long) and an autopilot driving a FakeRider.
class RaceBotTest : public scenetest::GameSceneTest {
protected:
    static constexpr float DT = 0.05f;
    static constexpr int RAIL_POINTS = 200;

    RaceBotTest() {
        {
            Engine::BuildScope scope;
            road = GameObject::Create("Road")->AddComponent<Road>();
            road->rails = RoadBuilder::MakeStraightRails(Vector3::zero, Vector3::forward, 4.0f, RAIL_POINTS);
        }
        bot = GameObject::Create("bot")->AddComponent<RaceBot>();
        // The bot keeps pointing at this member, which is why tests reset the rider by assigning a
        // fresh FakeRider to it and never replace the object.
        bot->SetRider(&rider);
        EngineTest::Frame(0.0f); // the bot starts outside the race
        Game::SetStatus(GameStatus::Playing);
    }

    void Frame() {
        EngineTest::Frame(DT);
        rider.Step(DT);
    }
    // The first point speaks for the whole lane only on the straight road, where x stays the same
    // along a rail.
    float LaneX(int32_t lane) const { return (*road->rails)[lane].points[0].x; }

    /// Rides a fresh rider for `seconds` from the start of the road and returns the inputs of every frame.
    std::vector<BotInputs> Race(std::uint64_t seed, float seconds) {
        rider = FakeRider{};
        bot->Reseed(seed);
        std::vector<BotInputs> inputs;
        // Sixty seconds make 1200 frames, and at 20 m/s at most 1200 m, so even the longest ride
        // here ends before the road does.
        for (int i = 0; i < static_cast<int>(seconds / DT); ++i) {
            Frame();
            inputs.push_back(rider.in);
        }
        return inputs;
    }

    Road* road = nullptr;
    RaceBot* bot = nullptr;
    FakeRider rider;
};

TEST_F(RaceBotTest, RidesOntoTheLaneItChoseAndHoldsTheThrottle) {
    bot->minLaneSeconds = bot->maxLaneSeconds = 1000.0f; // one lane for the whole test
    std::set<int32_t> lanes;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        rider = FakeRider{};
        bot->Reseed(seed);
        const int32_t lane = bot->Lane();
        lanes.insert(lane);
        Frame();
        const float offset = LaneX(lane) - rider.position.x;
        // On the centre lane the rider starts with no offset, and there is no side to turn to.
        if (offset != 0.0f) {
            EXPECT_EQ(rider.in.steer > 0.0f, offset > 0.0f) << "turns toward the lane";
        }
        for (int i = 0; i < 100; ++i)
            Frame(); // five seconds
        EXPECT_NEAR(rider.position.x, LaneX(lane), 0.5f);
        EXPECT_NEAR(bot->AimPoint().x, LaneX(lane), 1e-4f);
        EXPECT_GT(bot->AimPoint().z, rider.position.z) << "aims ahead";
        EXPECT_TRUE(rider.in.accelerate);
    }
    EXPECT_EQ(lanes.size(), 3u) << "the seeds reach every lane";
}

TEST_F(RaceBotTest, OffTheRoadItHeadsForTheCentreLane) {
    bot->minLaneSeconds = bot->maxLaneSeconds = 1000.0f;
    struct Case {
        float x;
        float vergeX;
    };
    // On a reported verge, and beyond the outer rails with no verge reported.
    for (const Case& c : {Case{7.0f, 6.0f}, Case{-7.0f, 6.0f}, Case{5.0f, 100.0f}, Case{-5.0f, 100.0f}}) {
        SCOPED_TRACE(testing::Message() << "x " << c.x);
        rider = FakeRider{};
        rider.position.x = c.x;
        rider.vergeX = c.vergeX;
        // With the chosen lane on the rider's own side, an aim at the centre can only come from
        // being off the road.
        ReseedForLane(*bot, c.x > 0.0f ? RailType::Right : RailType::Left); // the lane on its own side
        Frame();
        EXPECT_NEAR(bot->AimPoint().x, LaneX(static_cast<int32_t>(RailType::Center)), 1e-4f);
        EXPECT_EQ(rider.in.steer<0.0f, c.x> 0.0f);
    }
}

// How far `p` lies from the centre rail, on the ground plane.
float DistanceFromCentre(const Rail& centre, const Vector3& p) {
    // Stays at this huge value when the rail has fewer than two points.
    float best = 1e9f;
    for (size_t i = 0; i + 1 < centre.points.size(); ++i) {
        const Vector3 a{centre.points[i].x, 0.0f, centre.points[i].z};
        const Vector3 ab = Vector3{centre.points[i + 1].x, 0.0f, centre.points[i + 1].z} - a;
        const Vector3 ap = Vector3{p.x, 0.0f, p.z} - a;
        // The share of the segment at which the nearest point lies, held between its ends. With a
        // segment from z 0 to z 8 and a point at x 3, z 2, it is 16 / 64 = 0.25, and the distance
        // is 3. Neighbouring points must differ on the ground, as their squared distance is the
        // divisor.
        const float t = Mathf::Clamp01(Vector3::Dot(ap, ab) / ab.sqrMagnitude());
        best = Mathf::Min(best, (ap - ab * t).magnitude());
    }
    return best;
}

TEST_F(RaceBotTest, OnABendItStaysBetweenTheOuterRails) {
    // Bends to both sides, so a steer with the wrong sign cannot pass by luck.
    for (float turn : {3.0f, -3.0f}) {
        SCOPED_TRACE(testing::Message() << "turn " << turn << " degrees a point");
        road->rails = RoadBuilder::MakeCurvedRails(Vector3::zero, 0.0f, turn, 4.0f, 100);
        const Rail& centre = (*road->rails)[static_cast<int32_t>(RailType::Center)];
        rider = FakeRider{};
        rider.position = {0.0f, 0.0f, 8.0f};
        rider.vergeX = 1e9f; // only the rails say where the road is
        bot->Reseed(3);
        float widest = 0.0f;
        for (int i = 0; i < 600; ++i) { // thirty seconds, some 600 m round the bend
            Frame();
            widest = Mathf::Max(widest, DistanceFromCentre(centre, rider.position));
        }
        // The outer rails run 4 m from the centre one, which leaves half a metre for swinging
        // wide. Lane changes stay allowed in this test.
        EXPECT_LE(widest, 4.5f);
        // The rider starts 8 m from the origin, so being more than 10 m away shows that it has
        // moved.
        EXPECT_GT(rider.position.z * rider.position.z + rider.position.x * rider.position.x, 100.0f);
    }
}

TEST_F(RaceBotTest, NeverAsksForASteerOutsideFullLock) {
    // So large a gain turns even a small error into far more than full lock, so only a limit on
    // the result can keep the steer within 1.
    bot->steerGain = 100.0f;
    struct Pose {
        Vector3 position;
        float yaw;
    };
    // Facing backwards, facing sideways, far beside the road, past its far end, and before its
    // start with the yaw wound up by two full turns.
    for (const Pose& pose : {Pose{{0.0f, 0.0f, 20.0f}, 180.0f}, Pose{{0.0f, 0.0f, 20.0f}, -90.0f},
                             Pose{{40.0f, 0.0f, 300.0f}, 45.0f}, Pose{{0.0f, 0.0f, 1700.0f}, 0.0f},
                             Pose{{-3.0f, 0.0f, -30.0f}, 720.0f}}) {
        SCOPED_TRACE(testing::Message()
                     << "at " << pose.position.x << "," << pose.position.z << " yaw " << pose.yaw);
        rider = FakeRider{};
        rider.position = pose.position;
        rider.yaw = pose.yaw;
        for (int i = 0; i < 200; ++i)
            Frame();
        EXPECT_LE(rider.largestSteer, 1.0f);
        EXPECT_GT(rider.largestSteer, 0.0f);
    }
}

TEST_F(RaceBotTest, TheSeedDecidesTheWholeRide) {
    const std::vector<BotInputs> first = Race(7, 60.0f);
    // Copied now, because the next Race starts with a fresh rider whose counters are zero.
    const int nitros = rider.nitros;
    const int wheelies = rider.wheelies;
    EXPECT_GT(nitros, 0) << "nitro now and then on a straight";
    EXPECT_GT(wheelies, 0) << "wheelies now and then on a straight";
    EXPECT_EQ(Race(7, 60.0f), first);
    EXPECT_EQ(rider.nitros, nitros);
    EXPECT_EQ(rider.wheelies, wheelies);
    EXPECT_NE(Race(8, 60.0f), first);
}

/// Traffic that, while `jammed`, keeps a slow vehicle 15 m ahead of the rider on every lane.
class JammedTraffic : public IRaceBotTraffic {
public:
    bool jammed = true;

    // Answers the same for any lane, so changing lanes brings no relief, and the gap stays at 15 m
    // however the rider moves. A search that reaches less than 15 m ahead finds nothing.
    bool NearestOnLane(int32_t, const Vector3&, const Vector3&, float, float ahead, float& gap,
                       float& speed) const override {
        if (!jammed || ahead < 15.0f) return false;
        gap = 15.0f;
        speed = 5.0f;
        return true;
    }
};

TEST_F(RaceBotTest, SlowTrafficCloseAheadBrakesAndRulesOutTricks) {
    JammedTraffic traffic;
    bot->traffic = &traffic;
    // The two chances add up to 1, so each roll would bring one trick or the other; their absence
    // in the jam is then due to the traffic and not to luck.
    bot->nitroChance = 0.5f;
    bot->wheelieChance = 0.5f;
    const std::vector<BotInputs> jammed = Race(7, 20.0f);
    EXPECT_GT(rider.brakes, 0);
    EXPECT_EQ(rider.nitros, 0) << "nitro would outrun the brake";
    EXPECT_EQ(rider.wheelies, 0);
    for (const BotInputs& in : jammed)
        ASSERT_FALSE(in.accelerate) << "no throttle while braking";

    traffic.jammed = false;
    // Race puts in a fresh rider, so the counters below speak of the clear ride alone.
    Race(7, 20.0f);
    EXPECT_EQ(rider.brakes, 0);
    EXPECT_GT(rider.nitros + rider.wheelies, 0) << "tricks come back once the road clears";
}

TEST_F(RaceBotTest, WheeliesAreLetGoBeforeTheBikeTipsOver) {
    bot->wheelieChance = 1.0f - bot->nitroChance; // a wheelie at every roll that fires no nitro
    const std::vector<BotInputs> ride = Race(3, 60.0f);
    int held = 0, longest = 0;
    for (const BotInputs& in : ride) {
        // Length of the current run of frames with the wheelie held: held, held, let go, held
        // gives 1, 2, 0, 1, and the longest is 2.
        held = in.wheelie ? held + 1 : 0;
        longest = std::max(longest, held);
    }
    EXPECT_GT(rider.wheelies, 0);
    // One frame more is allowed, since the bot can let go only on a frame.
    EXPECT_LE(longest * DT, bot->maxWheelieSeconds + DT);
}

TEST_F(RaceBotTest, BeforeTheRaceOnlyTheThrottleIsHeldAndOnlyOnTheStartLine) {
    Game::SetStatus(GameStatus::CountDown);
    for (int i = 0; i < 20; ++i)
        Frame();
    EXPECT_TRUE(rider.in.accelerate);
    // Twenty frames but one write: the bot sees that the throttle is already held and does not set
    // it again.
    EXPECT_EQ(rider.writes, 1) << "nothing but the throttle";
    EXPECT_EQ(rider.position.x, 0.0f);

    rider = FakeRider{};
    for (GameStatus status : {GameStatus::Paused, GameStatus::Dead, GameStatus::LevelDone}) {
        Game::SetStatus(status);
        Frame();
    }
    EXPECT_EQ(rider.writes, 0);
}

TEST_F(RaceBotTest, WithNoRoadItRidesStraightOn) {
    // Set directly, past the counter, so that the bot has to bring the steer back to zero itself;
    // leaving it alone would fail.
    rider.in.steer = 0.5f;
    road->rails.reset();
    Frame();
    EXPECT_EQ(rider.in.steer, 0.0f);
    EXPECT_TRUE(rider.in.accelerate);
}

/// The autopilot on the real rider controller, on the rider's test road.
class RaceBotPlayerTest : public PlayerWorldTest {};

TEST_F(RaceBotPlayerTest, RidesTheRiderOntoItsLaneAndKeepsItOnTheRoad) {
    MakeRoad();
    MakePlayer({0.0f, 0.0f, 20.0f});
    auto* bot = player->gameObject()->AddComponent<RaceBot>();
    bot->minLaneSeconds = bot->maxLaneSeconds = 1000.0f;
    Frame(0.0f); // the bot starts
    // The rider starts at x 0, so the left lane makes the bot really steer across.
    ReseedForLane(*bot, RailType::Left);
    const float laneX = (*road->rails)[bot->Lane()].points[0].x;

    for (int i = 0; i < 100; ++i) { // five seconds
        Frame(0.05f);
        // Checked on every frame, so that leaving the road for a moment on the way to the lane
        // fails too.
        ASSERT_LE(Mathf::Abs(player->transform()->position().x), ROAD_HALF_WIDTH) << "frame " << i;
        ASSERT_LE(Mathf::Abs(player->Steer()), 1.0f);
    }
    EXPECT_TRUE(player->Accelerate());
    EXPECT_NEAR(player->transform()->position().x, laneX, 1.0f);
    EXPECT_GT(player->transform()->position().z, 40.0f) << "it rode down the road";
}

} // namespace
} // namespace zorbel::ridertest
