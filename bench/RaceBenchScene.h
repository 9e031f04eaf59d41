#pragma once

#include <functional>
#include <optional>
#include <string>

#include <benchmark/benchmark.h>

#include "app/LevelCatalog.h"
#include "app/race/RaceSetup.h"
#include "core/Game.h"
#include "core/GameLayers.h"
#include "core/LevelFlow.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "rider/RiderBehaviours.h"

namespace zorbel {

/// A headless race on one shipped level for the race-frame benchmarks: the engine is made, the game's layers
/// named, the level handed to the engine's level flow, its scene loaded and the race started.
class RaceBenchScene {
public:
    static constexpr float FRAME = 1.0f / 60.0f;

    /// `setUp` runs on the new engine before the scene loads (physics settings, say).
    RaceBenchScene(const std::string& level, const ModelLook& look, const std::function<void()>& setUp = {})
        : m_catalog(LoadCatalog()) {
        GameLayers::Register();
        RiderBehaviours::Register();
        LevelFlow::StandIn().level = *m_catalog.Find(level);
        if (setUp) setUp();
        m_catalog.RegisterScenes();
        SceneManager::LoadScene(level);
        m_race.emplace(ZORBEL_CONTENT_DIR, look);
        m_race->Start(0, 0);
    }

    /// Runs the first frame and hands the rider to the autopilot.
    void Ride() {
        m_engine.Frame(FRAME);
        m_race->AttachDriver(RaceDriver::Autopilot, 1);
    }

    /// One measured frame; false, with the benchmark told why, once the race is no longer on.
    bool Frame(benchmark::State& state) {
        m_engine.Frame(FRAME);
        if (Game::Status() == GameStatus::Playing) return true;
        state.SkipWithError("the race ended during the benchmark");
        return false;
    }

    Engine& engine() { return m_engine; }

private:
    static LevelCatalog LoadCatalog() {
        Log::SetConsoleLevel(LogLevel::Error);
        return LevelCatalog::Load(ZORBEL_CONTENT_DIR);
    }

    Engine m_engine;
    LevelCatalog m_catalog;
    std::optional<RaceSetup> m_race;
};

} // namespace zorbel
