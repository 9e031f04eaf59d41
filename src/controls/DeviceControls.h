#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/UI/GameButton.h"

namespace zorbel {

class ArrowButton;
class BoostButton;

/// The keyboard and the gamepad press the layout's own buttons, so a button lights, sounds and acts the same
/// whoever presses it: arrows or A/D (a pad's d-pad or stick) the arrow buttons, W or Up (the right trigger)
/// the throttle, S or Down (the left trigger) the brake, Space (A or the right shoulder) the nitro, E (Y) the
/// shield, Q (the right stick's click) the special, 1 and 2 (d-pad up and down) the power slots. Shift (X or
/// the left shoulder) taps the throttle twice for a wheelie and holds it. In the tilt layouts the arrows tilt
/// instead: the engine makes the tilt up from them when the device has no sensor. Placed on a layout's page
/// before its buttons, so a key pressed this frame reaches the rider this frame.
class DeviceControls : public Component {
public:
    /// How far a trigger must be pulled, and a stick pushed, to count as held.
    static constexpr float TRIGGER_THRESHOLD = 0.3f;
    static constexpr float STICK_THRESHOLD = 0.5f;

    void Start() override;
    void Update() override;

private:
    struct Held {
        bool left = false, right = false, throttle = false, brake = false, nitro = false, wheelie = false,
             wheelieDown = false, shield = false, special = false, power1 = false, power2 = false;
    };
    static Held Read();
    void FindButtons();
    static void Hold(UI::GameButton* button, bool down);
    void HoldPower(int slot, bool down);

    Ref<ArrowButton> m_left;
    Ref<ArrowButton> m_right;
    Ref<UI::GameButton> m_throttle; // the accelerate button, or the wheelie button of the automatic layouts
    bool m_automatic = false;
    Ref<UI::GameButton> m_brake;
    Ref<UI::GameButton> m_nitro;
    Ref<UI::GameButton> m_shield;
    Ref<UI::GameButton> m_special;
    bool m_power[2] = {false, false};
};

} // namespace zorbel
