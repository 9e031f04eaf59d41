#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/input/Gamepad.h"
#include "engine/input/InputEvent.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace zorbel {

/// Everything the player is pressing, touching and tilting, as of the current frame.
///
/// A plain state machine: the platform layer feeds it events (SdlInput in the game, hand-made events in
/// tests) and the game reads it through Input. The frame boundary is explicit: the main loop calls
/// BeginFrame(dt) once per frame *before* pumping that frame's events, which clears the "this frame"
/// presses and releases and moves fingers on to their next phase. Positions are pixels with y up from the
/// bottom-left corner of the window.
class InputState {
public:
    static constexpr int MOUSE_BUTTON_COUNT = 3;
    /// The finger the mouse plays when there is no touch screen.
    static constexpr int MOUSE_FINGER_ID = 0;
    /// Default speed of the emulated tilt, in g per second: full tilt in a quarter of a second.
    static constexpr float DEFAULT_TILT_RAMP_RATE = 4.0f;

    /// Starts a frame of `deltaSeconds`: forgets last frame's presses, releases and finished fingers, and
    /// moves the emulated tilt toward the keys held.
    void BeginFrame(float deltaSeconds);
    /// Applies one event from the platform.
    void Feed(const InputEvent& event);

    // Keyboard.
    bool GetKey(KeyCode key) const { return Flag(m_keyHeld, key); }
    bool GetKeyDown(KeyCode key) const { return Flag(m_keyDown, key); }
    bool GetKeyUp(KeyCode key) const { return Flag(m_keyUp, key); }
    bool anyKey() const;
    bool anyKeyDown() const;
    /// Escape, the device's back key or a pad's B went down this frame.
    bool GetBackKeyDown() const;

    // Mouse: 0 left, 1 right, 2 middle.
    Vector2 mousePosition() const { return m_mousePosition; }
    bool GetMouseButton(int button) const { return ValidButton(button) && m_mouseHeld[button]; }
    bool GetMouseButtonDown(int button) const { return ValidButton(button) && m_mouseDown[button]; }
    bool GetMouseButtonUp(int button) const { return ValidButton(button) && m_mouseUp[button]; }
    /// How far the wheel turned this frame, in notches (y positive away from the player).
    Vector2 mouseScrollDelta() const { return m_mouseScroll; }

    // Touches, in the order the fingers came down.
    int touchCount() const { return static_cast<int>(m_touches.size()); }
    /// Touch i of this frame; a finger-less stand-in (phase Canceled) when i is out of range.
    Touch GetTouch(int index) const;
    /// True once a real touch screen has sent a finger.
    bool touchSupported() const { return m_touchScreenSeen; }
    /// With no touch screen, the left mouse button plays finger MOUSE_FINGER_ID (on by default).
    bool simulateMouseWithTouches() const { return m_simulateMouse; }
    void SetSimulateMouseWithTouches(bool on);

    // Pads, in the order they were plugged in.
    int gamepadCount() const { return static_cast<int>(m_gamepads.size()); }
    /// Pad i; a disconnected stand-in when i is out of range. Valid until the next event.
    const Gamepad& GetGamepad(int index) const;
    /// The pad with that id, or null.
    const Gamepad* FindGamepad(int id) const;

    // Accelerometer, in g. A real sensor wins; without one, and with emulation on (the default), x follows
    // the arrow keys or A/D (ramping at the tilt rate) or else the first pad's left stick, so tilt steering
    // plays on a desktop. With neither, it reads zero.
    Vector3 acceleration() const;
    bool accelerometerAvailable() const { return m_sensorAvailable; }
    bool accelerometerEmulation() const { return m_emulation; }
    void SetAccelerometerEmulation(bool on) { m_emulation = on; }
    float tiltRampRate() const { return m_tiltRampRate; }
    /// How fast the key-driven tilt moves, in g per second (negative values are taken as 0).
    void SetTiltRampRate(float gPerSecond) { m_tiltRampRate = Mathf::Max(gPerSecond, 0.0f); }

private:
    struct Finger {
        Touch touch;
        std::int64_t source = 0;
        TouchPhase endPhase = TouchPhase::Ended;
        bool endPending = false; // lifted in the frame it came down: Began now, Ended next frame
    };

    template <std::size_t N>
    static bool Flag(const std::array<bool, N>& flags, KeyCode key) {
        const auto i = static_cast<std::size_t>(key);
        return i < N && flags[i];
    }
    static bool ValidButton(int button) { return button >= 0 && button < MOUSE_BUTTON_COUNT; }

    void OnKey(const KeyEvent& e);
    void OnMouseMove(const MouseMoveEvent& e);
    void OnMouseButton(const MouseButtonEvent& e);
    void OnFinger(const FingerEvent& e);
    void OnFocusLost();
    void FingerDown(std::int64_t source, Vector2 position);
    void FingerMove(std::int64_t source, Vector2 position);
    void FingerUp(std::int64_t source, Vector2 position, TouchPhase phase);
    Finger* FindFinger(std::int64_t source);
    int FreeFingerId() const;
    Gamepad* FindGamepadMutable(int id);
    /// Left stick x of the first pad pushed past its dead zone, or 0.
    float StickTilt() const;
    /// -1, 0 or +1 from the steering keys held.
    float KeyTilt() const;

    std::array<bool, KEY_CODE_COUNT> m_keyHeld{};
    std::array<bool, KEY_CODE_COUNT> m_keyDown{};
    std::array<bool, KEY_CODE_COUNT> m_keyUp{};

    Vector2 m_mousePosition;
    std::array<bool, MOUSE_BUTTON_COUNT> m_mouseHeld{};
    std::array<bool, MOUSE_BUTTON_COUNT> m_mouseDown{};
    std::array<bool, MOUSE_BUTTON_COUNT> m_mouseUp{};
    Vector2 m_mouseScroll;

    std::vector<Finger> m_touches;
    bool m_simulateMouse = true;
    bool m_touchScreenSeen = false;

    std::vector<Gamepad> m_gamepads;

    bool m_sensorAvailable = false;
    Vector3 m_sensorValue;
    bool m_emulation = true;
    float m_tiltRampRate = DEFAULT_TILT_RAMP_RATE;
    float m_emulatedTilt = 0.0f;
};

} // namespace zorbel
