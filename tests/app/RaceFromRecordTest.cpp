#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "app/LevelCatalog.h"
#include "app/race/RaceAssembly.h"
#include "app/race/RacePowers.h"
#include "core/Game.h"
#include "core/GameLayers.h"
#include "core/LevelFlow.h"
#include "engine/Engine.h"
#include "engine/EngineContext.h"
#include "engine/SceneManager.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "flow/RecordRiderProgress.h"
#include "progress/GamePrefs.h"
#include "progress/GoogleStats.h"
#include "progress/ProgressBootstrap.h"
#include "rider/HelmetManager.h"
#include "rider/Player.h"
#include "rider/PlayerEngine.h"
#include "rider/PlayerJump.h"
#include "rider/PlayerNavMesh.h"
#include "rider/PlayerNitro.h"
#include "rider/PlayerShield.h"
#include "rider/RiderProgress.h"
#include "road/Road.h"

// The race is put together from the progress record the way a player left it: the motorcycle's bought
// upgrades and the helmet reach the rider that starts.
namespace zorbel::apptest {
namespace {

class RaceFromRecordTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameLayers::Register();
        RaceAssembly::Configure(ZORBEL_CONTENT_DIR);
        RacePowers::Configure(ZORBEL_CONTENT_DIR, std::nullopt);
        RiderProgress::Install(&EngineContext::Current().Get<RecordRiderProgress>());
        progress.Start(nullptr, std::filesystem::temp_directory_path());
        engine.Frame(0.0f); // the record starts
    }

    /// Loads the first level's scene with the record as it stands and returns its rider.
    Player* Race(const char* level = "Desert01") {
        LevelFlow::StandIn().level = *catalog.Find(level);
        catalog.RegisterScenes(true);
        SceneManager::LoadScene(level);
        engine.Frame(1.0f / 60.0f);
        engine.Frame(1.0f / 60.0f);
        return Player::instance;
    }

    Engine engine;
    LevelCatalog catalog = LevelCatalog::Load(ZORBEL_CONTENT_DIR);
    ProgressBootstrap progress;
};

TEST_F(RaceFromRecordTest, TheSavedUpgradeRowsReachTheRider) {
    GamePrefs::SetEngine(4);
    GamePrefs::SetNitro(3);
    GamePrefs::SetJump(2);
    GamePrefs::SetShield(1);
    Player* rider = Race();
    ASSERT_NE(rider, nullptr);
    EXPECT_EQ(rider->GetComponent<PlayerEngine>()->Index(), 4);
    EXPECT_EQ(rider->GetComponent<PlayerNitro>()->Index(), 3);
    EXPECT_EQ(rider->GetComponent<PlayerJump>()->Index(), 2);
    EXPECT_EQ(rider->GetComponent<PlayerShield>()->Index(), 1);
}

TEST_F(RaceFromRecordTest, TheSelectedHelmetIsWornAndAddsItsHealth) {
    GamePrefs::SetCharacterSkinHelmet(GamePrefs::Character(), 3); // the third helmet: 25 points
    Player* rider = Race();
    ASSERT_NE(rider, nullptr);
    ASSERT_NE(HelmetManager::instance.Get(), nullptr);
    ASSERT_NE(HelmetManager::instance->CurrentHelmet(), nullptr);
    EXPECT_EQ(HelmetManager::instance->CurrentHelmet()->model, "helmet-racer");
    EXPECT_FLOAT_EQ(rider->GetComponent<PlayerShield>()->Health, 1.25f);
}

TEST_F(RaceFromRecordTest, ARecordWithoutAHelmetStartsOnAFullBar) {
    GamePrefs::SetCharacterSkinHelmet(GamePrefs::Character(), 0);
    Player* rider = Race();
    ASSERT_NE(rider, nullptr);
    EXPECT_EQ(HelmetManager::instance->CurrentHelmet(), nullptr);
    EXPECT_FLOAT_EQ(rider->GetComponent<PlayerShield>()->Health, 1.0f);
}

// Full lock with the throttle open, one way and then the other, from the start line and from just before
// the road's far end: the rider turns, slides along the edges, but never leaves the road.
TEST_F(RaceFromRecordTest, TheRiderCannotLeaveTheRoadAtEitherEnd) {
    Player* rider = Race();
    ASSERT_NE(rider, nullptr);
    ASSERT_NE(Road::instance.Get(), nullptr);
    const std::vector<Vector3>& centre = (*Road::instance->rails)[Road::CENTER_RAIL_INDEX].points;
    ASSERT_GE(centre.size(), 4u);
    Game::SetStatus(GameStatus::Playing);

    auto ride = [&](const char* where) {
        for (int frame = 0; frame < 60 * 16; ++frame) {
            rider->SetAccelerate(true);
            rider->SetSteer(frame < 60 * 8 ? -1.0f : 1.0f);
            engine.Frame(1.0f / 60.0f);
            const Vector3 p = rider->transform()->position();
            NavMeshHit hit;
            ASSERT_TRUE(NavMesh::SamplePosition(p, hit, 2.0f, NavMesh::AllAreas))
                << where << " frame " << frame;
            const Vector3 off = hit.position - p;
            ASSERT_LT(Vector2(off.x, off.z).magnitude(), 0.5f) << where << " frame " << frame;
        }
    };
    ride("from the start");

    const Vector3 nearEnd = centre[centre.size() - 4];
    rider->transform()->SetPosition(nearEnd);
    ASSERT_TRUE(rider->GetComponent<NavMeshAgent>()->Warp(nearEnd));
    rider->SetYaw(Quaternion::LookRotation(centre.back() - nearEnd).eulerAngles().y);
    engine.Frame(1.0f / 60.0f);
    ASSERT_LT(Vector3::Distance(rider->transform()->position(), nearEnd), 5.0f);
    ride("at the far end");
}

// The city's wide pale strips beside the road are verges, not two free lanes: a rider on one is on a road
// edge, slows and counts an edge crash.
TEST_F(RaceFromRecordTest, TheCitysSidewalksAreVerges) {
    Player* rider = Race("City01");
    ASSERT_NE(rider, nullptr);
    for (int i = 0; i < 5; ++i)
        engine.Frame(1.0f / 60.0f); // the rider is on its start, its ground follower on again
    const std::vector<Vector3>& centre = (*Road::instance->rails)[Road::CENTER_RAIL_INDEX].points;
    const std::vector<Vector3>& right = (*Road::instance->rails)[Road::RAIL_COUNT - 1].points;
    ASSERT_GT(centre.size(), 40u);
    // Well down the road, just outside the right lane's rail.
    const Vector3 across = (right[30] - centre[30]).normalized();
    const Vector3 sidewalk = right[30] + across * 2.5f;
    rider->transform()->SetPosition(sidewalk);
    ASSERT_TRUE(rider->GetComponent<NavMeshAgent>()->Warp(sidewalk));
    rider->SetYaw(Quaternion::LookRotation(centre[31] - centre[30]).eulerAngles().y);
    Game::SetStatus(GameStatus::Playing);
    bool edge = false;
    for (int frame = 0; frame < 30 && !edge; ++frame) {
        rider->SetAccelerate(true);
        engine.Frame(1.0f / 60.0f);
        edge = rider->GetComponent<PlayerNavMesh>()->GetRoadEdge() != RoadEdge::None;
    }
    EXPECT_TRUE(edge);
    engine.Frame(1.0f / 60.0f); // the speed model reads the edge in the frame after it is found
    EXPECT_TRUE(GoogleStats::crashEdge);
}

} // namespace
} // namespace zorbel::apptest
