#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/ContextValue.h"
#include "engine/Delegate.h"
#include "engine/Ref.h"
#include "engine/math/Vector3.h"
#include "road/RailType.h"

namespace zorbel {

class Enemy;
class GameObstacle;
class PlayerRoadIndex;
class Transform;

/// Keeps a small, changing population of traffic ahead of the rider: every `updateFrecuency` seconds it pools
/// the vehicles that fell too far away and places at most one new one, drawn from a weighted table, on a
/// random lane. Vehicles are never destroyed: each kind has a pool, filled with three at creation.
class EnemySpawner : public Component {
public:
    /// Vehicles of each kind made at creation.
    static constexpr int ENEMY_CACHE_SIZE = 3;
    /// Removal distance for vehicles behind the rider.
    static constexpr float BEHIND_DISTANCE = 200.0f;
    /// Rail points searched around the rider's index when projecting a spawn.
    static constexpr int32_t SPAWN_SEARCH_WINDOW = 200;
    /// Reserved capacity of the active list.
    static constexpr int ACTIVE_CAPACITY = 200;

    /// One entry of the weighted table of vehicle kinds.
    struct Rate {
        /// The kind's template; an entry without one takes no part in the draw.
        Ref<Enemy> enemy;
        /// Weight in the draw.
        float rate = 0.0f;
        /// No vehicle of this kind is placed within this distance of an occupant of the same lane.
        float spawnSize = 0.0f;
    };

    /// A vehicle and the table position it was made from (which pool it returns to).
    struct Node {
        Enemy* enemy = nullptr;
        int index = 0;
    };

    /// The scene's spawner; null when there is none.
    static constexpr InstanceSlot<EnemySpawner> instance{};

    float updateFrecuency = 0.8f;
    int maxEnemies = 10;
    float minDistance = 100.0f;
    float maxDistance = 600.0f;
    /// Added to every placed vehicle's own maximum speed.
    float speedOffset = 0.0f;
    /// Handed to every placed vehicle as the top of a speed band whose bottom is always -1 (so no effect).
    float allMaxEnemySpeed = -1.0f;
    /// Carried and read by nothing.
    float allMinEnemySpeed = -1.0f;
    std::vector<Rate> enemies;

    /// Fired every time a vehicle goes back into its pool.
    Event<Enemy*> onRemove;

    EnemySpawner() = default;
    EnemySpawner(const EnemySpawner& other);
    ~EnemySpawner() override;

    /// Pools `enemy` if it is on the road; otherwise nothing.
    void Remove(Enemy* enemy);
    /// Pools `enemy` after `time` seconds.
    void Remove(Enemy* enemy, float time);
    /// Pools every active vehicle no camera sees.
    void RemoveInvisibleEnemys();
    /// Installs a later table (a change trigger's). The pools are indexed by table position; a table with
    /// more kinds than there are pools gets an empty pool for each extra kind (filled on first use), so no
    /// kind of the new stretch is lost and no pool is read past its end.
    void SetEnemies(const std::vector<Rate>& table);

    /// Number of vehicles on the road.
    int Count() const { return static_cast<int>(m_enemiesActive.size()); }
    /// The vehicle at `index` of the active list, in placement order; null (logged) for a bad index.
    Enemy* Item(int index) const;
    /// Vehicles placed on the road since creation.
    int SpawnedCount() const { return m_spawnedCount; }
    /// Vehicles handed back by the crash logic (Remove) as wrecks.
    int WreckedCount() const { return m_wreckedCount; }
    /// Contacts of the rider with a driving vehicle during the race.
    int RiderCrashCount() const { return m_riderCrashCount; }
    /// Counts one rider contact; vehicles call it.
    void CountRiderCrash() { ++m_riderCrashCount; }
    /// Inactive vehicles waiting in pool `index`; 0 for a position without a pool.
    int PooledCount(int index) const;
    /// Number of pools (the first table's size).
    int PoolCount() const { return static_cast<int>(m_enemyCache.size()); }
    int LastEnemyIndex() const { return m_lastEnemyIndex; }

    /// One tick of the loop: RemoveEnemy, then CreateEnemy. The loop calls it every updateFrecuency.
    void Tick();
    /// The weighted draw: a table position (0 when nothing can be drawn).
    int GetRandomEnemy() const;
    /// False when an on-stage occupant of `spawnRail` (other than `ignore`) is within `spawnSize` of
    /// `position`.
    static bool IsPotentialSpawn(const Vector3& position, RailType spawnRail, float spawnSize,
                                 const GameObstacle* ignore = nullptr);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Routine GameLoop();
    Routine RemoveLater(Ref<Enemy> enemy, float time);
    void CreateEnemy();
    void RemoveEnemy();
    void InternalRemove(std::size_t position);
    void DisableEnemy(int index, Enemy* enemy);
    std::optional<Node> GetNode(int index);
    std::deque<Node>& PoolOf(int index);

    std::vector<Node> m_enemiesActive;
    std::vector<std::optional<std::deque<Node>>> m_enemyCache;
    Ref<Transform> m_playerTransform;
    Ref<PlayerRoadIndex> m_playerRoadIndex;
    int m_lastEnemyIndex = -1;
    int m_spawnedCount = 0;
    int m_wreckedCount = 0;
    int m_riderCrashCount = 0;
    bool m_projectionWarningLogged = false;
    RoutineHandle m_gameLoop;
};

} // namespace zorbel
