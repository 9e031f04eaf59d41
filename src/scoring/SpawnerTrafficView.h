#pragma once

#include "engine/Component.h"
#include "engine/Delegate.h"
#include "engine/Ref.h"
#include "scoring/ITrafficView.h"

namespace zorbel {

class Enemy;
class EnemySpawner;

/// The scene's traffic spawner as the overtake detection reads it. It binds to `EnemySpawner::instance` the
/// first time it is asked, so it may wake before or after the spawner; with no spawner it reports no traffic.
class SpawnerTrafficView : public Component, public ITrafficView {
public:
    SpawnerTrafficView() = default;
    /// Copies nothing but the component (for rider templates): a copy binds on its own.
    SpawnerTrafficView(const SpawnerTrafficView& other) : Component(other) {}

    int Count() const override;
    GameObject* Item(int index) const override;
    Event<GameObject*>& OnRemove() override { return m_onRemove; }

    void OnDestroy() override;

private:
    EnemySpawner* Bound() const;
    void Unbind() const;
    void SpawnerOnRemove(Enemy* enemy);

    Event<GameObject*> m_onRemove;
    mutable Ref<EnemySpawner> m_spawner;
    mutable Subscription m_spawnerRemove; // on the bound spawner's onRemove
};

} // namespace zorbel
