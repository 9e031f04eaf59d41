#pragma once

#include <cstdint>

namespace zorbel {

/// One upgrade level of a motorcycle's jump.
struct JumpElement {
    int32_t upgradeCost = 0;
    /// Upward launch speed, units per second, used as stored.
    float maxSpeed = 0.0f;
    /// Decay of the launch speed once the jump input is released, units/s².
    float deAcceleration = 0.0f;
    /// Kept for a jump gauge; nothing reads them yet.
    float chargeTime = 0.0f;
    float dischargeTime = 0.0f;

    bool operator==(const JumpElement&) const = default;
};

} // namespace zorbel
