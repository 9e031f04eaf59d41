#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>

#include "app/LevelCatalog.h"
#include "app/race/RaceAssembly.h"
#include "app/race/RacePowers.h"
#include "controls/ControlScenes.h"
#include "core/GameLayers.h"
#include "engine/Engine.h"
#include "engine/EngineContext.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "flow/FlowPages.h"
#include "flow/FlowScenes.h"
#include "flow/LevelManager.h"
#include "flow/RecordRiderProgress.h"
#include "hud/HudScenes.h"
#include "menus/garage/Garage.h"
#include "menus/garage/GarageScene.h"
#include "progress/ProgressBootstrap.h"
#include "rider/RiderProgress.h"

namespace zorbel {
namespace {

constexpr float FRAME = TimeState::FIXED_DELTA_TIME;

// The game as it runs headless, on the level map, with the garage registered as the app registers it.
class GarageGame {
public:
    GarageGame() : m_catalog(Load()) {
        GameLayers::Register();
        RaceAssembly::Configure(ZORBEL_CONTENT_DIR);
        RacePowers::Configure(ZORBEL_CONTENT_DIR, std::nullopt);
        RiderProgress::Install(&EngineContext::Current().Get<RecordRiderProgress>());
        m_progress.Start(nullptr, std::filesystem::temp_directory_path());
        m_catalog.RegisterScenes(true);
        HudScenes::Register(&FlowPages::DressRaceHud);
        ControlScenes::Register();
        GarageScene::Register(ZORBEL_CONTENT_DIR, &RaceAssembly::DressStore);
        FlowPages::Register();
        RacePowers::EnsureManager(ZORBEL_CONTENT_DIR);
        {
            Engine::BuildScope build;
            GameObject::Create("LevelManager")->AddComponent<LevelManager>()->levels = m_catalog.levels();
        }
        m_engine.Frame(0.0f);
    }

    template <typename Done>
    int FramesUntil(Done done, int limit = 600) {
        int n = 0;
        for (; n < limit && !done(); ++n)
            m_engine.Frame(FRAME);
        return done() ? n : -1;
    }
    static bool InGarage() { return Garage::instace && Garage::instace->stand.Display(); }
    bool ToLevelMap() {
        LevelManager::LoadLevelSelected();
        return FramesUntil([] { return SceneManager::IsLoaded(FlowScenes::LEVEL_MENU); }) >= 0;
    }
    Engine& engine() { return m_engine; }

private:
    static LevelCatalog Load() {
        Log::SetConsoleLevel(LogLevel::Error);
        return LevelCatalog::Load(ZORBEL_CONTENT_DIR);
    }

    Engine m_engine;
    LevelCatalog m_catalog;
    ProgressBootstrap m_progress;
};

// From the level map's garage button to the stand showing its motorcycle: the small loading page, the
// garage's scene, its page and the display model, every frame between. The first time in a run also makes
// the race's rider templates the stand shows (first_entry), later entries find them made.
void EnterGarage(benchmark::State& state, bool first) {
    std::optional<GarageGame> game;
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
        const int n = game->FramesUntil(&GarageGame::InGarage);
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
    GarageGame game;
    if (!game.ToLevelMap()) return state.SkipWithError("the level map never came");
    LevelManager::LoadStore();
    if (game.FramesUntil(&GarageGame::InGarage) < 0) return state.SkipWithError("the garage never came");
    for (int i = 0; i < 120; ++i)
        game.engine().Frame(FRAME);
    for (auto _ : state)
        game.engine().Frame(FRAME);
}
BENCHMARK(BM_GarageFrameStandTurning)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace zorbel
