#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace zorbel {

class ParticleSystem;

/// Birds that keep pace with the rider: the emitter's particle speed follows the rider's.
class BirdParticle : public Component {
public:
    float offsetSpeed = 10.0f;

    void Awake() override;
    void Update() override;

private:
    Ref<ParticleSystem> m_system;
};

} // namespace zorbel
