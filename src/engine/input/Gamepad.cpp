/*
 * Turns reported button and axis values into held state plus press and release flags that last one
 * frame. BeginFrame has to run before a frame's SetButton calls, since it wipes both sets of
 * flags. Stick values are stored without a dead zone, which is applied on reading.
 */
#include "engine/input/Gamepad.h"

namespace zorbel {

namespace {
bool IsTrigger(GamepadAxis axis) {
    return axis == GamepadAxis::LeftTrigger || axis == GamepadAxis::RightTrigger;
}
} // namespace

float Gamepad::GetAxisRaw(GamepadAxis axis) const {
    const int i = static_cast<int>(axis);
    return i >= 0 && i < AXIS_COUNT ? m_axes[i] : 0.0f;
}

Vector2 Gamepad::ApplyDeadZone(float x, float y) {
    const Vector2 raw(x, y);
    const float length = raw.magnitude();
    if (length <= STICK_DEAD_ZONE) return Vector2::zero;
    // Corners of a square gate report more than 1; the stretched length is capped so full tilt is 1.
    const float stretched = Mathf::Min((length - STICK_DEAD_ZONE) / (1.0f - STICK_DEAD_ZONE), 1.0f);
    // A push of (0.62, 0) has length 0.62, stretched to 0.38 / 0.76 = 0.5, giving (0.5, 0).
    return raw * (stretched / length);
}

void Gamepad::SetButton(GamepadButton button, bool pressed) {
    const int i = Index(button);
    if (i < 0 || m_held[i] == pressed) return;
    m_held[i] = pressed;
    (pressed ? m_down : m_up)[i] = true;
}

void Gamepad::SetAxis(GamepadAxis axis, float value) {
    const int i = static_cast<int>(axis);
    if (i < 0 || i >= AXIS_COUNT) return;
    m_axes[i] = IsTrigger(axis) ? Mathf::Clamp01(value) : Mathf::Clamp(value, -1.0f, 1.0f);
}

void Gamepad::BeginFrame() {
    m_down.fill(false);
    m_up.fill(false);
}

void Gamepad::ReleaseAll() {
    // Going through SetButton raises the release flag for the buttons that were held, and for no
    // others.
    for (int i = 0; i < BUTTON_COUNT; ++i)
        SetButton(static_cast<GamepadButton>(i), false);
    m_axes.fill(0.0f);
}

} // namespace zorbel
