#pragma once

#include <cstdint>

namespace zorbel {

/// What the rider can crash into.
enum class PlayerHazardKind : std::int32_t {
    /// A traffic vehicle: costs its own damage.
    Traffic = 0,
    /// A fixed obstacle on the road: costs the shield's obstacle damage and is switched off.
    Obstacle = 1,
};

/// Something on the road that the rider crashes into. Traffic and obstacles implement it on the object that
/// carries their collider (or on a parent of it); a contact with anything else is no crash.
class IPlayerHazard {
public:
    virtual ~IPlayerHazard() = default;
    virtual PlayerHazardKind HazardKind() const = 0;
    /// The health a crash into a traffic vehicle costs; unused for obstacles.
    virtual float HazardDamage() const = 0;
};

} // namespace zorbel
