#pragma once

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "items/powers/BoostManager.h"
#include "items/powers/GodHandBoost.h"
#include "items/powers/NitroBoost.h"
#include "items/powers/PowerEffect.h"
#include "items/powers/TeleportBoost.h"
#include "items/powers/UFO.h"
#include "items/powers/UFOBoost.h"
#include "items/powers/UFOProjectile.h"
#include "progress/GamePrefs.h"
#include "rider/PlayerFixture.h"
#include "traffic/Enemy.h"
#include "traffic/EnemyAI.h"
#include "traffic/EnemyDie.h"
#include "traffic/EnemyDiePool.h"
#include "traffic/EnemyNavMesh.h"

namespace zorbel::powerstest {

/// The same place on the road seen from above (heights differ with the ground followers).
inline ::testing::AssertionResult VecNearXZ(const Vector3& actual, const Vector3& expected,
                                            float tol = 0.01f) {
    if (std::abs(actual.x - expected.x) <= tol && std::abs(actual.z - expected.z) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not above or below " << expected;
}

/// Takes finished vehicles back as the spawner would: records them and switches them off.
class RecordingPool : public IEnemyDiePool {
public:
    void Remove(EnemyDie& vehicle, float) override {
        removed.emplace_back(&vehicle);
        vehicle.gameObject()->SetActive(false);
    }
    std::vector<Ref<EnemyDie>> removed;
};

/// The rider's world (a straight road along +z, the rider at z = 20) with the power manager and its four
/// powers, simple effect templates, a camera straight above the road and traffic vehicles placed by hand.
class PowersTest : public ridertest::PlayerWorldTest {
protected:
    static constexpr float STEP = 1.0f / 32.0f; // a power of two keeps the routines' times exact

    PowersTest() {
        EnemyDie::pool = &pool;
        for (int slot = 0; slot < BoostManager::SLOT_COUNT; ++slot)
            SetSlot(slot, BoostType::GodHand, false, 0);
    }
    ~PowersTest() override { EnemyDie::pool = nullptr; }

    static void SetSlot(int slot, BoostType type, bool active, int count) {
        GamePrefs::SetBoostType(slot, type);
        GamePrefs::SetActiveBoost(slot, active);
        GamePrefs::SetBoostCount(slot, count);
    }

    /// An effect template: a PowerEffect with one drawn child.
    static GameObject* EffectTemplate(const std::string& name, float duration) {
        GameObject* root = GameObject::CreateTemplate(name);
        root->AddComponent<PowerEffect>()->duration = duration;
        GameObject* visual = GameObject::CreateTemplate(name + "-visual");
        visual->AddComponent<MeshRenderer>();
        visual->transform()->SetParent(root->transform(), false);
        return root;
    }

    void MakeManager() {
        Engine::BuildScope scope;
        GameObject* go = GameObject::Create("BoostManager");
        manager = go->AddComponent<BoostManager>();
        hand = go->AddComponent<GodHandBoost>();
        hand->failShoot = EffectTemplate("miss", 0.5f);
        hand->hand = EffectTemplate("hand", 0.5f);
        hand->explotionEvent = "miss-event";
        nitro = go->AddComponent<NitroBoost>();
        nitro->particle = EffectTemplate("flame", 0.2f);
        ufo = go->AddComponent<UFOBoost>();
        ufo->ufo = SaucerTemplate();
        ufo->projectile = ProjectileTemplate();
        teleport = go->AddComponent<TeleportBoost>();
        teleport->effect = EffectTemplate("flash", 0.5f);
        teleport->audioStart = "teleport-start";
        teleport->audioEnd = "teleport-end";
        manager->godHand = hand;
        manager->nitro = nitro;
        manager->ufo = ufo;
        manager->teleport = teleport;
    }

    static GameObject* SaucerTemplate() {
        GameObject* root = GameObject::CreateTemplate("saucer");
        GameObject* hold = GameObject::CreateTemplate("Hold");
        hold->transform()->SetParent(root->transform(), false);
        root->AddComponent<UFO>()->reference = hold->transform();
        return root;
    }

    static GameObject* ProjectileTemplate() {
        GameObject* root = GameObject::CreateTemplate("projectile");
        auto* body = root->AddComponent<Rigidbody>();
        body->SetUseGravity(false);
        body->SetConstraints(RigidbodyConstraints::FreezeRotation);
        auto* box = root->AddComponent<BoxCollider>();
        box->SetSize({1.6f, 1.4f, 1.6f});
        box->SetCenter({0.0f, 0.9f, 0.0f});
        root->AddComponent<NavMeshAgent>();
        root->AddComponent<EnemyNavMesh>();
        root->AddComponent<UFOProjectile>();
        return root;
    }

    /// Road, rider, manager and a camera 50 m straight above the road at z = 60, looking down (the road from
    /// z = 55 to 88 shows above the controls' share of the screen); the race is playing.
    void MakeWorld() {
        MakeRoad();
        MakePlayer();
        MakeManager();
        GameObject* go = GameObject::Create("camera");
        go->SetTag("MainCamera");
        go->transform()->SetPositionAndRotation({0.0f, 50.0f, 60.0f}, Quaternion::Euler(90.0f, 0.0f, 0.0f));
        camera = go->AddComponent<Camera>();
        Frame(STEP);
    }

    /// A standing traffic vehicle (speed 0) on `rail` at `z`; with `driving` false only the crash parts.
    EnemyDie* MakeVehicle(float x, float z, bool driving = true) {
        GameObject* go = nullptr;
        {
            Engine::BuildScope scope;
            go = GameObject::Create("car");
            go->SetLayer(LayerMask::NameToLayer("Enemy"));
            go->transform()->SetPosition({x, 0.0f, z});
            GameObject* model = GameObject::Create("Model", go->transform());
            model->AddComponent<MeshRenderer>();
            auto* body = go->AddComponent<Rigidbody>();
            body->SetIsKinematic(true);
            auto* box = go->AddComponent<BoxCollider>();
            box->SetSize({1.8f, 1.5f, 4.0f});
            box->SetCenter({0.0f, 0.9f, 0.0f});
            if (driving) {
                go->AddComponent<NavMeshAgent>();
                go->AddComponent<EnemyNavMesh>();
                go->AddComponent<EnemyAI>();
                go->AddComponent<Enemy>()->maxSpeed = 0.0f;
            }
            go->AddComponent<EnemyDie>();
        }
        if (Enemy* enemy = go->GetComponent<Enemy>()) {
            // On the lane nearest to it, heading down the road.
            int rail = 0;
            for (int i = 1; i < Road::RAIL_COUNT; ++i)
                if (std::abs((*road->rails)[i].points[0].x - x) <
                    std::abs((*road->rails)[rail].points[0].x - x))
                    rail = i;
            enemy->Initialize(static_cast<int>(z / Road::DISTANCE_BETWEEN_POINT), rail, 0.0f, 0.0f, 0.0f);
        }
        Physics::SyncTransforms();
        return go->GetComponent<EnemyDie>();
    }

    /// One frame in which a finger touches the screen at `pixel`.
    void Tap(const Vector2& pixel, std::int64_t finger = 1) {
        Input::BeginFrame(STEP);
        Input::state().Feed(FingerEvent{finger, FingerAction::Down, pixel});
        Frame(STEP);
        Input::BeginFrame(STEP);
        Input::state().Feed(FingerEvent{finger, FingerAction::Up, pixel});
    }

    /// The pixel where a world point shows.
    Vector2 PixelOf(const Vector3& world) const {
        const Vector3 p = camera->WorldToScreenPoint(world);
        return {p.x, p.y};
    }

    void Run(float seconds) { Frames(static_cast<int>(seconds / STEP + 0.5f), STEP); }

    RecordingPool pool;
    BoostManager* manager = nullptr;
    GodHandBoost* hand = nullptr;
    NitroBoost* nitro = nullptr;
    UFOBoost* ufo = nullptr;
    TeleportBoost* teleport = nullptr;
    Camera* camera = nullptr;
};

} // namespace zorbel::powerstest
