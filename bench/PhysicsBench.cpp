#include <benchmark/benchmark.h>

#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace zorbel {
namespace {

// A flat strip of road `segments` long, 10 m wide, 2 m per segment, on layer "Road" (8).
MeshCollider* MakeRoad(int segments) {
    std::vector<Vector3> vertices;
    std::vector<std::uint32_t> indices;
    for (int i = 0; i <= segments; ++i) {
        float z = 2.0f * static_cast<float>(i);
        vertices.push_back({-5.0f, 0.0f, z});
        vertices.push_back({5.0f, 0.0f, z});
    }
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(segments); ++i) {
        std::uint32_t a = 2 * i;
        indices.insert(indices.end(), {a, a + 2, a + 3, a, a + 3, a + 1});
    }
    GameObject* road = GameObject::Create("Road");
    road->SetLayer(8);
    auto* collider = road->AddComponent<MeshCollider>();
    collider->SetTriangles(std::move(vertices), std::move(indices));
    return collider;
}

// One fixed step with 30 awake boxes resting and sliding on a mesh ground.
void BM_Physics_Step_30BodiesOnMeshGround(benchmark::State& state) {
    Log::SetConsoleLevel(LogLevel::Error);
    Engine engine;
    MakeRoad(200);
    std::vector<Rigidbody*> bodies;
    for (int i = 0; i < 30; ++i) {
        GameObject* go = GameObject::Create("Crate");
        go->transform()->SetPosition(
            {static_cast<float>(i % 3) * 3.0f - 3.0f, 0.6f, 5.0f + 3.0f * static_cast<float>(i / 3)});
        go->AddComponent<BoxCollider>();
        auto* body = go->AddComponent<Rigidbody>();
        body->SetVelocity({0.0f, 0.0f, 2.0f});
        bodies.push_back(body);
    }
    PhysicsWorld& world = engine.GetSystem<PhysicsWorld>();
    for (int i = 0; i < 30; ++i)
        world.FixedStep(TimeState::FIXED_DELTA_TIME); // settle on the ground
    for (auto _ : state) {
        for (Rigidbody* body : bodies)
            body->WakeUp(); // resting boxes would fall asleep and cost nothing
        world.FixedStep(TimeState::FIXED_DELTA_TIME);
    }
}
BENCHMARK(BM_Physics_Step_30BodiesOnMeshGround)->Unit(benchmark::kMicrosecond);

// The rider's ground ray: straight down onto a 2 km road mesh, masked to the road layer.
void BM_Physics_Raycast_DownOntoRoadMesh(benchmark::State& state) {
    Log::SetConsoleLevel(LogLevel::Error);
    Engine engine;
    MakeRoad(1000);
    float z = 0.0f;
    RaycastHit hit;
    for (auto _ : state) {
        z = z > 1990.0f ? 0.0f : z + 0.37f;
        bool found = Physics::Raycast(Vector3(1.0f, 1.0f, z), Vector3::down, hit, Mathf::Infinity, 1 << 8);
        benchmark::DoNotOptimize(found);
        benchmark::DoNotOptimize(hit);
    }
}
BENCHMARK(BM_Physics_Raycast_DownOntoRoadMesh)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace zorbel
