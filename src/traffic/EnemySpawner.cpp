#include "traffic/EnemySpawner.h"

#include <algorithm>

#include "core/Game.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/math/Random.h"
#include "engine/nav/NavMeshAgent.h"
#include "rider/Player.h"
#include "rider/PlayerRoadIndex.h"
#include "road/Road.h"
#include "traffic/Enemy.h"
#include "traffic/GameObstacle.h"

namespace zorbel {

// Copies the settings and the table only. Pools, active list, counters and the loop handle start
// fresh, so the copy does not hold the other spawner's vehicles.
EnemySpawner::EnemySpawner(const EnemySpawner& other)
    : Component(other), updateFrecuency(other.updateFrecuency), maxEnemies(other.maxEnemies),
      minDistance(other.minDistance), maxDistance(other.maxDistance), speedOffset(other.speedOffset),
      allMaxEnemySpeed(other.allMaxEnemySpeed), allMinEnemySpeed(other.allMinEnemySpeed),
      enemies(other.enemies) {}

EnemySpawner::~EnemySpawner() {
    if (instance == this) instance = nullptr;
}

void EnemySpawner::Awake() {
    instance = this;
    m_enemiesActive.reserve(ACTIVE_CAPACITY);
    m_enemyCache.assign(enemies.size(), std::nullopt);
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        const Enemy* prototype = enemies[i].enemy.Get();
        if (!prototype) continue;
        m_enemyCache[i].emplace();
        for (int n = 0; n < ENEMY_CACHE_SIZE; ++n) {
            Enemy* made = GameObject::Instantiate(*prototype);
            if (made) DisableEnemy(static_cast<int>(i), made);
        }
    }
}

void EnemySpawner::OnEnable() {
    m_gameLoop = StartRoutine(GameLoop());
}

void EnemySpawner::OnDisable() {
    StopRoutine(m_gameLoop);
}

void EnemySpawner::OnDestroy() {
    if (instance == this) instance = nullptr;
}

Routine EnemySpawner::GameLoop() {
    if (enemies.empty()) {
        Log::Error("Enemy Spawner not Config.");
        co_return;
    }
    for (;;) {
        co_await WaitForSeconds(updateFrecuency);
        Tick();
    }
}

void EnemySpawner::Tick() {
    // Removal runs first, so a place it frees under maxEnemies can be filled in the same tick.
    RemoveEnemy();
    CreateEnemy();
}

Enemy* EnemySpawner::Item(int index) const {
    if (index < 0 || index >= Count()) {
        Log::Error(Log::Cat("EnemySpawner: no active vehicle at ", index));
        return nullptr;
    }
    return m_enemiesActive[static_cast<std::size_t>(index)].enemy;
}

int EnemySpawner::PooledCount(int index) const {
    if (index < 0 || index >= PoolCount()) return 0;
    const auto& pool = m_enemyCache[static_cast<std::size_t>(index)];
    return pool ? static_cast<int>(pool->size()) : 0;
}

void EnemySpawner::SetEnemies(const std::vector<Rate>& table) {
    enemies = table;
    // Pools are added but not dropped, because vehicles on the road still carry the index of their
    // pool.
    if (enemies.size() > m_enemyCache.size()) {
        Log::Info(Log::Cat("EnemySpawner: the new table has ", enemies.size(), " kinds for ",
                           m_enemyCache.size(), " pools; the extra kinds get empty pools"));
        m_enemyCache.resize(enemies.size());
    }
}

std::deque<EnemySpawner::Node>& EnemySpawner::PoolOf(int index) {
    const auto slot = static_cast<std::size_t>(index);
    if (slot >= m_enemyCache.size()) m_enemyCache.resize(slot + 1);
    if (!m_enemyCache[slot]) m_enemyCache[slot].emplace();
    return *m_enemyCache[slot];
}

void EnemySpawner::Remove(Enemy* enemy) {
    auto it = std::find_if(m_enemiesActive.begin(), m_enemiesActive.end(),
                           [enemy](const Node& node) { return node.enemy == enemy; });
    // A vehicle not on the list is ignored, so a second call right after the first cannot pool it
    // or count its wreck twice.
    if (it == m_enemiesActive.end()) return;
    if (enemy->IsWrecked()) ++m_wreckedCount;
    InternalRemove(static_cast<std::size_t>(it - m_enemiesActive.begin()));
}

void EnemySpawner::Remove(Enemy* enemy, float time) {
    StartRoutine(RemoveLater(Ref<Enemy>(enemy), time));
}

Routine EnemySpawner::RemoveLater(Ref<Enemy> enemy, float time) {
    co_await WaitForSeconds(time);
    if (Enemy* e = enemy.Get()) Remove(e);
}

void EnemySpawner::RemoveInvisibleEnemys() {
    // Backwards, since InternalRemove erases at i and shifts only the entries already checked.
    for (std::size_t i = m_enemiesActive.size(); i-- > 0;)
        if (!m_enemiesActive[i].enemy->IsVisible()) InternalRemove(i);
}

void EnemySpawner::InternalRemove(std::size_t position) {
    const Node node = m_enemiesActive[position];
    m_enemiesActive.erase(m_enemiesActive.begin() + static_cast<std::ptrdiff_t>(position));
    DisableEnemy(node.index, node.enemy);
}

void EnemySpawner::DisableEnemy(int index, Enemy* enemy) {
    enemy->transform()->SetParent(transform(), false);
    enemy->gameObject()->SetActive(false);
    // In at the front, out at the back in GetNode: the vehicle that has waited longest is reused
    // first.
    PoolOf(index).push_front(Node{enemy, index});
    onRemove(enemy);
}

std::optional<EnemySpawner::Node> EnemySpawner::GetNode(int index) {
    std::deque<Node>& pool = PoolOf(index);
    // An empty pool is no limit: a new vehicle is made from the template and joins this pool when
    // it is later removed.
    if (pool.empty()) {
        const Enemy* prototype = static_cast<std::size_t>(index) < enemies.size()
                                     ? enemies[static_cast<std::size_t>(index)].enemy.Get()
                                     : nullptr;
        if (!prototype) return std::nullopt;
        Enemy* made = GameObject::Instantiate(*prototype);
        if (!made) return std::nullopt;
        return Node{made, index};
    }
    const Node node = pool.back();
    pool.pop_back();
    node.enemy->transform()->SetParent(nullptr, true);
    node.enemy->gameObject()->SetActive(true);
    return node;
}

void EnemySpawner::RemoveEnemy() {
    Transform* rider = m_playerTransform.Get();
    if (!rider && Player::instance) rider = Player::instance->transform();
    if (!rider) return;
    const Vector3 riderPosition = rider->position();
    const Vector3 riderForward = rider->forward();
    const float ahead = maxDistance * maxDistance;
    const float behind = BEHIND_DISTANCE * BEHIND_DISTANCE;
    // One pass, keeping order; the far ones go back to their pools afterwards.
    std::vector<Node> far;
    auto keep = std::remove_if(m_enemiesActive.begin(), m_enemiesActive.end(), [&](const Node& node) {
        const Vector3 d = node.enemy->transform()->position() - riderPosition;
        // The sign of the dot product tells ahead from behind. With the default 600 ahead and 200
        // behind, a vehicle 250 behind has 62500 against 40000 and goes, while one 250 ahead stays
        // under 360000.
        const float limit = Vector3::Dot(d, riderForward) >= 0.0f ? ahead : behind;
        if (d.sqrMagnitude() <= limit) return false;
        far.push_back(node);
        return true;
    });
    m_enemiesActive.erase(keep, m_enemiesActive.end());
    // Pooled only once the list is whole again: DisableEnemy fires onRemove, and a listener that
    // reads or changes the active list must not run in the middle of remove_if.
    for (const Node& node : far)
        DisableEnemy(node.index, node.enemy);
}

void EnemySpawner::CreateEnemy() {
    if (!Game::isPlaying() || Count() >= maxEnemies || !Player::instance) return;
    if (!m_playerTransform) {
        m_playerTransform = Player::instance->transform();
        m_playerRoadIndex = Player::instance->GetPlayerRoadIndex();
    }
    Transform* rider = m_playerTransform.Get();
    if (!rider) return;

    const int lane = Random::Range(0, Road::RAIL_COUNT);
    const float distance = Random::Range(minDistance, maxDistance);
    const Vector3 riderPosition = rider->position();
    const Vector3 target = riderPosition + rider->forward() * distance;
    const int32_t start = m_playerRoadIndex ? m_playerRoadIndex->Index() : 0;
    int32_t pathIndex = -1;
    const Vector3 spawn = Road::SearchBestPoint(target, lane, pathIndex, start, SPAWN_SEARCH_WINDOW);
    if (pathIndex < 0) {
        // No rail point near the target: placing it would put a vehicle at the world origin.
        if (!m_projectionWarningLogged) {
            Log::Warning("EnemySpawner: a spawn found no rail point near its target; skipped");
            m_projectionWarningLogged = true;
        }
        return;
    }
    // The target lies straight ahead of the rider, so on a bend its projection onto the lane can
    // fall nearer than the drawn distance; the minimum is checked again.
    if ((spawn - riderPosition).sqrMagnitude() < minDistance * minDistance) return;

    int index = GetRandomEnemy();
    // One redraw makes a repeat rarer but does not rule it out: with two kinds of equal weight the
    // chance drops from 1/2 to 1/4.
    if (index == m_lastEnemyIndex) index = GetRandomEnemy();
    m_lastEnemyIndex = index;

    std::optional<Node> node = GetNode(index);
    if (!node) return;
    const float spawnSize = static_cast<std::size_t>(index) < enemies.size()
                                ? enemies[static_cast<std::size_t>(index)].spawnSize
                                : 0.0f;
    // The drawn vehicle is already listed (it was enabled), still at the spot it last left: not an occupant.
    if (!IsPotentialSpawn(spawn, static_cast<RailType>(lane), spawnSize, &node->enemy->Obstacle())) {
        // Already out of its pool but not yet active, so it must be returned here or neither list
        // would hold it.
        DisableEnemy(node->index, node->enemy);
        return;
    }
    // Moved before its agent is enabled, so that the agent starts at the spawn and not where the
    // vehicle was last left.
    node->enemy->transform()->SetPosition(spawn);
    if (NavMeshAgent* agent = node->enemy->Agent()) agent->SetEnabled(true);
    node->enemy->Initialize(pathIndex, lane, speedOffset, allMaxEnemySpeed, -1.0f);
    m_enemiesActive.push_back(*node);
    ++m_spawnedCount;
}

// Weights need not add up to 1. With rates 1, 3 and 6 the draw runs from 0 to 10: 3.5 is not below
// 1, becomes 2.5, and is below 3, so index 1 is returned.
int EnemySpawner::GetRandomEnemy() const {
    float sum = 0.0f;
    for (const Rate& entry : enemies)
        if (entry.enemy) sum += entry.rate;
    float r = Random::Range(0.0f, sum);
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        if (!enemies[i].enemy) continue;
        if (r < enemies[i].rate) return static_cast<int>(i);
        r -= enemies[i].rate;
    }
    // Reached when the weights add up to zero, or when rounding or a draw equal to the sum runs
    // past the last entry.
    return 0;
}

bool EnemySpawner::IsPotentialSpawn(const Vector3& position, RailType spawnRail, float spawnSize,
                                    const GameObstacle* ignore) {
    const float limit = spawnSize * spawnSize;
    for (const GameObstacle* obstacle : *GameObstacle::onStage)
        if (obstacle != ignore && obstacle->rail == spawnRail &&
            (position - obstacle->position).sqrMagnitude() < limit)
            return false;
    return true;
}

} // namespace zorbel
