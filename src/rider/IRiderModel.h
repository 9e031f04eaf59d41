#pragma once

#include "engine/math/Vector3.h"

namespace zorbel {

/// What the moves and the health ask of the rider's body and presentation: the animation, the model, the
/// ragdoll, the effects as a whole and the death-count achievement (the nitro sound is IPlayerSound). The
/// model and achievement parts implement it on the rider's object; a rider without them does without.
class IRiderModel {
public:
    virtual ~IRiderModel() = default;
    /// A wheelie came down normally.
    virtual void WillyEnd() = 0;
    /// A wheelie tipped over.
    virtual void WillyFall() = 0;
    /// Whether a boost pad is pushing the rider (the animation leans into it).
    virtual void SetBoostOn(bool on) = 0;
    /// The model shows the rider dead.
    virtual void PlayerDied() = 0;
    /// The model shows the rider alive again.
    virtual void Resurrect() = 0;
    /// Throws the rider's body into its ragdoll with this impulse.
    virtual void EnableRagdoll(const Vector3& force) = 0;
    virtual void DisableRagdoll() = 0;
    /// Stops every effect of the rider at once.
    virtual void StopAllEffects() = 0;
    /// Advances the achievement that counts deaths by zero health.
    virtual void AdvanceDeathAchievement(int steps) = 0;
    /// The rider's speed from which the verges spark and cost health.
    virtual float MinSpeedRoadEdgeActive() const = 0;
};

} // namespace zorbel
