#include <benchmark/benchmark.h>

#include "RaceBenchScene.h"

namespace zorbel {
namespace {

// One headless frame of a race on a real level: the rider (engine, controller, ground follower, moves,
// health), its follow camera, the autopilot, the physics step and the renderer's culling of the whole level.
void BM_RaceFrame_Desert01(benchmark::State& state) {
    RaceBenchScene race("Desert01");
    race.Ride();
    race.engine().RunFrames(200); // through the countdown and up to speed
    for (auto _ : state)
        if (!race.Frame(state)) break;
}
BENCHMARK(BM_RaceFrame_Desert01)->Iterations(3000);

} // namespace
} // namespace zorbel
