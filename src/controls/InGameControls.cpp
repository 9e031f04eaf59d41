/*
 * Runs the in-game control panel: Awake ties button presses and pickups to handlers, the handlers
 * write to the rider, and Update drains the nitro tank, refreshes the bars and steers by tilt.
 * Writes go through ControlTarget, which gives null under the autopilot, while the displays read
 * Player::instance and so keep following the race. The tank level and the shield's remaining time
 * are kept here, not read from the rider.
 */
#include "controls/InGameControls.h"

#include <algorithm>
#include <cmath>

#include "controls/ControlServices.h"
#include "controls/ControlTarget.h"
#include "controls/TiltSteering.h"
#include "core/Game.h"
#include "core/Hermes.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "hud/InGamePoster.h"
#include "progress/GamePrefs.h"
#include "progress/GoogleStats.h"
#include "rider/Player.h"
#include "rider/PlayerNitro.h"
#include "rider/PlayerShield.h"
#include "rider/PlayerWilly.h"
#include "ui/ChangeSprite.h"

namespace zorbel {

namespace {
void EndWheelie(Player& rider) {
    if (PlayerWilly* willy = rider.GetPlayerWheelie()) willy->End();
}
// Like Fill below, accepts null and skips a value that is already set, so Update can call it each
// frame.
void Show(Graphic* graphic, bool on) {
    if (graphic && graphic->enabled() != on) graphic->SetEnabled(on);
}
void Fill(Image* image, float level) {
    if (image && image->fillAmount() != level) image->SetFillAmount(level);
}
} // namespace

void InGameControls::Awake() {
    using Press = Delegate<bool>;
    if (GameButton* b = accelerationGameButton.Get())
        Keep(b->onPress.Subscribe(Press::From<&InGameControls::OnAccelerationPress>(this)));
    // The special has two listeners: one acts on the rider, the other changes the sprites. The
    // sprites therefore react even when there is no rider to write to.
    if (GameButton* b = specialGameButton.Get()) {
        Keep(b->onPress.Subscribe(Press::From<&InGameControls::SetSpecial>(this)));
        Keep(b->onPress.Subscribe(Press::From<&InGameControls::SpecialSprite>(this)));
    }
    if (GameButton* b = brakeGameButton.Get())
        Keep(b->onPress.Subscribe(Press::From<&InGameControls::SetBreakOn>(this)));
    if (GameButton* b = nitroGameButton.Get())
        Keep(b->onPress.Subscribe(Press::From<&InGameControls::OnNitroPress>(this)));
    if (GameButton* b = shieldGameButton.Get())
        Keep(b->onPress.Subscribe(Press::From<&InGameControls::OnShieldPress>(this)));
    if (nitroAudioSource) nitroAudioSource->Stop();
    if (nitroAudioEmpty) nitroAudioEmpty->Stop();
    Keep(Hermes::Subscribe<float>(HermesEvent::NitroPickUp,
                                  Hermes::CallbackT<float>::From<&InGameControls::PickNitro>(this)));
    Keep(Hermes::Subscribe(HermesEvent::ShieldPickUp,
                           Hermes::Callback::From<&InGameControls::OnShieldPickUp>(this)));
}

void InGameControls::Start() {
    m_shieldAviable = false;
    const Player* rider = Player::instance;
    const PlayerNitro* part = rider ? rider->GetPlayerNitro() : nullptr;
    // Zero stands for no rider or no nitro part; Update then empties the tank in one step.
    m_nitroDischargeTime = part ? part->DischargeTime() : 0.0f;
}

void InGameControls::SpecialSprite(bool on) {
    if (GameButton* b = specialGameButton.Get())
        for (ChangeSprite* sprite : b->gameObject()->GetComponentsInChildren<ChangeSprite>(true))
            sprite->OnPress(on);
}

// Keeps the tank between 0 and 1; a level that is not finite counts as empty.
void InGameControls::SetTank(float level) {
    m_tank = std::isfinite(level) ? Mathf::Clamp01(level) : 0.0f;
    Fill(nitro.Get(), m_tank);
}

void InGameControls::PickNitro(float amount) {
    // Checked here as well, because SetTank would turn a bad amount into an empty tank. A pickup
    // of 0.5 on a tank of 0.8 fills it to 1.
    if (std::isfinite(amount)) SetTank(m_tank + amount);
}

void InGameControls::Update() {
    const Player* rider = Player::instance;
    const bool burning = rider && rider->Nitro();
    // The tank drains only while the game is playing, so a pause costs no nitro.
    if (burning && Game::isPlaying()) {
        // A nitro that lasts no time spends the tank at once.
        const float level = m_nitroDischargeTime > 0.0f && std::isfinite(m_nitroDischargeTime)
                                ? m_tank - Time::deltaTime() / m_nitroDischargeTime
                                : 0.0f;
        // A full tank lasts the discharge time: at 4 seconds, a frame of 0.02 takes 0.005. The
        // level is stored before the nitro is switched off, so SetNitroOn sees an empty tank and
        // plays the empty sound.
        SetTank(level);
        if (level <= 0.0f) SetNitroOn(false);
    }
    Fill(nitroBar.Get(), m_tank);
    const bool bars = rider && rider->Nitro() && m_tank > 0.0f;
    Show(nitroBarObject.Get(), bars);
    Show(nitroEmptyBar.Get(), bars);
    const PlayerShield* shield = rider ? rider->GetPlayerShield() : nullptr;
    const bool active = shield && shield->ShieldActive;
    Show(shieldBardObject.Get(), active);
    Show(shieldBarEmpty.Get(), active);
    m_shieldTime -= Time::deltaTime();
    // The time keeps falling below zero after the shield ends; the lower bound holds the bar at
    // empty.
    Fill(shieldBardObject.Get(), std::max(m_shieldTime / SHIELD_TIME, 0.0f));
    if (Player* target = ControlTarget::Rider()) {
        const float steer = TiltSteering::Steer(Input::acceleration().x, GamePrefs::Sensibility());
        if (steer != target->Steer()) target->SetSteer(steer);
    }
    // The shield button shows while a shield is in stock or running. Comparing first avoids
    // switching the object each frame.
    if (GameButton* b = shieldGameButton.Get();
        b && b->gameObject()->activeSelf() != (m_shieldAviable || active))
        b->gameObject()->SetActive(m_shieldAviable || active);
}

// Opens or closes the throttle on each change; only presses count towards the double tap.
void InGameControls::OnAccelerationPress(bool value) {
    Player* rider = ControlTarget::Rider();
    if (!rider) return;
    rider->SetAccelerate(value);
    if (!value) return;
    if (m_windowOpen) {
        SetWillyOn(true);
        m_windowOpen = false;
    }
    // Also reached when SetWillyOn refused the wheelie, so that tap counts as the first of a new
    // pair. The old timer is stopped so it cannot close the new window.
    if (!rider->Wheelie()) {
        StopRoutine(m_window);
        m_window = StartRoutine(AccelerationUpdate());
    }
}

Routine InGameControls::AccelerationUpdate() {
    m_windowOpen = true;
    co_await WaitForSeconds(willyDelayTime);
    m_windowOpen = false;
}

void InGameControls::SetWillyOn(bool value) {
    Player* rider = ControlTarget::Rider();
    // Refuses during the countdown and while special, nitro or brake is on, so a double tap then
    // opens the throttle and nothing more.
    if (!value || !rider || Game::Status() == GameStatus::CountDown) return;
    if (rider->Special() || rider->Nitro() || rider->Brake()) return;
    rider->SetWheelie(true);
    Hermes::Broadcast(HermesEvent::OnWheele);
    InGamePoster::Show(GamePoster::Wheelie);
    ControlServices::Current().SendEvent("use_ingame_wheelie");
}

void InGameControls::SetBreakOn(bool value) {
    Player* rider = ControlTarget::Rider();
    if (!rider) return;
    if (value) {
        GoogleStats::breakPressed = true;
        // Braking, the special and the nitro each end a running wheelie first; releasing them does
        // not touch it.
        EndWheelie(*rider);
    }
    rider->SetBrake(value);
}

void InGameControls::SetSpecial(bool value) {
    Player* rider = ControlTarget::Rider();
    if (!rider) return;
    if (value) {
        EndWheelie(*rider);
        ControlServices::Current().SendEvent("use_ingame_special");
    }
    rider->SetSpecial(value);
}

void InGameControls::OnNitroPress(bool value) {
    // A repeated press without a lift between is dropped, so the nitro does not start again by
    // itself after the tank runs dry under a held finger.
    if (m_nitroIsPress && value) return;
    m_nitroIsPress = value;
    const Player* rider = Player::instance;
    // Lifting after the tank ran dry finds the nitro already off, so nothing is switched or played
    // twice.
    if (rider && value != rider->Nitro()) SetNitroOn(value);
}

void InGameControls::SetNitroOn(bool value) {
    Player* rider = ControlTarget::Rider();
    if (!rider) return;
    rider->SetNitro(value);
    if (value) {
        GoogleStats::nitroPressed = true;
        EndWheelie(*rider);
    }
    // The tank decides the sound, not `value`: an empty tank gives the empty sound both for a
    // press and for running dry. Otherwise the burning sound starts or stops with the nitro.
    if (m_tank <= 0.0f) {
        if (nitroAudioEmpty) nitroAudioEmpty->Play();
        if (nitroAudioSource) nitroAudioSource->Stop();
    } else {
        if (nitroAudioSource) value ? nitroAudioSource->Play() : nitroAudioSource->Stop();
        if (nitroAudioEmpty) nitroAudioEmpty->Stop();
    }
}

void InGameControls::OnShieldPress(bool value) {
    // A lift never starts a shield (the panel's buttons also report a finger sliding off them).
    Player* rider = ControlTarget::Rider();
    PlayerShield* shield = rider ? rider->GetPlayerShield() : nullptr;
    // A running shield is neither restarted nor extended by another press, and no second event is
    // sent.
    if (!value || !shield || shield->ShieldActive) return;
    shield->ActiveShield();
    m_shieldTime = SHIELD_TIME;
    m_shieldAviable = false;
    ControlServices::Current().SendEvent("use_ingame_shield");
}

void InGameControls::OnDisable() {
    // Whatever the panel holds lets go with it.
    m_windowOpen = false;
    m_nitroIsPress = false;
    // Each input is written only if it is on. Under the autopilot there is no target, so its
    // inputs stay as they are.
    if (Player* rider = ControlTarget::Rider()) {
        if (rider->Accelerate()) rider->SetAccelerate(false);
        if (rider->Brake()) rider->SetBrake(false);
        if (rider->Nitro()) rider->SetNitro(false);
        if (rider->Special()) rider->SetSpecial(false);
    }
}

} // namespace zorbel
