#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace zorbel {

class GameObject;
class ParticleSystem;

/// A zone whose effects play while the rider is inside (spray under a bridge, sparks in a tunnel).
class TriggerParticleSystem : public Component {
public:
    std::vector<Ref<GameObject>> particles;

    void Awake() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    std::vector<Ref<ParticleSystem>> m_particles;
};

} // namespace zorbel
