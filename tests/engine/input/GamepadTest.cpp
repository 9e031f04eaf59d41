/*
 * Checks gamepads on two levels: a Gamepad given raw axis values directly, and an InputState that
 * builds its list of pads from events. Events name a pad by its id, while GetGamepad takes an
 * index into that list. Press and release flags last until the next BeginFrame.
 */
#include <gtest/gtest.h>

#include "engine/input/InputState.h"

namespace zorbel {
namespace {

// Raw stick axes and the stick value expected from them.
struct StickCase {
    float x, y;
    Vector2 expected;
};

class GamepadDeadZoneTest : public ::testing::TestWithParam<StickCase> {};

TEST_P(GamepadDeadZoneTest, StickReadsZeroInsideAndStretchesOutside) {
    const StickCase& c = GetParam();
    Gamepad pad(1, "pad");
    pad.SetAxis(GamepadAxis::LeftX, c.x);
    pad.SetAxis(GamepadAxis::LeftY, c.y);
    const Vector2 stick = pad.leftStick();
    EXPECT_NEAR(stick.x, c.expected.x, 1e-5f);
    EXPECT_NEAR(stick.y, c.expected.y, 1e-5f);
    // The tolerance covers rounding when a diagonal is scaled back to length 1.
    EXPECT_LE(stick.magnitude(), 1.0f + 1e-5f);
}

constexpr float DZ = Gamepad::STICK_DEAD_ZONE;
// Outside the dead zone the length is rescaled as (length - DZ) / (1 - DZ), so there is no jump at
// the edge and the row at (1 + DZ) / 2 gives 0.5. Lengths above 1 are cut to 1: the corner (1, 1)
// becomes about 0.707 on both axes.
INSTANTIATE_TEST_SUITE_P(, GamepadDeadZoneTest,
                         ::testing::Values(StickCase{0.0f, 0.0f, {0.0f, 0.0f}},
                                           StickCase{0.2f, 0.0f, {0.0f, 0.0f}},    // resting drift
                                           StickCase{0.15f, -0.15f, {0.0f, 0.0f}}, // radial, not per axis
                                           StickCase{DZ, 0.0f, {0.0f, 0.0f}},      // edge still dead
                                           StickCase{(1 + DZ) / 2, 0.0f, {0.5f, 0.0f}},
                                           StickCase{1.0f, 0.0f, {1.0f, 0.0f}},
                                           StickCase{0.0f, -1.0f, {0.0f, -1.0f}},
                                           StickCase{1.0f, 1.0f, {0.70710677f, 0.70710677f}}, // gate corner
                                           StickCase{3.0f, 0.0f, {1.0f, 0.0f}}));             // out of range

TEST(GamepadTest, TriggersStayWithinZeroToOne) {
    Gamepad pad(1, "pad");
    const float cases[][2] = {{0.0f, 0.0f}, {0.5f, 0.5f}, {1.0f, 1.0f}, {-1.0f, 0.0f}, {2.0f, 1.0f}};
    for (const auto& [in, out] : cases) {
        pad.SetAxis(GamepadAxis::RightTrigger, in);
        EXPECT_FLOAT_EQ(pad.rightTrigger(), out) << "in " << in;
    }
    // The right trigger still holds 1 from the last row, and setting the left one must not disturb
    // it.
    pad.SetAxis(GamepadAxis::LeftTrigger, 0.25f);
    EXPECT_FLOAT_EQ(pad.leftTrigger(), 0.25f);
    EXPECT_FLOAT_EQ(pad.rightTrigger(), 1.0f);
}

TEST(GamepadTest, ButtonsReportPressAndReleaseInTheirFrameOnly) {
    InputState input;
    input.Feed(GamepadAddedEvent{4, "pad"});
    input.BeginFrame(0.016f);
    input.Feed(GamepadButtonEvent{4, GamepadButton::Start, true});
    const Gamepad& pad = input.GetGamepad(0);
    EXPECT_TRUE(pad.GetButtonDown(GamepadButton::Start));
    EXPECT_TRUE(pad.GetButton(GamepadButton::Start));
    EXPECT_FALSE(pad.GetButton(GamepadButton::DpadLeft));
    input.BeginFrame(0.016f);
    EXPECT_FALSE(input.GetGamepad(0).GetButtonDown(GamepadButton::Start));
    EXPECT_TRUE(input.GetGamepad(0).GetButton(GamepadButton::Start));
    input.Feed(GamepadButtonEvent{4, GamepadButton::Start, false});
    EXPECT_TRUE(input.GetGamepad(0).GetButtonUp(GamepadButton::Start));
    // Count is no button, and asking for it reads as not held.
    EXPECT_FALSE(input.GetGamepad(0).GetButton(GamepadButton::Count));
}

TEST(GamepadTest, HotPlugAddsAndRemovesPadsInOrder) {
    InputState input;
    EXPECT_EQ(input.gamepadCount(), 0);
    // An index past the end gives a pad that is not connected instead of failing.
    EXPECT_FALSE(input.GetGamepad(0).connected());
    input.Feed(GamepadAddedEvent{10, "first"});
    input.Feed(GamepadAddedEvent{20, "second"});
    input.Feed(GamepadAddedEvent{10, "first again"}); // already known
    ASSERT_EQ(input.gamepadCount(), 2);
    EXPECT_EQ(input.GetGamepad(0).name(), "first");
    EXPECT_EQ(input.GetGamepad(1).id(), 20);
    EXPECT_TRUE(input.GetGamepad(1).connected());

    input.Feed(GamepadButtonEvent{99, GamepadButton::A, true}); // no such pad
    input.Feed(GamepadRemovedEvent{10});
    // Removing the first pad moves the second from index 1 to 0, while its id stays 20.
    ASSERT_EQ(input.gamepadCount(), 1);
    EXPECT_EQ(input.GetGamepad(0).id(), 20);
    EXPECT_EQ(input.FindGamepad(10), nullptr);
    input.Feed(GamepadRemovedEvent{10});
    EXPECT_EQ(input.gamepadCount(), 1);
    EXPECT_FALSE(input.GetGamepad(5).connected());
}

} // namespace
} // namespace zorbel
