#pragma once

#include <string_view>

#include "engine/input/Gamepad.h"
#include "engine/input/KeyCode.h"

namespace zorbel {

/// The names keys and pad buttons go by in settings, scripts and messages: SDL's key names ("Escape",
/// "Return", "Left", "Left Shift", "A", "1", "F11", "Keypad Enter") and the pad's button names ("A",
/// "Left Shoulder", "Dpad Up").
class KeyNames {
public:
    KeyNames() = delete;

    /// The key's name; "" for KeyCode::None or a value out of range.
    static std::string_view Name(KeyCode key);
    /// The key of a name, any case, also "Enter", "Esc" and "Up Arrow"; KeyCode::None when none has it.
    static KeyCode FromName(std::string_view name);
    /// The pad button's name.
    static std::string_view Name(GamepadButton button);
    /// The pad button of a name, any case; false when none has it.
    static bool FromName(std::string_view name, GamepadButton& button);
};

} // namespace zorbel
