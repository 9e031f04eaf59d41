/*
 * Gathers platform events into a picture of the input that the game can query at any time during a
 * frame. BeginFrame clears the one-frame flags and ages the touches, then Feed applies that
 * frame's events, and the queries read the result. Keys, mouse buttons and pads keep a held state
 * beside their changes, while fingers live in m_touches and move through phases. The left mouse
 * button can drive a finger of its own through the same FingerDown, FingerMove and FingerUp, and
 * keys or a stick can stand in for the tilt sensor.
 */
#include "engine/input/InputState.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

namespace zorbel {

namespace {
// The mouse's finger gets a source id no touch screen uses.
constexpr std::int64_t MOUSE_SOURCE = std::numeric_limits<std::int64_t>::min();

bool Finite(const Vector2& v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}
bool Finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
// A finished finger stays in the list, so the game can see its last phase, until the next
// BeginFrame removes it.
bool Finished(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}
} // namespace

// Runs before the frame's events, so the tilt ramp follows the keys as they were held at the end
// of the last frame.
void InputState::BeginFrame(float deltaSeconds) {
    // A negative, infinite or NaN step counts as no time, which keeps m_emulatedTilt finite.
    const float dt = std::isfinite(deltaSeconds) ? Mathf::Max(deltaSeconds, 0.0f) : 0.0f;
    const float keys = KeyTilt();
    const float stick = StickTilt();
    if (keys == 0.0f && stick != 0.0f) {
        m_emulatedTilt = stick; // so letting go of the stick for the keys carries on from here
    } else {
        // Keys are all or nothing, so their tilt is ramped: at a rate of 3 per second, a 0.1 s
        // frame moves it by 0.3. With no key held it goes back to 0 in the same way.
        m_emulatedTilt = Mathf::MoveTowards(m_emulatedTilt, keys, m_tiltRampRate * dt);
    }

    m_keyDown.fill(false);
    m_keyUp.fill(false);
    m_mouseDown.fill(false);
    m_mouseUp.fill(false);
    m_mouseScroll = Vector2::zero;
    for (Gamepad& pad : m_gamepads)
        pad.BeginFrame();

    // Removal has to come before the pending ends are applied below; the other way round, a quick
    // tap would vanish before its Ended was seen.
    std::erase_if(m_touches, [](const Finger& f) { return Finished(f.touch.phase); });
    for (Finger& f : m_touches) {
        f.touch.deltaPosition = Vector2::zero;
        if (f.endPending) {
            f.touch.phase = f.endPhase;
            f.endPending = false;
        } else {
            f.touch.phase = TouchPhase::Stationary;
        }
    }
}

void InputState::Feed(const InputEvent& event) {
    std::visit(
        [this](const auto& e) {
            using E = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<E, KeyEvent>) {
                OnKey(e);
            } else if constexpr (std::is_same_v<E, MouseMoveEvent>) {
                OnMouseMove(e);
            } else if constexpr (std::is_same_v<E, MouseButtonEvent>) {
                OnMouseButton(e);
            } else if constexpr (std::is_same_v<E, FingerEvent>) {
                OnFinger(e);
            } else if constexpr (std::is_same_v<E, GamepadAddedEvent>) {
                // A second report of the same id is ignored, so the pad keeps its buttons and
                // axes.
                if (!FindGamepad(e.id)) m_gamepads.emplace_back(e.id, e.name);
            } else if constexpr (std::is_same_v<E, GamepadRemovedEvent>) {
                std::erase_if(m_gamepads, [&](const Gamepad& pad) { return pad.id() == e.id; });
            } else if constexpr (std::is_same_v<E, GamepadButtonEvent>) {
                if (Gamepad* pad = FindGamepadMutable(e.id)) pad->SetButton(e.button, e.pressed);
            } else if constexpr (std::is_same_v<E, GamepadAxisEvent>) {
                if (Gamepad* pad = FindGamepadMutable(e.id))
                    pad->SetAxis(e.axis, std::isfinite(e.value) ? e.value : 0.0f);
            } else if constexpr (std::is_same_v<E, AccelerometerEvent>) {
                // A reading proves there is a sensor, even if no availability event came first.
                if (Finite(e.acceleration)) {
                    m_sensorAvailable = true;
                    m_sensorValue = e.acceleration;
                }
            } else if constexpr (std::is_same_v<E, AccelerometerAvailableEvent>) {
                m_sensorAvailable = e.available;
                // Cleared so that a sensor coming back doesn't start with an old reading.
                if (!e.available) m_sensorValue = Vector3::zero;
            } else if constexpr (std::is_same_v<E, FocusLostEvent>) {
                OnFocusLost();
            } else if constexpr (std::is_same_v<E, MouseWheelEvent>) {
                // Several turns in one frame add up; BeginFrame sets the sum back to zero.
                if (Finite(e.delta)) m_mouseScroll += e.delta;
            }
        },
        event);
}

// Counts keys and mouse buttons, but not pads or fingers.
bool InputState::anyKey() const {
    return std::find(m_keyHeld.begin(), m_keyHeld.end(), true) != m_keyHeld.end() ||
           std::find(m_mouseHeld.begin(), m_mouseHeld.end(), true) != m_mouseHeld.end();
}

bool InputState::anyKeyDown() const {
    return std::find(m_keyDown.begin(), m_keyDown.end(), true) != m_keyDown.end() ||
           std::find(m_mouseDown.begin(), m_mouseDown.end(), true) != m_mouseDown.end();
}

bool InputState::GetBackKeyDown() const {
    if (GetKeyDown(KeyCode::Escape) || GetKeyDown(KeyCode::Back)) return true;
    return std::any_of(m_gamepads.begin(), m_gamepads.end(),
                       [](const Gamepad& pad) { return pad.GetButtonDown(GamepadButton::B); });
}

// `index` is a place in the current list and can shift when another finger is removed; fingerId is
// what follows a finger across frames. Outside the list the answer is a canceled touch with id -1.
Touch InputState::GetTouch(int index) const {
    if (index < 0 || index >= touchCount())
        return Touch{-1, Vector2::zero, Vector2::zero, TouchPhase::Canceled};
    return m_touches[static_cast<std::size_t>(index)].touch;
}

void InputState::SetSimulateMouseWithTouches(bool on) {
    // Ends the mouse's finger now rather than when the button is let go.
    if (!on && FindFinger(MOUSE_SOURCE)) FingerUp(MOUSE_SOURCE, m_mousePosition, TouchPhase::Canceled);
    m_simulateMouse = on;
}

// Outside the list this gives a pad that is not connected and has nothing pressed. Don't keep the
// reference across Feed, which can add or remove pads.
const Gamepad& InputState::GetGamepad(int index) const {
    static const Gamepad NONE;
    if (index < 0 || index >= gamepadCount()) return NONE;
    return m_gamepads[static_cast<std::size_t>(index)];
}

const Gamepad* InputState::FindGamepad(int id) const {
    for (const Gamepad& pad : m_gamepads)
        if (pad.id() == id) return &pad;
    return nullptr;
}

// Casting const away is valid because this method isn't const, so the pads it finds aren't either.
Gamepad* InputState::FindGamepadMutable(int id) {
    return const_cast<Gamepad*>(FindGamepad(id));
}

// A real sensor wins over emulation. The emulated vector has length 1: x = 0.6 gives z = -0.8.
Vector3 InputState::acceleration() const {
    if (m_sensorAvailable) return m_sensorValue;
    if (!m_emulation) return Vector3::zero;
    const float stick = StickTilt();
    // The stick is read live, so it acts in the frame it moves, while key tilt waits for the ramp
    // in BeginFrame. Held keys win over the stick.
    const float x = KeyTilt() == 0.0f && stick != 0.0f ? stick : m_emulatedTilt;
    // Keep the length at 1 g, as a phone tilted about its long axis would read.
    return {x, 0.0f, -std::sqrt(Mathf::Max(0.0f, 1.0f - x * x))};
}

void InputState::OnKey(const KeyEvent& e) {
    const auto i = static_cast<std::size_t>(e.key);
    // Reports that change nothing stop here, so auto-repeat never sets m_keyDown again. A press
    // and release within one frame sets both flags.
    if (e.key == KeyCode::None || i >= m_keyHeld.size() || m_keyHeld[i] == e.pressed) return;
    m_keyHeld[i] = e.pressed;
    (e.pressed ? m_keyDown : m_keyUp)[i] = true;
}

void InputState::OnMouseMove(const MouseMoveEvent& e) {
    if (!Finite(e.position)) return;
    m_mousePosition = e.position;
    if (!e.fromTouch && FindFinger(MOUSE_SOURCE)) FingerMove(MOUSE_SOURCE, e.position);
}

void InputState::OnMouseButton(const MouseButtonEvent& e) {
    if (!ValidButton(e.button)) return;
    // An unusable position doesn't lose the click; the last good one stands in.
    if (Finite(e.position)) m_mousePosition = e.position;
    const auto i = static_cast<std::size_t>(e.button);
    if (m_mouseHeld[i] != e.pressed) {
        m_mouseHeld[i] = e.pressed;
        (e.pressed ? m_mouseDown : m_mouseUp)[i] = true;
    }
    // Clicks the system made from a touch still count as mouse buttons, but must not add a second
    // finger beside the real one.
    if (e.button != 0 || e.fromTouch) return;
    // The conditions guard only the start. A finger already down is lifted with the button
    // whatever the settings are by then.
    if (e.pressed && m_simulateMouse && !m_touchScreenSeen && !FindFinger(MOUSE_SOURCE))
        FingerDown(MOUSE_SOURCE, m_mousePosition);
    else if (!e.pressed && FindFinger(MOUSE_SOURCE))
        FingerUp(MOUSE_SOURCE, m_mousePosition, TouchPhase::Ended);
}

void InputState::OnFinger(const FingerEvent& e) {
    // Refusing the mouse's id keeps a device from steering the mouse's finger.
    if (!Finite(e.position) || e.finger == MOUSE_SOURCE) return;
    if (!m_touchScreenSeen) {
        // A real screen from now on: the mouse's stand-in finger would only get in the way.
        m_touchScreenSeen = true;
        if (FindFinger(MOUSE_SOURCE)) FingerUp(MOUSE_SOURCE, m_mousePosition, TouchPhase::Canceled);
    }
    switch (e.action) {
    case FingerAction::Down:
        FingerDown(e.finger, e.position);
        break;
    case FingerAction::Move:
        FingerMove(e.finger, e.position);
        break;
    case FingerAction::Up:
        FingerUp(e.finger, e.position, TouchPhase::Ended);
        break;
    case FingerAction::Cancel:
        FingerUp(e.finger, e.position, TouchPhase::Canceled);
        break;
    }
}

void InputState::OnFocusLost() {
    // Going through OnKey gives each held key its release flag; for the others it does nothing.
    for (int k = 0; k < KEY_CODE_COUNT; ++k)
        OnKey({static_cast<KeyCode>(k), false});
    // Passing fromTouch as true makes OnMouseButton stop before it lifts the mouse's finger, so
    // the loop below cancels it instead of reporting a normal Ended.
    for (int b = 0; b < MOUSE_BUTTON_COUNT; ++b)
        if (m_mouseHeld[static_cast<std::size_t>(b)]) OnMouseButton({b, false, m_mousePosition, true});
    // Fingers already due to end keep the phase they were given. FingerUp never adds or removes
    // entries, so the loop's references hold.
    for (Finger& f : m_touches)
        if (!Finished(f.touch.phase) && !f.endPending)
            FingerUp(f.source, f.touch.position, TouchPhase::Canceled);
    for (Gamepad& pad : m_gamepads)
        pad.ReleaseAll();
}

void InputState::FingerDown(std::int64_t source, Vector2 position) {
    if (FindFinger(source)) { // a lost lift: carry on with the finger we have
        FingerMove(source, position);
        return;
    }
    Finger f;
    f.touch = Touch{FreeFingerId(), position, Vector2::zero, TouchPhase::Began};
    f.source = source;
    m_touches.push_back(f);
}

void InputState::FingerMove(std::int64_t source, Vector2 position) {
    Finger* f = FindFinger(source);
    if (!f) return;
    // Movement adds up over the frame: from 100 to 104 to 110 gives a delta of 10.
    f->touch.deltaPosition += position - f->touch.position;
    f->touch.position = position;
    // Began outlasts movement in the same frame, otherwise the game could miss the start of the
    // touch.
    if (f->touch.phase != TouchPhase::Began) f->touch.phase = TouchPhase::Moved;
}

void InputState::FingerUp(std::int64_t source, Vector2 position, TouchPhase phase) {
    Finger* f = FindFinger(source);
    if (!f) return;
    f->touch.deltaPosition += position - f->touch.position;
    f->touch.position = position;
    // A tap within one frame reads Began now, its end phase in the next frame, and is gone in the
    // one after.
    if (f->touch.phase == TouchPhase::Began) {
        // Keep the Began for this frame so a quick tap is still seen; it ends next frame.
        f->endPending = true;
        f->endPhase = phase;
    } else {
        f->touch.phase = phase;
    }
}

// Fingers that ended or are about to are skipped, so a new touch with the same source in that
// frame becomes a separate finger. The pointer holds only until m_touches changes size.
InputState::Finger* InputState::FindFinger(std::int64_t source) {
    for (Finger& f : m_touches)
        if (f.source == source && !f.endPending && !Finished(f.touch.phase)) return &f;
    return nullptr;
}

// Gives the lowest id not in the list: with 0 and 2 taken, 1. Finished fingers hold theirs until
// BeginFrame removes them.
int InputState::FreeFingerId() const {
    for (int id = 0;; ++id) {
        const bool used = std::any_of(m_touches.begin(), m_touches.end(),
                                      [id](const Finger& f) { return f.touch.fingerId == id; });
        if (!used) return id;
    }
}

// The first pad pushed out of its dead zone decides, not the one pushed furthest. The dead zone
// makes a resting stick exactly 0, which the comparison relies on.
float InputState::StickTilt() const {
    for (const Gamepad& pad : m_gamepads) {
        const float x = pad.leftStick().x;
        if (x != 0.0f) return x;
    }
    return 0.0f;
}

// Opposite keys cancel to 0, which callers treat as no key held, so a stick can take over.
float InputState::KeyTilt() const {
    const bool right = GetKey(KeyCode::D) || GetKey(KeyCode::RightArrow);
    const bool left = GetKey(KeyCode::A) || GetKey(KeyCode::LeftArrow);
    return (right ? 1.0f : 0.0f) - (left ? 1.0f : 0.0f);
}

} // namespace zorbel
