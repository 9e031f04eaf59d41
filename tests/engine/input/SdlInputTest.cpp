/*
 * Hands SDL events to an SdlInput and checks what arrives in the InputState it was built on. On
 * the way, mouse and finger positions change from y down to y up, axis values become -1 to 1 or 0
 * to 1, and sensor values become g. Hand-filled structs replace real input, and the pad tests
 * attach a virtual SDL joystick, because a pad has to be opened before its events count. SetUp
 * opens the SdlInput and sets the window size, on which the positions depend.
 */
#include <SDL.h>

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/input/InputState.h"
#include "engine/sdl/SdlInput.h"

namespace zorbel {
namespace {

// An opened SdlInput on an 800x600 window, fed SDL events made by hand.
class SdlInputFixture : public ::testing::Test {
protected:
    // A failed ASSERT here makes GoogleTest skip the test body, so no test runs on an SdlInput
    // that did not open.
    void SetUp() override {
        Log::SetConsoleLevel(LogLevel::Error); // pads coming and going are expected here
        ASSERT_TRUE(sdl.Open());
        sdl.SetWindowSize(800, 600);
        input.BeginFrame(0.016f);
    }

    // The console level is shared by the whole test program, so the one in force before SetUp is
    // put back.
    void TearDown() override { Log::SetConsoleLevel(m_consoleLevel); }

    static SDL_Event Key(Uint32 type, SDL_Scancode code, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.scancode = code;
        e.key.repeat = repeat;
        return e;
    }
    // x and y are fractions of the window, as SDL sends them, not pixels. The device matters:
    // SDL_MOUSE_TOUCHID marks a finger that SDL made from the mouse.
    static SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID device = 1) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = device;
        e.tfinger.fingerId = finger;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    // The value SDL_TOUCH_MOUSEID in which marks a mouse event that SDL made from a finger.
    static SDL_Event MouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
        e.button.which = which;
        return e;
    }
    // What which means depends on the type: SDL uses a device index for an added pad and an
    // instance id for a removed one.
    static SDL_Event Device(Uint32 type, Sint32 which) {
        SDL_Event e{};
        e.type = type;
        e.cdevice.which = which;
        return e;
    }
    static SDL_Event Button(Uint32 type, SDL_JoystickID which, SDL_GameControllerButton button) {
        SDL_Event e{};
        e.type = type;
        e.cbutton.which = which;
        e.cbutton.button = static_cast<Uint8>(button);
        return e;
    }
    static SDL_Event Axis(SDL_JoystickID which, SDL_GameControllerAxis axis, Sint16 value) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERAXISMOTION;
        e.caxis.which = which;
        e.caxis.axis = static_cast<Uint8>(axis);
        e.caxis.value = value;
        return e;
    }
    static SDL_Event Sensor(float x, float y, float z) {
        SDL_Event e{};
        e.type = SDL_SENSORUPDATE;
        e.sensor.which = 4242;
        e.sensor.data[0] = x;
        e.sensor.data[1] = y;
        e.sensor.data[2] = z;
        return e;
    }

    InputState input;
    // Declared after input, so it is built on a live state and destroyed before it.
    SdlInput sdl{input};
    LogLevel m_consoleLevel = Log::ConsoleLevel();
};

using InputSdlTest = SdlInputFixture;
using TouchSdlTest = SdlInputFixture;
using GamepadSdlTest = SdlInputFixture;
using AccelerometerSdlTest = SdlInputFixture;

// Scancodes name a key's place on the keyboard, not the letter printed on it. SDL numbers 0 after
// 9, so it gets a check of its own. F13 is not mapped and gives None.
TEST(InputSdlKeyMapTest, ScancodesMapByPlace) {
    EXPECT_EQ(SdlInput::ToKeyCode(SDL_SCANCODE_A), KeyCode::A);
    EXPECT_EQ(SdlInput::ToKeyCode(SDL_SCANCODE_Z), KeyCode::Z);
    EXPECT_EQ(SdlInput::ToKeyCode(SDL_SCANCODE_1), KeyCode::Alpha1);
    EXPECT_EQ(SdlInput::ToKeyCode(SDL_SCANCODE_9), KeyCode::Alpha9);
    EXPECT_EQ(SdlInput::ToKeyCode(SDL_SCANCODE_0), KeyCode::Alpha0);
    EXPECT_EQ(SdlInput::ToKeyCode(SDL_SCANCODE_F1), KeyCode::F1);
    EXPECT_EQ(SdlInput::ToKeyCode(SDL_SCANCODE_F12), KeyCode::F12);
    EXPECT_EQ(SdlInput::ToKeyCode(SDL_SCANCODE_LEFT), KeyCode::LeftArrow);
    EXPECT_EQ(SdlInput::ToKeyCode(SDL_SCANCODE_LSHIFT), KeyCode::LeftShift);
    EXPECT_EQ(SdlInput::ToKeyCode(SDL_SCANCODE_AC_BACK), KeyCode::Back);
    EXPECT_EQ(SdlInput::ToKeyCode(SDL_SCANCODE_F13), KeyCode::None);
}

TEST_F(InputSdlTest, KeysGoThroughAndRepeatsAreNoNewPress) {
    sdl.Handle(Key(SDL_KEYDOWN, SDL_SCANCODE_RETURN));
    EXPECT_TRUE(input.GetKeyDown(KeyCode::Return));
    input.BeginFrame(0.016f);
    sdl.Handle(Key(SDL_KEYDOWN, SDL_SCANCODE_RETURN, 1));
    EXPECT_FALSE(input.GetKeyDown(KeyCode::Return));
    sdl.Handle(Key(SDL_KEYUP, SDL_SCANCODE_RETURN));
    EXPECT_TRUE(input.GetKeyUp(KeyCode::Return));
    EXPECT_FALSE(input.GetKey(KeyCode::Return));
}

TEST_F(InputSdlTest, BackKeyFromEscapeAndFromTheDeviceBackKey) {
    sdl.Handle(Key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE));
    EXPECT_TRUE(input.GetBackKeyDown());
    input.BeginFrame(0.016f);
    EXPECT_FALSE(input.GetBackKeyDown());
    sdl.Handle(Key(SDL_KEYDOWN, SDL_SCANCODE_AC_BACK));
    EXPECT_TRUE(input.GetBackKeyDown());
}

// Rows count from the bottom: y becomes height - 1 - y, so 0 turns into 599 and 599 into 0 at a
// height of 600. Buttons are renumbered too, with right as 1 and middle as 2.
TEST_F(InputSdlTest, MouseIsFlippedToYUp) {
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 10;
    move.motion.y = 0;
    sdl.Handle(move);
    EXPECT_EQ(input.mousePosition(), Vector2(10, 599)); // the top row
    sdl.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 20, 599));
    EXPECT_EQ(input.mousePosition(), Vector2(20, 0));
    EXPECT_TRUE(input.GetMouseButtonDown(1));
    sdl.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 20, 599));
    EXPECT_TRUE(input.GetMouseButtonDown(2));
}

TEST_F(InputSdlTest, ResizeAndFocusLossReachTheState) {
    SDL_Event resize{};
    resize.type = SDL_WINDOWEVENT;
    resize.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    resize.window.data1 = 400;
    resize.window.data2 = 300;
    sdl.Handle(resize);
    sdl.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 0, 0));
    // The new height must be in use by now: the top row is 300 - 1 - 0 = 299.
    EXPECT_EQ(input.mousePosition(), Vector2(0, 299));

    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    sdl.Handle(focus);
    EXPECT_FALSE(input.GetMouseButton(0));

    LogCapture log;
    sdl.SetWindowSize(0, 10);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "window size"));
}

// Fractions are scaled by the window size with y turned over: (0.25, 0.25) gives 0.25 x 800 = 200
// and 0.75 x 600 = 450. SDL's finger ids can be large, so touches get small ids of their own, here
// 0 and 1 in order of arrival.
TEST_F(TouchSdlTest, FingersBecomePixelTouchesWithYUp) {
    sdl.Handle(Finger(SDL_FINGERDOWN, 123456789, 0.25f, 0.25f));
    sdl.Handle(Finger(SDL_FINGERDOWN, 42, 1.0f, 1.0f));
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.GetTouch(0).position, Vector2(200, 450));
    EXPECT_EQ(input.GetTouch(0).fingerId, 0);
    EXPECT_EQ(input.GetTouch(1).position, Vector2(800, 0));
    EXPECT_EQ(input.GetTouch(1).fingerId, 1);

    input.BeginFrame(0.016f);
    sdl.Handle(Finger(SDL_FINGERMOTION, 42, 0.5f, 0.5f));
    EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Moved);
    EXPECT_EQ(input.GetTouch(1).deltaPosition, Vector2(-400, 300));
    // A lifted finger stays listed in this frame with phase Ended, still at index 0.
    sdl.Handle(Finger(SDL_FINGERUP, 123456789, 0.25f, 0.25f));
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(TouchSdlTest, SdlsOwnMouseAndTouchStandInsAreNotDoubled) {
    // SDL makes fingers from the mouse and a mouse from fingers; the state does its own mouse finger.
    sdl.Handle(Finger(SDL_FINGERDOWN, 0, 0.5f, 0.5f, SDL_MOUSE_TOUCHID));
    EXPECT_EQ(input.touchCount(), 0);
    EXPECT_FALSE(input.touchSupported());
    // The button state follows a mouse event made from a finger, but no touch comes of it, or one
    // finger would count twice.
    sdl.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 100, SDL_TOUCH_MOUSEID));
    EXPECT_EQ(input.touchCount(), 0);
    EXPECT_TRUE(input.GetMouseButton(0));
    // Released so that the press below is a new one. That press is from a real mouse and does
    // become a touch, at 599 - 100 = 499.
    sdl.Handle(MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 100, 100, SDL_TOUCH_MOUSEID));

    sdl.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 100));
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).position, Vector2(100, 499));
}

// The raw range is lopsided, -32768 to 32767, yet both ends must land on exactly -1 and 1. Y
// changes sign because SDL counts down as positive, and a trigger value below 0 reads as 0.
TEST_F(GamepadSdlTest, AxesAreScaledWithYUpAndTriggersFromZero) {
    EXPECT_FLOAT_EQ(SdlInput::ToAxisValue(SDL_CONTROLLER_AXIS_LEFTX, 32767), 1.0f);
    EXPECT_FLOAT_EQ(SdlInput::ToAxisValue(SDL_CONTROLLER_AXIS_LEFTX, -32768), -1.0f);
    EXPECT_FLOAT_EQ(SdlInput::ToAxisValue(SDL_CONTROLLER_AXIS_LEFTY, -32768), 1.0f); // pushed up
    EXPECT_FLOAT_EQ(SdlInput::ToAxisValue(SDL_CONTROLLER_AXIS_RIGHTY, 32767), -1.0f);
    EXPECT_FLOAT_EQ(SdlInput::ToAxisValue(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0), 0.0f);
    EXPECT_FLOAT_EQ(SdlInput::ToAxisValue(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767), 1.0f);
    EXPECT_FLOAT_EQ(SdlInput::ToAxisValue(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, -32768), 0.0f);
}

TEST_F(GamepadSdlTest, HotPlugOpensAndClosesPads) {
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                 SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(device, 0) << SDL_GetError();
    sdl.Handle(Device(SDL_CONTROLLERDEVICEADDED, device));
    sdl.Handle(Device(SDL_CONTROLLERDEVICEADDED, device)); // SDL repeats pads present at start-up
    ASSERT_EQ(input.gamepadCount(), 1);
    // Button, axis and removal events carry this instance id, whereas adding and detaching go by
    // the device index.
    const int id = input.GetGamepad(0).id();
    EXPECT_FALSE(input.GetGamepad(0).name().empty());

    sdl.Handle(Button(SDL_CONTROLLERBUTTONDOWN, id, SDL_CONTROLLER_BUTTON_B));
    EXPECT_TRUE(input.GetGamepad(0).GetButtonDown(GamepadButton::B));
    EXPECT_TRUE(input.GetBackKeyDown());
    sdl.Handle(Button(SDL_CONTROLLERBUTTONDOWN, id, SDL_CONTROLLER_BUTTON_DPAD_RIGHT));
    EXPECT_TRUE(input.GetGamepad(0).GetButton(GamepadButton::DpadRight));
    // 16384 / 32767 is slightly over 0.5, hence the wider tolerance.
    sdl.Handle(Axis(id, SDL_CONTROLLER_AXIS_TRIGGERLEFT, 16384));
    EXPECT_NEAR(input.GetGamepad(0).leftTrigger(), 0.5f, 1e-3f);
    sdl.Handle(Axis(id, SDL_CONTROLLER_AXIS_LEFTX, 32767));
    EXPECT_FLOAT_EQ(input.acceleration().x, 1.0f); // tilt from the stick

    sdl.Handle(Button(SDL_CONTROLLERBUTTONDOWN, id + 1000, SDL_CONTROLLER_BUTTON_A)); // unknown pad
    sdl.Handle(Device(SDL_CONTROLLERDEVICEREMOVED, id));
    EXPECT_EQ(input.gamepadCount(), 0);
    EXPECT_FLOAT_EQ(input.acceleration().x, 0.0f);
    SDL_JoystickDetachVirtual(device);
}

TEST_F(GamepadSdlTest, EventsFromSdlItselfDriveAPad) {
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                 SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(device, 0) << SDL_GetError();
    // Drains SDL's queue as a main loop would. SDL_PollEvent also updates the joysticks, so the
    // virtual button and axis values set below reach the pad when this runs.
    const auto pump = [&] {
        SDL_Event e;
        while (SDL_PollEvent(&e))
            sdl.Handle(e);
    };
    // Attaching the device queued an added event, which opens the pad here.
    pump();
    ASSERT_EQ(input.gamepadCount(), 1);
    SDL_Joystick* joystick = SDL_JoystickFromInstanceID(input.GetGamepad(0).id());
    ASSERT_NE(joystick, nullptr);

    input.BeginFrame(0.016f);
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 1);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, -32768);
    pump();
    EXPECT_TRUE(input.GetGamepad(0).GetButtonDown(GamepadButton::A));
    EXPECT_FLOAT_EQ(input.GetGamepad(0).leftStick().y, 1.0f);

    SDL_JoystickDetachVirtual(device);
    pump();
    EXPECT_EQ(input.gamepadCount(), 0);
}

TEST_F(GamepadSdlTest, APadThatWillNotOpenIsLoggedAndSkipped) {
    LogCapture log;
    sdl.Handle(Device(SDL_CONTROLLERDEVICEADDED, 57));
    EXPECT_EQ(input.gamepadCount(), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "could not open game controller 57"));
}

TEST_F(GamepadSdlTest, ClosingLetsGoOfEveryPad) {
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                 SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(device, 0) << SDL_GetError();
    sdl.Handle(Device(SDL_CONTROLLERDEVICEADDED, device));
    ASSERT_EQ(input.gamepadCount(), 1);
    // Close must also take the pads out of the InputState, or it would go on listing pads that no
    // longer send events. Open has to work again afterwards.
    sdl.Close();
    EXPECT_FALSE(sdl.isOpen());
    EXPECT_EQ(input.gamepadCount(), 0);
    ASSERT_TRUE(sdl.Open());
    SDL_JoystickDetachVirtual(device);
}

TEST_F(GamepadSdlTest, ClosingAfterSdlShutItsSubsystemsIsSafe) {
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                 SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(device, 0) << SDL_GetError();
    sdl.Handle(Device(SDL_CONTROLLERDEVICEADDED, device));
    ASSERT_EQ(input.gamepadCount(), 1);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR); // frees the pad and the virtual device
    // SDL has already freed the pad's handle, so Close must not use it, yet the pad still has to
    // leave the state. No detach follows, because the virtual device is gone too.
    sdl.Close();
    EXPECT_EQ(input.gamepadCount(), 0);
}

// A resting sensor reports the push that holds it up, so the sign is reversed to get gravity, and
// dividing by SDL_STANDARD_GRAVITY turns it into g: a full +1 g on z becomes -1.
TEST_F(AccelerometerSdlTest, SensorReadingsTurnIntoGravityInG) {
    EXPECT_FALSE(input.accelerometerAvailable());         // no sensor on this machine
    sdl.Handle(Sensor(0.0f, 0.0f, SDL_STANDARD_GRAVITY)); // lying flat, face up
    EXPECT_TRUE(input.accelerometerAvailable());
    EXPECT_NEAR(input.acceleration().z, -1.0f, 1e-6f);

    sdl.Handle(Sensor(0.0f, SDL_STANDARD_GRAVITY, 0.0f)); // upright in portrait
    EXPECT_NEAR(input.acceleration().y, -1.0f, 1e-6f);
    EXPECT_NEAR(input.acceleration().x, 0.0f, 1e-6f);
}

TEST_F(AccelerometerSdlTest, QuarterTurnsMapTheDeviceFrameToTheScreen) {
    // Landscape with the top to the left, right edge of the screen tipped down: the device's top points up.
    sdl.SetSensorQuarterTurns(1);
    sdl.Handle(Sensor(0.0f, SDL_STANDARD_GRAVITY, 0.0f));
    EXPECT_NEAR(input.acceleration().x, 1.0f, 1e-6f);
    // Turns wrap modulo 4, and three turns give the opposite sign of one.
    sdl.SetSensorQuarterTurns(-1); // same as 3
    sdl.Handle(Sensor(0.0f, SDL_STANDARD_GRAVITY, 0.0f));
    EXPECT_NEAR(input.acceleration().x, -1.0f, 1e-6f);
    // Half a turn reverses x, which cancels the sign change from sensor to gravity, so +1 g stays
    // +1.
    sdl.SetSensorQuarterTurns(2);
    sdl.Handle(Sensor(SDL_STANDARD_GRAVITY, 0.0f, 0.0f));
    EXPECT_NEAR(input.acceleration().x, 1.0f, 1e-6f);
}

} // namespace
} // namespace zorbel
