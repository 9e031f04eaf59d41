#pragma once

#include "hud/RiderLink.h"
#include "rider/PlayerShield.h"
#include "ui/UI/BarControl.h"

namespace zorbel::UI::Controls {

/// The helmet's extra health (the health above 1) as a second bar; empty without a helmet bonus.
class HelmetShieldBar : public BarControl {
public:
    void Update() override;

private:
    RiderLink<PlayerShield> m_shield;
};

} // namespace zorbel::UI::Controls
