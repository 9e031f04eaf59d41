#include "hud/UI/Controls/Odo.h"

#include "core/Game.h"
#include "engine/Time.h"
#include "hud/HudServices.h"
#include "hud/Odometer.h"
#include "rider/Player.h"

namespace zorbel::UI::Controls {

void Odo::Start() {
    // What the record holds is shown at once, and is no step of the quest.
    Flush(static_cast<int>(Odometer::Km()));
}

void Odo::Update() {
    const Player* rider = Player::instance;
    // The rider stands still outside a running race, whatever its idling engine reads.
    if (!rider || !Game::isPlaying()) return;
    const int km = static_cast<int>(Odometer::Advance(rider->Speed(), Time::deltaTime()));
    if (km != value()) HudServices::Current().IncrementDistanceEvent();
    SetText(km);
}

} // namespace zorbel::UI::Controls
