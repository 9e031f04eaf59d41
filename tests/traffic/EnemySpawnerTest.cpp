/*
 * Checks the traffic spawner mostly by calling Tick by hand, so a test decides how many placement
 * rounds happen and then compares the live list, the pools and the shared on-stage obstacle list.
 * The fixture lays a long road, puts the rider at z 20 and makes two templates; a test then builds
 * its spawner from a table whose rows hold template, draw weight and spawn size. Pools and drawn
 * indices go by row position, so a row without a template still takes up an index. Only the tests
 * of the loop, the delayed removal and the empty table enable the spawner and advance frames.
 */
#include <gtest/gtest.h>

#include <map>

#include "TrafficFixture.h"

namespace zorbel::traffictest {
namespace {

class EnemySpawnerTest : public TrafficTest {
protected:
    void SetUp() override {
        MakeLongRoad();
        MakePlayer({0.0f, 0.0f, 20.0f});
        // The car keeps the default speed of 25 and the van gets 20, so a placed vehicle's kind
        // can be told from its speed.
        car = MakeTemplate("Car");
        van = MakeTemplate("Van", 20.0f);
    }

    // Looks the vehicle up by pointer and gives its index in the live list, or -1 once it has
    // left. Tests use this instead of a remembered index because a removal can shift the entries
    // after it.
    int ActiveOf(const EnemySpawner& s, const Enemy* e) const {
        for (int i = 0; i < s.Count(); ++i)
            if (s.Item(i) == e) return i;
        return -1;
    }

    Enemy* car = nullptr;
    Enemy* van = nullptr;
};

TEST_F(EnemySpawnerTest, CreationPoolsThreeInactiveVehiclesPerKindUnderTheSpawner) {
    int removed = 0;
    // The middle row has the largest weight but no template, so its pool stays empty. Two usable
    // rows with three cached vehicles each give the six counted below.
    EnemySpawner* spawner = MakeSpawner({{car, 1.0f, 10.0f}, {nullptr, 5.0f, 10.0f}, {van, 1.0f, 10.0f}});
    spawner->onRemove.Add([&removed](Enemy*) { ++removed; });
    EXPECT_EQ(EnemySpawner::instance, spawner);
    EXPECT_EQ(spawner->PooledCount(0), EnemySpawner::ENEMY_CACHE_SIZE);
    EXPECT_EQ(spawner->PooledCount(1), 0);
    EXPECT_EQ(spawner->PooledCount(2), EnemySpawner::ENEMY_CACHE_SIZE);
    // The search has to include inactive objects, as pooled vehicles are switched off. The count
    // of six also shows that the two templates themselves are not found by it.
    const auto all = GameObject::FindObjectsOfType<Enemy>(true);
    ASSERT_EQ(all.size(), 6u);
    for (const Enemy* e : all) {
        EXPECT_FALSE(e->gameObject()->activeSelf());
        EXPECT_EQ(e->transform()->parent(), spawner->transform());
    }
    EXPECT_TRUE(GameObstacle::onStage->empty());
    EXPECT_EQ(spawner->Count(), 0);
}

TEST_F(EnemySpawnerTest, TicksPlaceOneVehicleOnARailPointBetweenMinAndMaxAhead) {
    EnemySpawner* spawner = MakeSpawner({{car, 1.0f, 0.0f}});
    spawner->speedOffset = 3.0f;
    const Vector3 rider = player->transform()->position();
    for (int tick = 1; tick <= 8; ++tick) {
        spawner->Tick();
        ASSERT_EQ(spawner->Count(), tick) << "one vehicle per tick";
        // New vehicles join at the end of the live list, so after tick n the newest one is at
        // index n - 1.
        Enemy* e = spawner->Item(tick - 1);
        const Vector3 p = e->transform()->position();
        const float ahead = p.z - rider.z;
        // A vehicle stands on a rail point, not at an arbitrary distance, so the band is widened
        // by one point spacing at either end.
        EXPECT_GE(ahead, spawner->minDistance - Road::DISTANCE_BETWEEN_POINT);
        EXPECT_LE(ahead, spawner->maxDistance + Road::DISTANCE_BETWEEN_POINT);
        const int lane = static_cast<int>(e->Obstacle().rail);
        EXPECT_FLOAT_EQ(p.x, (*road->rails)[lane].points[0].x) << "on its lane's rail";
        EXPECT_TRUE(e->gameObject()->activeSelf());
        EXPECT_EQ(e->transform()->parent(), nullptr);
        EXPECT_TRUE(GameObstacle::IsOnStage(&e->Obstacle()));
        // The offset is added before scaling: (25 + 3) * SPEED_SCALE.
        EXPECT_FLOAT_EQ(e->Speed(), (car->maxSpeed + 3.0f) * SPEED_SCALE);
        EXPECT_EQ(e->Path().Rail, e->Obstacle().rail);
        // Adding 0.5 before the cast rounds z to the nearest rail point. The path index is that
        // point plus PLACEMENT_PATH_OFFSET, so it differs from the point the vehicle stands on.
        EXPECT_EQ(e->Path().CurrentIndex(),
                  static_cast<int>(p.z / Road::DISTANCE_BETWEEN_POINT + 0.5f) + Enemy::PLACEMENT_PATH_OFFSET);
    }
    EXPECT_EQ(spawner->SpawnedCount(), 8);
    // Three lanes get used over a few ticks.
    std::map<RailType, int> lanes;
    for (int i = 0; i < 8; ++i)
        ++lanes[spawner->Item(i)->Obstacle().rail];
    // Two of the three lanes are enough, so an uneven run of draws does not fail the test.
    EXPECT_GE(lanes.size(), 2u);
}

TEST_F(EnemySpawnerTest, PoolsAreReusedFirstInFirstOutAndMoreAreMadeOnlyWhenDry) {
    EnemySpawner* spawner = MakeSpawner({{car, 1.0f, 0.0f}});
    // Taken before the first tick. The check on pooled[0] relies on this search listing the
    // vehicles in the order they were made.
    const auto pooled = GameObject::FindObjectsOfType<Enemy>(true);
    for (int i = 0; i < 3; ++i)
        spawner->Tick();
    ASSERT_EQ(spawner->Count(), 3);
    // The pool is taken from the back, where the first made vehicle waits.
    EXPECT_EQ(spawner->Item(0), pooled[0]);
    EXPECT_EQ(spawner->PooledCount(0), 0);
    spawner->Tick();
    ASSERT_EQ(spawner->Count(), 4);
    EXPECT_EQ(GameObject::FindObjectsOfType<Enemy>(true).size(), 4u) << "one more made when the pool ran dry";

    Enemy* first = spawner->Item(0);
    Enemy* second = spawner->Item(1);
    // The order of these two calls matters: first goes back before second and so has waited
    // longer. Returned vehicles must therefore enter the pool at the end opposite to the one they
    // are taken from.
    spawner->Remove(first);
    spawner->Remove(second);
    EXPECT_EQ(spawner->Count(), 2);
    EXPECT_EQ(spawner->PooledCount(0), 2);
    EXPECT_FALSE(first->gameObject()->activeSelf());
    EXPECT_FALSE(GameObstacle::IsOnStage(&first->Obstacle()));
    spawner->Tick();
    EXPECT_EQ(spawner->Item(spawner->Count() - 1), first) << "the one that waited longest goes first";
    EXPECT_EQ(GameObject::FindObjectsOfType<Enemy>(true).size(), 4u) << "nothing is ever destroyed";
}

TEST_F(EnemySpawnerTest, NothingIsPlacedAtTheCapButFarVehiclesAreStillPooled) {
    EnemySpawner* spawner = MakeSpawner({{car, 1.0f, 0.0f}});
    spawner->maxEnemies = 3;
    for (int i = 0; i < 10; ++i)
        spawner->Tick();
    EXPECT_EQ(spawner->Count(), 3);
    Enemy* far = spawner->Item(0);
    // 700 ahead of the rider at z 20, well past the 610 at which the removal limit test expects a
    // vehicle to be dropped.
    far->transform()->SetPosition({0.0f, 0.0f, 20.0f + 700.0f});
    spawner->maxEnemies = 2; // at the cap once the far one is gone: this tick removes and places nothing
    spawner->Tick();
    EXPECT_EQ(spawner->Count(), 2);
    EXPECT_EQ(ActiveOf(*spawner, far), -1);
}

TEST_F(EnemySpawnerTest, RemovalLimitIsTwoHundredMetresBehindAndMaxDistanceAheadOrAbeam) {
    struct Case {
        Vector3 offset;
        bool stays;
    };
    // Offsets are measured from the rider. Behind him 190 stays and 250 goes; ahead 250 stays and
    // 610 goes. A vehicle straight to the side is held to the longer limit, so 300 stays and 650
    // goes.
    const Case cases[] = {
        {{0.0f, 0.0f, -250.0f}, false}, {{0.0f, 0.0f, -190.0f}, true}, {{0.0f, 0.0f, 250.0f}, true},
        {{0.0f, 0.0f, 610.0f}, false},  {{300.0f, 0.0f, 0.0f}, true},  {{650.0f, 0.0f, 0.0f}, false},
    };
    EnemySpawner* spawner = MakeSpawner({{car, 1.0f, 0.0f}});
    spawner->maxEnemies = 0;           // removal only
    Game::SetStatus(GameStatus::Dead); // removal goes on when the race is not playing
    const Vector3 rider = player->transform()->position();
    std::vector<Enemy*> placed;
    // Playing status and a raised cap are switched on just for the placing tick and then taken
    // back, which leaves the final tick able to remove but not to place.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        Game::SetStatus(GameStatus::Playing);
        spawner->maxEnemies = 100;
        spawner->Tick();
        spawner->maxEnemies = 0;
        Game::SetStatus(GameStatus::Dead);
        placed.push_back(spawner->Item(spawner->Count() - 1));
    }
    // Moved only once all six are placed. A placing tick also removes, so a vehicle moved earlier
    // could be gone before the tick that is being tested.
    for (std::size_t i = 0; i < placed.size(); ++i)
        placed[i]->transform()->SetPosition(rider + cases[i].offset);
    spawner->Tick();
    for (std::size_t i = 0; i < placed.size(); ++i)
        EXPECT_EQ(ActiveOf(*spawner, placed[i]) >= 0, cases[i].stays) << "case " << i;
}

TEST_F(EnemySpawnerTest, WeightedDrawFollowsTheRatesAndSkipsEntriesWithoutTemplate) {
    // The 50 of the row without a template must not count. The usable weights 1 and 3 add up to 4,
    // which gives shares of 0.25 and 0.75.
    EnemySpawner* spawner = MakeSpawner({{car, 1.0f, 0.0f}, {nullptr, 50.0f, 0.0f}, {van, 3.0f, 0.0f}});
    std::map<int, int> counts;
    constexpr int DRAWS = 4000;
    for (int i = 0; i < DRAWS; ++i)
        ++counts[spawner->GetRandomEnemy()];
    EXPECT_EQ(counts.count(1), 0u);
    // Over 4000 draws a share has a standard deviation of about 0.007, the root of 0.25 * 0.75 /
    // 4000. A tolerance of 0.03 is more than four of those, so a correct draw hardly ever fails
    // here.
    EXPECT_NEAR(counts[0] / static_cast<double>(DRAWS), 0.25, 0.03);
    EXPECT_NEAR(counts[2] / static_cast<double>(DRAWS), 0.75, 0.03);

    // With no usable weight left the draw falls back to index 0, even though row 0 has no template
    // here. A caller therefore cannot take it for granted that the drawn row has one.
    spawner->enemies = {{nullptr, 1.0f, 0.0f}, {van, 0.0f, 0.0f}, {car, 0.0f, 0.0f}};
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(spawner->GetRandomEnemy(), 0) << "all usable weights zero";
    spawner->enemies = {{nullptr, 1.0f, 0.0f}, {van, 2.0f, 0.0f}};
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(spawner->GetRandomEnemy(), 1) << "the one usable entry";
}

// With one usable row there is no other kind to switch to, so avoiding a repeat must neither loop
// forever nor cost the tick its placement.
TEST_F(EnemySpawnerTest, SingleKindTableKeepsDrawingItThroughTheRepeatRedraw) {
    EnemySpawner* spawner = MakeSpawner({{nullptr, 1.0f, 0.0f}, {van, 1.0f, 0.0f}});
    for (int i = 0; i < 5; ++i) {
        spawner->Tick();
        EXPECT_EQ(spawner->LastEnemyIndex(), 1);
    }
    EXPECT_EQ(spawner->Count(), 5);
}

TEST_F(EnemySpawnerTest, OccupiedSpotReturnsTheDrawnVehicleAndFiresOnRemove) {
    // A spawn size of 5000 is far longer than the placement band, so one occupant blocks its whole
    // lane.
    EnemySpawner* spawner = MakeSpawner({{car, 1.0f, 5000.0f}});
    std::vector<Enemy*> removed;
    spawner->onRemove.Add([&removed](Enemy* e) { removed.push_back(e); });
    spawner->Tick();
    ASSERT_EQ(spawner->Count(), 1);
    ASSERT_TRUE(removed.empty());
    // Every lane now has an occupant within the huge spawn size.
    Enemy* occupant = spawner->Item(0);
    GameObstacle left, right;
    left.rail = RailType::Left;
    right.rail = RailType::Right;
    GameObstacle centre = left;
    centre.rail = RailType::Center;
    // The placed car already occupies its own lane, so obstacles are added for the other two only.
    for (GameObstacle* o : {&left, &right, &centre}) {
        o->position = occupant->transform()->position();
        if (o->rail != occupant->Obstacle().rail) GameObstacle::AddToStage(o);
    }
    spawner->Tick();
    EXPECT_EQ(spawner->Count(), 1);
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_FALSE(removed[0]->gameObject()->activeSelf());
    // Of three pooled cars one is on the road, which leaves two. The refused vehicle has to come
    // back to its pool, or this would read 1.
    EXPECT_EQ(spawner->PooledCount(0), 2);
    // The stage was given the addresses of these locals, so they have to come off before the
    // function returns. The loop also passes the one that was not added, which must do no harm.
    for (GameObstacle* o : {&left, &right, &centre})
        GameObstacle::RemoveFromStage(o);
}

TEST_F(EnemySpawnerTest, SpawnClearanceLooksOnlyAtTheSameLane) {
    GameObstacle other;
    other.rail = RailType::Left;
    other.position = {-4.0f, 0.0f, 300.0f};
    GameObstacle::AddToStage(&other);
    // A gap of 5 is inside the size of 10 and blocks the spot, while a gap of 11 clears it.
    EXPECT_FALSE(EnemySpawner::IsPotentialSpawn({-4.0f, 0.0f, 305.0f}, RailType::Left, 10.0f));
    EXPECT_TRUE(EnemySpawner::IsPotentialSpawn({-4.0f, 0.0f, 311.0f}, RailType::Left, 10.0f));
    EXPECT_TRUE(EnemySpawner::IsPotentialSpawn({0.0f, 0.0f, 300.0f}, RailType::Center, 10.0f));
    // The last argument names an obstacle to leave out of the check, so the same gap of 5 that
    // failed above now passes.
    EXPECT_TRUE(EnemySpawner::IsPotentialSpawn({-4.0f, 0.0f, 305.0f}, RailType::Left, 10.0f, &other));
    GameObstacle::RemoveFromStage(&other);
}

TEST_F(EnemySpawnerTest, NoPlacementWhileNotPlayingOrWhenTheProjectionIsTooClose) {
    EnemySpawner* spawner = MakeSpawner({{car, 1.0f, 0.0f}, {van, 1.0f, 0.0f}});
    Game::SetStatus(GameStatus::Paused);
    spawner->Tick();
    EXPECT_EQ(spawner->Count(), 0);
    Game::SetStatus(GameStatus::Playing);
    // Facing across the road: the target's nearest rail point is close to the rider.
    player->transform()->SetRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    spawner->Tick();
    EXPECT_EQ(spawner->Count(), 0);
    // -1 is the value before the first draw, so both the status check and the distance check have
    // to come before the table is consulted.
    EXPECT_EQ(spawner->LastEnemyIndex(), -1) << "no table draw";
}

TEST_F(EnemySpawnerTest, AFailedProjectionIsSkippedInsteadOfPlacingAtTheOrigin) {
    EnemySpawner* spawner = MakeSpawner({{car, 1.0f, 0.0f}});
    spawner->minDistance = 0.0f; // the origin would not even be too close
    // Three rails without points keep the lane lookup valid while leaving nothing to project onto.
    road->rails = std::vector<Rail>(3);
    for (int i = 0; i < 5; ++i)
        spawner->Tick();
    EXPECT_EQ(spawner->Count(), 0);
    EXPECT_EQ(spawner->LastEnemyIndex(), -1);
    // A full pool shows that no vehicle was taken out before the projection failed.
    EXPECT_EQ(spawner->PooledCount(0), EnemySpawner::ENEMY_CACHE_SIZE);
}

TEST_F(EnemySpawnerTest, ALaterTableWithMoreKindsGrowsThePoolsInsteadOfOverrunningThem) {
    EnemySpawner* spawner = MakeSpawner({{car, 1.0f, 0.0f}});
    Enemy* bus = MakeTemplate("Bus", 15.0f);
    // The pools were built for a single row. Row 0 now loses its template but keeps its pooled
    // cars, and rows 1 and 2 need pools that did not exist before.
    spawner->SetEnemies({{nullptr, 0.0f, 0.0f}, {van, 1.0f, 0.0f}, {bus, 1.0f, 0.0f}});
    EXPECT_EQ(spawner->PoolCount(), 3);
    spawner->maxEnemies = 30;
    for (int i = 0; i < 12; ++i)
        spawner->Tick();
    ASSERT_EQ(spawner->Count(), 12);
    std::map<float, int> kinds; // by the kind's speed
    // Dividing by SPEED_SCALE gives back the template's speed: 20 for a van, 15 for a bus, 25 for
    // a car. The map compares float keys exactly, so the division has to undo the scaling without
    // a remainder.
    for (int i = 0; i < spawner->Count(); ++i)
        ++kinds[spawner->Item(i)->Speed() / SPEED_SCALE];
    EXPECT_GT(kinds[20.0f], 0);
    EXPECT_GT(kinds[15.0f], 0);
    EXPECT_EQ(kinds[25.0f], 0) << "position 0 carries no template any more";
    while (spawner->Count() > 0)
        spawner->Remove(spawner->Item(0));
    EXPECT_EQ(spawner->PooledCount(0), EnemySpawner::ENEMY_CACHE_SIZE);
    // The twelve placed vehicles must all return to the pools of rows 1 and 2, and none to the
    // cars' pool.
    EXPECT_EQ(spawner->PooledCount(1) + spawner->PooledCount(2), 12);
}

TEST_F(EnemySpawnerTest, RemoveIgnoresVehiclesOffTheRoadAndCanWait) {
    EnemySpawner* spawner = MakeSpawner({{car, 1.0f, 0.0f}});
    int removed = 0;
    spawner->onRemove.Add([&removed](Enemy*) { ++removed; });
    spawner->Tick();
    spawner->Tick();
    Enemy* a = spawner->Item(0);
    Enemy* b = spawner->Item(1);
    spawner->Remove(a);
    // A second removal must neither fire onRemove again nor put the same vehicle into the pool
    // twice.
    spawner->Remove(a); // no longer on the road
    EXPECT_EQ(removed, 1);
    spawner->SetEnabled(true); // its routines need it running; the first tick is still a full period away
    spawner->Remove(b, 0.5f);
    // At 0.25 s the delay of 0.5 s is still running, so b stays live. The next frame brings the
    // total to 0.75 s and b goes.
    Frame(0.25f);
    EXPECT_EQ(ActiveOf(*spawner, b), 0);
    Frame(0.5f);
    EXPECT_EQ(ActiveOf(*spawner, b), -1);
    EXPECT_EQ(removed, 2);
}

TEST_F(EnemySpawnerTest, RemoveInvisibleEnemysPoolsOnlyWhatNoCameraSees) {
    EnemySpawner* spawner = MakeSpawner({{car, 1.0f, 0.0f}});
    for (int i = 0; i < 3; ++i)
        spawner->Tick();
    std::vector<Enemy*> placed{spawner->Item(0), spawner->Item(1), spawner->Item(2)};
    // The vehicles to remove lie on both sides of the one that stays, so the index shift after the
    // first removal must not make the pass miss the last entry.
    Crash(*placed[0]).visible = false;
    Crash(*placed[2]).visible = false;
    spawner->RemoveInvisibleEnemys();
    ASSERT_EQ(spawner->Count(), 1);
    EXPECT_EQ(spawner->Item(0), placed[1]);
}

TEST_F(EnemySpawnerTest, EmptyTableLogsAndNeverSpawns) {
    EnemySpawner* spawner = MakeSpawner({});
    spawner->SetEnabled(true);
    // Five seconds are several loop periods, so a loop running on an empty table would have had
    // its chance to tick.
    Frames(10, 0.5f);
    EXPECT_EQ(spawner->Count(), 0);
    EXPECT_EQ(spawner->PoolCount(), 0);
}

TEST_F(EnemySpawnerTest, TheLoopTicksEveryUpdateFrecuency) {
    EnemySpawner* spawner = MakeSpawner({{car, 1.0f, 0.0f}});
    spawner->updateFrecuency = 1.0f;
    spawner->SetEnabled(true);
    // Half a second in, nothing has spawned: the loop waits a full period before its first tick.
    Frames(2, 0.25f);
    EXPECT_EQ(spawner->SpawnedCount(), 0);
    // Ticks fall at 1 s and 2 s, so 2.5 s gives two spawns. The two further seconds after
    // disabling must add none.
    Frames(8, 0.25f); // 2.5 s in
    EXPECT_EQ(spawner->SpawnedCount(), 2);
    spawner->SetEnabled(false);
    Frames(8, 0.25f);
    EXPECT_EQ(spawner->SpawnedCount(), 2);
}

} // namespace
} // namespace zorbel::traffictest
