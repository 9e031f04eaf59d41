/*
 * Switches the page's game object off when the level ends or the rider dies and on again at
 * resurrection, and turns the device's tilt into steering for the pages that ask for it each
 * frame. The rider comes from ControlTarget, so a rider held by the autopilot is left alone.
 */
#include "controls/ControlPage.h"

#include "controls/ControlTarget.h"
#include "controls/TiltSteering.h"
#include "core/Hermes.h"
#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "progress/GamePrefs.h"
#include "rider/Player.h"

namespace zorbel {

void ControlPage::Awake() {
    Keep(Hermes::Subscribe(HermesEvent::LevelDone, Hermes::Callback::From<&ControlPage::LevelDone>(this)));
    Keep(Hermes::Subscribe<DeathCause>(HermesEvent::PlayerDied,
                                       Hermes::CallbackT<DeathCause>::From<&ControlPage::PlayerDied>(this)));
    // This event arrives while the page is inactive, so the subscription has to outlast
    // deactivation.
    Keep(Hermes::Subscribe(HermesEvent::PlayerResurrect,
                           Hermes::Callback::From<&ControlPage::PlayerResurrect>(this)));
}

void ControlPage::Hide() {
    // Hiding the page disables its buttons, and every held button lets go as it is disabled.
    gameObject()->SetActive(false);
    if (Player* rider = ControlTarget::Rider(); rider && rider->Steer() != 0.0f) rider->SetSteer(0.0f);
}

void ControlPage::LevelDone() {
    Hide();
}

void ControlPage::PlayerDied(DeathCause) {
    Hide();
}

void ControlPage::PlayerResurrect() {
    gameObject()->SetActive(true);
}

void ControlPage::SteerByTilt() {
    Player* rider = ControlTarget::Rider();
    if (!rider) return;
    const float steer = TiltSteering::Steer(Input::acceleration().x, GamePrefs::Sensibility());
    // Writes only a changed value, so a steady tilt causes no calls.
    if (steer != rider->Steer()) rider->SetSteer(steer);
}

} // namespace zorbel
