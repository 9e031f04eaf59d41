#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "engine/input/Gamepad.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace zorbel {

/// A key went down or up (auto-repeat is not an event).
struct KeyEvent {
    KeyCode key = KeyCode::None;
    bool pressed = false;
};

/// The pointer moved; position in pixels from the bottom-left corner.
struct MouseMoveEvent {
    Vector2 position;
    bool fromTouch = false; ///< The system made it up from a finger; never turned back into a touch.
};

/// Mouse button 0 (left), 1 (right) or 2 (middle) went down or up at a position.
struct MouseButtonEvent {
    int button = 0;
    bool pressed = false;
    Vector2 position;
    bool fromTouch = false;
};

/// The mouse wheel turned: y up (away from the player) is positive, in notches; x is a tilted wheel.
struct MouseWheelEvent {
    Vector2 delta;
};

/// What a finger did.
enum class FingerAction { Down, Move, Up, Cancel };

/// A finger of a touch screen; `finger` is the device's id for it, any 64-bit value.
struct FingerEvent {
    std::int64_t finger = 0;
    FingerAction action = FingerAction::Down;
    Vector2 position;
};

/// A pad was plugged in; `id` names it in the events that follow.
struct GamepadAddedEvent {
    int id = 0;
    std::string name;
};

/// A pad was unplugged.
struct GamepadRemovedEvent {
    int id = 0;
};

/// A pad button went down or up.
struct GamepadButtonEvent {
    int id = 0;
    GamepadButton button = GamepadButton::A;
    bool pressed = false;
};

/// A pad axis moved: sticks -1..1 with y up, triggers 0..1, before any dead zone.
struct GamepadAxisEvent {
    int id = 0;
    GamepadAxis axis = GamepadAxis::LeftX;
    float value = 0.0f;
};

/// A reading of the device's accelerometer in g, gravity included (lying flat face up reads (0, 0, -1)).
struct AccelerometerEvent {
    Vector3 acceleration;
};

/// Whether the device has an accelerometer that will send readings.
struct AccelerometerAvailableEvent {
    bool available = false;
};

/// The window lost focus: everything held is released, fingers are canceled, so nothing sticks down.
struct FocusLostEvent {};

/// Everything the platform layer can tell the input state.
using InputEvent = std::variant<KeyEvent, MouseMoveEvent, MouseButtonEvent, FingerEvent, GamepadAddedEvent,
                                GamepadRemovedEvent, GamepadButtonEvent, GamepadAxisEvent, AccelerometerEvent,
                                AccelerometerAvailableEvent, FocusLostEvent, MouseWheelEvent>;

} // namespace zorbel
