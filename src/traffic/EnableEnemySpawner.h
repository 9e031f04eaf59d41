#pragma once

#include "engine/Component.h"

namespace zorbel {

/// A trigger volume on the road that switches the scene's spawner on again when the rider
/// enters it.
class EnableEnemySpawner : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

} // namespace zorbel
