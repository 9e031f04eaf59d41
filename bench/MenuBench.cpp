#include <benchmark/benchmark.h>

#include <optional>

#include "FrontEndGame.h"

namespace zorbel {
namespace {

using bench::FrontEndGame;

// One move between the home page and the level map, headless: the load, the new page's build and every
// frame until it shows. Each iteration is one move; the way back is timed by the other benchmark.
void MenuMove(benchmark::State& state, bool toMap) {
    FrontEndGame game;
    if (!game.ToHome()) return state.SkipWithError("the home page never came");
    int frames = 0;
    for (auto _ : state) {
        if (!toMap) {
            state.PauseTiming();
            LevelManager::LoadLevelSelected();
            if (game.FramesUntil(&FrontEndGame::OnMap) < 0)
                return state.SkipWithError("the level map never came");
            game.FramesUntil([] { return false; }, 2);
            state.ResumeTiming();
        }
        int n = -1;
        if (toMap) {
            LevelManager::LoadLevelSelected();
            n = game.FramesUntil(&FrontEndGame::OnMap);
        } else {
            LevelManager::LoadHome();
            n = game.FramesUntil(&FrontEndGame::OnHome);
        }
        if (n < 0) return state.SkipWithError("the page never came");
        frames += n;
        if (toMap) {
            state.PauseTiming();
            if (!game.ToHome()) return state.SkipWithError("the home page never came back");
            game.FramesUntil([] { return false; }, 2);
            state.ResumeTiming();
        }
    }
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
}

void BM_MenuHomeToLevelMap(benchmark::State& state) {
    MenuMove(state, true);
}
BENCHMARK(BM_MenuHomeToLevelMap)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_MenuLevelMapToHome(benchmark::State& state) {
    MenuMove(state, false);
}
BENCHMARK(BM_MenuLevelMapToHome)->Unit(benchmark::kMillisecond)->Iterations(10);

// One whole engine frame of a menu page with every element live, its opening animations done: the home
// page (buttons, carousel, services' states, counters) and the level map (markers, badges, camera rig, fog).
void BM_MenuFrameHome(benchmark::State& state) {
    FrontEndGame game;
    if (!game.ToHome()) return state.SkipWithError("the home page never came");
    game.FramesUntil([] { return false; }, 120);
    for (auto _ : state)
        game.engine().Frame(FrontEndGame::FRAME);
}
BENCHMARK(BM_MenuFrameHome)->Unit(benchmark::kMicrosecond);

void BM_MenuFrameLevelMap(benchmark::State& state) {
    FrontEndGame game;
    if (!game.ToHome()) return state.SkipWithError("the home page never came");
    LevelManager::LoadLevelSelected();
    if (game.FramesUntil(&FrontEndGame::OnMap) < 0) return state.SkipWithError("the level map never came");
    game.FramesUntil([] { return false; }, 120);
    for (auto _ : state)
        game.engine().Frame(FrontEndGame::FRAME);
}
BENCHMARK(BM_MenuFrameLevelMap)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace zorbel
