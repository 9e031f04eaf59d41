/*
 * Follows the contact events between a gate volume and a rider through entering, staying, leaving,
 * disabling and switching from trigger to collision. Changes to colliders or objects are reported
 * by the next Frame, not at once. Each entry reads receiver, callback, then the other object in
 * brackets, and Take hands over the entries gathered since it was last called, so tests call it
 * once to drop the first Enter.
 */
#include "engine/physics/PhysicsFixture.h"

namespace zorbel::enginetest {
namespace {

/// A checkpoint-like trigger volume and a kinematic rider sphere sitting inside it.
class TriggerTest : public PhysicsFixture {
protected:
    // The gate reaches 2 m from the origin on each axis and the rider starts at its centre, so the
    // very first step reports Enter without any movement.
    TriggerTest() {
        GameObject* gate = Object("Gate", {0.0f, 0.0f, 0.0f});
        trigger = gate->AddComponent<BoxCollider>();
        trigger->SetSize({4.0f, 4.0f, 4.0f});
        trigger->isTrigger = true;
        rider = KinematicSphere("Rider", {0.0f, 0.0f, 0.0f});
    }
    BoxCollider* trigger = nullptr;
    Rigidbody* rider = nullptr;
};

TEST_F(TriggerTest, EnterStayExitAsTheRiderPassesThrough) {
    Frame();
    EXPECT_EQ(Take(), (Events{"Gate.TriggerEnter(Rider)", "Rider.TriggerEnter(Gate)"}));
    Frame();
    EXPECT_EQ(Take(), (Events{"Gate.TriggerStay(Rider)", "Rider.TriggerStay(Gate)"}));
    rider->transform()->SetPosition({0.0f, 0.0f, 10.0f});
    Frame();
    EXPECT_EQ(Take(), (Events{"Gate.TriggerExit(Rider)", "Rider.TriggerExit(Gate)"}));
}

TEST_F(TriggerTest, DisablingTheTriggerGivesExitOnTheNextStepAndEnablingEntersAgain) {
    Frame();
    Take();
    trigger->SetEnabled(false);
    Frame();
    // The gate object is still active, so its other components hear the Exit too.
    EXPECT_EQ(Take(), (Events{"Gate.TriggerExit(Rider)", "Rider.TriggerExit(Gate)"}));
    Frames(2);
    EXPECT_TRUE(Take().empty());
    trigger->SetEnabled(true);
    Frame();
    EXPECT_EQ(Take(), (Events{"Gate.TriggerEnter(Rider)", "Rider.TriggerEnter(Gate)"}));
}

TEST_F(TriggerTest, DeactivatingTheRiderExitsOnlyForTheSideStillActive) {
    Frame();
    Take();
    rider->gameObject()->SetActive(false);
    Frame();
    // An inactive object gets no callbacks, so only the gate hears the Exit. Reactivating the
    // rider starts a fresh overlap, with Enter on both sides rather than Stay.
    EXPECT_EQ(Take(), (Events{"Gate.TriggerExit(Rider)"}));
    rider->gameObject()->SetActive(true);
    Frame();
    EXPECT_EQ(Take(), (Events{"Gate.TriggerEnter(Rider)", "Rider.TriggerEnter(Gate)"}));
}

TEST_F(TriggerTest, TriggersDoNotStopBodies) {
    // In 90 steps it falls about 11 m, from y = 3 right through the gate, which ends at y = -2.
    // The rider's own events are in the same list, hence the searches instead of an exact
    // comparison.
    Rigidbody* falling = DynamicBox("Crate", {1.5f, 3.0f, 0.0f}); // clear of the rider
    Frames(90);
    EXPECT_LT(falling->transform()->position().y, -3.0f);
    Events events = Take();
    EXPECT_NE(std::find(events.begin(), events.end(), "Crate.TriggerEnter(Gate)"), events.end());
    EXPECT_NE(std::find(events.begin(), events.end(), "Crate.TriggerExit(Gate)"), events.end());
}

TEST_F(TriggerTest, SwitchingIsTriggerOffTurnsOverlapsIntoCollisions) {
    Frame();
    Take();
    trigger->isTrigger = false;
    Frame();
    // The old overlap is closed before the collision opens, both within one step, so listeners
    // never see the pair in both states.
    EXPECT_EQ(Take(), (Events{"Gate.TriggerExit(Rider)", "Rider.TriggerExit(Gate)",
                              "Gate.CollisionEnter(Rider)", "Rider.CollisionEnter(Gate)"}));
}

} // namespace
} // namespace zorbel::enginetest
