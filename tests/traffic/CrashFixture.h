#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/EngineContext.h"
#include "engine/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "rider/PlayerFixture.h"
#include "traffic/EnemyDie.h"
#include "traffic/EnemyDiePool.h"
#include "traffic/EnemyParticles.h"

namespace zorbel::traffictest {

/// Takes vehicles back as the spawner would: records each request and, unless told to keep them, switches
/// the vehicle off at once (a delayed request waits for the test to finish it).
class RecordingPool : public IEnemyDiePool {
public:
    struct Request {
        Ref<EnemyDie> vehicle;
        float delay;
    };
    void Remove(EnemyDie& vehicle, float delay) override {
        requests.push_back({&vehicle, delay});
        if (deactivate && delay <= 0.0f) vehicle.gameObject()->SetActive(false);
    }
    std::vector<Request> requests;
    bool deactivate = true;
};

/// A box mesh of the given size standing on its origin.
inline std::shared_ptr<Mesh> BoxMesh(const Vector3& size) {
    auto mesh = std::make_shared<Mesh>("Box");
    const float x = size.x * 0.5f, z = size.z * 0.5f;
    for (int i = 0; i < 8; ++i)
        mesh->vertices.emplace_back(i & 1 ? x : -x, i & 2 ? size.y : 0.0f, i & 4 ? z : -z);
    // Culling only reads the bounds; two faces are enough to make it a drawable mesh.
    mesh->triangles = {0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6};
    mesh->RecalculateNormals();
    return mesh;
}

/// The rider's world (a straight road with verges, the rider at z = 20 heading +z) with a camera looking
/// down the road, and traffic vehicles made of the crash parts only: a body, a box collider, a drawn part,
/// and one effect slot per action the tests name.
class CrashTest : public ridertest::PlayerWorldTest {
protected:
    static constexpr float STEP = TimeState::FIXED_DELTA_TIME;

    CrashTest() { EnemyDie::pool = &pool; }

    /// Road, rider and camera. The race clock is held in its countdown so the rider stays put; the crash
    /// parts run in every state.
    void MakeWorld() {
        MakeRoad();
        MakePlayer();
        Game::SetStatus(GameStatus::CountDown);
        GameObject* go = GameObject::Create("camera");
        go->transform()->SetPosition({0.0f, 3.0f, 10.0f});
        camera = go->AddComponent<Camera>();
    }

    struct Slot {
        EnemyParticlesAction action;
        float duration = 1.0f;
    };

    /// A vehicle at `position`; the slots' effect objects sit under a child "Effects" at (0, 1, -2).
    EnemyDie* MakeVehicle(const Vector3& position, EnemyDie::EnemyType type = EnemyDie::EnemyType::Car,
                          const std::vector<Slot>& slots = DefaultSlots(), const std::string& name = "car") {
        Engine::BuildScope scope;
        GameObject* go = GameObject::Create(name);
        go->SetLayer(LayerMask::NameToLayer("Enemy"));
        go->transform()->SetPosition(position);
        auto* body = go->AddComponent<Rigidbody>();
        body->SetIsKinematic(true);
        go->AddComponent<BoxCollider>()->SetSize({1.8f, 1.5f, 4.0f});
        GameObject* part = GameObject::Create("Body", go->transform());
        part->AddComponent<MeshFilter>()->mesh = BoxMesh({1.8f, 1.5f, 4.0f});
        part->AddComponent<MeshRenderer>()->SetSharedMaterial(std::make_shared<Material>("Paint"));
        GameObject* effects = GameObject::Create("Effects", go->transform());
        effects->transform()->SetLocalPosition({0.0f, 1.0f, -2.0f});
        auto* particles = go->AddComponent<EnemyParticles>();
        for (std::size_t i = 0; i < slots.size(); ++i) {
            GameObject* effect = GameObject::Create("effect" + std::to_string(i), effects->transform());
            effect->transform()->SetLocalPosition({0.5f, 0.25f, static_cast<float>(i)});
            effect->AddComponent<ParticleSystem>()->main().playOnAwake = false;
            EnemyParticleElement slot;
            slot.particle = effect;
            slot.action = slots[i].action;
            slot.duration = slots[i].duration;
            particles->particles.push_back(std::move(slot));
        }
        auto* die = go->AddComponent<EnemyDie>();
        die->type = type;
        return die;
    }

    static std::vector<Slot> DefaultSlots() {
        return {{EnemyParticlesAction::Smoke, 5.0f},
                {EnemyParticlesAction::ExplosionDestroy, 3.0f},
                {EnemyParticlesAction::Spark, 3.0f}};
    }

    /// Runs one frame so the camera has looked (visibility is known from the next frame on).
    void Look() { Frame(STEP); }
    void Steps(int count) { Frames(count, STEP); }

    static EnemyParticles& ParticlesOf(EnemyDie* vehicle) { return *vehicle->GetComponent<EnemyParticles>(); }
    static const EnemyParticleElement& SlotOf(EnemyDie* vehicle, EnemyParticlesAction action) {
        for (const EnemyParticleElement& slot : ParticlesOf(vehicle).particles)
            if (slot.action == action) return slot;
        static const EnemyParticleElement none;
        return none;
    }
    static GameObject* EffectOf(EnemyDie* vehicle, EnemyParticlesAction action) {
        return SlotOf(vehicle, action).particle.Get();
    }
    static Rigidbody& BodyOf(EnemyDie* vehicle) { return *vehicle->GetComponent<Rigidbody>(); }
    static bool ColliderOn(EnemyDie* vehicle) { return vehicle->GetComponent<BoxCollider>()->enabled(); }
    static bool RendererOn(EnemyDie* vehicle) {
        return vehicle->GetComponentInChildren<MeshRenderer>(true)->enabled();
    }

    /// Kept by the engine, so it outlives every vehicle that may still hand itself back.
    RecordingPool& pool = EngineContext::Current().Get<RecordingPool>();
    Camera* camera = nullptr;
};

} // namespace zorbel::traffictest
