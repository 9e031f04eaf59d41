/*
 * Refreshes the speed figure on each update; without a rider the last text stays.
 */
#include "hud/UI/Controls/Speed.h"

#include "hud/HudDisplay.h"
#include "rider/Player.h"

namespace zorbel::UI::Controls {

void Speed::Update() {
    if (const Player* rider = Player::instance) SetText(HudDisplay::DisplaySpeed(rider->Speed()));
}

} // namespace zorbel::UI::Controls
