#pragma once

#include <cstdint>

#include "rider/PlayerParticlesActions.h"

namespace zorbel {

/// The kinds of thing on the road that the rider's health reacts to when it touches them.
enum class RiderPickupKind : std::int32_t {
    Health = 0,
    Mine = 1,
    Shield = 2,
    /// The finish trigger: no damage for the rest of the race.
    LevelDone = 3,
};

/// A pickup or trigger as the rider's health sees it. The pickups and the finish trigger implement it on the
/// object that carries their trigger collider (or on a parent of it).
class IRiderPickup {
public:
    virtual ~IRiderPickup() = default;
    virtual RiderPickupKind PickupKind() const = 0;
    /// The health a health pickup gives, or the damage of a mine; unused by the other kinds.
    virtual float PickupValue() const = 0;
    /// The effect the rider plays on a mine.
    virtual PlayerParticlesActions PickupAction() const { return PlayerParticlesActions::ObstacleOil; }
    /// The pickup has been used up and leaves the road.
    virtual void SwitchOff() = 0;
};

} // namespace zorbel
