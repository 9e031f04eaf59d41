/*
 * Passes the brake to the rider and drives its sound: a press may start it, and a release or a
 * standstill seen by Update stops it.
 */
#include "controls/BrakeButton.h"

#include "controls/ControlTarget.h"
#include "hud/HudDisplay.h"
#include "progress/GoogleStats.h"
#include "rider/Player.h"
#include "rider/PlayerWilly.h"

namespace zorbel {

namespace {
float DisplayedSpeed() {
    const Player* rider = Player::instance;
    // With no rider this reads 0, so Update stops the sound then too.
    return rider ? rider->Speed() * HudDisplay::SPEED_FACTOR : 0.0f;
}
} // namespace

void BrakeButton::Press() {
    Player* rider = ControlTarget::Rider();
    if (!rider) return;
    GoogleStats::breakPressed = true;
    rider->SetBrake(true);
    // Braking ends the wheelie at any speed; only the sound depends on SOUND_ABOVE.
    if (PlayerWilly* willy = rider->GetPlayerWheelie()) willy->End();
    if (DisplayedSpeed() > SOUND_ABOVE) Play();
}

void BrakeButton::Release() {
    if (Player* rider = ControlTarget::Rider()) rider->SetBrake(false);
    Stop();
}

void BrakeButton::Update() {
    UI::GameButton::Update();
    if (DisplayedSpeed() <= 0.0f) Stop();
}

} // namespace zorbel
