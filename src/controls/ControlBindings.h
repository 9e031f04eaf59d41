#pragma once

#include <array>
#include <string_view>

#include "engine/input/Gamepad.h"
#include "engine/input/KeyCode.h"

namespace zorbel {

/// Which keys and pad buttons press the race's controls: two keys and two pad buttons an action (a slot
/// left empty is KeyCode::None or NO_PAD). The settings page rebinds them; the race reads the running
/// engine's table (DeviceControls::Bindings). The pad's stick and triggers steer, accelerate and brake
/// whatever the table says.
class ControlBindings {
public:
    enum class Action {
        Left,
        Right,
        Throttle,
        Brake,
        Nitro,
        Wheelie,
        Shield,
        Special,
        Power1,
        Power2,
        Count
    };
    static constexpr int ACTION_COUNT = static_cast<int>(Action::Count);
    static constexpr int SLOTS = 2;
    static constexpr GamepadButton NO_PAD = GamepadButton::Count;

    struct Binding {
        std::array<KeyCode, SLOTS> keys{KeyCode::None, KeyCode::None};
        std::array<GamepadButton, SLOTS> pads{NO_PAD, NO_PAD};
        friend constexpr bool operator==(const Binding&, const Binding&) = default;
    };

    std::array<Binding, ACTION_COUNT> bindings{};

    /// The keys the game ships with: arrows or A/D steer, W or Up accelerates, S or Down brakes, Space is
    /// nitro, Shift the wheelie, E the shield, Q the special, 1 and 2 the powers; on a pad the d-pad steers,
    /// A or the right shoulder is nitro, X or the left shoulder the wheelie, Y the shield, the right stick's
    /// click the special, d-pad up and down the powers.
    static constexpr ControlBindings Defaults();

    const Binding& Of(Action action) const { return bindings[static_cast<std::size_t>(action)]; }
    /// Puts `key` in the action's slot, and takes it out of every other slot: one key, one action. Escape
    /// (the pages' back) and KeyCode::None clear the slot instead.
    void BindKey(Action action, int slot, KeyCode key);
    void BindPad(Action action, int slot, GamepadButton button);

    /// A key of the action is held / went down this frame; a pad button likewise on `pad` (null: none).
    bool Held(Action action, const Gamepad* pad) const;
    bool Down(Action action, const Gamepad* pad) const;

    /// The action's name in settings files and on the page ("Left", "Power1", ...).
    static std::string_view Name(Action action);
    /// False when no action has that name.
    static bool FromName(std::string_view name, Action& action);

    friend constexpr bool operator==(const ControlBindings&, const ControlBindings&) = default;
};

constexpr ControlBindings ControlBindings::Defaults() {
    using K = KeyCode;
    using P = GamepadButton;
    ControlBindings b;
    auto set = [&b](Action a, K k0, K k1, P p0, P p1) {
        b.bindings[static_cast<std::size_t>(a)] = Binding{{k0, k1}, {p0, p1}};
    };
    set(Action::Left, K::LeftArrow, K::A, P::DpadLeft, NO_PAD);
    set(Action::Right, K::RightArrow, K::D, P::DpadRight, NO_PAD);
    set(Action::Throttle, K::UpArrow, K::W, NO_PAD, NO_PAD);
    set(Action::Brake, K::DownArrow, K::S, NO_PAD, NO_PAD);
    set(Action::Nitro, K::Space, K::None, P::A, P::RightShoulder);
    set(Action::Wheelie, K::LeftShift, K::RightShift, P::X, P::LeftShoulder);
    set(Action::Shield, K::E, K::None, P::Y, NO_PAD);
    set(Action::Special, K::Q, K::None, P::RightStick, NO_PAD);
    set(Action::Power1, K::Alpha1, K::None, P::DpadUp, NO_PAD);
    set(Action::Power2, K::Alpha2, K::None, P::DpadDown, NO_PAD);
    return b;
}

} // namespace zorbel
