#pragma once

#include "engine/Delegate.h"
#include "traffic/EnemyParticlesAction.h"

namespace zorbel {

class GameObject;

/// What a vehicle's movement and driver need from its effect slots (lights, turn signals, explosion).
/// The particles component implements it; a vehicle without one shows no effects.
class IEnemyEffects {
public:
    virtual ~IEnemyEffects() = default;
    /// Plays the effect for `action`; the effect's object, or null when the vehicle has none for it.
    virtual GameObject* CallAction(EnemyParticlesAction action) = 0;
    /// Calls `callback` when the effect for `action` starts (OnPlay) or stops (OnStop).
    virtual void AddEvent(EnemyParticlesAction action, Delegate<> callback, EventPartycleType type) = 0;
};

} // namespace zorbel
