/*
 * Drives the controls with key and gamepad events instead of fingers and checks that they act
 * through the on-screen buttons. FrameWith feeds the events to the input state and then runs one
 * frame, so a press has to travel from device to button to rider within that frame. The tests then
 * read both ends: the button's held state or sprite, and the rider's input or the power that was
 * fired. Input state lasts from frame to frame, so a key stays down until its release event is
 * fed, and a test that reuses a button or the rider has to release and settle first.
 */
#include "ControlsFixture.h"
#include "controls/ControlTarget.h"
#include "controls/PowerTimeButton.h"
#include "rider/RaceBot.h"

namespace zorbel::controlstest {
namespace {

class DeviceControlsTest : public ControlsTest {
protected:
    // Compares which sprite the image shows now with the button's pressed one, so it tests the
    // visible state apart from held().
    static bool Lit(const UI::GameButton* b) { return b->buttonImage->sprite() == b->pressSprite; }
};

// Buttons are looked up through a function, not stored as pointers, so the search runs in the loop
// once the layout is loaded. The lambdas capture nothing, which lets them convert to plain
// function pointers.
struct KeyCase {
    KeyCode key;
    UI::GameButton* (*button)(DeviceControlsTest&);
    bool (*reaches)(const Player&); // the rider's input the button sets
};

// A key presses its button: the button lights and the rider's input is set in the frame the key is read;
// letting the key go releases the button.
TEST_F(DeviceControlsTest, KeysPressTheLayoutsButtonsInTheFrameTheyAreRead) {
    Load(ControlScenes::ARROWS);
    // Gives the Space row nitro to burn when its turn comes.
    Hermes::Broadcast(HermesEvent::NitroPickUp, 1.0f);
    using T = DeviceControlsTest;
    // The steer rows ask for more than 0.5 either way because an arrow steers 0.7 in its first
    // frame, so one frame is enough to pass.
    const KeyCase cases[] = {
        {KeyCode::W, [](T& t) -> UI::GameButton* { return t.Find<AccelerateButton>(); },
         [](const Player& p) { return p.Accelerate(); }},
        {KeyCode::UpArrow, [](T& t) -> UI::GameButton* { return t.Find<AccelerateButton>(); },
         [](const Player& p) { return p.Accelerate(); }},
        {KeyCode::S, [](T& t) -> UI::GameButton* { return t.Find<BrakeButton>(); },
         [](const Player& p) { return p.Brake(); }},
        {KeyCode::DownArrow, [](T& t) -> UI::GameButton* { return t.Find<BrakeButton>(); },
         [](const Player& p) { return p.Brake(); }},
        {KeyCode::Space, [](T& t) -> UI::GameButton* { return t.Find<NitroButton>(); },
         [](const Player& p) { return p.Nitro(); }},
        {KeyCode::Q, [](T& t) -> UI::GameButton* { return t.Find<SpecialButton>(); },
         [](const Player& p) { return p.Special(); }},
        {KeyCode::A, [](T& t) -> UI::GameButton* { return t.Arrow(ArrowButton::Direction::Left); },
         [](const Player& p) { return p.Steer() < -0.5f; }},
        {KeyCode::LeftArrow, [](T& t) -> UI::GameButton* { return t.Arrow(ArrowButton::Direction::Left); },
         [](const Player& p) { return p.Steer() < -0.5f; }},
        {KeyCode::D, [](T& t) -> UI::GameButton* { return t.Arrow(ArrowButton::Direction::Right); },
         [](const Player& p) { return p.Steer() > 0.5f; }},
        {KeyCode::RightArrow, [](T& t) -> UI::GameButton* { return t.Arrow(ArrowButton::Direction::Right); },
         [](const Player& p) { return p.Steer() > 0.5f; }},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.key));
        UI::GameButton* button = c.button(*this);
        ASSERT_NE(button, nullptr);
        FrameWith(STEP, KeyEvent{c.key, true});
        EXPECT_TRUE(c.reaches(*player));
        EXPECT_TRUE(Lit(button));
        EXPECT_TRUE(button->held());
        FrameWith(STEP, KeyEvent{c.key, false});
        EXPECT_FALSE(button->held());
        EXPECT_FALSE(Lit(button));
        // Neighbouring rows share a button and an input: a steer left over from A would let the
        // LeftArrow row pass without its key working.
        Frames(8, STEP); // the steer back at the centre, the special run out
        Run(6.0f);
    }
}

// One key-down has to act as both taps of the double tap, so the wheelie must be up after a single
// frame.
TEST_F(DeviceControlsTest, ShiftTapsTheThrottleTwiceForAWheelieOnEveryLayout) {
    for (const char* scene :
         {ControlScenes::ARROWS, ControlScenes::TILT, ControlScenes::ARROWS_AUTO, ControlScenes::TILT_AUTO}) {
        SCOPED_TRACE(scene);
        Load(scene);
        FrameWith(STEP, KeyEvent{KeyCode::LeftShift, true});
        EXPECT_TRUE(player->Wheelie());
        // On the automatic layouts the throttle is open without any press, so this check says more
        // about the other two.
        EXPECT_TRUE(player->Accelerate()); // held: the wheelie climbs
        FrameWith(STEP, KeyEvent{KeyCode::LeftShift, false});
        // A wheelie still up would satisfy the check on the next layout before Shift did anything.
        willy->End();
        Frame(STEP);
        SceneManager::UnloadSceneAsync(scene);
        Frame(STEP);
    }
}

TEST_F(DeviceControlsTest, ThePadPressesTheSameButtons) {
    Load(ControlScenes::ARROWS);
    Hermes::Broadcast(HermesEvent::NitroPickUp, 1.0f);
    // Events are fed from left to right, so pad 7 is added before its axes and button report. The
    // right trigger works the throttle, the stick pushed fully left the left arrow, and A the
    // nitro.
    FrameWith(STEP, GamepadAddedEvent{7, "pad"}, GamepadAxisEvent{7, GamepadAxis::RightTrigger, 1.0f},
              GamepadAxisEvent{7, GamepadAxis::LeftX, -1.0f}, GamepadButtonEvent{7, GamepadButton::A, true});
    EXPECT_TRUE(player->Accelerate());
    EXPECT_TRUE(player->Nitro());
    EXPECT_TRUE(Lit(Arrow(ArrowButton::Direction::Left)));
    EXPECT_LT(player->Steer(), -0.5f);
    // Letting go and pulling the left trigger arrive in the same frame, so releases and a new
    // press must both be handled in it.
    FrameWith(STEP, GamepadAxisEvent{7, GamepadAxis::RightTrigger, 0.0f},
              GamepadAxisEvent{7, GamepadAxis::LeftX, 0.0f}, GamepadButtonEvent{7, GamepadButton::A, false},
              GamepadAxisEvent{7, GamepadAxis::LeftTrigger, 1.0f});
    EXPECT_FALSE(player->Accelerate());
    EXPECT_FALSE(player->Nitro());
    EXPECT_TRUE(player->Brake());
}

// E fires a stocked shield; 1 and 2 fire the power slots.
TEST_F(DeviceControlsTest, EFiresTheShieldAndOneAndTwoThePowerSlots) {
    // Each slot holds a single use, so firing slot 0 must take its count from 1 to 0, as the last
    // line checks.
    SetSlot(0, BoostType::UFO, true, 1);
    SetSlot(1, BoostType::GodHand, true, 1);
    Load(ControlScenes::TILT);
    Frame(STEP);
    Hermes::Broadcast(HermesEvent::ShieldPickUp);
    Frame(STEP);
    FrameWith(STEP, KeyEvent{KeyCode::E, true});
    EXPECT_TRUE(shield->ShieldActive);
    // Key 2 fires slot 1, the second one, and key 1 fires slot 0. E is still down here, so a held
    // key must not block another.
    FrameWith(STEP, KeyEvent{KeyCode::Alpha2, true});
    EXPECT_TRUE(manager->godHand->enabled());
    FrameWith(STEP, KeyEvent{KeyCode::Alpha2, false});
    // Runs one step past the hand's duration, so the first power is over before the second is
    // fired.
    Run(manager->godHand->duration + STEP);
    FrameWith(STEP, KeyEvent{KeyCode::Alpha1, true});
    EXPECT_TRUE(manager->ufo->enabled());
    EXPECT_EQ(GamePrefs::GetBoostCount(0), 0);
}

// While the autopilot rides, the layout shows but writes nothing and no key presses a button.
TEST_F(DeviceControlsTest, TheLayoutKeepsItsHandsOffWhileTheAutopilotRides) {
    Load(ControlScenes::ARROWS);
    // Taken before the bot exists, this shows that the null below comes from the bot and not from
    // a missing rider.
    EXPECT_EQ(ControlTarget::Rider(), player);
    auto* bot = player->gameObject()->AddComponent<RaceBot>();
    Frame(STEP);
    EXPECT_TRUE(ControlTarget::HandsOff());
    // Null is the normal answer while the bot rides, so code that writes through Rider() must be
    // ready for it.
    EXPECT_EQ(ControlTarget::Rider(), nullptr);
    FrameWith(STEP, KeyEvent{KeyCode::S, true});
    EXPECT_FALSE(Find<BrakeButton>()->held());
    EXPECT_FALSE(player->Brake());
    // S is released while the bot still rides, so the press after the bot is disabled is a fresh
    // key-down and not a key held all along.
    FrameWith(STEP, KeyEvent{KeyCode::S, false});
    bot->SetEnabled(false);
    Frame(STEP);
    EXPECT_EQ(ControlTarget::Rider(), player);
    FrameWith(STEP, KeyEvent{KeyCode::S, true});
    EXPECT_TRUE(player->Brake());
}

} // namespace
} // namespace zorbel::controlstest
