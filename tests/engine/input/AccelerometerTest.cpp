/*
 * Feeds key, gamepad and sensor events into an InputState and reads the acceleration that results.
 * Keys only set a target, and BeginFrame moves the tilt toward it at the ramp rate, so key tests
 * must run frames before reading. Stick and sensor events show at once, and a sensor reading takes
 * precedence over emulated tilt.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/input/InputState.h"

namespace zorbel {
namespace {

class AccelerometerTest : public ::testing::Test {
protected:
    // At 4 per second and 0.05 s per frame, a held key moves x by 0.2 a frame; the expected values
    // below follow from that.
    AccelerometerTest() { input.SetTiltRampRate(4.0f); }
    void Frames(int n, float dt = 0.05f) {
        for (int i = 0; i < n; ++i)
            input.BeginFrame(dt);
    }
    float X() const { return input.acceleration().x; }
    InputState input;
};

TEST_F(AccelerometerTest, KeysRampTowardFullTiltAndBack) {
    EXPECT_FLOAT_EQ(X(), 0.0f);
    EXPECT_FLOAT_EQ(input.acceleration().z, -1.0f); // lying flat, face up
    input.Feed(KeyEvent{KeyCode::D, true});
    Frames(1);
    EXPECT_NEAR(X(), 0.2f, 1e-5f);
    Frames(2);
    EXPECT_NEAR(X(), 0.6f, 1e-5f);
    // Tilting turns the gravity vector instead of adding to it, so its length stays 1 g.
    EXPECT_NEAR(input.acceleration().magnitude(), 1.0f, 1e-5f);
    Frames(10);
    EXPECT_FLOAT_EQ(X(), 1.0f); // never past 1 g

    input.Feed(KeyEvent{KeyCode::D, false});
    Frames(1);
    EXPECT_NEAR(X(), 0.8f, 1e-5f);
    input.Feed(KeyEvent{KeyCode::LeftArrow, true}); // straight on through zero to the other side
    // From 0.8, five frames of 0.2 to the left end at -0.2.
    Frames(5);
    EXPECT_NEAR(X(), -0.2f, 1e-5f);
    Frames(10);
    EXPECT_FLOAT_EQ(X(), -1.0f);
}

TEST_F(AccelerometerTest, RampFollowsTheRateAndOpposingKeysCancel) {
    input.SetTiltRampRate(1.0f);
    input.Feed(KeyEvent{KeyCode::RightArrow, true});
    Frames(1, 0.25f);
    EXPECT_NEAR(X(), 0.25f, 1e-5f);
    input.Feed(KeyEvent{KeyCode::A, true});
    Frames(1, 0.25f);
    EXPECT_NEAR(X(), 0.0f, 1e-5f);
    // A negative rate is stored as 0.
    input.SetTiltRampRate(-5.0f);
    EXPECT_FLOAT_EQ(input.tiltRampRate(), 0.0f);
}

TEST_F(AccelerometerTest, FollowsTheLeftStickOfAPad) {
    input.Feed(GamepadAddedEvent{1, "pad"});
    input.Feed(GamepadAxisEvent{1, GamepadAxis::LeftX, 0.1f}); // inside the dead zone
    EXPECT_FLOAT_EQ(X(), 0.0f);
    input.Feed(GamepadAxisEvent{1, GamepadAxis::LeftX, -1.0f});
    EXPECT_FLOAT_EQ(X(), -1.0f); // at once, no ramp: the stick is its own ramp
    input.Feed(GamepadAxisEvent{1, GamepadAxis::LeftX, (1 + Gamepad::STICK_DEAD_ZONE) / 2});
    EXPECT_NEAR(X(), 0.5f, 1e-5f);

    // This frame hands the stick's 0.5 to the ramp, and one frame with the key held then adds 0.2.
    Frames(1);
    input.Feed(KeyEvent{KeyCode::D, true}); // keys take over, ramping on from where the stick was
    Frames(1);
    EXPECT_NEAR(X(), 0.7f, 1e-5f);
}

TEST_F(AccelerometerTest, ARealSensorWinsOverEmulation) {
    input.Feed(KeyEvent{KeyCode::D, true});
    Frames(10);
    input.Feed(AccelerometerEvent{{-0.3f, 0.1f, -0.9f}});
    EXPECT_TRUE(input.accelerometerAvailable());
    EXPECT_EQ(input.acceleration(), Vector3(-0.3f, 0.1f, -0.9f));
    Frames(3);
    EXPECT_EQ(input.acceleration(), Vector3(-0.3f, 0.1f, -0.9f));
    input.Feed(AccelerometerEvent{{NAN, 0.0f, 0.0f}}); // a broken reading is dropped
    EXPECT_EQ(input.acceleration(), Vector3(-0.3f, 0.1f, -0.9f));

    // D has been down all along, so the emulated tilt is at its full 1 once the sensor is gone.
    input.Feed(AccelerometerAvailableEvent{false});
    EXPECT_FLOAT_EQ(X(), 1.0f); // back to the keys
}

TEST_F(AccelerometerTest, WithoutSensorOrEmulationItReadsZero) {
    input.SetAccelerometerEmulation(false);
    input.Feed(KeyEvent{KeyCode::D, true});
    Frames(5);
    EXPECT_EQ(input.acceleration(), Vector3::zero);
    input.Feed(AccelerometerEvent{{0.5f, 0.0f, -0.5f}});
    EXPECT_FLOAT_EQ(X(), 0.5f);
}

} // namespace
} // namespace zorbel
