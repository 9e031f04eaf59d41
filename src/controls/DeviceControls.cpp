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

DeviceControls::Held DeviceControls::Read() {
    const Gamepad& pad = Pad();
    // The table the player may have rebound; the stick and the triggers steer and pedal whatever it says.
    const ControlBindings keys = Bindings();
    using A = ControlBindings::Action;
    Held h;
    const float stick = pad.leftStick().x;
    h.left = keys.Held(A::Left, &pad) || stick <= -STICK_THRESHOLD;
    h.right = keys.Held(A::Right, &pad) || stick >= STICK_THRESHOLD;
    h.throttle = keys.Held(A::Throttle, &pad) || pad.rightTrigger() >= TRIGGER_THRESHOLD;
    h.brake = keys.Held(A::Brake, &pad) || pad.leftTrigger() >= TRIGGER_THRESHOLD;
    h.nitro = keys.Held(A::Nitro, &pad);
    h.wheelie = keys.Held(A::Wheelie, &pad);
    h.wheelieDown = keys.Down(A::Wheelie, &pad);
    h.shield = keys.Held(A::Shield, &pad);
    h.special = keys.Held(A::Special, &pad);
    h.power1 = keys.Held(A::Power1, &pad);
    h.power2 = keys.Held(A::Power2, &pad);
    return h;
}

void DeviceControls::Start() {
    FindButtons();
}

void DeviceControls::FindButtons() {
    const GameObject& page = *gameObject();
    for (ArrowButton* arrow : page.GetComponentsInChildren<ArrowButton>(true))
        (arrow->direction == ArrowButton::Direction::Left ? m_left : m_right) = arrow;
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
    if (m_power[slot] == down) return;
    m_power[slot] = down;
    // Power buttons come and go with the race's slots: looked up only when their key changes.
    for (BoostButton* button : gameObject()->GetComponentsInChildren<BoostButton>(true))
        if (button->slot == slot) Hold(button, down);
}

void DeviceControls::Update() {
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
