/*
 * Drives the rider's boost with road pads and checks its speed, its on/off state, and the actions,
 * bus events and model calls it gives out. The tests make the rider first, then the pads, and step
 * the frames by hand. A frame here is a quarter of a second, so four of them use up a one-second
 * pad.
 */
#include "MovesFixture.h"
#include "engine/physics/BoxCollider.h"
#include "rider/ItemBoost.h"

namespace zorbel::ridertest {
namespace {

class BoostTest : public MovesTest {
protected:
    /// A pad on the road with its trigger on a child, as pads are built.
    ItemBoost* MakePad(float speed, float duration) {
        GameObject* go = GameObject::Create("pad");
        auto* pad = go->AddComponent<ItemBoost>();
        pad->boostSpeed = speed;
        pad->duration = duration;
        GameObject* trigger = GameObject::Create("trigger", go->transform());
        trigger->AddComponent<BoxCollider>()->isTrigger = true;
        return pad;
    }
    Collider& TriggerOf(ItemBoost* pad) { return *pad->gameObject()->GetComponentInChildren<Collider>(); }
};

TEST_F(BoostTest, APadPushesForItsDurationThenTheSpeedFades) {
    MakeMovesRider();
    BusRecorder bus;
    ItemBoost* pad = MakePad(50, 1);
    boost->OnTriggerEnter(TriggerOf(pad));
    EXPECT_EQ(boost->Speed(), 50.0f);
    EXPECT_TRUE(boost->BoostOn());
    EXPECT_EQ(TakeActions(), (Actions{{A::PickBoost, PLAY}, {A::BoostFire, PLAY}}));
    EXPECT_EQ(bus.events, (std::vector<std::string>{"BoostPickUp"}));

    Frames(4); // one second: the pad's time is up after the fourth frame's update
    EXPECT_EQ(boost->Speed(), 50.0f);
    EXPECT_FALSE(boost->BoostOn());
    EXPECT_EQ(TakeActions(), (Actions{{A::BoostFire, STOP}}));
    Frame();
    EXPECT_EQ(boost->Speed(), 25.0f); // 100 per second
    Frames(4);
    EXPECT_EQ(boost->Speed(), 0.0f);
    EXPECT_EQ(TakeModelCalls(), (std::vector<std::string>{"BoostOn 1", "BoostOn 0"}));
}

TEST_F(BoostTest, APadAboveTheCapGivesExactlyTheCap) {
    MakeMovesRider([this] { boost->maxBoostSpeed = 60; });
    boost->Boost(*MakePad(80, 1));
    EXPECT_EQ(boost->Speed(), 60.0f);
    // A negative pad speed is raised to zero, and it replaces the 60 already there instead of
    // being added to it.
    boost->Boost(*MakePad(-5, 1));
    EXPECT_EQ(boost->Speed(), 0.0f);
}

TEST_F(BoostTest, TheFirstPadToRunOutLetsTheSpeedFadeEvenWhileASecondRuns) {
    MakeMovesRider();
    boost->Boost(*MakePad(40, 1));
    Frames(2);
    // The slower pad replaces the speed, 40 to 30, yet the first pad's end at one second still
    // switches the boost off. The next frame takes 100 * 0.25 from 30 and leaves 5, with the
    // second pad's three seconds far from over.
    boost->Boost(*MakePad(30, 3));
    EXPECT_EQ(boost->Speed(), 30.0f);
    Frames(2);
    EXPECT_FALSE(boost->BoostOn());
    Frame();
    EXPECT_EQ(boost->Speed(), 5.0f);
}

TEST_F(BoostTest, OtherTriggersAndTimeOutsideARaceLeaveTheSpeedAlone) {
    MakeMovesRider();
    GameObject* other = GameObject::Create("coin");
    auto* collider = other->AddComponent<BoxCollider>();
    boost->OnTriggerEnter(*collider);
    EXPECT_EQ(boost->Speed(), 0.0f);

    // This pad lasts a single frame, so in a race four frames would have ended it and faded the
    // speed to zero.
    boost->Boost(*MakePad(50, 0.25f));
    Game::SetStatus(GameStatus::Paused);
    Frames(4);
    EXPECT_EQ(boost->Speed(), 50.0f);
}

} // namespace
} // namespace zorbel::ridertest
