#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/ContextValue.h"
#include "engine/Ref.h"

namespace zorbel {

class GameObject;
class ParticleSystem;

/// One ambient effect carried around the rider (sand, spray, snow, rain) and how strongly it emits.
struct AmbientElement {
    Ref<GameObject> particle; // a template
    float intensity = 1.0f;
};

/// The level's ambient effects, carried around the rider and switched off and on by the level's zones. It
/// dresses each new rider as soon as the rider exists.
class AmbientManager : public Component {
public:
    static constexpr InstanceSlot<AmbientManager> instance{};

    std::vector<AmbientElement> particles;

    /// Puts every effect on the rider; nothing with no effects or on a low-tier device.
    void Initialize(GameObject* rider);
    void DisableAmbient();
    void EnableAmbient();
    std::size_t systemCount() const { return m_particleSystems.size(); }

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    std::vector<Ref<ParticleSystem>> m_particleSystems;
    Ref<GameObject> m_dressed; // the rider the effects were put on
};

} // namespace zorbel
