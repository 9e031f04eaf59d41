#pragma once

#include <optional>

#include "engine/math/Color.h"
#include "hud/RiderLink.h"
#include "rider/PlayerShield.h"
#include "ui/UI/BarControl.h"

namespace zorbel::UI::Controls {

/// The rider's health as a bar, yellow below half and red below `highDamage`.
class HealthBar : public BarControl {
public:
    Color halfDamageColor = Color::yellow;
    Color highDamageColor = Color::red;
    float halfDamage = 0.5f;
    float highDamage = 0.3f;

    void Awake() override;
    void Update() override;

private:
    Color m_defaultColor = Color::white;
    std::optional<float> m_health;
    RiderLink<PlayerShield> m_shield;
};

} // namespace zorbel::UI::Controls
