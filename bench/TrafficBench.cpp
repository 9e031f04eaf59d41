#include <benchmark/benchmark.h>

#include "RaceBenchScene.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderSystem.h"
#include "traffic/EnemySpawner.h"

namespace zorbel {
namespace {

// One headless race frame on Desert01 with `vehicles` traffic vehicles on the road: spawner, drivers, ground
// samplers, crash parts and effects, their kinematic bodies in the physics step, and everything the race
// frame runs besides (rider, camera, autopilot, culling). The rider does not collide with the traffic here,
// so the race cannot end in a wreck while it is measured.
void RaceFrameWithTraffic(benchmark::State& state, int vehicles) {
    RaceBenchScene race("Desert01", [] {
        Physics::IgnoreLayerCollision(LayerMask::NameToLayer("Player"), LayerMask::NameToLayer("Enemy"),
                                      true);
    });
    race.Ride();
    EnemySpawner* spawner = EnemySpawner::instance;
    if (!spawner) {
        state.SkipWithError("no traffic in the race");
        return;
    }
    spawner->maxEnemies = vehicles;
    spawner->updateFrecuency = 0.2f; // fill the road quickly, and keep it about full while the rider rides on
    race.engine().RunFrames(400);
    int64_t onRoad = 0;
    for (auto _ : state) {
        if (!race.Frame(state)) break;
        onRoad += spawner->Count();
    }
    state.counters["vehicles"] =
        benchmark::Counter(static_cast<double>(onRoad), benchmark::Counter::kAvgIterations);
    const RenderSystem& render = race.engine().GetSystem<RenderSystem>();
    state.counters["culled"] = render.awakeCount();
    state.counters["asleep"] = render.sleepingCount();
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
