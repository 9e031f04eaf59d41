#pragma once

#include <cstdint>
#include <vector>

#include "rider/TorquePlayerEngine.h"

namespace zorbel {

/// One upgrade level of a motorcycle's engine. Speeds are before SPEED_SCALE; accelerations are used as
/// stored.
struct EngineElement {
    int32_t upgradeCost = 0;
    float initSpeed = 0.0f;
    float minSpeed = 0.0f;
    float maxSpeed = 0.0f;
    /// How fast the idle engine revs up outside a running race.
    float acceleration = 0.0f;
    /// Coasting deceleration (a magnitude).
    float deAcceleration = 0.0f;
    /// Braking deceleration (a magnitude).
    float brakeAcceleration = 0.0f;
    /// Applied while airborne with its own sign: a slowing value is authored negative.
    float flyingDeAcceleration = 0.0f;
    /// The torque bands, in ascending speed order.
    std::vector<TorquePlayerEngine> torque;

    bool operator==(const EngineElement&) const = default;
};

} // namespace zorbel
