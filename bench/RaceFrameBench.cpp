#include <benchmark/benchmark.h>

#include "app/LevelCatalog.h"
#include "app/race/RaceSetup.h"
#include "core/Game.h"
#include "core/LevelFlow.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"

namespace zorbel {
namespace {

// One headless frame of a race on a real level: the rider (engine, controller, ground follower, moves,
// health), its follow camera, the autopilot, the physics step and the renderer's culling of the whole level.
void BM_RaceFrame_Desert01(benchmark::State& state) {
    Log::SetConsoleLevel(LogLevel::Error);
    LevelCatalog catalog = LevelCatalog::Load(ZORBEL_CONTENT_DIR);
    FixedLevelFlow flow;
    flow.level = *catalog.Find("Desert01");
    LevelFlow::Install(&flow);
    {
        Engine engine;
        catalog.RegisterScenes();
        SceneManager::LoadScene("Desert01");
        RaceSetup race(ZORBEL_CONTENT_DIR, false);
        race.Start(0, 0);
        engine.Frame(1.0f / 60.0f);
        race.AttachDriver(RaceDriver::Autopilot, 1);
        engine.RunFrames(200); // through the countdown and up to speed
        for (auto _ : state) {
            engine.Frame(1.0f / 60.0f);
            if (Game::Status() != GameStatus::Playing) {
                state.SkipWithError("the race ended during the benchmark");
                break;
            }
        }
    }
    LevelFlow::Install(nullptr);
}
BENCHMARK(BM_RaceFrame_Desert01)->Iterations(3000);

} // namespace
} // namespace zorbel
