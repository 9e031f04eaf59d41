#pragma once

#include "engine/Delegate.h"
#include "engine/Ref.h"
#include "traffic/EnemyParticlesAction.h"

namespace zorbel {

class GameObject;
class ParticleSystem;
class Transform;

/// One effect slot of a traffic vehicle: an effect object, the action that plays it and for how long.
///
/// While stopped the effect object waits at the scene root, so a pooled vehicle never hides or drags an
/// effect that is still fading out; playing puts it back under the part it was made under.
struct EnemyParticleElement {
    /// The effect object; it or one of its children carries the particle system.
    Ref<GameObject> particle;
    EnemyParticlesAction action = EnemyParticlesAction::None;
    /// Seconds the slot plays before it is stopped.
    float duration = 1.0f;
    Event<> OnPlay;
    Event<> OnStop;

    Ref<ParticleSystem> m_particle;
    Ref<Transform> m_parentTransform;
    Ref<Transform> m_transform;
    bool m_isPlay = false;

    /// Finds the particle system, remembers the parent and parks the stopped effect at the scene root.
    void Initialize();
    /// A slot without an effect object or a particle system does nothing.
    bool IsInert() const { return !m_particle || !m_transform; }
    bool IsPlaying() const { return m_isPlay; }
    void Play();
    /// Only acts on a playing slot.
    void Stop();
};

} // namespace zorbel
