#pragma once

#include <array>
#include <string>
#include <utility>

#include "engine/math/Vector2.h"

namespace zorbel {

/// A button of a pad, by its place on the usual layout (A is the bottom face button).
enum class GamepadButton {
    A,
    B,
    X,
    Y,
    Back,
    Guide,
    Start,
    LeftStick,
    RightStick,
    LeftShoulder,
    RightShoulder,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    Count
};

/// An analogue axis of a pad.
enum class GamepadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

/// One connected pad: buttons with this frame's presses and releases, sticks and triggers.
class Gamepad {
public:
    /// Sticks read zero inside this radius; outside it the rest of the travel is stretched back to 0..1.
    static constexpr float STICK_DEAD_ZONE = 0.24f;
    static constexpr int BUTTON_COUNT = static_cast<int>(GamepadButton::Count);
    static constexpr int AXIS_COUNT = static_cast<int>(GamepadAxis::Count);

    Gamepad() = default;
    Gamepad(int id, std::string name) : m_id(id), m_name(std::move(name)), m_connected(true) {}

    int id() const { return m_id; }
    const std::string& name() const { return m_name; }
    /// False only for the stand-in returned when asking for a pad that is not there.
    bool connected() const { return m_connected; }

    bool GetButton(GamepadButton button) const { return Index(button) >= 0 && m_held[Index(button)]; }
    bool GetButtonDown(GamepadButton button) const { return Index(button) >= 0 && m_down[Index(button)]; }
    bool GetButtonUp(GamepadButton button) const { return Index(button) >= 0 && m_up[Index(button)]; }

    /// Left stick, -1..1 on each axis, y up, with the dead zone applied.
    Vector2 leftStick() const {
        return ApplyDeadZone(GetAxisRaw(GamepadAxis::LeftX), GetAxisRaw(GamepadAxis::LeftY));
    }
    Vector2 rightStick() const {
        return ApplyDeadZone(GetAxisRaw(GamepadAxis::RightX), GetAxisRaw(GamepadAxis::RightY));
    }
    /// Triggers, 0 released to 1 fully pulled.
    float leftTrigger() const { return GetAxisRaw(GamepadAxis::LeftTrigger); }
    float rightTrigger() const { return GetAxisRaw(GamepadAxis::RightTrigger); }
    /// An axis as last reported, already limited to its range but without a dead zone.
    float GetAxisRaw(GamepadAxis axis) const;

    /// Radial dead zone: a worn stick that rests a little off centre reads as centred.
    static Vector2 ApplyDeadZone(float x, float y);

    // Fed by InputState.
    void SetButton(GamepadButton button, bool pressed);
    void SetAxis(GamepadAxis axis, float value);
    /// Forgets last frame's presses and releases.
    void BeginFrame();
    /// Lets go of every button and centres every axis (focus lost).
    void ReleaseAll();

private:
    static int Index(GamepadButton button) {
        const int i = static_cast<int>(button);
        return i >= 0 && i < BUTTON_COUNT ? i : -1;
    }

    int m_id = -1;
    std::string m_name;
    bool m_connected = false;
    std::array<bool, BUTTON_COUNT> m_held{};
    std::array<bool, BUTTON_COUNT> m_down{};
    std::array<bool, BUTTON_COUNT> m_up{};
    std::array<float, AXIS_COUNT> m_axes{};
};

} // namespace zorbel
