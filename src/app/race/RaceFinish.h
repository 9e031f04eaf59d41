#pragma once

#include "engine/Component.h"
#include "rider/IRiderPickup.h"

namespace zorbel {

/// The finish line's trigger until the level flow brings its own: when the rider crosses it, the race is won
/// (`GameWin`, then `LevelDone`, and the status becomes LevelDone). It also tells the rider's health that no
/// more damage counts.
class RaceFinish : public Component, public IRiderPickup {
public:
    void OnTriggerEnter(Collider& other) override;

    RiderPickupKind PickupKind() const override { return RiderPickupKind::LevelDone; }
    float PickupValue() const override { return 0.0f; }
    void SwitchOff() override {}

    bool crossed() const { return m_crossed; }

private:
    bool m_crossed = false;
};

} // namespace zorbel
