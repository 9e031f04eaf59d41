/*
 * Draws the shield's health on two bars. Start writes both, with full health if there is no
 * shield, and Update rewrites a bar only when its stored value changes.
 */
#include "hud/HealthBarUI.h"

#include "hud/HudDisplay.h"

namespace zorbel {

void HealthBarUI::Start() {
    // Read before WriteHealth tints the bar, or the normal colour would be lost.
    if (const Image* bar = health.Get()) m_normalColor = bar->color();
    const PlayerShield* shield = m_shield.Get();
    const float h = shield ? shield->Health : 1.0f;
    WriteHealth(h);
    WriteHelmet(h);
}

void HealthBarUI::WriteHealth(float h) {
    m_currentHealthAmmount = h;
    if (Image* bar = health.Get()) {
        bar->SetFillAmount(h);
        bar->SetColor(HudDisplay::HealthColor(h, m_normalColor, halfDamageColor, highDamageColor, halfDamage,
                                              highDamage));
    }
}

void HealthBarUI::WriteHelmet(float h) {
    // Stored as the part above 1, as Update compares it: health 1.4 gives 0.4.
    m_currentHelmetAmount = h - 1.0f;
    const PlayerShield* shield = m_shield.Get();
    if (Image* bar = helmet.Get())
        bar->SetFillAmount(HudDisplay::HelmetFill(h, shield ? shield->HelmetBonus : 0.0f));
}

void HealthBarUI::Update() {
    const PlayerShield* shield = m_shield.Get();
    if (!shield) return;
    const float h = shield->Health;
    if (h != m_currentHealthAmmount) WriteHealth(h);
    if (h - 1.0f != m_currentHelmetAmount) WriteHelmet(h);
}

} // namespace zorbel
