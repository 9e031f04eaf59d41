#pragma once

#include "engine/Component.h"

namespace zorbel {

/// A trigger volume on the road that pools the unseen traffic and switches the scene's spawner off when the
/// rider enters it.
class DisableEnemySpawner : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

} // namespace zorbel
