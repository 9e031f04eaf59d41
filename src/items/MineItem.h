#pragma once

#include "items/GameItem.h"
#include "rider/IRiderPickup.h"

namespace zorbel {

/// A mine: the rider touching it takes `damage`, loses speed and plays `particle`; the mine stays.
class MineItem : public GameItem, public IRiderPickup {
public:
    float damage = 0.1f;
    /// The rider effect played on the hit.
    PlayerParticlesActions particle = PlayerParticlesActions::ObstacleOil;

    RiderPickupKind PickupKind() const override { return RiderPickupKind::Mine; }
    float PickupValue() const override { return damage; }
    PlayerParticlesActions PickupAction() const override { return particle; }
    /// A mine is never used up.
    void SwitchOff() override {}
};

} // namespace zorbel
