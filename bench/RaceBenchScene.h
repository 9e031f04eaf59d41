#pragma once

#include <functional>
#include <optional>
#include <string>

#include <benchmark/benchmark.h>

#include "app/LevelCatalog.h"
#include "app/race/RaceAssembly.h"
#include "app/race/RacePowers.h"
#include "core/Game.h"
#include "core/GameLayers.h"
#include "core/LevelFlow.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "rider/Player.h"
#include "rider/RiderBehaviours.h"

namespace zorbel {

/// A headless race on one shipped level for the race-frame benchmarks: the engine is made, the game's layers
/// named, the level handed to the engine's level flow, its scene loaded and the race started.
class RaceBenchScene {
public:
    static constexpr float FRAME = 1.0f / 60.0f;

    /// `setUp` runs on the new engine before the scene loads (physics settings, the sound, say).
    RaceBenchScene(const std::string& level, const std::function<void()>& setUp = {})
        : m_catalog(LoadCatalog()) {
        GameLayers::Register();
        RiderBehaviours::Register();
        LevelFlow::StandIn().level = *m_catalog.Find(level);
        if (setUp) setUp();
        RaceAssembly::Configure(ZORBEL_CONTENT_DIR);
        RacePowers::Configure(ZORBEL_CONTENT_DIR, std::nullopt);
        m_catalog.RegisterScenes(true);
        SceneManager::LoadScene(level);
    }

    /// Runs the first frame, hands the rider to the autopilot and starts the race (no countdown page here).
    void Ride() {
        m_engine.Frame(FRAME);
        RaceAssembly::AttachDriver(Player::instance, RaceDriver::Autopilot, 1);
        Game::SetStatus(GameStatus::Playing);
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
};

} // namespace zorbel
