/*
 * Turns keyboard and gamepad state into presses on the layout's own buttons. Start looks up the
 * fixed buttons once; each Update reads all inputs into a Held and passes every button its wanted
 * state. Hold compares that with the button's device-held state, so a press or lift is sent only
 * on a change. Power buttons are searched for when their key changes instead of being kept.
 */
#include "controls/DeviceControls.h"

#include "controls/AccelerateButton.h"
#include "controls/ArrowButton.h"
#include "controls/BoostButton.h"
#include "controls/BrakeButton.h"
#include "controls/ControlTarget.h"
#include "controls/NitroButton.h"
#include "controls/ShieldButton.h"
#include "controls/SpecialButton.h"
#include "controls/WheelieButton.h"
#include "engine/GameObject.h"
#include "engine/input/Input.h"

namespace zorbel {

namespace {

bool AnyKey(std::initializer_list<KeyCode> keys) {
    for (KeyCode key : keys)
        if (Input::GetKey(key)) return true;
    return false;
}

bool AnyKeyDown(std::initializer_list<KeyCode> keys) {
    for (KeyCode key : keys)
        if (Input::GetKeyDown(key)) return true;
    return false;
}

// The first pad that is plugged in; an idle stand-in when there is none.
const Gamepad& Pad() {
    static const Gamepad none; // never written: reads as idle
    for (int i = 0; i < Input::gamepadCount(); ++i)
        if (Input::GetGamepad(i).connected()) return Input::GetGamepad(i);
    return none;
}

template <typename T>
T* Find(const GameObject& page) {
    return page.GetComponentInChildren<T>(true);
}

} // namespace

// Merges keys and pad into one state per action; several inputs for one action count as one hold.
// Left and right are read independently, so both can be true.
DeviceControls::Held DeviceControls::Read() {
    const Gamepad& pad = Pad();
    Held h;
    const float stick = pad.leftStick().x;
    // The thresholds are inclusive: a stick at -0.5 already counts as left, one at -0.49 does not.
    h.left = AnyKey({KeyCode::LeftArrow, KeyCode::A}) || pad.GetButton(GamepadButton::DpadLeft) ||
             stick <= -STICK_THRESHOLD;
    h.right = AnyKey({KeyCode::RightArrow, KeyCode::D}) || pad.GetButton(GamepadButton::DpadRight) ||
              stick >= STICK_THRESHOLD;
    h.throttle = AnyKey({KeyCode::UpArrow, KeyCode::W}) || pad.rightTrigger() >= TRIGGER_THRESHOLD;
    h.brake = AnyKey({KeyCode::DownArrow, KeyCode::S}) || pad.leftTrigger() >= TRIGGER_THRESHOLD;
    h.nitro = Input::GetKey(KeyCode::Space) || pad.GetButton(GamepadButton::A) ||
              pad.GetButton(GamepadButton::RightShoulder);
    h.wheelie = AnyKey({KeyCode::LeftShift, KeyCode::RightShift}) || pad.GetButton(GamepadButton::X) ||
                pad.GetButton(GamepadButton::LeftShoulder);
    // True only in the frame the key goes down, whereas `wheelie` stays true while it is held.
    // Update needs both: one for the double tap, one for the hold after it.
    h.wheelieDown = AnyKeyDown({KeyCode::LeftShift, KeyCode::RightShift}) ||
                    pad.GetButtonDown(GamepadButton::X) || pad.GetButtonDown(GamepadButton::LeftShoulder);
    h.shield = Input::GetKey(KeyCode::E) || pad.GetButton(GamepadButton::Y);
    h.special = Input::GetKey(KeyCode::Q) || pad.GetButton(GamepadButton::RightStick);
    h.power1 = Input::GetKey(KeyCode::Alpha1) || pad.GetButton(GamepadButton::DpadUp);
    h.power2 = Input::GetKey(KeyCode::Alpha2) || pad.GetButton(GamepadButton::DpadDown);
    return h;
}

void DeviceControls::Start() {
    FindButtons();
}

void DeviceControls::FindButtons() {
    const GameObject& page = *gameObject();
    // A tilt layout has no arrows, so both references stay null and Hold skips them.
    for (ArrowButton* arrow : page.GetComponentsInChildren<ArrowButton>(true))
        (arrow->direction == ArrowButton::Direction::Left ? m_left : m_right) = arrow;
    // The kind of button found also tells the layout: without an accelerate button the wheelie
    // button becomes the throttle and `m_automatic` is set.
    if (AccelerateButton* gas = Find<AccelerateButton>(page)) {
        m_throttle = gas;
    } else if (WheelieButton* wheelie = Find<WheelieButton>(page)) {
        m_throttle = wheelie;
        m_automatic = true;
    }
    m_brake = Find<BrakeButton>(page);
    m_nitro = Find<NitroButton>(page);
    m_shield = Find<ShieldButton>(page);
    m_special = Find<SpecialButton>(page);
}

void DeviceControls::Hold(UI::GameButton* button, bool down) {
    if (button && button->deviceHeld() != down) button->DevicePress(down);
}

void DeviceControls::HoldPower(int slot, bool down) {
    // `slot` must be 0 or 1, the size of `m_power`. Returning early here saves the search through
    // the children in frames where the key is unchanged.
    if (m_power[slot] == down) return;
    m_power[slot] = down;
    // Power buttons come and go with the race's slots: looked up only when their key changes.
    for (BoostButton* button : gameObject()->GetComponentsInChildren<BoostButton>(true))
        if (button->slot == slot) Hold(button, down);
}

void DeviceControls::Update() {
    // Under the autopilot no key reaches a button, not even a release.
    if (ControlTarget::HandsOff()) return;
    const Held h = Read();
    Hold(m_left.Get(), h.left);
    Hold(m_right.Get(), h.right);
    if (UI::GameButton* throttle = m_throttle.Get()) {
        if (h.wheelieDown) {
            // A wheelie is a double tap on the throttle (on the automatic layouts, on the wheelie button).
            if (throttle->deviceHeld()) throttle->DevicePress(false);
            throttle->DevicePress(true);
            throttle->DevicePress(false);
            throttle->DevicePress(true);
        }
        // Runs after the double tap and keeps its last press while Shift is down. With W also held
        // on a manual layout, letting go of Shift leaves the throttle open; on an automatic one W
        // has no effect.
        Hold(throttle, h.wheelie || (!m_automatic && h.throttle));
    }
    Hold(m_brake.Get(), h.brake);
    Hold(m_nitro.Get(), h.nitro);
    Hold(m_shield.Get(), h.shield);
    Hold(m_special.Get(), h.special);
    HoldPower(0, h.power1);
    HoldPower(1, h.power2);
}

} // namespace zorbel
