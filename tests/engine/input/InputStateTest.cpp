/*
 * Feeds events straight into an InputState and checks what its queries answer within a frame and
 * after BeginFrame starts the next. Down and up are edges that last until the next BeginFrame,
 * while the held state lasts until a release or a loss of focus. The last test goes through the
 * static Input facade, which reads the state kept by the current Engine.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/input/InputSystem.h"

namespace zorbel {
namespace {

constexpr float FRAME = 1.0f / 60.0f;

TEST(InputKeyTest, DownHeldAndUpEachShowInTheirOwnFrame) {
    InputState input;
    input.BeginFrame(FRAME);
    input.Feed(KeyEvent{KeyCode::Space, true});
    EXPECT_TRUE(input.GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(input.GetKey(KeyCode::Space));
    EXPECT_FALSE(input.GetKeyUp(KeyCode::Space));
    EXPECT_TRUE(input.anyKeyDown());

    input.BeginFrame(FRAME);
    input.Feed(KeyEvent{KeyCode::Space, true}); // a second "down" while held is not a new press
    EXPECT_FALSE(input.GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(input.GetKey(KeyCode::Space));
    EXPECT_FALSE(input.anyKeyDown());
    EXPECT_TRUE(input.anyKey());

    input.BeginFrame(FRAME);
    input.Feed(KeyEvent{KeyCode::Space, false});
    EXPECT_TRUE(input.GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(input.GetKey(KeyCode::Space));

    input.BeginFrame(FRAME);
    EXPECT_FALSE(input.GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(input.GetKey(KeyCode::Space));
    EXPECT_FALSE(input.GetKey(KeyCode::Return)); // other keys never moved
}

// Both edges are remembered apart from the held state, so a press and release between two frames
// is not lost even though the key already reads as not held.
TEST(InputKeyTest, TapWithinOneFrameIsBothDownAndUp) {
    InputState input;
    input.BeginFrame(FRAME);
    input.Feed(KeyEvent{KeyCode::F5, true});
    input.Feed(KeyEvent{KeyCode::F5, false});
    EXPECT_TRUE(input.GetKeyDown(KeyCode::F5));
    EXPECT_TRUE(input.GetKeyUp(KeyCode::F5));
    EXPECT_FALSE(input.GetKey(KeyCode::F5));
}

// Count and the cast -3 lie outside the key range. Feed must drop them instead of storing them, as
// the anyKey check shows.
TEST(InputKeyTest, OutOfRangeKeysReadAsUpAndAreIgnored) {
    InputState input;
    input.Feed(KeyEvent{KeyCode::Count, true});
    input.Feed(KeyEvent{static_cast<KeyCode>(-3), true});
    EXPECT_FALSE(input.GetKey(KeyCode::Count));
    EXPECT_FALSE(input.GetKey(static_cast<KeyCode>(-3)));
    EXPECT_FALSE(input.anyKey());
}

TEST(InputKeyTest, FocusLossReleasesEverythingHeld) {
    InputState input;
    input.Feed(KeyEvent{KeyCode::D, true});
    input.Feed(MouseButtonEvent{1, true, {5, 5}});
    input.Feed(GamepadAddedEvent{3, "pad"});
    input.Feed(GamepadButtonEvent{3, GamepadButton::A, true});
    // Starts a new frame with everything already held, so the key-up seen below comes from the
    // focus loss, which acts as a release.
    input.BeginFrame(FRAME);
    input.Feed(FocusLostEvent{});
    EXPECT_FALSE(input.GetKey(KeyCode::D));
    EXPECT_TRUE(input.GetKeyUp(KeyCode::D));
    EXPECT_FALSE(input.GetMouseButton(1));
    EXPECT_FALSE(input.GetGamepad(0).GetButton(GamepadButton::A));
}

TEST(InputMouseTest, ButtonsAndPositionFollowTheEvents) {
    InputState input;
    input.BeginFrame(FRAME);
    input.Feed(MouseMoveEvent{{100, 50}});
    // A button event carries its own position, which replaces the one from the last move.
    input.Feed(MouseButtonEvent{2, true, {110, 60}});
    EXPECT_EQ(input.mousePosition(), Vector2(110, 60));
    EXPECT_TRUE(input.GetMouseButtonDown(2));
    EXPECT_TRUE(input.GetMouseButton(2));
    EXPECT_FALSE(input.GetMouseButton(0));
    EXPECT_FALSE(input.GetMouseButton(3));
    EXPECT_FALSE(input.GetMouseButton(-1));
    input.BeginFrame(FRAME);
    EXPECT_FALSE(input.GetMouseButtonDown(2));
    input.Feed(MouseButtonEvent{2, false, {110, 60}});
    EXPECT_TRUE(input.GetMouseButtonUp(2));
    EXPECT_FALSE(input.GetMouseButton(2));
}

// The press to feed and the name its test gets.
struct BackCase {
    const char* name;
    InputEvent press;
};

class InputBackKeyTest : public ::testing::TestWithParam<BackCase> {};

TEST_P(InputBackKeyTest, IsDownInThePressFrameOnly) {
    InputState input;
    // Needed by the gamepad row, since a button event from an unknown pad is ignored; it does no
    // harm to the key rows.
    input.Feed(GamepadAddedEvent{7, "pad"});
    input.BeginFrame(FRAME);
    EXPECT_FALSE(input.GetBackKeyDown());
    input.Feed(GetParam().press);
    EXPECT_TRUE(input.GetBackKeyDown());
    input.BeginFrame(FRAME);
    EXPECT_FALSE(input.GetBackKeyDown()); // still held, but not pressed anew
}

// The last argument turns the row's name into the test's suffix. GoogleTest needs such names to be
// unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(, InputBackKeyTest,
                         ::testing::Values(BackCase{"Escape", KeyEvent{KeyCode::Escape, true}},
                                           BackCase{"DeviceBack", KeyEvent{KeyCode::Back, true}},
                                           BackCase{"GamepadB",
                                                    GamepadButtonEvent{7, GamepadButton::B, true}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(InputNotBackKeyTest, OtherKeysAndPadButtonsAreNotTheBackKey) {
    InputState input;
    input.Feed(GamepadAddedEvent{7, "pad"});
    input.BeginFrame(FRAME);
    input.Feed(KeyEvent{KeyCode::Backspace, true});
    input.Feed(GamepadButtonEvent{7, GamepadButton::A, true});
    // The pad's own Back button is not the back key; its B button is.
    input.Feed(GamepadButtonEvent{7, GamepadButton::Back, true});
    EXPECT_FALSE(input.GetBackKeyDown());
}

TEST(InputFacadeTest, ReadsTheCurrentEnginesStateAndEachEngineHasItsOwn) {
    // Held by pointer so that it can be destroyed before the second engine is made. W is still
    // down at that point, and the new engine must start without it.
    auto first = std::make_unique<Engine>();
    Input::state().Feed(KeyEvent{KeyCode::W, true});
    EXPECT_TRUE(Input::GetKey(KeyCode::W));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::W));
    EXPECT_EQ(&Input::state(), &first->GetSystem<InputSystem>().state());
    Input::BeginFrame(FRAME);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::W));
    EXPECT_TRUE(Input::GetKey(KeyCode::W));
    first.reset();

    Engine second;
    EXPECT_FALSE(Input::GetKey(KeyCode::W));
    EXPECT_TRUE(Input::simulateMouseWithTouches());
    EXPECT_TRUE(Input::accelerometerEmulation());
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::gamepadCount(), 0);
}

} // namespace
} // namespace zorbel
