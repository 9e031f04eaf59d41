/*
 * Clears the unseen traffic and halts spawning when the rider's collider enters the volume.
 */
#include "traffic/DisableEnemySpawner.h"

#include "engine/physics/Collider.h"
#include "rider/Player.h"
#include "traffic/EnemySpawner.h"

namespace zorbel {

void DisableEnemySpawner::OnTriggerEnter(Collider& other) {
    if (!other.GetComponentInParent<Player>()) return;
    EnemySpawner* spawner = EnemySpawner::instance;
    // A scene without a spawner has nothing to switch off.
    if (!spawner) return;
    spawner->RemoveInvisibleEnemys();
    spawner->SetEnabled(false);
}

} // namespace zorbel
