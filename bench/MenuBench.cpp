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
#include "menus/MenuScenes.h"
#include "menus/garage/GarageScene.h"
#include "menus/home/HomeUI.h"
#include "progress/ProgressBootstrap.h"
#include "rider/RiderProgress.h"

namespace zorbel {
namespace {

constexpr float FRAME = TimeState::FIXED_DELTA_TIME;

// The game as it runs headless with the front end registered as the app registers it, on the home page.
class MenuGame {
public:
    MenuGame() : m_catalog(Load()) {
        GameLayers::Register();
        RaceAssembly::Configure(ZORBEL_CONTENT_DIR);
        RacePowers::Configure(ZORBEL_CONTENT_DIR, std::nullopt);
        RiderProgress::Install(&EngineContext::Current().Get<RecordRiderProgress>());
        m_progress.Start(nullptr, std::filesystem::temp_directory_path());
        m_catalog.RegisterScenes(true);
        HudScenes::Register(&FlowPages::DressRaceHud);
        ControlScenes::Register();
        MenuScenes::Register(ZORBEL_CONTENT_DIR);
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
    static bool OnHome() { return SceneManager::IsLoaded(FlowScenes::HOME) && HomeUI::instance; }
    static bool OnMap() { return SceneManager::IsLoaded(FlowScenes::LEVEL_MENU); }
    bool ToHome() {
        LevelManager::LoadHome();
        return FramesUntil(&MenuGame::OnHome) >= 0;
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

// One move between the home page and the level map, headless: the load, the new page's build and every
// frame until it shows. Each iteration is one move; the way back is timed by the other benchmark.
void MenuMove(benchmark::State& state, bool toMap) {
    MenuGame game;
    if (!game.ToHome()) return state.SkipWithError("the home page never came");
    int frames = 0;
    for (auto _ : state) {
        if (!toMap) {
            state.PauseTiming();
            LevelManager::LoadLevelSelected();
            if (game.FramesUntil(&MenuGame::OnMap) < 0)
                return state.SkipWithError("the level map never came");
            game.FramesUntil([] { return false; }, 2);
            state.ResumeTiming();
        }
        int n = -1;
        if (toMap) {
            LevelManager::LoadLevelSelected();
            n = game.FramesUntil(&MenuGame::OnMap);
        } else {
            LevelManager::LoadHome();
            n = game.FramesUntil(&MenuGame::OnHome);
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
    MenuGame game;
    if (!game.ToHome()) return state.SkipWithError("the home page never came");
    game.FramesUntil([] { return false; }, 120);
    for (auto _ : state)
        game.engine().Frame(FRAME);
}
BENCHMARK(BM_MenuFrameHome)->Unit(benchmark::kMicrosecond);

void BM_MenuFrameLevelMap(benchmark::State& state) {
    MenuGame game;
    if (!game.ToHome()) return state.SkipWithError("the home page never came");
    LevelManager::LoadLevelSelected();
    if (game.FramesUntil(&MenuGame::OnMap) < 0) return state.SkipWithError("the level map never came");
    game.FramesUntil([] { return false; }, 120);
    for (auto _ : state)
        game.engine().Frame(FRAME);
}
BENCHMARK(BM_MenuFrameLevelMap)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace zorbel
