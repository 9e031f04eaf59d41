#include "app/race/RaceTraffic.h"

#include <cmath>

#include "app/level/LevelFeatures.h"
#include "app/models/ModelPalette.h"
#include "app/models/TrafficModels.h"
#include "audio/AudioContent.h"
#include "core/LevelFlow.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/math/Mathf.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "traffic/Enemy.h"
#include "traffic/EnemyAI.h"
#include "traffic/EnemyDie.h"
#include "traffic/EnemyNavMesh.h"
#include "traffic/EnemySpawner.h"
#include "traffic/TriggerEnemySpanerChange.h"

#if __has_include("app/race/TrafficDressing.h")
#include "app/race/TrafficDressing.h"
// Decides in MakeTemplate who hangs the visible model on the vehicle: TrafficDressing when its
// header is there, otherwise the plain model.
#define ZORBEL_TRAFFIC_DRESSING 1
#endif

namespace zorbel {

namespace {

// Metres between the road and the bottom of a vehicle's box.
constexpr float BOX_LIFT = 0.35f;

// The position in KINDS is cast straight to the enum, so both must keep the same order. An unknown
// name gives a sedan.
TrafficKind KindOf(std::string_view name) {
    for (std::size_t i = 0; i < TrafficTables::KINDS.size(); ++i)
        if (TrafficTables::KINDS[i] == name) return static_cast<TrafficKind>(i);
    return TrafficKind::Sedan;
}

// Works as KindOf does: WORLDS must follow the order of the World enum, and an unknown name gives
// the desert.
World WorldOf(std::string_view world) {
    for (std::size_t i = 0; i < TrafficTables::WORLDS.size(); ++i)
        if (TrafficTables::WORLDS[i] == world) return static_cast<World>(i);
    return World::Desert;
}

// One kind's vehicle: the body on the "Enemy" layer, kinematic (it follows its rail, not forces), sized to
// the model, with its driver and ground sampler tuned from the row.
Enemy* MakeTemplate(const TrafficKindRow& row, int number, const ModelLook& look) {
    const TrafficKind kind = KindOf(row.kind);
    GameObject* go = GameObject::CreateTemplate("Traffic " + row.kind);
    go->SetLayer(LayerMask::NameToLayer("Enemy"));
    auto* enemy = go->AddComponent<Enemy>();
    enemy->maxSpeed = row.maxSpeed;
    enemy->yawDamp = row.yawDamp;
    enemy->damage = row.damage;
    auto* ai = go->AddComponent<EnemyAI>();
    ai->confortDistance = row.confortDistance;
    ai->staticObstacleDistance = row.staticObstacleDistance;
    ai->minDistance = row.minDistance;
    ai->minTime = row.minTime;
    ai->maxTime = row.maxTime;
    ai->waitTime = row.waitTime;
    go->AddComponent<EnemyNavMesh>();
    go->AddComponent<NavMeshAgent>();
    auto* body = go->AddComponent<Rigidbody>();
    body->SetIsKinematic(true);
    body->SetUseGravity(false);

    const Model model = TrafficModels::Vehicle(kind, number, look);
    const Bounds bounds = model.bounds();
    // The box starts a little above the wheels' contact: resting on the road it would touch the road's mesh
    // every physics step for nothing (the vehicle follows the ground by ray, not by contacts).
    auto* box = go->AddComponent<BoxCollider>();
    const float lift = Mathf::Min(BOX_LIFT, bounds.size().y * 0.5f);
    box->SetSize(bounds.size() - Vector3(0.0f, lift, 0.0f));
    box->SetCenter(bounds.center() + Vector3(0.0f, lift * 0.5f, 0.0f));
#ifdef ZORBEL_TRAFFIC_DRESSING
    TrafficDressing::Dress(go, kind, look);
    if (auto* die = go->GetComponent<EnemyDie>()) {
        die->crashSpeed = row.crashSpeed;
        die->maxDistance = row.crashDistance;
    }
#else
    model.CreateTemplate()->transform()->SetParent(go->transform(), false);
#endif
    AudioContent::Current().DressVehicle(*go, row.kind);
    return enemy;
}

// The world's number of vehicles at once, times `density`; none only when the level asks for none.
int Busier(int maxEnemies, float density) {
    if (density <= 0.0f) return 0;
    return Mathf::Max(1, static_cast<int>(std::lround(static_cast<float>(maxEnemies) * density)));
}

// The table with the mix's weights in place of the world's: a kind the mix leaves out is not drawn, and a
// kind the world has no vehicle for is logged and left out.
std::vector<EnemySpawner::Rate> Mixed(const std::vector<EnemySpawner::Rate>& rates, const TrafficTable& table,
                                      const std::vector<TrafficWeight>& mix, const std::string& levelName) {
    if (mix.empty()) return rates;
    std::vector<EnemySpawner::Rate> out = rates;
    for (EnemySpawner::Rate& rate : out)
        rate.rate = 0.0f;
    for (const TrafficWeight& w : mix) {
        bool found = false;
        for (std::size_t i = 0; i < table.kinds.size() && i < out.size(); ++i)
            if (table.kinds[i].kind == w.kind) {
                out[i].rate = w.weight;
                found = true;
            }
        if (!found)
            Log::Warning(Log::Cat(levelName, ": this world's traffic has no ", w.kind, "; it is left out"));
    }
    return out;
}

} // namespace

void RaceTraffic::Load(const std::filesystem::path& contentDir) {
    m_tables = TrafficTables::LoadOrDefaults((contentDir / "traffic.json").string());
#ifdef ZORBEL_TRAFFIC_DRESSING
    TrafficDressing::Load(contentDir); // the look comes from the same content as the tables
#endif
}

std::vector<Ref<Enemy>>& RaceTraffic::TemplatesFor(std::string_view world, const ModelLook& look) {
    const std::string key = std::string(world) + (look.night ? "/night/" : "/day/") +
                            std::to_string(static_cast<int>(look.quality));
    std::vector<Ref<Enemy>>& templates = m_templates[key];
    // Templates live in the engine's store: a new engine needs new ones.
    const bool stale = templates.empty() || !templates.front();
    if (stale) {
        templates.clear();
        const TrafficTable& table = m_tables.ForWorld(world);
        int number = 0;
        for (const TrafficKindRow& row : table.kinds)
            templates.emplace_back(MakeTemplate(row, number++, {WorldOf(world), look.night, look.quality}));
    }
    return templates;
}

EnemySpawner* RaceTraffic::Start(GameObject* race, const ModelLook& look) {
    return Start(race, look, LevelTraffic{});
}

EnemySpawner* RaceTraffic::Start(GameObject* race, const ModelLook& look, const LevelTraffic& own) {
    const Level& level = LevelFlow::Current().CurrentLevel();
    const std::string_view world = TrafficTables::WorldOfLevel(level.levelName);
    const TrafficTable& table = m_tables.ForWorld(world);
    std::vector<Ref<Enemy>>& templates = TemplatesFor(world, look);

    GameObject* go = GameObject::Create("EnemySpawner", race ? race->transform() : nullptr);
    auto* spawner = go->AddComponent<EnemySpawner>();
    spawner->updateFrecuency = table.spawner.updateFrecuency;
    spawner->maxEnemies = table.spawner.maxEnemies;
    spawner->minDistance = table.spawner.minDistance;
    spawner->maxDistance = table.spawner.maxDistance;
    spawner->speedOffset = table.spawner.speedOffset;
    for (std::size_t i = 0; i < table.kinds.size() && i < templates.size(); ++i)
        spawner->enemies.push_back({templates[i], table.kinds[i].rate, table.kinds[i].spawnSize});
    if (own.IsDefault()) return spawner;

    spawner->speedOffset += own.speedOffset;
    spawner->maxEnemies = Busier(table.spawner.maxEnemies, own.density);
    spawner->enemies = Mixed(spawner->enemies, table, own.mix, level.levelName);
    for (std::size_t i = 0; i < own.changes.size(); ++i) {
        GameObject* at = GameObject::Find(LevelFeatures::TrafficChangeName(i));
        auto* change = at ? at->GetComponent<TriggerEnemySpanerChange>() : nullptr;
        if (!change) {
            Log::Warning(
                Log::Cat(level.levelName, ": no trigger for the traffic change ", i, " on the road"));
            continue;
        }
        const TrafficStretch& stretch = own.changes[i];
        change->updateFrecuency = spawner->updateFrecuency;
        change->minDistance = spawner->minDistance;
        change->maxDistance = spawner->maxDistance;
        change->maxEnemies = Busier(table.spawner.maxEnemies, stretch.density);
        // A change keeps the start's vehicles unless it names its own: pools are kept by table position.
        change->enemies = Mixed(spawner->enemies, table, stretch.mix, level.levelName);
    }
    return spawner;
}

// Reads 0 when there is no spawner, so take the figure while the race's spawner still exists; the
// two counters below behave the same.
int RaceTraffic::VehiclesSpawned() {
    return EnemySpawner::instance ? EnemySpawner::instance->SpawnedCount() : 0;
}

int RaceTraffic::VehiclesWrecked() {
    return EnemySpawner::instance ? EnemySpawner::instance->WreckedCount() : 0;
}

int RaceTraffic::CrashesTraffic() {
    return EnemySpawner::instance ? EnemySpawner::instance->RiderCrashCount() : 0;
}

} // namespace zorbel
