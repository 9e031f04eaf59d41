#pragma once

#include "items/GameItem.h"
#include "rider/IRiderPickup.h"

namespace zorbel {

/// A health box: the rider's health takes `Health` from it (up to a full bar) and switches it off.
class HealthItem : public GameItem, public IRiderPickup {
public:
    /// Health given, as a fraction of a full bar.
    float Health = 0.2f;

    RiderPickupKind PickupKind() const override { return RiderPickupKind::Health; }
    float PickupValue() const override { return Health; }
    void SwitchOff() override;
};

} // namespace zorbel
