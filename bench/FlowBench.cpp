#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>

#include "RaceBenchScene.h"
#include "app/LevelCatalog.h"
#include "app/level/LevelFormat.h"
#include "app/level/LevelGenerator.h"
#include "app/race/RaceAssembly.h"
#include "app/race/RacePowers.h"
#include "controls/ControlScenes.h"
#include "core/Game.h"
#include "core/GameLayers.h"
#include "engine/Engine.h"
#include "engine/EngineContext.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "flow/FlowPages.h"
#include "flow/FlowScenes.h"
#include "flow/LevelManager.h"
#include "flow/LoadingPlayButton.h"
#include "flow/RecordRiderProgress.h"
#include "hud/HudScenes.h"
#include "progress/GamePrefs.h"
#include "progress/ProgressBootstrap.h"
#include "rider/Player.h"
#include "rider/RiderProgress.h"

namespace zorbel {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr float FRAME = TimeState::FIXED_DELTA_TIME;
constexpr const char* LEVEL = "Bench5k";

// The shipped content with one 5 km level, as long as the longest the generator writes, in front of the
// list. Made once per run.
const fs::path& FiveKilometreContent() {
    static const fs::path dir = [] {
        const fs::path root = fs::temp_directory_path() / "zorbel-flow-bench-content";
        fs::remove_all(root);
        fs::create_directories(root / LevelCatalog::LEVEL_FOLDER);
        for (const fs::directory_entry& entry : fs::directory_iterator(ZORBEL_CONTENT_DIR)) {
            const std::string name = entry.path().filename().string();
            if (name != LevelCatalog::LIST_FILE && name != LevelCatalog::LEVEL_FOLDER)
                fs::create_directory_symlink(entry.path(), root / name), void();
        }
        LevelGeneratorOptions options;
        options.name = LEVEL;
        options.world = World::City;
        options.seed = 5;
        options.length = 5000.0f;
        options.curviness = 0.7f;
        options.hills = 0.5f;
        std::ofstream(root / LevelCatalog::LEVEL_FOLDER / (std::string(LEVEL) + ".json"))
            << LevelFormat::Write(LevelGenerator::Generate(options));
        std::ofstream(root / LevelCatalog::LIST_FILE) << "{\"levels\": [\"" << LEVEL << "\"]}";
        return root;
    }();
    return dir;
}

// The game as it runs, headless: the record (in memory), the level flow with its pages, the level's scene
// with the race put together from the record.
class FlowGame {
public:
    FlowGame() : m_catalog(Load()) {
        GameLayers::Register();
        RaceAssembly::Configure(FiveKilometreContent());
        RacePowers::Configure(FiveKilometreContent(), std::nullopt);
        RiderProgress::Install(&EngineContext::Current().Get<RecordRiderProgress>());
        m_progress.Start(nullptr, fs::temp_directory_path());
        m_catalog.RegisterScenes(true);
        HudScenes::Register(&FlowPages::DressRaceHud);
        ControlScenes::Register();
        FlowPages::Register();
        {
            Engine::BuildScope build;
            GameObject::Create("LevelManager")->AddComponent<LevelManager>()->levels = m_catalog.levels();
        }
        m_engine.Frame(0.0f);
        GamePrefs::SetSelectedLevel(LEVEL);
    }

    /// Frames until `done`, at most `limit`; false when it never came.
    template <typename Done>
    bool FramesUntil(Done done, int limit = 2000) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            m_engine.Frame(FRAME);
        }
        return done();
    }

    /// The pre-race page offers its play button over the loaded level.
    static bool ReadyToPlay() {
        auto* play = GameObject::FindObjectOfType<LoadingPlayButton>();
        return SceneManager::IsLoaded(LEVEL) && play && play->isActiveAndEnabled();
    }

    /// Loads the level, starts the race, rides past the countdown and ends the race on the results page.
    bool ToResults() {
        LevelManager::LoadLevel(LEVEL);
        if (!FramesUntil(ReadyToPlay)) return false;
        if (!Play()) return false;
        LevelManager::LoadStats();
        return FramesUntil([] { return SceneManager::IsLoaded(FlowScenes::STATS); });
    }

    /// Presses play and rides with the autopilot until the countdown has ended.
    bool Play() {
        GameObject::FindObjectOfType<LoadingPlayButton>()->Press();
        if (!FramesUntil([] {
                return Player::instance != nullptr && SceneManager::IsLoaded(FlowScenes::CONTROL_HUD);
            }))
            return false;
        RaceAssembly::AttachDriver(Player::instance, RaceDriver::Autopilot, 1);
        return FramesUntil([] { return Game::Status() == GameStatus::Playing; });
    }

    Engine& engine() { return m_engine; }

private:
    static LevelCatalog Load() {
        Log::SetConsoleLevel(LogLevel::Error);
        return LevelCatalog::Load(FiveKilometreContent());
    }

    Engine m_engine;
    LevelCatalog m_catalog;
    ProgressBootstrap m_progress;
};

// From the results page's restart to the pre-race page offering play over the freshly loaded 5 km level:
// the old race torn down, the page built, the level and its race made, every frame between them.
void BM_RestartFromResultsFiveKilometres(benchmark::State& state) {
    FlowGame game;
    if (!game.ToResults()) {
        state.SkipWithError("the race never reached its results page");
        return;
    }
    int frames = 0;
    for (auto _ : state) {
        const std::uint64_t old = SceneManager::GetSceneByName(LEVEL)->handle();
        LevelManager::ReloadLevel();
        int n = 0;
        auto fresh = [old] {
            const Scene* level = SceneManager::GetSceneByName(LEVEL);
            return FlowGame::ReadyToPlay() && level && level->handle() != old;
        };
        while (!fresh() && n < 2000) {
            game.engine().Frame(FRAME);
            ++n;
        }
        frames += n;
        state.PauseTiming();
        const bool back =
            game.Play() && (LevelManager::LoadStats(),
                            game.FramesUntil([] { return SceneManager::IsLoaded(FlowScenes::STATS); }));
        state.ResumeTiming();
        if (!back) {
            state.SkipWithError("the restarted race never reached its results page");
            break;
        }
    }
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RestartFromResultsFiveKilometres)->Unit(benchmark::kMillisecond)->Iterations(5);

// The frames after play is pressed on a fresh 5 km level, through the countdown into the race: the longest
// one against the median of the race's steady frames that follow.
void BM_FirstRaceFramesFiveKilometres(benchmark::State& state) {
    FlowGame game;
    double worstMs = 0.0;
    double steadyMs = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        LevelManager::LoadLevel(LEVEL);
        if (!game.FramesUntil(FlowGame::ReadyToPlay)) {
            state.SkipWithError("the level never offered play");
            break;
        }
        state.ResumeTiming();
        GameObject::FindObjectOfType<LoadingPlayButton>()->Press();
        std::vector<double> ms;
        for (int i = 0; i < 360; ++i) {
            if (i == 2 && Player::instance)
                RaceAssembly::AttachDriver(Player::instance, RaceDriver::Autopilot, 1);
            const auto start = Clock::now();
            game.engine().Frame(FRAME);
            ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        }
        std::vector<double> steady(ms.begin() + 240, ms.end());
        std::nth_element(steady.begin(), steady.begin() + steady.size() / 2, steady.end());
        steadyMs = steady[steady.size() / 2];
        worstMs = std::max(worstMs, *std::max_element(ms.begin(), ms.begin() + 240));
    }
    state.counters["worst_ms"] = worstMs;
    state.counters["steady_ms"] = steadyMs;
    state.counters["worst_in_frames"] = worstMs / (1000.0 / 60.0);
}
BENCHMARK(BM_FirstRaceFramesFiveKilometres)->Unit(benchmark::kMillisecond)->Iterations(3);

// A race frame with the race's HUD scene (its page controller and pause button on it) and the control
// layout loaded over it, to set beside BM_RaceFrame_Desert01.
void BM_RaceFrameWithHud_Desert01(benchmark::State& state) {
    RaceBenchScene race("Desert01", [] {
        HudScenes::Register(&FlowPages::DressRaceHud);
        ControlScenes::Register();
        FlowPages::Register();
    });
    SceneManager::LoadScene(FlowScenes::CONTROL_HUD, LoadSceneMode::Additive);
    SceneManager::LoadScene(ControlScenes::TILT, LoadSceneMode::Additive);
    race.Ride();
    race.engine().RunFrames(200);
    for (auto _ : state)
        if (!race.Frame(state)) break;
}
BENCHMARK(BM_RaceFrameWithHud_Desert01)->Iterations(3000);

} // namespace
} // namespace zorbel
