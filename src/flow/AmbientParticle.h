#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace zorbel {

class ParticleSystem;

/// An effect that plays and rests at random intervals (gusts of sand, bursts of spray).
class AmbientParticle : public Component {
public:
    float minTime = 1.0f, maxTime = 10.0f;
    float minTimeStop = 1.0f, maxTimeStop = 10.0f;

    void Start() override;

private:
    Routine Cycle();
    Ref<ParticleSystem> m_system;
};

} // namespace zorbel
