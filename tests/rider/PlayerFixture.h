#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "PlayerPresentationRecorder.h"
#include "RiderFixture.h"
#include "RiderModelRecorder.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "rider/IPlayerHazard.h"
#include "rider/Player.h"
#include "rider/PlayerBoost.h"
#include "rider/PlayerJump.h"
#include "rider/PlayerNavMesh.h"
#include "rider/PlayerNitro.h"
#include "rider/PlayerRoadIndex.h"
#include "rider/PlayerShield.h"
#include "rider/PlayerWilly.h"
#include "road/Road.h"
#include "road/RoadBuilder.h"

namespace zorbel::ridertest {

/// The effects asked of the rider, in order: the action and whether it was a stop.
using Effects = std::vector<std::pair<PlayerParticlesActions, bool>>;
inline constexpr bool PLAYED = false;
inline constexpr bool STOPPED = true;

/// A traffic vehicle or an obstacle, as far as a crash needs one.
class TestHazard : public Component, public IPlayerHazard {
public:
    PlayerHazardKind HazardKind() const override { return kind; }
    float HazardDamage() const override { return damage; }
    PlayerHazardKind kind = PlayerHazardKind::Traffic;
    float damage = 0.2f;
};

/// The world of the rider's tests: a straight road along +z from z = 0 to ROAD_LENGTH, drivable for
/// |x| <= ROAD_HALF_WIDTH, with verges out to VERGE_OUTER (left: area 8, right: area 9), a solid surface at
/// y = 0 on the "Road" layer under all of it, and the three rails of the road (centre on x = 0).
class PlayerWorldTest : public scenetest::GameSceneTest {
protected:
    static constexpr float DT = 0.25f;
    static constexpr float ROAD_LENGTH = 400.0f;
    static constexpr float ROAD_HALF_WIDTH = 5.0f;
    static constexpr float VERGE_OUTER = 8.0f;
    static constexpr int RAIL_POINTS = 50; // 0 .. 392 m

    PlayerWorldTest() { Game::SetStatus(GameStatus::CountDown); }

    /// The road, its surface and its navigation mesh.
    void MakeRoad() {
        Engine::BuildScope scope; // the road wakes with its rails in place
        GameObject* go = GameObject::Create("Road");
        road = go->AddComponent<Road>();
        road->rails = RoadBuilder::MakeStraightRails(Vector3::zero, Vector3::forward, 4.0f, RAIL_POINTS);
        auto* surface = go->AddComponent<NavMeshSurface>();
        std::vector<Vector3> vertices;
        std::vector<NavMeshPolygon> polygons;
        const float columns[] = {-VERGE_OUTER, -ROAD_HALF_WIDTH, ROAD_HALF_WIDTH, VERGE_OUTER};
        const int areas[] = {GameLayers::LEFT_VERGE_AREA, GameLayers::ROAD_AREA,
                             GameLayers::RIGHT_VERGE_AREA};
        const int rows = static_cast<int>(ROAD_LENGTH / 10.0f);
        for (int r = 0; r <= rows; ++r)
            for (float x : columns)
                vertices.emplace_back(x, 0.0f, 10.0f * static_cast<float>(r));
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < 3; ++c) {
                const int a = r * 4 + c;
                polygons.push_back({{a, a + 4, a + 5, a + 1}, areas[c]});
            }
        ASSERT_TRUE(surface->Build(vertices, polygons));

        GameObject* ground = GameObject::Create("RoadSurface");
        ground->SetLayer(LayerMask::NameToLayer("Road"));
        ground->transform()->SetPosition({0.0f, -0.5f, ROAD_LENGTH * 0.5f});
        ground->AddComponent<BoxCollider>()->SetSize({2.0f * VERGE_OUTER, 1.0f, ROAD_LENGTH});
    }

    /// The rider with every part, at `position` heading `yaw` degrees; its parts wake together and start on
    /// the first frame, which runs outside the race. The race runs from then on.
    void MakePlayer(const Vector3& position = {0.0f, 0.0f, 20.0f}, float yaw = 0.0f) {
        {
            Engine::BuildScope scope;
            GameObject* go = GameObject::Create("rider");
            go->SetLayer(LayerMask::NameToLayer("Player"));
            go->transform()->SetPositionAndRotation(position, Quaternion::Euler(0.0f, yaw, 0.0f));
            body = go->AddComponent<Rigidbody>();
            auto* box = go->AddComponent<BoxCollider>();
            box->SetSize({0.8f, 1.2f, 2.0f});
            box->SetCenter({0.0f, 0.8f, 0.0f}); // clear of the road, which it would otherwise push against
            agent = go->AddComponent<NavMeshAgent>();
            if (withRecorders) {
                presentation = go->AddComponent<PlayerPresentationRecorder>();
                model = go->AddComponent<RiderModelRecorder>();
            }
            engine = go->AddComponent<PlayerEngine>();
            engine->upgrades = TestRows();
            jump = go->AddComponent<PlayerJump>();
            jump->upgrades = {{0, 12.0f, 40.0f, 1.0f, 1.0f}};
            nitro = go->AddComponent<PlayerNitro>();
            nitro->upgrades = {{0, 10.0f, 1.0f, 4.0f, 30.0f, 10.0f}};
            willy = go->AddComponent<PlayerWilly>();
            boost = go->AddComponent<PlayerBoost>();
            shield = go->AddComponent<PlayerShield>();
            shield->upgrades = {{0, 0.0f}};
            navMesh = go->AddComponent<PlayerNavMesh>();
            roadIndex = go->AddComponent<PlayerRoadIndex>();
            player = go->AddComponent<Player>();
            if (dress) dress(*go);
        }
        Frame(0.0f);
        Game::SetStatus(GameStatus::Playing);
    }

    /// Puts the rider in the air at `position`: no agent, and no ground follower to hold it down.
    void Launch(const Vector3& position) {
        navMesh->SetEnabled(false);
        agent->SetEnabled(false);
        player->transform()->SetPosition(position);
    }

    void Frame(float seconds = DT) { EngineTest::Frame(seconds); }
    void Frames(int count, float seconds = DT) { EngineTest::Frames(count, seconds); }

    /// The effects asked for since the last call.
    Effects TakeActions() { return std::exchange(presentation->actions, {}); }
    std::vector<std::string> TakeCalls() { return std::exchange(presentation->calls, {}); }

    /// Without the recorders the rider talks to the real parts a test adds in `dress`.
    bool withRecorders = true;
    /// Adds parts to the rider before any of them wakes.
    std::function<void(GameObject&)> dress;

public: // read by the cases of table-driven tests too
    FixedRiderProgress& progress = RiderProgress::StandIn();
    Road* road = nullptr;
    Rigidbody* body = nullptr;
    NavMeshAgent* agent = nullptr;
    PlayerPresentationRecorder* presentation = nullptr;
    RiderModelRecorder* model = nullptr;
    PlayerEngine* engine = nullptr;
    PlayerJump* jump = nullptr;
    PlayerNitro* nitro = nullptr;
    PlayerWilly* willy = nullptr;
    PlayerBoost* boost = nullptr;
    PlayerShield* shield = nullptr;
    PlayerNavMesh* navMesh = nullptr;
    PlayerRoadIndex* roadIndex = nullptr;
    Player* player = nullptr;
};

} // namespace zorbel::ridertest
