/*
 * Recolours and refills the bar only when the rider's health changes. The stored health starts
 * empty, so the first reading is drawn whatever its value.
 */
#include "hud/UI/Controls/HealthBar.h"

#include "hud/HudDisplay.h"

namespace zorbel::UI::Controls {

void HealthBar::Awake() {
    BarControl::Awake();
    if (const Image* bar = image()) m_defaultColor = bar->color();
}

void HealthBar::Update() {
    const PlayerShield* shield = m_shield.Get();
    if (!shield) return;
    const float h = shield->Health;
    if (m_health && *m_health == h) return;
    m_health = h;
    SetColor(
        HudDisplay::HealthColor(h, m_defaultColor, halfDamageColor, highDamageColor, halfDamage, highDamage));
    SetValue(h);
}

} // namespace zorbel::UI::Controls
