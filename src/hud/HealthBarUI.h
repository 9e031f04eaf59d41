/*
 * Declares a component that shows one health value on two bars: the value itself, and the part
 * above 1.
 */
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "hud/RiderLink.h"
#include "rider/PlayerShield.h"

namespace zorbel {

/// The composite HUD's health and helmet bars, coloured as UI::Controls::HealthBar colours its bar.
class HealthBarUI : public Component {
public:
    Ref<Image> health;
    Ref<Image> helmet;
    Color halfDamageColor = Color::yellow;
    Color highDamageColor = Color::red;
    // Must lie above highDamage, or the half-damage colour has no range.
    float halfDamage = 0.5f;
    float highDamage = 0.3f;

    void Start() override;
    void Update() override;

private:
    void WriteHealth(float h);
    void WriteHelmet(float h);

    RiderLink<PlayerShield> m_shield;
    Color m_normalColor = Color::white;
    float m_currentHealthAmmount = -1.0f;
    // Health 0 gives a helmet amount of -1, so the unset value lies lower still.
    float m_currentHelmetAmount = -2.0f;
};

} // namespace zorbel
