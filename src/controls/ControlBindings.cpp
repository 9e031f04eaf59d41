/*
 * Edits and queries the table of keys and pad buttons. The Bind methods keep a key or button in
 * one slot at most by clearing it everywhere before writing it, and Held and Down accept either
 * slot of either device.
 */
#include "controls/ControlBindings.h"

#include "engine/input/Input.h"

namespace zorbel {

namespace {
// Must follow the order of Action, since Name and FromName convert by index; the assert below
// checks the number of names, not their order.
constexpr std::string_view NAMES[] = {"Left",    "Right",  "Throttle", "Brake",  "Nitro",
                                      "Wheelie", "Shield", "Special",  "Power1", "Power2"};
static_assert(std::size(NAMES) == ControlBindings::ACTION_COUNT);

bool ValidSlot(int slot) {
    return slot >= 0 && slot < ControlBindings::SLOTS;
}
} // namespace

void ControlBindings::BindKey(Action action, int slot, KeyCode key) {
    if (action == Action::Count || !ValidSlot(slot)) return;
    if (key == KeyCode::Escape || key == KeyCode::Back) key = KeyCode::None;
    // The sweep comes before the write, so rebinding a key to its own slot keeps it. From the
    // defaults, putting Space in Throttle's slot 1 replaces W and leaves Nitro without a key.
    if (key != KeyCode::None)
        for (Binding& b : bindings)
            for (KeyCode& k : b.keys)
                if (k == key) k = KeyCode::None;
    bindings[static_cast<std::size_t>(action)].keys[static_cast<std::size_t>(slot)] = key;
}

void ControlBindings::BindPad(Action action, int slot, GamepadButton button) {
    if (action == Action::Count || !ValidSlot(slot)) return;
    if (button != NO_PAD)
        for (Binding& b : bindings)
            for (GamepadButton& p : b.pads)
                if (p == button) p = NO_PAD;
    bindings[static_cast<std::size_t>(action)].pads[static_cast<std::size_t>(slot)] = button;
}

// The action must not be Count, which has no entry in the table. A null pad skips only the pad's
// buttons; keys still answer.
bool ControlBindings::Held(Action action, const Gamepad* pad) const {
    const Binding& b = Of(action);
    for (KeyCode k : b.keys)
        if (k != KeyCode::None && Input::GetKey(k)) return true;
    if (pad)
        for (GamepadButton p : b.pads)
            if (p != NO_PAD && pad->GetButton(p)) return true;
    return false;
}

bool ControlBindings::Down(Action action, const Gamepad* pad) const {
    const Binding& b = Of(action);
    for (KeyCode k : b.keys)
        if (k != KeyCode::None && Input::GetKeyDown(k)) return true;
    if (pad)
        for (GamepadButton p : b.pads)
            if (p != NO_PAD && pad->GetButtonDown(p)) return true;
    return false;
}

std::string_view ControlBindings::Name(Action action) {
    const auto i = static_cast<std::size_t>(action);
    // Count casts to 10, one past the last name, and gives an empty view.
    return i < std::size(NAMES) ? NAMES[i] : std::string_view();
}

// The match is exact, including case, and `action` keeps its value when nothing matches.
bool ControlBindings::FromName(std::string_view name, Action& action) {
    for (std::size_t i = 0; i < std::size(NAMES); ++i)
        if (NAMES[i] == name) {
            action = static_cast<Action>(i);
            return true;
        }
    return false;
}

} // namespace zorbel
