#pragma once

#include <vector>

#include "engine/Ref.h"
#include "rider/PlayerParticlesActions.h"

namespace zorbel {

class GameObject;
class ParticleSystem;
class Transform;

/// One effect of the rider: an effect object played and stopped by its action. While stopped the effect waits
/// switched off and detached from the rider, so a stopped effect never moves with it; playing puts it back
/// under the part it was made under, at its own local placement.
struct ParticleElement {
    PlayerParticlesActions action = PlayerParticlesActions::None;
    /// The effect object; it and its children carry the particle systems.
    Ref<GameObject> particle;
    /// Its strength follows the rider's speed while it plays.
    bool intensityChangeForSpeed = false;
    /// It stops by itself `duration` seconds after it was played.
    bool timeOff = false;
    float duration = 1.0f;

    /// Finds the systems and their authored rates and limits; during a race it also parks the effect.
    void Initialize(bool racing);
    bool IsActive() const { return m_isActive; }
    void Play();
    /// `detach` parks the effect away from the rider.
    void Stop(bool detach);
    /// Scales every system's emission rate and particle limit by k (0 to 1); only while playing.
    void SetIntensity(float k);

private:
    struct System {
        Ref<ParticleSystem> system;
        float rate = 0.0f;
        int maxParticles = 0;
    };
    std::vector<System> m_systems;
    Ref<Transform> m_parent;
    bool m_isActive = false;
};

} // namespace zorbel
