#pragma once

#include "engine/Component.h"

namespace zorbel {

/// Scenery effects that cost nothing while no one sees them: the object's particle system plays from its
/// creation, pauses (with its children) when it leaves every camera's view and plays again when it comes
/// back into one. Needs a renderer on the same object for the engine to tell it when it is seen.
class ParticleDisableInCulling : public Component {
public:
    void Awake() override;
    void OnBecameVisible() override;
    void OnBecameInvisible() override;
};

} // namespace zorbel
