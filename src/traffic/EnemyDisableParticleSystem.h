#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace zorbel {

class ParticleSystem;

/// Pauses an always-running vehicle effect (exhaust) while no camera sees it, and picks it up again when one
/// does, so unseen traffic costs no particles.
class EnemyDisableParticleSystem : public Component {
public:
    void Awake() override;
    void OnBecameInvisible() override;
    void OnBecameVisible() override;

    Ref<ParticleSystem> m_particleSystem;
    bool m_isPlaying = false;
};

} // namespace zorbel
