// A fixed physics step allocates nothing in steady state.
//
// This file replaces the global operator new and delete of the whole test_engine binary. The replacements are
// a plain counter in front of malloc and free: they count only while a test of this file has set the flag of
// its own thread, and cost every other test one thread-local load. Bullet allocates through malloc, not
// operator new, so what is counted here is the engine's side (bench/PhysicsBench.cpp counts at malloc and
// sees both).

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/physics/PhysicsFixture.h"
#include "engine/physics/PhysicsWorld.h"

namespace {
thread_local bool t_countAllocations = false;
thread_local long long t_allocations = 0;

void* Allocate(std::size_t size) {
    if (t_countAllocations) ++t_allocations;
    for (;;) {
        if (void* p = std::malloc(size ? size : 1)) return p;
        std::new_handler handler = std::get_new_handler();
        if (!handler) throw std::bad_alloc();
        handler();
    }
}
} // namespace

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace zorbel::enginetest {
namespace {

/// Counts the operator new calls of this thread between its making and Stop.
class AllocationCount {
public:
    AllocationCount() : m_begin(t_allocations) { t_countAllocations = true; }
    ~AllocationCount() { t_countAllocations = false; }
    long long Stop() {
        t_countAllocations = false;
        return t_allocations - m_begin;
    }

private:
    long long m_begin;
};

/// Counts the contact and trigger hooks it hears, and allocates nothing doing it.
class HookCount : public Component {
public:
    void OnCollisionEnter(const Collision&) override { ++enters; }
    void OnCollisionStay(const Collision& c) override {
        ++stays;
        points += static_cast<long long>(c.contacts.size());
    }
    void OnCollisionExit(const Collision&) override { ++exits; }
    void OnTriggerEnter(Collider&) override { ++enters; }
    void OnTriggerStay(Collider&) override { ++triggerStays; }
    void OnTriggerExit(Collider&) override { ++exits; }
    long long enters = 0, stays = 0, exits = 0, triggerStays = 0, points = 0;
};

class StepAllocationTest : public PhysicsFixture {
protected:
    GameObject* Counted(const std::string& name, const Vector3& position) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(position);
        hooks.push_back(go->AddComponent<HookCount>());
        return go;
    }
    Rigidbody* Crate(const Vector3& position) {
        GameObject* go = Counted("Crate", position);
        go->AddComponent<BoxCollider>();
        return go->AddComponent<Rigidbody>();
    }
    Rigidbody* Kinematic(const std::string& name, const Vector3& position) {
        GameObject* go = Counted(name, position);
        go->AddComponent<SphereCollider>()->SetRadius(0.5f);
        auto* body = go->AddComponent<Rigidbody>();
        body->SetIsKinematic(true);
        return body;
    }
    HookCount Total() const {
        HookCount sum;
        for (const HookCount* h : hooks) {
            sum.enters += h->enters;
            sum.stays += h->stays;
            sum.exits += h->exits;
            sum.triggerStays += h->triggerStays;
            sum.points += h->points;
        }
        return sum;
    }
    std::vector<HookCount*> hooks;
};

TEST_F(StepAllocationTest, TheCounterSeesAnAllocation) {
    static std::vector<int>* volatile sink = nullptr;
    AllocationCount count;
    sink = new std::vector<int>(16);
    EXPECT_EQ(count.Stop(), 2); // the vector and its elements
    delete sink;
}

TEST_F(StepAllocationTest, ASteadyStepAllocatesNothing) {
    // A road mesh with crates resting on it, one of them a body whose collider sits on a child; kinematic
    // cars swaying against each other (one pair ignored); a rider in a trigger gate and a crate in another.
    Counted("Road", {0.0f, 0.0f, 0.0f})
        ->AddComponent<MeshCollider>()
        ->SetTriangles({{-20, 0, -20}, {-20, 0, 40}, {20, 0, 40}, {20, 0, -20}}, {0, 1, 2, 0, 2, 3});
    std::vector<Rigidbody*> crates;
    for (int i = 0; i < 10; ++i)
        crates.push_back(
            Crate({static_cast<float>(i % 5) * 2.0f - 4.0f, 0.6f, 2.0f * static_cast<float>(i / 5)}));
    GameObject* frame = Counted("Frame", {0.0f, 0.6f, 8.0f});
    crates.push_back(frame->AddComponent<Rigidbody>());
    GameObject* seat = Counted("Seat", {0.0f, 0.6f, 8.0f});
    seat->transform()->SetParent(frame->transform());
    seat->AddComponent<BoxCollider>()->SetSize({1.5f, 1.0f, 1.0f});

    std::vector<Rigidbody*> cars;
    std::vector<Vector3> homes;
    for (int i = 0; i < 4; ++i) {
        homes.push_back({10.0f + 0.8f * static_cast<float>(i % 2), 1.0f, 4.0f * static_cast<float>(i / 2)});
        cars.push_back(Kinematic("Car", homes.back()));
    }
    Physics::IgnoreCollision(*cars[2]->GetComponent<Collider>(), *cars[3]->GetComponent<Collider>());
    for (float x : {-10.0f, 0.0f}) {
        auto* gate = Counted("Gate", {x, 1.0f, 20.0f})->AddComponent<BoxCollider>();
        gate->SetSize({4.0f, 4.0f, 4.0f});
        gate->isTrigger = true;
    }
    Kinematic("Rider", {-10.0f, 1.0f, 20.0f});
    crates.push_back(Crate({0.0f, 0.6f, 20.0f}));

    PhysicsWorld& world = engine().GetSystem<PhysicsWorld>();
    int step = 0;
    auto Step = [&] { // the allocations of the step itself
        for (Rigidbody* body : crates)
            body->WakeUp(); // resting boxes would fall asleep and cost nothing
        const float sway = 0.05f * std::sin(0.3f * static_cast<float>(step++));
        for (std::size_t i = 0; i < cars.size(); ++i)
            cars[i]->MovePosition(homes[i] + Vector3(i % 2 ? sway : -sway, 0.0f, 0.0f));
        AllocationCount count;
        world.FixedStep(FRAME);
        return count.Stop();
    };
    for (int i = 0; i < 120; ++i)
        Step(); // settle, and let every buffer the step keeps grow to its size

    const HookCount before = Total();
    constexpr int STEPS = 60;
    long long allocations = 0;
    for (int i = 0; i < STEPS; ++i)
        allocations += Step();
    EXPECT_EQ(allocations, 0) << "heap allocations in " << STEPS << " steady steps";

    // The steps measured did dispatch: contacts with points, and triggers, every step, and nothing changed.
    const HookCount after = Total();
    EXPECT_EQ(after.enters, before.enters);
    EXPECT_EQ(after.exits, before.exits);
    // Road and crates, crates and the seat, the car pair not ignored: both sides of each hear Stay.
    EXPECT_GE(after.stays - before.stays, STEPS * 2 * 13);
    EXPECT_GT(after.points - before.points, after.stays - before.stays);
    EXPECT_EQ(after.triggerStays - before.triggerStays, STEPS * 2 * 2);
}

} // namespace
} // namespace zorbel::enginetest
