#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Delegate.h"
#include "traffic/EnemyParticleElement.h"
#include "traffic/EnemyParticlesAction.h"
#include "traffic/IEnemyEffects.h"

namespace zorbel {

class GameObject;

/// A traffic vehicle's effect slots (blinkers, brake lights, smoke, sparks, explosions), played by action.
/// Several slots may share an action, so a quick second request plays the next free one.
class EnemyParticles : public Component, public IEnemyEffects {
public:
    std::vector<EnemyParticleElement> particles;

    /// Plays the first slot of the action that is not playing, stops it after its duration, and returns its
    /// effect object; null when no slot is free.
    GameObject* CallAction(EnemyParticlesAction action) override;
    /// Stops every playing slot of the action.
    void Stop(EnemyParticlesAction action);
    void StopAll();
    /// Subscribes `callback` to the start (OnPlay) or the end (OnStop) of every slot of the action.
    void AddEvent(EnemyParticlesAction action, Delegate<> callback, EventPartycleType type) override;
    void RemoveEvent(EnemyParticlesAction action, const Delegate<>& callback, EventPartycleType type);

    /// True while some slot of the action plays.
    bool IsPlaying(EnemyParticlesAction action) const;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    Routine StopAfter(std::size_t index, float seconds);

    // The pending stop of each slot: a slot stopped early and played again must get its full duration.
    std::vector<RoutineHandle> m_stops;
};

} // namespace zorbel
