#pragma once

#include <cstdint>

namespace zorbel {

/// One upgrade level of a motorcycle's nitro.
struct NitroElement {
    int32_t upgradeCost = 0;
    /// Added to the engine's acceleration while nitro is held, units/s².
    float acceleration = 0.0f;
    /// Kept for the gauge; nothing reads it yet.
    float chargeTime = 0.0f;
    /// Seconds in which a full nitro gauge empties.
    float dischargeTime = 0.0f;
    /// Cap of the nitro speed, before SPEED_SCALE.
    float maxSpeed = 0.0f;
    /// Decay of the nitro speed once released, units/s².
    float deceleration = 0.0f;

    bool operator==(const NitroElement&) const = default;
};

} // namespace zorbel
