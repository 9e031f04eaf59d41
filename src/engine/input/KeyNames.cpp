/*
 * Translates key and pad button codes to text and back through two constant tables whose positions
 * are the enum values. Code to text is a bounds-checked index; text to code is a linear scan that
 * ignores case and returns the matching position cast back to the enum. Keys have a second table
 * of alternative spellings, which is read but never produced, so "Esc" parses to Escape and is
 * written back as "Escape".
 */
#include "engine/input/KeyNames.h"

#include <array>
#include <cctype>
#include <string>

namespace zorbel {

namespace {

// In KeyCode order, from KeyCode::None.
// clang-format off
constexpr std::array<std::string_view, KEY_CODE_COUNT> KEY_NAMES = {
    "",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U",
    "V", "W", "X", "Y", "Z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "Space", "Return", "Escape", "Backspace", "Tab", "Delete", "Insert", "Home", "End", "PageUp", "PageDown",
    "Left Shift", "Right Shift", "Left Ctrl", "Right Ctrl", "Left Alt", "Right Alt",
    "Up", "Down", "Left", "Right",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "-", "=", ",", ".", "/", "Keypad Enter",
    "AC Back",
};
// Position must equal the GamepadButton value, since both lookups cast between the two: "Left
// Shoulder" is entry 9.
constexpr std::array<std::string_view, Gamepad::BUTTON_COUNT> PAD_NAMES = {
    "A", "B", "X", "Y", "Back", "Guide", "Start", "Left Stick", "Right Stick", "Left Shoulder",
    "Right Shoulder", "Dpad Up", "Dpad Down", "Dpad Left", "Dpad Right",
};
// clang-format on

// Other spellings people (and older scripts) use.
constexpr struct {
    std::string_view alias;
    KeyCode key;
} KEY_ALIASES[] = {{"Enter", KeyCode::Return},         {"Esc", KeyCode::Escape},
                   {"Up Arrow", KeyCode::UpArrow},     {"Down Arrow", KeyCode::DownArrow},
                   {"Left Arrow", KeyCode::LeftArrow}, {"Right Arrow", KeyCode::RightArrow},
                   {"Shift", KeyCode::LeftShift},      {"Back", KeyCode::Back}};

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // tolower is undefined for negative values other than EOF, so bytes above 127 go through
    // unsigned char first.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

} // namespace

std::string_view KeyNames::Name(KeyCode key) {
    // A negative value wraps to a huge index, so the single upper-bound test rejects it too.
    const auto i = static_cast<std::size_t>(key);
    return i < KEY_NAMES.size() ? KEY_NAMES[i] : std::string_view();
}

KeyCode KeyNames::FromName(std::string_view name) {
    if (name.empty()) return KeyCode::None;
    for (std::size_t i = 1; i < KEY_NAMES.size(); ++i)
        if (SameName(KEY_NAMES[i], name)) return static_cast<KeyCode>(i);
    // Reached only when no table name matched, so an alias cannot override one.
    for (const auto& a : KEY_ALIASES)
        if (SameName(a.alias, name)) return a.key;
    return KeyCode::None;
}

std::string_view KeyNames::Name(GamepadButton button) {
    const auto i = static_cast<std::size_t>(button);
    return i < PAD_NAMES.size() ? PAD_NAMES[i] : std::string_view();
}

// On a miss, button keeps the value the caller gave it.
bool KeyNames::FromName(std::string_view name, GamepadButton& button) {
    for (std::size_t i = 0; i < PAD_NAMES.size(); ++i)
        if (SameName(PAD_NAMES[i], name)) {
            button = static_cast<GamepadButton>(i);
            return true;
        }
    return false;
}

} // namespace zorbel
