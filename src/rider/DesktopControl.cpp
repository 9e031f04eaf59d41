/*
 * Merges the keyboard and the first connected pad into one set of inputs each frame and hands them
 * to the rider. Steering comes from whichever device is deflected further, while a held control on
 * either device is enough for the rest. The smoothed keyboard steering is the one value carried
 * between frames. Steering, accelerate, brake and nitro are also released from here, but a wheelie
 * is only ever raised.
 */
#include "rider/DesktopControl.h"

#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "rider/Player.h"

namespace zorbel {

namespace {

bool AnyKey(std::initializer_list<KeyCode> keys) {
    for (KeyCode key : keys)
        if (Input::GetKey(key)) return true;
    return false;
}

// The first pad that is plugged in; a stand-in that reads as idle when there is none.
const Gamepad& Pad() {
    // Static because the function returns a reference, which must outlive the call.
    static const Gamepad none;
    for (int i = 0; i < Input::gamepadCount(); ++i)
        if (Input::GetGamepad(i).connected()) return Input::GetGamepad(i);
    return none;
}

} // namespace

void DesktopControl::Update() {
    Player* player = target ? target.Get() : Player::instance;
    if (!player) return;
    const Gamepad& pad = Pad();

    const float keys = (AnyKey({KeyCode::RightArrow, KeyCode::D}) ? 1.0f : 0.0f) -
                       (AnyKey({KeyCode::LeftArrow, KeyCode::A}) ? 1.0f : 0.0f);
    // At rate 8 and a 1/60 s frame the step is about 0.13, so centre to full lock takes 0.125 s.
    // Opposite keys held together give 0 and swing back to centre.
    m_keyboardSteer = keyboardSteerRate > 0.0f
                          ? Mathf::MoveTowards(m_keyboardSteer, keys, keyboardSteerRate * Time::deltaTime())
                          : keys;
    const float stick = pad.leftStick().x;
    // A tie goes to the keyboard.
    const float steer =
        Mathf::Clamp(Mathf::Abs(stick) > Mathf::Abs(m_keyboardSteer) ? stick : m_keyboardSteer, -1.0f, 1.0f);

    const bool accelerate = AnyKey({KeyCode::UpArrow, KeyCode::W}) || pad.rightTrigger() >= TRIGGER_THRESHOLD;
    const bool brake = AnyKey({KeyCode::DownArrow, KeyCode::S}) || pad.leftTrigger() >= TRIGGER_THRESHOLD;
    const bool nitro = Input::GetKey(KeyCode::Space) || pad.GetButton(GamepadButton::A) ||
                       pad.GetButton(GamepadButton::RightShoulder);
    const bool wheelie = AnyKey({KeyCode::LeftShift, KeyCode::RightShift}) ||
                         pad.GetButton(GamepadButton::X) || pad.GetButton(GamepadButton::LeftShoulder);

    // Compared with the rider's own value, so an input changed elsewhere is set back to the device
    // state on the next frame.
    if (steer != player->Steer()) player->SetSteer(steer);
    if (accelerate != player->Accelerate()) player->SetAccelerate(accelerate);
    if (brake != player->Brake()) player->SetBrake(brake);
    if (nitro != player->Nitro()) player->SetNitro(nitro);
    // The wheelie is lifted by a press; the rider's wheelie ends it when it comes down or tips over.
    if (wheelie && !player->Wheelie() &&
        (Input::GetKeyDown(KeyCode::LeftShift) || Input::GetKeyDown(KeyCode::RightShift) ||
         pad.GetButtonDown(GamepadButton::X) || pad.GetButtonDown(GamepadButton::LeftShoulder)))
        player->SetWheelie(true);
}

} // namespace zorbel
