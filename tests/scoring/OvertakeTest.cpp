#include "ScoringFixture.h"

namespace zorbel::scoringtest {
namespace {

using Events = std::vector<std::string>;
const Events OVERTAKE = {"StatsAddCombo", "StatsAddOvertake"};
constexpr float WIDE = 6.0f; // beside the rider but outside its close-overtake box
constexpr float CLOSE = 1.0f;

TEST_F(ScoringTest, AnOvertakeCountsOnlyAboveTheMinimumSpeedButMarksTheVehicleEitherWay) {
    StartRace();
    EXPECT_FLOAT_EQ(bonus->DetectExtents().x, 0.4f * 3.5f);

    rider->speed = 30.0f;
    GameObject* slow = Pass(WIDE);
    EXPECT_EQ(bus->Take(), Events{});

    rider->speed = 31.0f;
    Pass(WIDE);
    EXPECT_EQ(bus->Take(), OVERTAKE);

    // Passing the first vehicle again at speed does not count it: it was marked when passed at 30.
    slow->transform()->SetPosition({WIDE, 0.0f, 10.0f});
    Frame();
    slow->transform()->SetPosition({WIDE, 0.0f, -10.0f});
    Frame();
    EXPECT_EQ(bus->Take(), Events{});
    EXPECT_EQ(services.overtakeSteps, 1);
}

TEST_F(ScoringTest, AVehicleBehindWhenFirstSeenCountsAtOnceAndCountsAgainOnlyAfterItsPoolReturn) {
    StartRace();
    GameObject* vehicle = traffic->Place({WIDE, 0.0f, -30.0f});
    Frame();
    EXPECT_EQ(bus->Take(), OVERTAKE);

    traffic->Place({-WIDE, 0.0f, 1.0f}); // level with the rider counts as ahead
    Frames(3);
    EXPECT_EQ(bus->Take(), Events{});

    traffic->Pool(vehicle);
    vehicle->transform()->SetPosition({WIDE, 0.0f, 50.0f});
    traffic->vehicles.emplace_back(vehicle);
    Frame();
    EXPECT_EQ(bus->Take(), Events{});
    vehicle->transform()->SetPosition({WIDE, 0.0f, -5.0f});
    Frame();
    EXPECT_EQ(bus->Take(), OVERTAKE);
}

TEST_F(ScoringTest, ACloseOvertakeAnnouncesTheTimeBonusAndPlaysTheEffectTwoSecondsAfterTheLastOne) {
    StartRace();
    Pass(CLOSE, 1.5f, 1.5f);
    EXPECT_EQ(bus->Take(), (Events{"StatsAddCloseOvertake", "StatsAddCombo", "StatsAddOvertake"}));
    EXPECT_EQ(bus->timeBonuses, std::vector<float>{1.3f});
    EXPECT_EQ(stats->Combos(), 1);
    EXPECT_EQ(stats->CountBonusTime(), 1);

    // A second close overtake one second later restarts the effect's wait.
    Frames(3);
    Pass(-CLOSE, 1.5f, 1.5f);
    EXPECT_EQ(bus->Count("StatsAddCloseOvertake"), 1);
    const auto bonusEffects = [this] {
        return std::count(rider->effects.begin(), rider->effects.end(),
                          PlayerParticlesActions::BonusNearbyEnemy);
    };
    Frames(8); // 2.75 s after the first, exactly 2 s after the second
    EXPECT_EQ(bonusEffects(), 0);
    Frames(1);
    EXPECT_EQ(bonusEffects(), 1);
    Frames(12);
    EXPECT_EQ(bonusEffects(), 1);
}

TEST_F(ScoringTest, EachColliderGivesOneCloseOvertakeUntilTheNextClearEvenAcrossPoolReuse) {
    StartRace();
    GameObject* vehicle = traffic->Place({CLOSE, 0.0f, 1.5f});
    GameObject* trailer = GameObject::Create("trailer", vehicle->transform());
    trailer->SetLayer(LayerMask::NameToLayer("Enemy"));
    trailer->AddComponent<BoxCollider>()->SetSize({1.8f, 1.4f, 1.0f});
    Frame();
    vehicle->transform()->SetPosition({CLOSE, 0.0f, -1.5f});
    Frame();
    EXPECT_EQ(bus->Count("StatsAddCloseOvertake"), 2);
    EXPECT_EQ(bus->Count("StatsAddOvertake"), 1);

    // Pooled and reused: overtaken again, but its colliders stay counted as close.
    traffic->Pool(vehicle);
    vehicle->transform()->SetPosition({CLOSE, 0.0f, 1.5f});
    traffic->vehicles.emplace_back(vehicle);
    Frame();
    vehicle->transform()->SetPosition({CLOSE, 0.0f, -1.5f});
    Frame();
    EXPECT_EQ(bus->Count("StatsAddCloseOvertake"), 2);
    EXPECT_EQ(bus->Count("StatsAddOvertake"), 2);

    bonus->Clear();
    vehicle->transform()->SetPosition({CLOSE, 0.0f, 1.5f});
    Frames(3); // the pause ends; the vehicle is ahead again
    vehicle->transform()->SetPosition({CLOSE, 0.0f, -1.5f});
    Frame();
    EXPECT_EQ(bus->Count("StatsAddCloseOvertake"), 4);
}

TEST_F(ScoringTest, AVehicleStillAheadInsideTheBoxIsNoCloseOvertakeYet) {
    StartRace();
    GameObject* vehicle = traffic->Place({CLOSE, 0.0f, 1.5f});
    Frames(4);
    EXPECT_EQ(bus->Take(), Events{});
    vehicle->transform()->SetPosition({CLOSE, 0.0f, -1.5f});
    Frame();
    EXPECT_EQ(bus->Count("StatsAddCloseOvertake"), 1);
    Frames(4);
    EXPECT_EQ(bus->Count("StatsAddCloseOvertake"), 1);
}

TEST_F(ScoringTest, ACrashIntoTrafficResetsAndIgnoresOvertakesForHalfASecond) {
    StartRace();
    bonus->AddBonus(3);
    Hermes::Broadcast(HermesEvent::StatsCrashEnemy);
    EXPECT_EQ(bus->Take(), Events{"StatsResetOvertake"});
    EXPECT_EQ(bonus->bonusMultiply, 0);
    EXPECT_EQ(stats->CountCrash(), 1);

    traffic->Place({WIDE, 0.0f, -10.0f});
    Frame();
    Frame(); // 0.5 s: not over yet
    EXPECT_TRUE(bonus->DetectionPaused());
    EXPECT_EQ(bus->Take(), Events{});
    Frame(); // past 0.5 s: the vehicle is first seen now, behind the rider
    EXPECT_FALSE(bonus->DetectionPaused());
    EXPECT_EQ(bus->Take(), OVERTAKE);
}

TEST_F(ScoringTest, OnAVergeNothingCountsAndTheChainIsReset) {
    StartRace();
    rider->edge = RoadEdge::Left;
    Pass(CLOSE, 1.5f, 1.5f);
    Pass(WIDE);
    EXPECT_EQ(bus->Count("StatsAddOvertake"), 0);
    EXPECT_EQ(bus->Count("StatsAddCloseOvertake"), 0);
    EXPECT_GE(bus->Count("StatsResetOvertake"), 1);
    EXPECT_TRUE(bus->timeBonuses.empty());
}

TEST_F(ScoringTest, NothingIsWatchedOutsidePlayOrWhileTheRiderIsLocked) {
    StartRace();
    Player::controlsEnable = false;
    Pass(CLOSE, 1.5f, 1.5f);
    Player::controlsEnable = true;
    Game::SetStatus(GameStatus::Paused);
    Pass(WIDE);
    EXPECT_EQ(bus->Take(), Events{});
    // Unwatched vehicles were not marked: once play resumes, those behind count as first seen.
    Game::SetStatus(GameStatus::Playing);
    Frame();
    EXPECT_EQ(bus->Count("StatsAddOvertake"), 2);
    EXPECT_EQ(bus->Count("StatsAddCloseOvertake"), 1);
}

TEST_F(ScoringTest, TheMultiplierIsCappedAndFallsBackAfterItsTime) {
    StartRace();
    bonus->AddBonus(4);
    EXPECT_EQ(bonus->bonusMultiply, 4);
    bonus->AddBonus(20);
    EXPECT_EQ(bonus->bonusMultiply, 10);
    Frames(12); // exactly 3 s: not past the limit
    EXPECT_EQ(bonus->bonusMultiply, 10);
    Frame();
    EXPECT_EQ(bonus->bonusMultiply, 0);
    EXPECT_EQ(bus->Take(), Events{"StatsResetOvertake"});
}

TEST_F(ScoringTest, WithoutASpawnerOnlyTheCloseOvertakeBoxCounts) {
    // Overtakes follow the spawner's vehicles; the close-overtake box sees any "Enemy" collider.
    StartRace(false);
    GameObject* vehicle = GameObject::Create("loose vehicle");
    vehicle->SetLayer(LayerMask::NameToLayer("Enemy"));
    vehicle->transform()->SetPosition({CLOSE, 0.0f, 1.5f});
    vehicle->AddComponent<BoxCollider>();
    Frame();
    vehicle->transform()->SetPosition({CLOSE, 0.0f, -1.5f});
    Frame();
    EXPECT_EQ(bus->Count("StatsAddOvertake"), 0);
    EXPECT_EQ(bus->Count("StatsAddCloseOvertake"), 1);
}

TEST_F(ScoringTest, OnlyEnemyLayerCollidersInsideTheBoxCountAndAheadFollowsTheHeading) {
    StartRace();
    // The rider faces +x, so "ahead" is +x; the box reaches 2.1 m each way.
    rider->transform()->SetRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    GameObject* beside = traffic->Place({1.5f, 0.0f, 1.0f}); // ahead along +x, inside the box
    GameObject* far = traffic->Place({1.5f, 0.0f, 5.0f});    // outside the turned box
    GameObject* other = traffic->Place({1.5f, 0.0f, -1.0f}); // inside, but on another layer
    other->SetLayer(LayerMask::NameToLayer("Item"));
    Frame();
    EXPECT_EQ(bus->Count("StatsAddCloseOvertake"), 0);
    for (GameObject* v : {beside, far, other})
        v->transform()->SetPosition(v->transform()->position() + Vector3(-3.0f, 0, 0));
    Frame();
    EXPECT_EQ(bus->Count("StatsAddCloseOvertake"), 1);
    EXPECT_EQ(bus->Count("StatsAddOvertake"), 3);
}

TEST_F(ScoringTest, DestroyingTheRiderRemovesExactlyItsHandlers) {
    const auto counts = [] {
        std::vector<std::size_t> n;
        for (int e = 0; e < int(HERMES_EVENT_COUNT); ++e)
            n.push_back(Hermes::ListenerCount(HermesEvent(e)));
        return n;
    };
    const auto before = counts();
    StartRace();
    EXPECT_NE(counts(), before);
    EXPECT_EQ(traffic->onRemove.Count(), 1u);
    Object::Destroy(rider->gameObject());
    Frame();
    EXPECT_EQ(counts(), before);
    EXPECT_EQ(traffic->onRemove.Count(), 0u);
}

} // namespace
} // namespace zorbel::scoringtest
