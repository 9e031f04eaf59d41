/*
 * Shows the current spawner's enemies as plain game objects and passes its removals on. Reads go
 * through Bound, which drops an outdated binding and subscribes to the present instance, so
 * removals are heard only after a first read.
 */
#include "scoring/SpawnerTrafficView.h"

#include "engine/GameObject.h"
#include "traffic/Enemy.h"
#include "traffic/EnemySpawner.h"

namespace zorbel {

EnemySpawner* SpawnerTrafficView::Bound() const {
    EnemySpawner* spawner = m_spawner.Get();
    if (spawner && spawner == EnemySpawner::instance) return spawner;
    Unbind();
    spawner = EnemySpawner::instance;
    if (!spawner) return nullptr;
    m_spawner = spawner;
    // The reads are const, but the handler raises m_onRemove and so needs a non-const object.
    auto* self = const_cast<SpawnerTrafficView*>(this);
    m_spawnerRemove =
        spawner->onRemove.Subscribe(Delegate<Enemy*>::From<&SpawnerTrafficView::SpawnerOnRemove>(self));
    return spawner;
}

void SpawnerTrafficView::Unbind() const {
    m_spawnerRemove.Reset();
    m_spawner = nullptr;
}

void SpawnerTrafficView::OnDestroy() {
    Unbind();
}

int SpawnerTrafficView::Count() const {
    const EnemySpawner* spawner = Bound();
    return spawner ? spawner->Count() : 0;
}

GameObject* SpawnerTrafficView::Item(int index) const {
    const EnemySpawner* spawner = Bound();
    // The spawner is indexed only within its present count; other indices read as null.
    if (!spawner || index < 0 || index >= spawner->Count()) return nullptr;
    const Enemy* enemy = spawner->Item(index);
    return enemy ? enemy->gameObject() : nullptr;
}

void SpawnerTrafficView::SpawnerOnRemove(Enemy* enemy) {
    m_onRemove.Invoke(enemy ? enemy->gameObject() : nullptr);
}

} // namespace zorbel
