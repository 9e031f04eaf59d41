#pragma once

#include <vector>

#include "engine/Component.h"
#include "traffic/EnemySpawner.h"

namespace zorbel {

/// A trigger volume that hands the scene's spawner new settings and a new vehicle table for the stretch of
/// road after it, when the rider enters it.
class TriggerEnemySpanerChange : public Component {
public:
    float updateFrecuency = 0.8f;
    int maxEnemies = 10;
    float minDistance = 100.0f;
    float maxDistance = 600.0f;
    std::vector<EnemySpawner::Rate> enemies;

    TriggerEnemySpanerChange() = default;
    TriggerEnemySpanerChange(const TriggerEnemySpanerChange& other);

    /// Makes the volume's box collider a trigger, as authoring a new volume does.
    void Reset();

    void Awake() override;
    void OnTriggerEnter(Collider& other) override;

private:
    Ref<EnemySpawner> m_enemySpawner;
};

} // namespace zorbel
