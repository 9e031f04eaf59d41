#pragma once

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "../rider/PlayerFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "traffic/Enemy.h"
#include "traffic/EnemyAI.h"
#include "traffic/EnemyNavMesh.h"
#include "traffic/EnemyPath.h"
#include "traffic/EnemySpawner.h"
#include "traffic/GameObstacle.h"
#include "traffic/IEnemyCrash.h"
#include "traffic/IEnemyEffects.h"

namespace zorbel::traffictest {

/// A crash component whose answers the test sets.
class TestCrash : public Component, public IEnemyCrash {
public:
    bool IsDead() const override { return dead; }
    bool IsVisible() const override { return visible; }
    bool dead = false;
    bool visible = true;
};

/// Effect slots that record what was asked of them.
class TestEffects : public Component, public IEnemyEffects {
public:
    GameObject* CallAction(EnemyParticlesAction action) override {
        actions.push_back(action);
        if (action == EnemyParticlesAction::ExplosionDestroy)
            for (auto& [a, cb] : onPlay)
                if (a == action) cb();
        return nullptr;
    }
    void AddEvent(EnemyParticlesAction action, Delegate<> callback, EventPartycleType type) override {
        if (type == EventPartycleType::OnPlay) onPlay.emplace_back(action, std::move(callback));
    }
    std::vector<EnemyParticlesAction> actions;
    std::vector<std::pair<EnemyParticlesAction, Delegate<>>> onPlay;
};

/// The traffic's world: a long straight road along +z (lanes 4 m apart, centre on x = 0) with its surface and
/// navigation mesh, the rider, and vehicle templates made the way the race makes them.
class TrafficTest : public ridertest::PlayerWorldTest {
protected:
    static constexpr float LONG_ROAD = 1600.0f;
    static constexpr int LONG_RAIL_POINTS = 200; // 0 .. 1592 m
    static constexpr float LANE = 4.0f;

    TrafficTest() { Random::InitState(7); }

    /// The road; `slope` raises the surface and the mesh by that many metres per metre along +z.
    void MakeLongRoad(float slope = 0.0f) {
        Engine::BuildScope scope;
        GameObject* go = GameObject::Create("Road");
        road = go->AddComponent<Road>();
        road->rails = RoadBuilder::MakeStraightRails(Vector3::zero, Vector3::forward, LANE, LONG_RAIL_POINTS);
        for (Rail& rail : *road->rails)
            for (Vector3& p : rail.points)
                p.y = p.z * slope;
        auto* surface = go->AddComponent<NavMeshSurface>();
        std::vector<Vector3> vertices;
        std::vector<NavMeshPolygon> polygons;
        const int rows = static_cast<int>(LONG_ROAD / 20.0f);
        for (int r = 0; r <= rows; ++r)
            for (float x : {-ROAD_HALF_WIDTH * 2.0f, ROAD_HALF_WIDTH * 2.0f}) {
                const float z = 20.0f * static_cast<float>(r);
                vertices.emplace_back(x, z * slope, z);
            }
        for (int r = 0; r < rows; ++r) {
            const int a = r * 2;
            polygons.push_back({{a, a + 2, a + 3, a + 1}, NavMesh::WALKABLE_AREA});
        }
        ASSERT_TRUE(surface->Build(vertices, polygons));

        GameObject* ground = GameObject::Create("RoadSurface");
        ground->SetLayer(LayerMask::NameToLayer("Road"));
        const float angle = -Mathf::Atan(slope) * Mathf::Rad2Deg;
        ground->transform()->SetPositionAndRotation(
            Vector3(0.0f, LONG_ROAD * 0.5f * slope, LONG_ROAD * 0.5f) -
                Quaternion::Euler(angle, 0, 0) * Vector3::up * 0.5f,
            Quaternion::Euler(angle, 0.0f, 0.0f));
        ground->AddComponent<BoxCollider>()->SetSize({40.0f, 1.0f, LONG_ROAD * 1.2f});
    }

    /// A vehicle template as the race builds one; with a test crash component and effect slots.
    Enemy* MakeTemplate(const std::string& name, float maxSpeed = 25.0f) {
        GameObject* go = GameObject::CreateTemplate(name);
        go->SetLayer(LayerMask::NameToLayer("Enemy"));
        auto* enemy = go->AddComponent<Enemy>();
        enemy->maxSpeed = maxSpeed;
        go->AddComponent<EnemyAI>();
        go->AddComponent<EnemyNavMesh>();
        go->AddComponent<NavMeshAgent>();
        go->AddComponent<BoxCollider>()->SetSize({2.0f, 1.5f, 4.5f});
        go->AddComponent<Rigidbody>()->SetIsKinematic(true);
        go->AddComponent<TestCrash>();
        go->AddComponent<TestEffects>();
        enemy->engineAudioSource = go->AddComponent<AudioSource>();
        return enemy;
    }

    /// A spawner with `table`, its loop switched off so the test ticks it by hand.
    EnemySpawner* MakeSpawner(std::vector<EnemySpawner::Rate> table) {
        EnemySpawner* spawner = nullptr;
        {
            Engine::BuildScope scope;
            GameObject* go = GameObject::Create("EnemySpawner");
            go->transform()->SetPosition({0.0f, -50.0f, 0.0f});
            spawner = go->AddComponent<EnemySpawner>();
            spawner->enemies = std::move(table);
        }
        spawner->SetEnabled(false);
        return spawner;
    }

    /// A vehicle from `prototype` put straight on the road at point `point` of `lane`, driving.
    Enemy* Place(const Enemy& prototype, RailType lane, int point, float speedOffset = 0.0f) {
        Enemy* e = GameObject::Instantiate(prototype);
        e->transform()->SetPosition(
            (*road->rails)[static_cast<int>(lane)].points[static_cast<std::size_t>(point)]);
        e->Initialize(point, static_cast<int>(lane), speedOffset, -1.0f, -1.0f);
        return e;
    }

    static TestCrash& Crash(const Enemy& e) { return *e.GetComponent<TestCrash>(); }
    static TestEffects& Effects(const Enemy& e) { return *e.GetComponent<TestEffects>(); }
};

} // namespace zorbel::traffictest
