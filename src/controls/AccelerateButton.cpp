/*
 * Hands the throttle's press and release to the rider; the throttle is set before the wheelie
 * conditions are tested, so a press that cannot count as a tap still sets it.
 */
#include "controls/AccelerateButton.h"

#include "controls/ControlTarget.h"
#include "core/Game.h"
#include "rider/Player.h"

namespace zorbel {

void AccelerateButton::Press() {
    Player* rider = ControlTarget::Rider();
    if (!rider) return;
    rider->SetAccelerate(true);
    if (Game::Status() == GameStatus::CountDown || rider->Special() || rider->Nitro() || rider->Brake())
        return;
    Tap(*rider, false);
}

void AccelerateButton::Release() {
    if (Player* rider = ControlTarget::Rider()) rider->SetAccelerate(false);
}

} // namespace zorbel
