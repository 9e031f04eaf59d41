/*
 * Switches spawning back on when the rider enters; other colliders, or a scene without a spawner,
 * change nothing.
 */
#include "traffic/EnableEnemySpawner.h"

#include "engine/physics/Collider.h"
#include "rider/Player.h"
#include "traffic/EnemySpawner.h"

namespace zorbel {

void EnableEnemySpawner::OnTriggerEnter(Collider& other) {
    if (!other.GetComponentInParent<Player>()) return;
    if (EnemySpawner* spawner = EnemySpawner::instance) spawner->SetEnabled(true);
}

} // namespace zorbel
