#include "engine/ui/NavigationInput.h"

#include <cmath>

#include "engine/input/InputState.h"

namespace zorbel {

namespace {

struct Binding {
    MoveDirection direction;
    KeyCode key;
    GamepadButton pad;
};
constexpr Binding BINDINGS[] = {{MoveDirection::Left, KeyCode::LeftArrow, GamepadButton::DpadLeft},
                                {MoveDirection::Up, KeyCode::UpArrow, GamepadButton::DpadUp},
                                {MoveDirection::Right, KeyCode::RightArrow, GamepadButton::DpadRight},
                                {MoveDirection::Down, KeyCode::DownArrow, GamepadButton::DpadDown}};
// The stick lets go at this share of the threshold.
constexpr float STICK_RELEASE = 0.8f;

bool Held(const InputState& input, const Binding& b) {
    if (input.GetKey(b.key)) return true;
    for (int i = 0; i < input.gamepadCount(); ++i)
        if (input.GetGamepad(i).GetButton(b.pad)) return true;
    return false;
}

bool Down(const InputState& input, const Binding& b) {
    if (input.GetKeyDown(b.key)) return true;
    for (int i = 0; i < input.gamepadCount(); ++i)
        if (input.GetGamepad(i).GetButtonDown(b.pad)) return true;
    return false;
}

const Binding* Find(MoveDirection d) {
    for (const Binding& b : BINDINGS)
        if (b.direction == d) return &b;
    return nullptr;
}

} // namespace

MoveDirection NavigationInput::StickDirection(const InputState& input) const {
    for (int i = 0; i < input.gamepadCount(); ++i) {
        const Vector2 s = input.GetGamepad(i).leftStick();
        const float ax = std::fabs(s.x), ay = std::fabs(s.y);
        // Still past the release line on the axis it was pushed along: the same direction.
        const bool horizontal = m_stick == MoveDirection::Left || m_stick == MoveDirection::Right;
        const float along = horizontal ? s.x : s.y;
        const float sign = m_stick == MoveDirection::Right || m_stick == MoveDirection::Up ? 1.0f : -1.0f;
        if (m_stick != MoveDirection::None && along * sign >= stickThreshold * STICK_RELEASE) return m_stick;
        if (ax < stickThreshold && ay < stickThreshold) continue;
        if (ax >= ay) return s.x > 0.0f ? MoveDirection::Right : MoveDirection::Left;
        return s.y > 0.0f ? MoveDirection::Up : MoveDirection::Down;
    }
    return MoveDirection::None;
}

MoveDirection NavigationInput::Step(const InputState& input, float deltaSeconds) {
    MoveDirection pressed = MoveDirection::None;
    for (const Binding& b : BINDINGS)
        if (Down(input, b)) pressed = b.direction;
    const MoveDirection stick = StickDirection(input);
    if (pressed == MoveDirection::None && stick != MoveDirection::None && stick != m_stick) pressed = stick;
    m_stick = stick;

    if (pressed != MoveDirection::None) {
        m_held = pressed;
        m_wait = repeatDelay;
        return pressed;
    }
    // What is still held: the direction that moved last if it is, else any other key, pad button or stick.
    MoveDirection held = MoveDirection::None;
    if (const Binding* b = Find(m_held); b && (Held(input, *b) || stick == m_held)) held = m_held;
    for (const Binding& b : BINDINGS)
        if (held == MoveDirection::None && Held(input, b)) held = b.direction;
    if (held == MoveDirection::None) held = stick;

    if (held == MoveDirection::None) {
        m_held = MoveDirection::None;
        return MoveDirection::None;
    }
    if (held != m_held) {
        // A key left down from before (the other one was let go): it repeats after the delay, it does not
        // move on its release of the other.
        m_held = held;
        m_wait = repeatDelay;
        return MoveDirection::None;
    }
    m_wait -= deltaSeconds;
    if (m_wait > 0.0f) return MoveDirection::None;
    // Keep the remainder so the rhythm holds at any frame rate, but never more than one move a frame.
    m_wait += repeatInterval;
    if (m_wait <= 0.0f) m_wait = repeatInterval;
    return held;
}

bool NavigationInput::SubmitDown(const InputState& input) {
    if (input.GetKeyDown(KeyCode::Return) || input.GetKeyDown(KeyCode::KeypadEnter)) return true;
    for (int i = 0; i < input.gamepadCount(); ++i)
        if (input.GetGamepad(i).GetButtonDown(GamepadButton::A)) return true;
    return false;
}

void NavigationInput::Reset() {
    m_held = MoveDirection::None;
    m_stick = MoveDirection::None;
    m_wait = 0.0f;
}

} // namespace zorbel
