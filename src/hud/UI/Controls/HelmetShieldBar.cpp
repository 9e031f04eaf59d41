/*
 * Refills the bar every frame from the rider's health and helmet bonus, and leaves it alone while
 * there is no rider.
 */
#include "hud/UI/Controls/HelmetShieldBar.h"

#include "hud/HudDisplay.h"

namespace zorbel::UI::Controls {

void HelmetShieldBar::Update() {
    if (const PlayerShield* shield = m_shield.Get())
        SetValue(HudDisplay::HelmetFill(shield->Health, shield->HelmetBonus));
}

} // namespace zorbel::UI::Controls
