#include <benchmark/benchmark.h>

#include <optional>

#include "FrontEndGame.h"

namespace zorbel {
namespace {

using bench::FrontEndGame;

// From the level map's garage button to the stand showing its motorcycle: the small loading page, the
// garage's scene, its page and the display model, every frame between. The first time in a run also makes
// the race's rider templates the stand shows (first_entry), later entries find them made.
void EnterGarage(benchmark::State& state, bool first) {
    std::optional<FrontEndGame> game;
    if (!first) game.emplace();
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (first) {
            game.reset();
            game.emplace();
        }
        if (!game->ToLevelMap()) {
            state.SkipWithError("the level map never came");
            break;
        }
        state.ResumeTiming();
        LevelManager::LoadStore();
        const int n = game->FramesUntil(&FrontEndGame::InGarage);
        if (n < 0) {
            state.SkipWithError("the garage never showed its stand");
            break;
        }
        frames += n;
    }
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
}

void BM_GarageEnterFromLevelMap(benchmark::State& state) {
    EnterGarage(state, false);
}
BENCHMARK(BM_GarageEnterFromLevelMap)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_GarageEnterFromLevelMapFirstTime(benchmark::State& state) {
    EnterGarage(state, true);
}
BENCHMARK(BM_GarageEnterFromLevelMapFirstTime)->Unit(benchmark::kMillisecond)->Iterations(3);

// One whole engine frame of the garage while its stand turns: the page's buttons and indicators, the stand,
// the camera's intro done, the canvas and the culling of the display model.
void BM_GarageFrameStandTurning(benchmark::State& state) {
    FrontEndGame game;
    if (!game.ToLevelMap()) return state.SkipWithError("the level map never came");
    LevelManager::LoadStore();
    if (game.FramesUntil(&FrontEndGame::InGarage) < 0) return state.SkipWithError("the garage never came");
    for (int i = 0; i < 120; ++i)
        game.engine().Frame(FrontEndGame::FRAME);
    for (auto _ : state)
        game.engine().Frame(FrontEndGame::FRAME);
}
BENCHMARK(BM_GarageFrameStandTurning)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace zorbel
