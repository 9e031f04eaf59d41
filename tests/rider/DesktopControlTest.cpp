/*
 * Feeds key and gamepad events into the input state and checks what the desktop controls pass on
 * to the rider. SetUp builds a rider with a write counter and a separate controls object;
 * FrameWith then starts an input frame, feeds the events and runs one world frame. Results are
 * read back from the player, or from the counter where the number of writes matters. A key stays
 * down from frame to frame until its release is fed.
 */
#include <string>
#include <vector>

#include "PlayerFixture.h"
#include "engine/input/Input.h"
#include "rider/DesktopControl.h"
#include "rider/IPlayerAccelerate.h"

namespace zorbel::ridertest {
namespace {

/// Counts the accelerate writes that reach the rider's parts.
class AccelerateCounter : public Component, public IPlayerAccelerate {
public:
    void SetAccelerate(bool) override { ++writes; }
    int writes = 0;
};

class DesktopControlTest : public PlayerWorldTest {
protected:
    void SetUp() override {
        {
            Engine::BuildScope scope;
            GameObject* go = GameObject::Create("rider");
            counter = go->AddComponent<AccelerateCounter>();
            player = go->AddComponent<Player>();
        }
        control = GameObject::Create("controls")->AddComponent<DesktopControl>();
        // A rate of zero makes keyboard steering jump straight to full lock, so the key cases can
        // expect exactly -1 or 1 after one frame.
        control->keyboardSteerRate = 0.0f;
        Frame(0.0f);
    }
    /// A frame with these events, the way the main loop runs one.
    template <typename... Events>
    void FrameWith(const Events&... events) {
        // BeginFrame comes before the events so that they belong to the frame about to run. The
        // fold feeds them from left to right, and with no arguments it feeds nothing, which leaves
        // held keys held.
        Input::BeginFrame(DT);
        (Input::state().Feed(events), ...);
        Frame();
    }

    AccelerateCounter* counter = nullptr;
    DesktopControl* control = nullptr;
};

struct KeyCase {
    KeyCode key;
    float steer;
    bool accelerate;
    bool brake;
    bool nitro;
};

TEST_F(DesktopControlTest, ArrowsAndWasdSteerAccelerateAndBrakeAndSpaceFiresNitro) {
    for (const KeyCase& c :
         {KeyCase{KeyCode::LeftArrow, -1, false, false, false}, KeyCase{KeyCode::A, -1, false, false, false},
          KeyCase{KeyCode::RightArrow, 1, false, false, false}, KeyCase{KeyCode::D, 1, false, false, false},
          KeyCase{KeyCode::UpArrow, 0, true, false, false}, KeyCase{KeyCode::W, 0, true, false, false},
          KeyCase{KeyCode::DownArrow, 0, false, true, false}, KeyCase{KeyCode::S, 0, false, true, false},
          KeyCase{KeyCode::Space, 0, false, false, true}}) {
        SCOPED_TRACE(static_cast<int>(c.key));
        FrameWith(KeyEvent{c.key, true});
        EXPECT_EQ(player->Steer(), c.steer);
        EXPECT_EQ(player->Accelerate(), c.accelerate);
        EXPECT_EQ(player->Brake(), c.brake);
        EXPECT_EQ(player->Nitro(), c.nitro);
        FrameWith(KeyEvent{c.key, false});
        EXPECT_EQ(player->Steer(), 0.0f);
        EXPECT_FALSE(player->Accelerate() || player->Brake() || player->Nitro());
    }
}

TEST_F(DesktopControlTest, AnInputIsWrittenOnlyWhenItChanges) {
    FrameWith(KeyEvent{KeyCode::W, true});
    FrameWith();
    FrameWith();
    // Still one write after three frames with W down, and the frame run in SetUp added none
    // either.
    EXPECT_EQ(counter->writes, 1);
    FrameWith(KeyEvent{KeyCode::W, false});
    FrameWith();
    EXPECT_EQ(counter->writes, 2);
}

TEST_F(DesktopControlTest, ShiftLiftsAWheelieOnThePressOnly) {
    FrameWith(KeyEvent{KeyCode::LeftShift, true});
    EXPECT_TRUE(player->Wheelie());
    player->SetWheelie(false); // the wheelie came down while Shift is still held
    FrameWith();
    EXPECT_FALSE(player->Wheelie());
    FrameWith(KeyEvent{KeyCode::LeftShift, false});
    FrameWith(KeyEvent{KeyCode::RightShift, true});
    EXPECT_TRUE(player->Wheelie());
}

TEST_F(DesktopControlTest, KeyboardSteeringSwingsToFullLockAtItsRate) {
    control->keyboardSteerRate = 2.0f;
    FrameWith(KeyEvent{KeyCode::RightArrow, true});
    EXPECT_FLOAT_EQ(player->Steer(), 0.5f);
    // At 2 per second, a quarter-second frame adds 0.5. Three frames would make 1.5, so the last
    // one also shows the stop at 1.
    FrameWith();
    FrameWith();
    EXPECT_FLOAT_EQ(player->Steer(), 1.0f);
}

TEST_F(DesktopControlTest, APadSteersWithItsStickAndUsesTriggersAndButtons) {
    // The pad has to be added before its axis and button events. Its device id is 3, but it is
    // read back as gamepad 0, so the two numbers must not be mixed up.
    FrameWith(GamepadAddedEvent{3, "pad"}, GamepadAxisEvent{3, GamepadAxis::LeftX, -0.8f},
              GamepadAxisEvent{3, GamepadAxis::RightTrigger, 0.9f},
              GamepadButtonEvent{3, GamepadButton::A, true}, GamepadButtonEvent{3, GamepadButton::X, true});
    EXPECT_FLOAT_EQ(player->Steer(), Input::GetGamepad(0).leftStick().x);
    EXPECT_LT(player->Steer(), -0.5f);
    EXPECT_TRUE(player->Accelerate());
    EXPECT_FALSE(player->Brake());
    EXPECT_TRUE(player->Nitro());
    EXPECT_TRUE(player->Wheelie());

    // X is still down in this frame, so nitro going off ties it to A. A trigger pulled only to 0.1
    // does not count as accelerating.
    FrameWith(
        GamepadAxisEvent{3, GamepadAxis::LeftX, 0.1f}, GamepadAxisEvent{3, GamepadAxis::RightTrigger, 0.1f},
        GamepadAxisEvent{3, GamepadAxis::LeftTrigger, 1.0f}, GamepadButtonEvent{3, GamepadButton::A, false});
    EXPECT_EQ(player->Steer(), 0.0f) << "inside the dead zone";
    EXPECT_FALSE(player->Accelerate());
    EXPECT_TRUE(player->Brake());
    EXPECT_FALSE(player->Nitro());
}

TEST_F(DesktopControlTest, WithoutARiderNothingHappens) {
    Object::DestroyImmediate(player->gameObject());
    FrameWith(KeyEvent{KeyCode::W, true}); // and no crash
    // Both player and counter point at destroyed components by now, so the check goes through the
    // static instance.
    EXPECT_EQ(Player::instance, nullptr);
}

} // namespace
} // namespace zorbel::ridertest
