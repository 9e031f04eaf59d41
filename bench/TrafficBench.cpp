#include <benchmark/benchmark.h>

#include "app/LevelCatalog.h"
#include "app/race/RaceSetup.h"
#include "core/Game.h"
#include "core/LevelFlow.h"
#include "engine/Engine.h"
#include "engine/render/RenderSystem.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "traffic/EnemySpawner.h"

namespace zorbel {
namespace {

// One headless race frame on Desert01 with `vehicles` traffic vehicles on the road: spawner, drivers, ground
// samplers, crash parts and effects, their kinematic bodies in the physics step, and everything the race
// frame runs besides (rider, camera, autopilot, culling). The rider does not collide with the traffic here,
// so the race cannot end in a wreck while it is measured.
void RaceFrameWithTraffic(benchmark::State& state, int vehicles) {
    Log::SetConsoleLevel(LogLevel::Error);
    LevelCatalog catalog = LevelCatalog::Load(ZORBEL_CONTENT_DIR);
    FixedLevelFlow flow;
    flow.level = *catalog.Find("Desert01");
    LevelFlow::Install(&flow);
    {
        Engine engine;
        Physics::IgnoreLayerCollision(LayerMask::NameToLayer("Player"), LayerMask::NameToLayer("Enemy"),
                                      true);
        catalog.RegisterScenes();
        SceneManager::LoadScene("Desert01");
        RaceSetup race(ZORBEL_CONTENT_DIR, false);
        race.Start(0, 0);
        engine.Frame(1.0f / 60.0f);
        race.AttachDriver(RaceDriver::Autopilot, 1);
        EnemySpawner* spawner = EnemySpawner::instance;
        if (!spawner) {
            state.SkipWithError("no traffic in the race");
            return;
        }
        spawner->maxEnemies = vehicles;
        spawner->updateFrecuency =
            0.2f; // fill the road quickly, and keep it about full while the rider rides on
        engine.RunFrames(400);
        int64_t onRoad = 0;
        for (auto _ : state) {
            engine.Frame(1.0f / 60.0f);
            onRoad += spawner->Count();
            if (Game::Status() != GameStatus::Playing) {
                state.SkipWithError("the race ended during the benchmark");
                break;
            }
        }
        state.counters["vehicles"] =
            benchmark::Counter(static_cast<double>(onRoad), benchmark::Counter::kAvgIterations);
        const RenderSystem& render = engine.GetSystem<RenderSystem>();
        state.counters["culled"] = render.awakeCount();
        state.counters["asleep"] = render.sleepingCount();
    }
    LevelFlow::Install(nullptr);
}

void BM_Traffic_RaceFrame_20Vehicles(benchmark::State& state) {
    RaceFrameWithTraffic(state, 20);
}
BENCHMARK(BM_Traffic_RaceFrame_20Vehicles)->Iterations(2000)->Unit(benchmark::kMicrosecond);

// The same frame with the road kept empty: the difference is what the traffic costs.
void BM_Traffic_RaceFrame_NoVehicles(benchmark::State& state) {
    RaceFrameWithTraffic(state, 0);
}
BENCHMARK(BM_Traffic_RaceFrame_NoVehicles)->Iterations(2000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace zorbel
