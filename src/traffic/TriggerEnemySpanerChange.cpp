/*
 * Awake looks up the spawner once and keeps the reference; when a collider belonging to the rider
 * enters, OnTriggerEnter copies this volume's values over the spawner's own. Leaving the volume
 * restores nothing.
 */
#include "traffic/TriggerEnemySpanerChange.h"

#include "engine/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "rider/Player.h"

namespace zorbel {

// The spawner reference isn't copied, so a copy looks up its own in Awake or on entry.
TriggerEnemySpanerChange::TriggerEnemySpanerChange(const TriggerEnemySpanerChange& other)
    : Component(other), updateFrecuency(other.updateFrecuency), maxEnemies(other.maxEnemies),
      minDistance(other.minDistance), maxDistance(other.maxDistance), enemies(other.enemies) {}

void TriggerEnemySpanerChange::Reset() {
    if (auto* box = GetComponent<BoxCollider>()) box->isTrigger = true;
}

void TriggerEnemySpanerChange::Awake() {
    m_enemySpawner = GameObject::FindObjectOfType<EnemySpawner>(true);
}

void TriggerEnemySpanerChange::OnTriggerEnter(Collider& other) {
    if (!other.GetComponentInParent<Player>()) return;
    // Looks again in case no spawner was found in Awake or the reference is empty by now.
    if (!m_enemySpawner) m_enemySpawner = GameObject::FindObjectOfType<EnemySpawner>(true);
    EnemySpawner* spawner = m_enemySpawner.Get();
    if (!spawner) return;
    spawner->updateFrecuency = updateFrecuency;
    spawner->maxEnemies = maxEnemies;
    spawner->maxDistance = maxDistance;
    spawner->minDistance = minDistance;
    spawner->SetEnemies(enemies);
}

} // namespace zorbel
