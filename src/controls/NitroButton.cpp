/*
 * Keeps a nitro level that pickups raise and burning lowers. Pickup events reach NitroPickUp
 * through Hermes, Press and Release switch the rider's nitro, and Update drains the tank for as
 * long as the rider reports it burning. Level changes go through SetTank, which keeps the range
 * and both fills in step.
 */
#include "controls/NitroButton.h"

#include <cmath>

#include "controls/ControlTarget.h"
#include "core/Game.h"
#include "core/Hermes.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/math/Mathf.h"
#include "progress/GoogleStats.h"
#include "rider/Player.h"
#include "rider/PlayerNitro.h"
#include "rider/PlayerWilly.h"

namespace zorbel {

void NitroButton::Awake() {
    UI::GameButton::Awake();
    if (!emptyClip.empty()) m_emptySound.emplace(*gameObject(), emptyClip, mixerEmpty);
    if (ButtonSound* loop = GetAudioSource()) loop->SetLoop(true);
    Keep(Hermes::Subscribe<float>(HermesEvent::NitroPickUp,
                                  Hermes::CallbackT<float>::From<&NitroButton::NitroPickUp>(this)));
    SetTank(0.0f);
    ShowBars(false);
}

// A level that is not finite empties the tank instead of reaching the images.
void NitroButton::SetTank(float level) {
    m_tank = std::isfinite(level) ? Mathf::Clamp01(level) : 0.0f;
    if (Image* image = bar.Get(); image && image->fillAmount() != m_tank) image->SetFillAmount(m_tank);
    if (Image* image = buttonBar.Get(); image && image->fillAmount() != m_tank) image->SetFillAmount(m_tank);
}

void NitroButton::ShowBars(bool on) {
    if (Image* image = bar.Get(); image && image->enabled() != on) image->SetEnabled(on);
    if (Image* image = barEmpty.Get(); image && image->enabled() != on) image->SetEnabled(on);
}

void NitroButton::NitroPickUp(float amount) {
    // A bad amount is dropped here, since SetTank would take the sum as an empty tank. A good one
    // is capped: 0.8 plus 0.5 gives 1.
    if (std::isfinite(amount)) SetTank(m_tank + amount);
}

void NitroButton::Update() {
    UI::GameButton::Update();
    const Player* rider = Player::instance;
    const bool burning = rider && rider->Nitro();
    // Set before the playing check, so the bars still follow the nitro while the game is not
    // playing.
    ShowBars(m_tank > 0.0f && burning);
    if (!Game::isPlaying() || !burning) return;
    const PlayerNitro* nitro = rider->GetPlayerNitro();
    const float discharge = nitro ? nitro->DischargeTime() : 0.0f;
    // Stays 0 when there is no usable discharge time, which leads into the cut-off below.
    // Otherwise a 4 second discharge and a 0.02 second frame take 0.005 off the tank.
    float level = 0.0f;
    if (discharge > 0.0f && std::isfinite(discharge)) {
        level = m_tank - Time::deltaTime() / discharge;
    } else if (!m_badDischargeLogged) {
        // A motorcycle whose nitro lasts no time at all: the tank is spent at once.
        m_badDischargeLogged = true;
        Log::Warning(Log::Cat("NitroButton: nitro discharge time ", discharge,
                              " is no time; the tank empties at once"));
    }
    if (level <= 0.0f) {
        Stop();
        if (Player* target = ControlTarget::Rider()) target->SetNitro(false);
    }
    SetTank(level);
}

void NitroButton::Press() {
    Player* rider = ControlTarget::Rider();
    if (!rider) return;
    GoogleStats::nitroPressed = true;
    if (PlayerWilly* willy = rider->GetPlayerWheelie()) willy->End();
    // Asked for even on an empty tank: the level only chooses the sound here, and Update does the
    // cutting off.
    rider->SetNitro(true);
    if (m_tank <= 0.0f) {
        if (m_emptySound) m_emptySound->Play();
        Stop();
    } else {
        Play();
    }
}

void NitroButton::Release() {
    Stop();
    if (Player* rider = ControlTarget::Rider()) rider->SetNitro(false);
}

} // namespace zorbel
