#pragma once

#include "items/GameItem.h"
#include "rider/IRiderPickup.h"

namespace zorbel {

/// A shield pickup: the rider's health plays its effect, announces it and switches it off.
class ShieldItem : public GameItem, public IRiderPickup {
public:
    /// Seconds of shield; the rider's shield runs its own fixed length and does not read this.
    float duration = 10.0f;

    RiderPickupKind PickupKind() const override { return RiderPickupKind::Shield; }
    float PickupValue() const override { return duration; }
    void SwitchOff() override;
};

} // namespace zorbel
