// Contact and trigger hooks that re-enter the world while a dispatch is under way: stepping it again (a
// dispatch inside a dispatch), making and destroying colliders, moving bodies.

#include "engine/physics/PhysicsFixture.h"

#include <functional>

#include "engine/physics/PhysicsWorld.h"

namespace zorbel::enginetest {
namespace {

/// Runs `action` the first time a hook of the given kind is heard.
class Once : public Component {
public:
    std::function<void(const Collision*)> onEnter;
    void OnCollisionEnter(const Collision& c) override { Run(&c); }
    void OnTriggerEnter(Collider&) override { Run(nullptr); }

private:
    void Run(const Collision* c) {
        if (!onEnter) return;
        auto action = std::move(onEnter);
        onEnter = nullptr;
        action(c);
    }
};

using DispatchReentryTest = PhysicsFixture;

TEST_F(DispatchReentryTest, ATriggerHookThatStepsTheWorldGetsTheNestedEventsAndTheOuterDispatchGoesOn) {
    GameObject* gate = Object("Gate", {0.0f, 0.0f, 0.0f});
    auto* box = gate->AddComponent<BoxCollider>();
    box->SetSize({4.0f, 4.0f, 4.0f});
    box->isTrigger = true;
    KinematicSphere("Rider", {0.0f, 0.0f, 0.0f});
    // Added after the log, so it runs after the gate's own Enter is written.
    gate->AddComponent<Once>()->onEnter = [this](const Collision*) {
        engine().GetSystem<PhysicsWorld>().FixedStep(FRAME);
    };
    Frame();
    EXPECT_EQ(Take(), (Events{"Gate.TriggerEnter(Rider)", "Gate.TriggerStay(Rider)",
                              "Rider.TriggerStay(Gate)", "Rider.TriggerEnter(Gate)"}));
    Frame();
    EXPECT_EQ(Take(), (Events{"Gate.TriggerStay(Rider)", "Rider.TriggerStay(Gate)"}));
}

TEST_F(DispatchReentryTest, ACollisionSeenByAHookIsTheSameAfterTheHookStepsTheWorld) {
    BoxCollider* ground = Ground();
    Rigidbody* box = DynamicBox("Box", {0.0f, 0.6f, 0.0f});
    std::vector<ContactPoint> before, after;
    Collider* otherBefore = nullptr;
    Collider* otherAfter = nullptr;
    ground->gameObject()->AddComponent<Once>()->onEnter = [&](const Collision* c) {
        before = c->contacts;
        otherBefore = c->collider;
        engine().GetSystem<PhysicsWorld>().FixedStep(FRAME); // dispatches Stay to both, with their points
        after = c->contacts;
        otherAfter = c->collider;
    };
    Frames(30);
    ASSERT_FALSE(before.empty());
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_TRUE(VecNear(after[i].point, before[i].point));
        EXPECT_TRUE(VecNear(after[i].normal, before[i].normal));
    }
    EXPECT_EQ(otherBefore, box->GetComponent<BoxCollider>());
    EXPECT_EQ(otherAfter, otherBefore);
    Events events = Take();
    ASSERT_GE(events.size(), 4u);
    EXPECT_EQ(events[0], "Ground.CollisionEnter(Box)");
    EXPECT_EQ(events[1], "Ground.CollisionStay(Box)"); // the nested step
    EXPECT_EQ(events[2], "Box.CollisionStay(Ground)");
    EXPECT_EQ(events[3], "Box.CollisionEnter(Ground)"); // the outer dispatch goes on
    // The box's own view of the outer Enter still has the ground pushing up.
    EXPECT_TRUE(VecNear(LogOf(box)->last.contacts[0].normal, Vector3::up, 1e-3f));
}

TEST_F(DispatchReentryTest, AHookThatDestroysAndMakesCollidersAndMovesBodies) {
    // Stepped outside a frame, so that DestroyImmediate frees at once (a frame would put it off to its end).
    PhysicsWorld& world = engine().GetSystem<PhysicsWorld>();
    Ground();
    Rigidbody* box = DynamicBox("Box", {0.0f, 0.6f, 0.0f});
    // Lands in the same step as the box; its pair with the ground comes after the box's.
    Rigidbody* other = DynamicBox("Other", {5.0f, 0.6f, 0.0f});
    Rigidbody* car = KinematicSphere("Car", {-5.0f, 1.5f, 0.0f});
    box->gameObject()->AddComponent<Once>()->onEnter = [&](const Collision*) {
        Object::DestroyImmediate(other->gameObject()); // its Enter with the ground is still to be told
        Object("Wall", {0.0f, 0.5f, 0.95f})->AddComponent<BoxCollider>(); // touching the box from now on
        car->transform()->SetPosition({0.0f, 0.5f, -0.9f});               // and so is the car
    };
    for (int i = 0; i < 30; ++i)
        world.FixedStep(FRAME);
    Events events = Take();
    EXPECT_EQ(GameObject::Find("Other"), nullptr);
    for (const auto& e : events)
        EXPECT_EQ(e.find("Other"), std::string::npos) << e;
    auto at = [&events](const char* e) {
        return std::find(events.begin(), events.end(), e) - events.begin();
    };
    const auto end = static_cast<std::ptrdiff_t>(events.size());
    EXPECT_LT(at("Box.CollisionEnter(Ground)"), at("Box.CollisionEnter(Wall)"));
    EXPECT_LT(at("Box.CollisionEnter(Wall)"), end);
    EXPECT_LT(at("Wall.CollisionEnter(Box)"), end);
    EXPECT_LT(at("Box.CollisionEnter(Car)"), end);
    EXPECT_LT(at("Car.CollisionEnter(Box)"), end);
    EXPECT_LT(at("Box.CollisionStay(Wall)"), end);
}

} // namespace
} // namespace zorbel::enginetest
