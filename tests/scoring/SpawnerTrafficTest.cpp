#include <gtest/gtest.h>

#include "engine/physics/Physics.h"

#include "../traffic/TrafficFixture.h"
#include "scoring/PlayerBonusControl.h"
#include "scoring/ScoringParts.h"
#include "scoring/SpawnerTrafficView.h"
#include "scoring/Stats.h"

namespace zorbel::scoringtest {
namespace {

// The real spawner's traffic on a long road, and the real rider riding past it.
class SpawnerTrafficTest : public traffictest::TrafficTest {
protected:
    void SetUp() override {
        MakeLongRoad();
        MakePlayer({0.0f, 0.0f, 20.0f});
        ScoringParts::AddTo(player->gameObject());
        car = MakeTemplate("Car");
        heard.push_back(
            Hermes::Subscribe(HermesEvent::StatsAddOvertake, Hermes::Callback([this] { ++overtakes; })));
        heard.push_back(
            Hermes::Subscribe(HermesEvent::StatsCrashEnemy, Hermes::Callback([this] { ++crashes; })));
    }

    int BehindTheRider(const EnemySpawner& spawner) const {
        int behind = 0;
        for (int i = 0; i < spawner.Count(); ++i)
            if (spawner.Item(i)->transform()->position().z < player->transform()->position().z) ++behind;
        return behind;
    }

    Enemy* car = nullptr;
    int overtakes = 0;
    int crashes = 0;
    std::vector<Subscription> heard;
};

TEST_F(SpawnerTrafficTest, EveryVehicleTheRiderLeavesBehindIsOneOvertake) {
    EnemySpawner* spawner = MakeSpawner({{car, 1.0f, 10.0f}});
    for (int i = 0; i < 4; ++i)
        spawner->Tick();
    ASSERT_EQ(spawner->Count(), 4);
    // The rider rides through the traffic: this is about passing it, not crashing into it.
    Physics::IgnoreLayerCollision(LayerMask::NameToLayer("Player"), LayerMask::NameToLayer("Enemy"));
    player->SetAccelerate(true);
    Frames(120); // 30 s
    Physics::IgnoreLayerCollision(LayerMask::NameToLayer("Player"), LayerMask::NameToLayer("Enemy"), false);
    EXPECT_EQ(crashes, 0);
    EXPECT_GT(BehindTheRider(*spawner), 0);
    EXPECT_EQ(overtakes, BehindTheRider(*spawner));
}

TEST_F(SpawnerTrafficTest, AVehicleBackFromItsPoolCanBeOvertakenAgain) {
    EnemySpawner* spawner = MakeSpawner({{car, 1.0f, 10.0f}});
    spawner->Tick();
    ASSERT_EQ(spawner->Count(), 1);
    Enemy* vehicle = spawner->Item(0);
    Physics::IgnoreLayerCollision(LayerMask::NameToLayer("Player"), LayerMask::NameToLayer("Enemy"));
    player->SetAccelerate(true);
    Frames(20); // up to speed
    ASSERT_EQ(overtakes, 0);
    for (int lap = 1; lap <= 2; ++lap) {
        SCOPED_TRACE(lap);
        // Straight behind the rider: first seen there, it counts at once.
        vehicle->transform()->SetPosition(player->transform()->position() - Vector3(0.0f, 0.0f, 30.0f));
        Frames(2);
        EXPECT_EQ(overtakes, lap);
        Frames(2);
        EXPECT_EQ(overtakes, lap) << "counted once while it stays on the road";
        // Back to its pool, and out again: the pool is first in, first out, so cycle the others through.
        spawner->Remove(vehicle);
        for (int i = 0; i <= EnemySpawner::ENEMY_CACHE_SIZE && spawner->Count() == 0; ++i) {
            spawner->Tick();
            if (spawner->Count() == 1 && spawner->Item(0) != vehicle) spawner->Remove(spawner->Item(0));
        }
        ASSERT_EQ(spawner->Count(), 1);
        ASSERT_EQ(spawner->Item(0), vehicle);
        EXPECT_EQ(overtakes, lap) << "placed ahead again: not passed yet";
    }
    Physics::IgnoreLayerCollision(LayerMask::NameToLayer("Player"), LayerMask::NameToLayer("Enemy"), false);
}

} // namespace
} // namespace zorbel::scoringtest
