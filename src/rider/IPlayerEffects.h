#pragma once

#include "rider/PlayerParticlesActions.h"

namespace zorbel {

/// The rider's effects, played or stopped by action.
class IPlayerEffects {
public:
    /// The verges' spark and damage speed of a rider whose effects do not say otherwise.
    static constexpr float DEFAULT_MIN_SPEED_ROAD_EDGE = 30.0f;

    virtual ~IPlayerEffects() = default;
    /// Plays every effect of the action, or stops them when `excit` is true.
    virtual void CallAction(PlayerParticlesActions action, bool excit) = 0;
    /// Stops every effect at once.
    virtual void StopAll() {}
    /// The rider's speed from which the verges spark and cost health.
    virtual float MinSpeedRoadEdgeActive() const { return DEFAULT_MIN_SPEED_ROAD_EDGE; }
};

} // namespace zorbel
