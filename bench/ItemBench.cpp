#include <map>
#include <string>

#include <benchmark/benchmark.h>

#include "RaceBenchScene.h"
#include "app/level/LevelGenerator.h"
#include "app/level/LevelScene.h"
#include "app/race/RaceItems.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "items/GameItem.h"
#include "items/ItemSpawner.h"
#include "items/ItemTables.h"
#include "rider/Player.h"
#include "rider/PlayerShield.h"
#include "traffic/EnemySpawner.h"

namespace zorbel {
namespace {

// The item spawner laying out a whole 5 km level with the shipped tables: every zone's draws, the curve
// walk, the navigation query and the two rays of every slot, and the packs' creation.
void BM_ItemSpawner_Layout5km(benchmark::State& state) {
    Log::SetConsoleLevel(LogLevel::Error);
    LevelGeneratorOptions options;
    options.name = "Bench5km";
    options.world = World::City;
    options.seed = 9;
    options.length = 5000.0f;
    const LevelDefinition level = LevelGenerator::Generate(options);
    const ItemTables tables = ItemTables::Load(std::string(ZORBEL_CONTENT_DIR) + "/items.json");
    Engine engine;
    SceneManager::Register("Bench5km", [&level](Scene& scene) { LevelScene::Build(scene, level); });
    SceneManager::LoadScene("Bench5km");
    engine.Frame(1.0f / 60.0f);
    GameObject* race = GameObject::Create("Race");
    ItemSpawner* spawner = RaceItems::Start(race, tables, "City");
    std::size_t packs = 0;
    for (auto _ : state) {
        spawner->PlaceAll();
        state.PauseTiming();
        packs += spawner->Packs().size();
        for (const Ref<GameObject>& pack : spawner->Packs())
            if (GameObject* go = pack.Get()) Object::Destroy(go);
        // Coins leave their packs when they start: a frame starts and clears everything placed.
        engine.Frame(1.0f / 60.0f);
        for (GameItem* item : GameObject::FindObjectsOfType<GameItem>(true))
            Object::Destroy(item->gameObject());
        engine.Frame(1.0f / 60.0f);
        state.ResumeTiming();
    }
    state.counters["packs"] = static_cast<double>(packs) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ItemSpawner_Layout5km)->Unit(benchmark::kMillisecond)->Iterations(20);

// The layout of one zone of (argument) packs of six coins over a 5 km level. 330 packs is about the most
// items.json lets a world lay; the larger zones show how the cost grows past it.
void BM_ItemSpawner_LayoutPacks(benchmark::State& state) {
    Log::SetConsoleLevel(LogLevel::Error);
    LevelGeneratorOptions options;
    options.name = "BenchPacks";
    options.world = World::City;
    options.seed = 9;
    options.length = 5000.0f;
    const LevelDefinition level = LevelGenerator::Generate(options);
    ItemTables tables;
    tables.packs = {{"coin-line", {}}};
    for (int i = 0; i < 6; ++i)
        tables.packs[0].items.push_back({ItemKind::Coin, Vector3(0.0f, 0.0f, 3.0f * static_cast<float>(i))});
    const int n = static_cast<int>(state.range(0));
    tables.worlds = {{"City", {ItemZoneDefinition{0.0f, 1.0f, n, n, {{"coin-line", 1.0f}}}}}};
    for (auto _ : state) {
        state.PauseTiming();
        Engine engine;
        SceneManager::Register("BenchPacks", [&level](Scene& scene) { LevelScene::Build(scene, level); });
        SceneManager::LoadScene("BenchPacks");
        engine.Frame(1.0f / 60.0f);
        GameObject* race = GameObject::Create("Race");
        ItemSpawner* spawner = RaceItems::Start(race, tables, "City");
        state.ResumeTiming();
        spawner->PlaceAll();
        state.PauseTiming();
        state.counters["packs"] = static_cast<double>(spawner->Packs().size());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ItemSpawner_LayoutPacks)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Arg(160)
    ->Arg(330)
    ->Arg(1250)
    ->Arg(2500);

// One race frame on the longest level with 20 vehicles and (argument) 200 pickups on the road (a mix of
// single pickups, most of them coins), the rider on the autopilot and kept alive so the race goes on.
void BM_RaceFrame_20Vehicles200Pickups(benchmark::State& state) {
    RaceBenchScene race("CityNight01");
    // The race's own pickups are replaced by exactly 200 single ones.
    ItemSpawner* spawner = GameObject::FindObjectOfType<ItemSpawner>();
    std::map<ItemKind, Model> models;
    SpawnZone zone;
    zone.minDistance = 0.02f;
    zone.maxDistance = 0.98f;
    zone.minAmount = zone.maxAmount = static_cast<int>(state.range(0));
    for (const auto& [kind, weight] : {std::pair{ItemKind::Coin, 12.0f},
                                       {ItemKind::Health, 1.0f},
                                       {ItemKind::Nitro, 1.0f},
                                       {ItemKind::Mine, 1.0f},
                                       {ItemKind::Boost, 1.0f}}) {
        ItemPackDefinition pack{std::string(ItemKindName(kind)), {{kind, Vector3::zero}}};
        zone.objectRates.push_back({RaceItems::MakePackTemplate(pack, models), weight});
    }
    if (spawner) spawner->spawnZones = {zone};
    if (spawner && zone.minAmount == 0) spawner->spawnZones.clear();
    race.Ride();
    if (EnemySpawner::instance) EnemySpawner::instance->maxEnemies = 20;
    for (int i = 0; i < 1200 && !(EnemySpawner::instance && EnemySpawner::instance->Count() >= 20); ++i) {
        race.engine().Frame(RaceBenchScene::FRAME);
        if (Player::instance)
            if (auto* shield = Player::instance->GetComponent<PlayerShield>()) shield->SetDisableDamage(true);
    }
    for (auto _ : state)
        if (!race.Frame(state)) break;
    state.counters["vehicles"] = EnemySpawner::instance ? EnemySpawner::instance->Count() : 0;
    state.counters["pickups"] = static_cast<double>(GameObject::FindObjectsOfType<GameItem>(true).size());
}
// With no pickups at all, for the pickups' share of the frame.
BENCHMARK(BM_RaceFrame_20Vehicles200Pickups)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(2000)
    ->Arg(200)
    ->Arg(0);

} // namespace
} // namespace zorbel
