#include "engine/physics/PhysicsFixture.h"

#include <algorithm>
#include <stdexcept>

#include "engine/render/Mesh.h"

namespace zorbel::enginetest {
namespace {

using ContactTest = PhysicsFixture;

TEST_F(ContactTest, ABoxLandingGetsEnterThenStayThenExitOnBothSides) {
    Ground();
    Rigidbody* box = DynamicBox("Box", {0.0f, 0.6f, 0.0f});
    Frames(30);
    Events landed = Take();
    ASSERT_GE(landed.size(), 4u);
    // Each side hears Enter once, first, and then Stay.
    EXPECT_EQ(landed[0], "Ground.CollisionEnter(Box)");
    EXPECT_EQ(landed[1], "Box.CollisionEnter(Ground)");
    EXPECT_EQ(std::count(landed.begin(), landed.end(), "Box.CollisionEnter(Ground)"), 1);
    EXPECT_EQ(landed.back(), "Box.CollisionStay(Ground)");
    EXPECT_EQ(std::count_if(landed.begin(), landed.end(),
                            [](auto& e) { return e.find("Exit") != std::string::npos; }),
              0);

    // As the box sees it, the ground pushes up; as the ground sees it, the box pushes down.
    const Collision& seenByBox = LogOf(box)->last;
    ASSERT_FALSE(seenByBox.contacts.empty());
    EXPECT_EQ(seenByBox.collider, GameObject::Find("Ground")->GetComponent<BoxCollider>());
    EXPECT_TRUE(VecNear(seenByBox.contacts[0].normal, Vector3::up, 1e-3f));
    EXPECT_NEAR(seenByBox.contacts[0].point.y, 0.0f, 0.05f);
    EXPECT_TRUE(VecNear(LogOf(GameObject::Find("Ground"))->last.contacts[0].normal, Vector3::down, 1e-3f));
    EXPECT_NEAR(box->transform()->position().y, 0.5f, 0.05f);

    // Lifted away by the game: Exit on the next step, then nothing.
    box->transform()->SetPosition({0.0f, 5.0f, 0.0f});
    box->SetUseGravity(false);
    Frame();
    EXPECT_EQ(Take(), (Events{"Ground.CollisionExit(Box)", "Box.CollisionExit(Ground)"}));
    Frames(3);
    EXPECT_TRUE(Take().empty());
}

TEST_F(ContactTest, KinematicBodiesTouchingEachOtherAreReported) {
    Rigidbody* a = KinematicSphere("CarA", {0.0f, 0.0f, 0.0f});
    Rigidbody* b = KinematicSphere("CarB", {3.0f, 0.0f, 0.0f});
    Frame();
    EXPECT_TRUE(Take().empty());

    b->transform()->SetPosition({0.8f, 0.0f, 0.0f}); // the traffic code moves cars by their transforms
    Frame();
    EXPECT_EQ(Take(), (Events{"CarA.CollisionEnter(CarB)", "CarB.CollisionEnter(CarA)"}));
    // Kinematic bodies push nothing: both stay where the game put them.
    EXPECT_TRUE(VecNear(a->transform()->position(), Vector3::zero));
    EXPECT_TRUE(VecNear(b->transform()->position(), {0.8f, 0.0f, 0.0f}));

    b->transform()->SetPosition({3.0f, 0.0f, 0.0f});
    Frame();
    EXPECT_EQ(Take(), (Events{"CarA.CollisionExit(CarB)", "CarB.CollisionExit(CarA)"}));
}

TEST_F(ContactTest, KinematicBodiesMakeNoContactsWithStaticMeshesButDoWithStaticBoxes) {
    // Traffic rides the road mesh by its transform: that pair would cost a box-against-triangles test every
    // step for nothing. A static box (an obstacle) is still hit.
    GameObject* road = Object("Road", {0.0f, 0.0f, 0.0f});
    Mesh mesh;
    mesh.vertices = {{-5, 0, -50}, {-5, 0, 50}, {5, 0, 50}, {5, 0, -50}};
    mesh.triangles = {0, 1, 2, 0, 2, 3};
    road->AddComponent<MeshCollider>()->SetSharedMesh(mesh);
    Rigidbody* car = KinematicSphere("Car", {0.0f, 0.3f, 0.0f});
    Frames(3);
    EXPECT_TRUE(Take().empty());

    GameObject* barrier = Object("Barrier", {0.0f, 0.3f, 20.0f});
    barrier->AddComponent<BoxCollider>();
    car->transform()->SetPosition({0.0f, 0.3f, 19.8f});
    Frame();
    EXPECT_EQ(Take(), (Events{"Car.CollisionEnter(Barrier)", "Barrier.CollisionEnter(Car)"}));

    // A dynamic body still lands on the mesh.
    DynamicBox("Box", {3.0f, 0.6f, -10.0f});
    Frames(20);
    const Events landed = Take();
    EXPECT_NE(std::find(landed.begin(), landed.end(), "Box.CollisionEnter(Road)"), landed.end());
}

TEST_F(ContactTest, StaticCollidersWithoutBodiesNeverReportEachOther) {
    Ground();
    GameObject* wall = Object("Wall", {0.0f, 0.0f, 0.0f});
    wall->AddComponent<BoxCollider>();
    Frames(3);
    EXPECT_TRUE(Take().empty());
}

TEST_F(ContactTest, DestroyingAnObjectInAContactHookIsSafeAndEndsSilently) {
    // A pickup that removes itself on contact, the way items and mines do.
    class SelfDestruct : public Component {
    public:
        void OnCollisionEnter(const Collision&) override { Object::Destroy(gameObject()); }
    };
    Ground();
    Rigidbody* box = DynamicBox("Box", {0.0f, 0.6f, 0.0f});
    box->gameObject()->AddComponent<SelfDestruct>();
    Frames(30);
    Events events = Take();
    EXPECT_NE(std::find(events.begin(), events.end(), "Ground.CollisionEnter(Box)"), events.end());
    EXPECT_EQ(GameObject::Find("Box"), nullptr);
    // No Stay and no Exit after the object is gone.
    for (const auto& e : events)
        EXPECT_EQ(e.find("Stay"), std::string::npos) << e;
    for (const auto& e : events)
        EXPECT_EQ(e.find("Exit"), std::string::npos) << e;
}

TEST_F(ContactTest, TearingTheOtherSideDownAtOnceInAHookSkipsItsHalfOfTheEvent) {
    // The ground's hook runs first and frees the box before the box's side would be told.
    class Crusher : public Component {
    public:
        void OnCollisionEnter(const Collision& c) override { Object::DestroyImmediate(c.gameObject); }
    };
    BoxCollider* ground = Ground();
    ground->gameObject()->AddComponent<Crusher>();
    DynamicBox("Box", {0.0f, 0.6f, 0.0f});
    DynamicBox("Other", {5.0f, 0.6f, 0.0f});
    Frames(30);
    Events events = Take();
    EXPECT_EQ(GameObject::Find("Box"), nullptr);
    EXPECT_EQ(GameObject::Find("Other"), nullptr);
    for (const auto& e : events)
        EXPECT_EQ(e.rfind("Box.", 0), std::string::npos) << e;
    for (const auto& e : events)
        EXPECT_EQ(e.rfind("Other.", 0), std::string::npos) << e;
}

TEST_F(ContactTest, IgnoredColliderPairsPassThroughEachOther) {
    BoxCollider* ground = Ground();
    Rigidbody* box = DynamicBox("Box", {0.0f, 0.6f, 0.0f});
    Physics::IgnoreCollision(*ground, *box->GetComponent<BoxCollider>());
    EXPECT_TRUE(Physics::GetIgnoreCollision(*box->GetComponent<BoxCollider>(), *ground));
    Frames(60);
    EXPECT_TRUE(Take().empty());
    EXPECT_LT(box->transform()->position().y, -3.0f);
}

TEST_F(ContactTest, AChildColliderOfABodyIsNamedAndItsBodyObjectHearsToo) {
    Ground();
    // A bike: the body on the root, two wheel colliders on children, only the low one touching.
    GameObject* bike = Object("Bike", {0.0f, 0.45f, 0.0f});
    auto* body = bike->AddComponent<Rigidbody>();
    body->SetIsKinematic(true);
    GameObject* high = Object("High", {});
    high->transform()->SetParent(bike->transform(), false);
    high->transform()->SetLocalPosition({0.0f, 3.0f, 0.0f});
    high->AddComponent<SphereCollider>();
    GameObject* low = Object("Low", {});
    low->transform()->SetParent(bike->transform(), false);
    low->AddComponent<SphereCollider>();
    EXPECT_EQ(low->GetComponent<SphereCollider>()->attachedRigidbody(), body);
    Frame();
    Events events = Take();
    EXPECT_NE(std::find(events.begin(), events.end(), "Ground.CollisionEnter(Low)"), events.end());
    EXPECT_NE(std::find(events.begin(), events.end(), "Low.CollisionEnter(Ground)"), events.end());
    EXPECT_NE(std::find(events.begin(), events.end(), "Bike.CollisionEnter(Ground)"), events.end());
    EXPECT_EQ(std::find(events.begin(), events.end(), "Ground.CollisionEnter(High)"), events.end());
}

// A contact or trigger hook that throws costs that call only: the failure is logged, the other listeners and
// the other side still hear it, and the next step runs and reports as usual.
class ThrowsOnContact : public Component {
public:
    void OnCollisionEnter(const Collision&) override { throw std::runtime_error("bent fork"); }
    void OnTriggerEnter(Collider&) override { throw std::runtime_error("gate jammed"); }
};

TEST_F(ContactTest, AThrowingContactHookIsLoggedAndTheNextStepRuns) {
    LogCapture log;
    Ground();
    Rigidbody* box = DynamicBox("Box", {0.0f, 0.6f, 0.0f});
    box->gameObject()->AddComponent<ThrowsOnContact>();
    GameObject* gate = Object("Gate", {0.0f, 0.5f, 0.0f});
    auto* volume = gate->AddComponent<BoxCollider>();
    volume->SetSize({3.0f, 3.0f, 3.0f});
    volume->isTrigger = true;
    Frames(30);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "OnCollisionEnter of a component on Box failed: bent fork"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "OnTriggerEnter of a component on Box failed: gate jammed"));
    const Events events = Take();
    EXPECT_NE(std::find(events.begin(), events.end(), "Box.CollisionEnter(Ground)"), events.end());
    EXPECT_NE(std::find(events.begin(), events.end(), "Ground.CollisionEnter(Box)"), events.end());
    EXPECT_NE(std::find(events.begin(), events.end(), "Gate.TriggerEnter(Box)"), events.end());
    Frame();
    const Events next = Take();
    EXPECT_NE(std::find(next.begin(), next.end(), "Box.CollisionStay(Ground)"), next.end());
    EXPECT_NEAR(box->transform()->position().y, 0.5f, 0.05f);
}

} // namespace
} // namespace zorbel::enginetest
