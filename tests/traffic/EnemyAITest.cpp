#include <deque>
#include <gtest/gtest.h>

#include "TrafficFixture.h"
#include "core/LevelFlow.h"
#include "traffic/DisableEnemyAI.h"
#include "traffic/DisableNavMeshAgent.h"

namespace zorbel::traffictest {
namespace {

// The drivers: lane changes, braking, and the rider's clearance. Vehicles are put on the road by hand far
// ahead of the rider (who waits at z = 20), on a straight road with lanes 4 m apart and rail points 8 m
// apart.
class EnemyAITest : public TrafficTest {
protected:
    void SetUp() override {
        MakeLongRoad();
        MakePlayer({0.0f, 0.0f, 20.0f});
        Player::controlsEnable = false;
        // Fast closes on Slow by itself, so a Fast placed behind a Slow needs no further speed
        // setup.
        fast = MakeTemplate("Fast", 30.0f);
        slow = MakeTemplate("Slow", 15.0f);
    }

    struct Record {
        int left = 0, right = 0, finished = 0;
        std::vector<float> brakes;
    };
    // Subscribes counters to one vehicle's driver. The handlers keep a reference to the record, so
    // the records sit in a deque: emplace_back on a deque leaves references to earlier elements
    // valid, while a growing vector would move them. They are fixture members so that they outlive
    // the test body in which the vehicles are driven.
    Record& Watch(Enemy* e) {
        records.emplace_back();
        Record& r = records.back();
        EnemyAI* ai = e->AI();
        ai->onLeft.Add([&r] { ++r.left; });
        ai->onRight.Add([&r] { ++r.right; });
        ai->onFinishChanged.Add([&r] { ++r.finished; });
        ai->onBrake.Add([&r](float s) { r.brakes.push_back(s); });
        return r;
    }

    std::deque<Record> records;
    Enemy* fast = nullptr;
    Enemy* slow = nullptr;
};

TEST_F(EnemyAITest, ClosingOnASlowerVehicleOvertakesOnTheRightFirstThenTheLeft) {
    struct Case {
        RailType lane;
        bool blockRight;
        RailType expected;
    };
    const Case cases[] = {
        {RailType::Center, false, RailType::Right},
        {RailType::Center, true, RailType::Left},
        {RailType::Left, false, RailType::Center},
    };
    for (const Case& c : cases) {
        GameObstacle::onStage->clear();
        Enemy* a = Place(*fast, c.lane, 40);
        Place(*slow, c.lane, 43); // 24 m ahead: inside the comfort distance
        if (c.blockRight) Place(*slow, RailType::Right, 41);
        Record& r = Watch(a);
        Frame(1.0f / 30.0f);
        EXPECT_EQ(r.left + r.right, 1) << static_cast<int>(c.lane);
        EXPECT_EQ(a->AI()->State(), c.expected > c.lane ? EnemyAI::AIState::Right : EnemyAI::AIState::Left);
        EXPECT_EQ(a->Path().Rail, c.expected);
        EXPECT_EQ(a->Path().CurrentIndex(), 40 + Enemy::PLACEMENT_PATH_OFFSET + EnemyAI::CHANGE_RAIL_OFFSET);
        Frame(1.0f / 30.0f);
        EXPECT_EQ(a->AI()->State(), EnemyAI::AIState::Move) << "a change lasts one frame";
        EXPECT_EQ(r.finished, 1);
        Frames(300, 1.0f / 30.0f);
        EXPECT_NEAR(a->transform()->position().x, (*road->rails)[static_cast<int>(c.expected)].points[0].x,
                    0.5f)
            << "the vehicle swings over to its new lane";
        for (Enemy* e : GameObject::FindObjectsOfType<Enemy>())
            e->gameObject()->SetActive(false);
    }
}

TEST_F(EnemyAITest, OnAnOuterLaneItNeverTriesTheOutsideAndBrakesWhenBoxedIn) {
    // Left lane, the centre lane blocked beside it: it cannot go left (off the road) nor right.
    Enemy* a = Place(*fast, RailType::Left, 40);
    Enemy* ahead = Place(*slow, RailType::Left, 44); // 32 m ahead, closing
    Place(*slow, RailType::Center, 42);
    Record& r = Watch(a);
    float firstBrakeGap = 0.0f;
    for (int i = 0; i < 200 && r.brakes.empty(); ++i) {
        Frame(1.0f / 30.0f);
        firstBrakeGap = (ahead->transform()->position() - a->transform()->position()).magnitude();
    }
    EXPECT_EQ(r.left + r.right, 0);
    ASSERT_FALSE(r.brakes.empty());
    EXPECT_LT(firstBrakeGap, 0.35f * a->AI()->confortDistance + 1.0f) << "holds on until the gap is short";
    EXPECT_FLOAT_EQ(r.brakes.front(), ahead->Speed());
    EXPECT_EQ(a->AI()->State(), EnemyAI::AIState::Brake);
    Frames(90, 1.0f / 30.0f);
    EXPECT_EQ(a->AI()->State(), EnemyAI::AIState::Brake) << "it stays braked while the other is close ahead";
    EXPECT_FLOAT_EQ(a->Speed(), ahead->Speed());
    EXPECT_EQ(r.left + r.right, 0);
    EXPECT_EQ(Effects(*a).actions.back(), EnemyParticlesAction::Break);
}

TEST_F(EnemyAITest, ABrakedVehicleDrivesOnOnceNothingDrivenIsCloseAhead) {
    // Braked behind a slower vehicle, boxed in as above; then that vehicle leaves the road, or a standing
    // barrier is what the braked one finds in front of it instead.
    for (const bool barrier : {false, true}) {
        GameObstacle::onStage->clear();
        Enemy* a = Place(*fast, RailType::Left, 40);
        Enemy* ahead = Place(*slow, RailType::Left, 44);
        Place(*slow, RailType::Center, 42);
        Record& r = Watch(a);
        int released = 0;
        a->AI()->onFinishBrake.Add([&released] { ++released; });
        int reports = 0;
        a->AI()->onStaticObjectCollision.Add([&reports](Vector3) { ++reports; });
        for (int i = 0; i < 200 && a->AI()->State() != EnemyAI::AIState::Brake; ++i)
            Frame(1.0f / 30.0f);
        ASSERT_EQ(a->AI()->State(), EnemyAI::AIState::Brake);

        GameObject* block = GameObject::Create("Barrier");
        GameObstacle standing;
        if (barrier) {
            block->transform()->SetPosition(ahead->transform()->position());
            standing.gameObject = block;
            standing.rail = RailType::Left;
            standing.Initialize();
            GameObstacle::AddToStage(&standing);
        }
        ahead->gameObject()->SetActive(false);
        Frames(3, 1.0f / 30.0f);
        EXPECT_NE(a->AI()->State(), EnemyAI::AIState::Brake) << barrier;
        EXPECT_EQ(released, 1) << barrier;
        EXPECT_FLOAT_EQ(a->Speed(), a->MaxSpeed()) << "back to its own speed, never stopped dead";
        EXPECT_EQ(reports > 0, barrier) << "a barrier ahead is met by the standing-obstacle rule";
        EXPECT_EQ(r.left + r.right, 0);
        GameObstacle::RemoveFromStage(&standing);
        for (Enemy* e : GameObject::FindObjectsOfType<Enemy>())
            e->gameObject()->SetActive(false);
    }
}

TEST_F(EnemyAITest, BrakingHardBehindACrawlerNeverGoesBackwards) {
    // Two vehicles take the centre lane on the same frame, side by side: the fast one finds the crawling
    // one just ahead on its new lane, closer than 0.3 x the comfort distance, and brakes to its speed - 5.
    Enemy* crawler = Place(*slow, RailType::Left, 40);
    crawler->transform()->SetPosition(crawler->transform()->position() + Vector3(0.0f, 0.0f, 2.0f));
    crawler->SetSpeed(3.0f);
    Place(*slow, RailType::Left, 43)->SetSpeed(0.0f);
    Enemy* a = Place(*fast, RailType::Right, 40);
    Place(*slow, RailType::Right, 43)->SetSpeed(0.0f);
    Record& r = Watch(a);
    Record& c = Watch(crawler);
    Frames(2, 1.0f / 30.0f);
    ASSERT_EQ(c.right, 1) << "the crawler moved over";
    ASSERT_EQ(r.left, 1) << "and so did the fast one";
    ASSERT_FALSE(r.brakes.empty());
    for (float brake : r.brakes)
        EXPECT_GE(brake, 0.0f);
    EXPECT_GE(a->Speed(), 0.0f);
}

TEST_F(EnemyAITest, WithNothingAheadItNeverChangesLane) {
    Enemy* a = Place(*fast, RailType::Center, 40);
    Place(*slow, RailType::Center, 30); // behind
    Record& r = Watch(a);
    Frames(300, 1.0f / 30.0f); // ten seconds, well past every random-change pause
    EXPECT_EQ(r.left + r.right, 0);
    // The random rule is already enabled by now, so the absence of changes comes from the empty
    // road ahead and not from a pause still running.
    EXPECT_TRUE(a->AI()->RandomChangeEnabled());
    EXPECT_EQ(a->Path().Rail, RailType::Center);
}

TEST_F(EnemyAITest, RandomChangesWaitForThePauseAndTryLeftFirst) {
    // A slower vehicle 60 m ahead: not close, so only the random rule acts, once its pause is over.
    Enemy* a = Place(*fast, RailType::Center, 40);
    Place(*fast, RailType::Center, 48); // as fast: the gap stays
    Record& r = Watch(a);
    Frames(30, 1.0f / 30.0f); // 1 s: inside the first 2..4 s pause
    EXPECT_EQ(r.left + r.right, 0);
    // Together with the first second this makes 130 frames, or 4.33 s, which is past the longest
    // pause of 4 s. The lane it moves into is empty, so no second change is expected.
    Frames(100, 1.0f / 30.0f);
    EXPECT_EQ(r.left, 1);
    EXPECT_EQ(r.right, 0);
}

TEST_F(EnemyAITest, ARandomChangeIsRefusedNearTheRiderOnlyIfTheLaneIsOccupied) {
    struct Case {
        bool occupied;
        bool expectChange;
    };
    for (const Case c : {Case{true, false}, Case{false, true}}) {
        GameObstacle::onStage->clear();
        // Vehicles right beside the rider (z = 20): the rider is within sqrt(0.7) x comfort distance.
        Enemy* a = Place(*fast, RailType::Right, 3);
        a->SetSpeed(0.0f);
        Enemy* ahead = Place(*slow, RailType::Right, 11); // 64 m ahead, not close
        ahead->SetSpeed(0.0f);
        if (c.occupied)
            Place(*slow, RailType::Center, 9)->SetSpeed(0.0f); // 48 m ahead: clear of the 1.5 rule
        Record& r = Watch(a);
        for (int i = 0; i < 150; ++i) {
            player->transform()->SetPosition({0.0f, 0.0f, 20.0f}); // the rider waits beside them
            body->SetVelocity(Vector3::zero);
            Frame(1.0f / 30.0f);
            for (Enemy* e : GameObject::FindObjectsOfType<Enemy>())
                e->SetSpeed(0.0f);
        }
        EXPECT_EQ(r.left > 0, c.expectChange) << c.occupied;
        for (Enemy* e : GameObject::FindObjectsOfType<Enemy>())
            e->gameObject()->SetActive(false);
    }
}

TEST_F(EnemyAITest, ALevelWithoutTrafficAIOnlyBrakes) {
    LevelFlow::StandIn().level.disableEnemyAI = true;
    Enemy* a = Place(*fast, RailType::Center, 40);
    Enemy* ahead = Place(*slow, RailType::Center, 43);
    Record& r = Watch(a);
    Frames(120, 1.0f / 30.0f);
    EXPECT_EQ(r.left + r.right, 0);
    EXPECT_FALSE(r.brakes.empty());
    EXPECT_FLOAT_EQ(a->Speed(), ahead->Speed());
}

TEST_F(EnemyAITest, ADisableEnemyAIVolumeHoldsItsDriversToTheirLane) {
    LevelFlow::StandIn().level.disableEnemyAI = false;
    Enemy* a = Place(*fast, RailType::Center, 40);
    GameObject* volume = GameObject::Create("NoChanges");
    auto* box = volume->AddComponent<BoxCollider>();
    box->isTrigger = true;
    volume->AddComponent<DisableEnemyAI>();
    GameObject* plain = GameObject::Create("Plain");
    auto* other = plain->AddComponent<BoxCollider>();
    Frame(1.0f / 30.0f); // the level's setting is read on the first frame
    a->AI()->OnTriggerEnter(*other);
    EXPECT_FALSE(a->AI()->disableAI);
    a->AI()->OnTriggerEnter(*box);
    EXPECT_TRUE(a->AI()->disableAI);
    Place(*slow, RailType::Center, 43);
    Record& r = Watch(a);
    Frames(30, 1.0f / 30.0f);
    EXPECT_EQ(r.left + r.right, 0);
    a->AI()->OnTriggerExit(*box);
    EXPECT_FALSE(a->AI()->disableAI) << "leaving clears it, whatever the level's setting";
    a->AI()->OnTriggerStay(*box);
    EXPECT_TRUE(a->AI()->disableAI);
}

// The trigger methods are called directly, without physics. Entering sets the rider's flag and
// disables the agent; leaving undoes only the flag.
TEST_F(EnemyAITest, ADisableNavMeshAgentVolumeLetsTheRiderOffTheMesh) {
    GameObject* volume = GameObject::Create("OffMesh");
    auto* gate = volume->AddComponent<DisableNavMeshAgent>();
    Collider& rider = *player->GetComponent<BoxCollider>();
    gate->OnTriggerEnter(rider);
    EXPECT_TRUE(player->DisablePreventCollision);
    EXPECT_FALSE(agent->enabled());
    gate->OnTriggerExit(rider);
    EXPECT_FALSE(player->DisablePreventCollision);
    EXPECT_FALSE(agent->enabled()) << "the agent is not switched back on here";
}

TEST_F(EnemyAITest, AStaticOccupantAheadIsReported) {
    Enemy* a = Place(*fast, RailType::Center, 40);
    GameObject* block = GameObject::Create("Block");
    block->transform()->SetPosition((*road->rails)[1].points[44]); // 32 m: inside the static distance of 40
    GameObstacle obstacle;
    obstacle.gameObject = block;
    obstacle.rail = RailType::Center;
    obstacle.Initialize();
    // The stage refers to this local by address, so it must be taken off again before the test
    // returns. Its enemyAI is left unset, unlike the entry of a vehicle.
    GameObstacle::AddToStage(&obstacle);
    std::vector<Vector3> reports;
    a->AI()->onStaticObjectCollision.Add([&reports](Vector3 p) { reports.push_back(p); });
    Frame(1.0f / 30.0f);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], block->transform()->position());
    // A static occupant is only reported, with its position; the driver neither changes lane nor
    // brakes for it here.
    EXPECT_EQ(a->AI()->State(), EnemyAI::AIState::Move);
    GameObstacle::RemoveFromStage(&obstacle);
}

TEST_F(EnemyAITest, TheDriverDecidesNothingOnceTheRiderIsDead) {
    Enemy* a = Place(*fast, RailType::Center, 40);
    Place(*slow, RailType::Center, 43);
    Record& r = Watch(a);
    // With the rider alive this placement would cause a lane change in one frame, so the status
    // alone accounts for the silence.
    Game::SetStatus(GameStatus::Dead);
    const float z0 = a->transform()->position().z;
    Frame(0.25f);
    EXPECT_EQ(r.left + r.right, 0);
    // A quarter second at 30 % is 0.075 s worth of travel: a vehicle at 20 m/s covers 1.5 m
    // instead of 5 m.
    EXPECT_NEAR(a->transform()->position().z - z0, a->Speed() * 0.25f * Enemy::DEAD_TIME_SCALE, 0.05f)
        << "traffic runs at 30 % after the rider's death";
}

} // namespace
} // namespace zorbel::traffictest
