#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstddef>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

// Heap allocations are counted at malloc, not at operator new: TextBench.cpp in this same binary already
// replaces the global operator new (which calls malloc), and Bullet allocates through malloc directly, so
// this sees both. Every call of the process goes through here: when no benchmark counts, the cost is one
// relaxed load. Memory comes from and goes back to glibc's own allocator, so everything stays consistent,
// aligned allocations (memalign and the like, uncounted) included.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void __libc_free(void* p);
}

namespace {
std::atomic<bool> g_countAllocations{false};
std::atomic<long long> g_allocations{0};

inline void NoteAllocation() {
    if (g_countAllocations.load(std::memory_order_relaxed))
        g_allocations.fetch_add(1, std::memory_order_relaxed);
}
} // namespace

extern "C" {
void* malloc(std::size_t size) noexcept {
    NoteAllocation();
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) noexcept {
    NoteAllocation();
    return __libc_calloc(count, size);
}
void* realloc(void* p, std::size_t size) noexcept {
    NoteAllocation();
    return __libc_realloc(p, size);
}
void free(void* p) noexcept {
    __libc_free(p);
}
}

namespace zorbel {
namespace {

/// Counts the heap allocations made between Start and Stop (by this thread and any other).
class AllocationCount {
public:
    void Start() {
        m_begin = g_allocations.load(std::memory_order_relaxed);
        g_countAllocations.store(true, std::memory_order_relaxed);
    }
    void Stop() {
        g_countAllocations.store(false, std::memory_order_relaxed);
        m_total += g_allocations.load(std::memory_order_relaxed) - m_begin;
    }
    long long total() const { return m_total; }

private:
    long long m_begin = 0;
    long long m_total = 0;
};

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

/// Counts the contact and trigger hooks it hears, without allocating.
class HookCount : public Component {
public:
    void OnCollisionEnter(const Collision& c) override { Note(c); }
    void OnCollisionStay(const Collision& c) override { Note(c); }
    void OnCollisionExit(const Collision& c) override { Note(c); }
    void OnTriggerEnter(Collider&) override { ++calls; }
    void OnTriggerStay(Collider&) override { ++calls; }
    void OnTriggerExit(Collider&) override { ++calls; }
    long long calls = 0;
    std::size_t points = 0;

private:
    void Note(const Collision& c) {
        ++calls;
        points += c.contacts.size();
    }
};

// Heap allocations of one fixed step in steady state: 30 boxes awake on a mesh ground, six kinematic cars
// nudged back and forth against each other in pairs (one pair ignored), a kinematic rider sitting in a
// trigger gate and a crate resting inside another, every object with a component that hears its hooks.
void BM_Physics_Step_AllocationsInSteadyState(benchmark::State& state) {
    Log::SetConsoleLevel(LogLevel::Error);
    Engine engine;
    std::vector<HookCount*> hooks;
    hooks.push_back(MakeRoad(200)->gameObject()->AddComponent<HookCount>());
    std::vector<Rigidbody*> crates;
    for (int i = 0; i < 30; ++i) {
        GameObject* go = GameObject::Create("Crate");
        go->transform()->SetPosition(
            {static_cast<float>(i % 3) * 3.0f - 3.0f, 0.6f, 5.0f + 3.0f * static_cast<float>(i / 3)});
        go->AddComponent<BoxCollider>();
        hooks.push_back(go->AddComponent<HookCount>());
        crates.push_back(go->AddComponent<Rigidbody>());
    }
    std::vector<Rigidbody*> cars;
    std::vector<Vector3> homes;
    for (int i = 0; i < 6; ++i) {
        GameObject* go = GameObject::Create("Car");
        Vector3 home{20.0f + 0.8f * static_cast<float>(i % 2), 1.0f, 5.0f * static_cast<float>(i / 2)};
        go->transform()->SetPosition(home);
        go->AddComponent<SphereCollider>()->SetRadius(0.5f);
        hooks.push_back(go->AddComponent<HookCount>());
        auto* body = go->AddComponent<Rigidbody>();
        body->SetIsKinematic(true);
        cars.push_back(body);
        homes.push_back(home);
    }
    Physics::IgnoreCollision(*cars[4]->GetComponent<Collider>(), *cars[5]->GetComponent<Collider>());
    for (float x : {-20.0f, 0.0f}) {
        GameObject* gate = GameObject::Create("Gate");
        gate->transform()->SetPosition({x, 1.0f, 60.0f});
        auto* box = gate->AddComponent<BoxCollider>();
        box->SetSize({4.0f, 4.0f, 4.0f});
        box->isTrigger = true;
        hooks.push_back(gate->AddComponent<HookCount>());
    }
    GameObject* rider = GameObject::Create("Rider");
    rider->transform()->SetPosition({-20.0f, 1.0f, 60.0f});
    rider->AddComponent<SphereCollider>()->SetRadius(0.5f);
    hooks.push_back(rider->AddComponent<HookCount>());
    rider->AddComponent<Rigidbody>()->SetIsKinematic(true);
    GameObject* crate = GameObject::Create("GateCrate");
    crate->transform()->SetPosition({0.0f, 0.6f, 60.0f});
    crate->AddComponent<BoxCollider>();
    hooks.push_back(crate->AddComponent<HookCount>());
    crates.push_back(crate->AddComponent<Rigidbody>());

    PhysicsWorld& world = engine.GetSystem<PhysicsWorld>();
    int step = 0;
    auto Step = [&](AllocationCount* count) {
        for (Rigidbody* body : crates)
            body->WakeUp(); // resting boxes would fall asleep and cost nothing
        const float sway = 0.05f * std::sin(0.3f * static_cast<float>(step++));
        for (std::size_t i = 0; i < cars.size(); ++i)
            cars[i]->MovePosition(homes[i] + Vector3(i % 2 ? sway : -sway, 0.0f, 0.0f));
        if (count) count->Start();
        world.FixedStep(TimeState::FIXED_DELTA_TIME);
        if (count) count->Stop();
    };
    for (int i = 0; i < 120; ++i)
        Step(nullptr); // settle, and let every table the step keeps grow to its size
    auto HooksHeard = [&hooks] {
        long long calls = 0;
        for (const HookCount* h : hooks)
            calls += h->calls;
        return calls;
    };
    const long long heardBefore = HooksHeard();
    AllocationCount count;
    for (auto _ : state)
        Step(&count);
    const double steps = static_cast<double>(state.iterations());
    state.counters["allocs_per_step"] = static_cast<double>(count.total()) / steps;
    state.counters["hooks_per_step"] = static_cast<double>(HooksHeard() - heardBefore) / steps;
}
BENCHMARK(BM_Physics_Step_AllocationsInSteadyState)->Unit(benchmark::kMicrosecond);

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
