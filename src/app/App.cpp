#include "app/App.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "app/LevelCatalog.h"
#include "app/gallery/SceneRunner.h"
#include "app/race/RacePowers.h"
#include "app/race/RaceResult.h"
#include "app/race/RaceSetup.h"
#include "app/view/RoadTourCamera.h"
#include "app/view/ViewRunner.h"
#include "app/view/WorldLook.h"
#include "core/Game.h"
#include "core/LevelFlow.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "platform/DataDirectory.h"
#include "platform/DataDirectoryLock.h"
#include "platform/KeyValueStore.h"
#include "platform/QuitSignals.h"
#include "progress/ProgressBootstrap.h"
#include "rider/Player.h"
#include "rider/PlayerShield.h"

#ifndef ZORBEL_CONTENT_DIR
#define ZORBEL_CONTENT_DIR "content"
#endif

namespace zorbel {

int App::Run() {
    QuitSignals::Install();
    if (m_options.seed) Random::InitState(*m_options.seed);

    std::filesystem::path contentDir = m_options.contentDir.value_or(ZORBEL_CONTENT_DIR);

    // Progress and settings: without a usable store the game still runs, it just can't keep anything.
    // One copy of the game to a data folder: a second would overwrite the first one's progress with its own.
    std::filesystem::path dataDir = DataDirectory::Resolve(m_options.dataDir);
    std::unique_ptr<KeyValueStore> store;
    std::unique_ptr<DataDirectoryLock> lock;
    if (DataDirectory::Ensure(dataDir)) {
        lock = std::make_unique<DataDirectoryLock>(dataDir);
        if (lock->state() == DataDirectoryLock::State::InUse) {
            const std::string holder = lock->detail().empty() ? "" : " (process " + lock->detail() + ")";
            std::fprintf(stderr,
                         "zorbel: the data folder %s is in use by another copy of the game%s; quit that one "
                         "first, or give this one its own folder with --data-dir\n",
                         dataDir.string().c_str(), holder.c_str());
            return 1;
        }
        if (lock->state() == DataDirectoryLock::State::Unavailable)
            Log::Warning(Log::Cat("The data folder can't be locked (", lock->detail(), ")"));
        store = KeyValueStore::Open(dataDir / KeyValueStore::DEFAULT_FILE_NAME);
    }
    if (!store)
        Log::Error(
            Log::Cat("No settings store in ", dataDir.string(), ": nothing will be saved this session"));

    // Every level is read and checked before anything runs: a broken file is a content bug to fix, not
    // something to race on.
    LevelCatalog catalog = LevelCatalog::Load(contentDir);
    if (!catalog.ok()) {
        for (const std::string& error : catalog.errors())
            std::fprintf(stderr, "zorbel: %s\n", error.c_str());
        std::fprintf(stderr, "zorbel: the levels in %s can't be used\n", contentDir.string().c_str());
        return 2;
    }
    FixedLevelFlow flow;
    if (m_options.level) {
        auto level = catalog.Find(*m_options.level);
        if (!level) {
            std::string names;
            for (const Level& l : catalog.levels())
                names += (names.empty() ? "" : ", ") + l.levelName;
            std::fprintf(stderr, "zorbel: no level named '%s' (levels: %s)\n", m_options.level->c_str(),
                         names.c_str());
            return 2;
        }
        flow.level = *level;
    } else {
        flow.level = catalog.levels().front();
    }
    LevelFlow::Install(&flow);
    if (m_options.scene) {
        const int code = SceneRunner::Run(m_options, catalog, store.get(), dataDir);
        LevelFlow::Install(nullptr);
        if (store) store->Save();
        return code;
    }

    bool headless = m_options.headless;
    std::int64_t frames = m_options.frames.value_or(CommandLine::DEFAULT_HEADLESS_FRAMES);

    int exitCode = 0;
    {
        Engine engine;
        // The save manager and the progress facade live from the first frame to the last, in every mode.
        ProgressBootstrap progress;
        progress.Start(store.get(), dataDir);
        catalog.RegisterScenes();
        SceneManager::LoadScene(flow.level.levelName);

        auto definition = catalog.FindDefinition(flow.level.levelName);
        const std::string_view world = definition ? WorldName(definition->world) : WorldLook::FALLBACK_WORLD;

        // Until the level flow sets races up, the app does: rider, camera, countdown, finish line.
        RaceSetup race(contentDir, flow.level.isNight);
        RacePowers::Configure(contentDir, m_options.powers);
        race.Start(0, PlayerManager::CHARACTER_OTTO);
        engine.Frame(TimeState::FIXED_DELTA_TIME); // the rider and its camera appear
        Camera* camera = Camera::main();
        if (!camera || !race.AttachDriver(m_options.autopilot ? RaceDriver::Autopilot : RaceDriver::Desktop,
                                          m_options.seed.value_or(1))) {
            // No rider: show the road at least.
            Engine::BuildScope build;
            GameObject* rig = GameObject::Create("Main Camera");
            rig->SetTag("MainCamera");
            camera = rig->AddComponent<Camera>();
            rig->AddComponent<RoadTourCamera>();
        }
        camera->SetFarClipPlane(flow.level.cameraClipingDistance);
        WorldLook::For(world).Apply(camera);

        ViewOptions view = ViewOptions::From(m_options, dataDir);
        view.onFocusChanged = [&progress](bool focused) {
            if (!focused) progress.OnFocusLost();
        };
        const auto wallStart = std::chrono::steady_clock::now();
        if (m_options.screenshot) {
            exitCode = ViewRunner::RunScreenshot(engine, view);
        } else if (m_options.benchRender) {
            exitCode = ViewRunner::RunBenchRender(engine, view);
        } else {
            if (!headless && ViewRunner::RunWindowed(engine, view) == ViewRunner::NO_DISPLAY) headless = true;
            if (headless && m_options.autopilot && !m_options.frames) {
                // The race simulator: one whole race, as fast as the machine goes.
                const float limit =
                    m_options.maxSeconds.value_or(static_cast<float>(flow.level.maxTime) + 30.0f);
                Log::Info(
                    Log::Cat("Simulating ", flow.level.levelName, " for at most ", limit, " s of racing"));
                const std::int64_t frameCap = static_cast<std::int64_t>((limit + 60.0f) * 60.0f);
                for (std::int64_t i = 0; i < frameCap && !QuitSignals::Received(); ++i) {
                    engine.Frame(TimeState::FIXED_DELTA_TIME);
                    if (race.result() && race.result()->over()) {
                        engine.RunFrames(60); // let the death's delayed notices land
                        break;
                    }
                    if (Game::transcurrentTime >= limit) break;
                }
            } else if (headless) {
                Log::Info(Log::Cat("Racing ", flow.level.levelName, " headless for ", frames, " frames"));
                bool announced = false;
                for (std::int64_t i = 1; i < frames && !QuitSignals::Received(); ++i) {
                    engine.Frame(TimeState::FIXED_DELTA_TIME);
                    if (!announced && race.result() && race.result()->over()) {
                        Log::Info(Log::Cat("The race is over: ", race.result()->result()));
                        announced = true;
                    }
                }
            }
        }
        const double wallSeconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();

        if (m_options.json) {
            const RaceResult* result = race.result();
            const PlayerShield* shield =
                Player::instance ? Player::instance->GetComponent<PlayerShield>() : nullptr;
            std::string outcome = result ? result->result() : "";
            std::string cause = result ? result->cause() : "";
            if (outcome.empty() && m_options.autopilot && !m_options.frames) {
                outcome = "timeout"; // the simulator's own limit ran out first
                cause = "MaxSeconds";
            }
            nlohmann::ordered_json summary;
            summary["level"] = flow.level.levelName;
            summary["seed"] = m_options.seed.value_or(1);
            summary["result"] = outcome;
            summary["cause"] = cause;
            summary["race_time"] = Game::transcurrentTime;
            summary["frames"] = static_cast<std::int64_t>(Time::frameCount());
            summary["wall_seconds"] = wallSeconds;
            summary["distance"] = result ? result->distance() : 0.0f;
            summary["top_speed"] = result ? result->topSpeed() : 0.0f;
            summary["crashes"] = result ? result->crashes() : 0;
            summary["vehicles_spawned"] = result ? result->vehiclesSpawned() : 0;
            summary["vehicles_wrecked"] = result ? result->vehiclesWrecked() : 0;
            summary["crashes_traffic"] = result ? result->crashesTraffic() : 0;
            summary["powers_fired"] = result ? result->powersFired() : 0;
            summary["vehicles_destroyed"] = result ? result->vehiclesDestroyed() : 0;
            const RaceResult::ScoringCounts scoring = result ? result->scoring() : RaceResult::ScoringCounts{};
            summary["coins"] = scoring.coins;
            summary["combos"] = scoring.combos;
            summary["overtakes"] = scoring.overtakes;
            summary["close_overtakes"] = scoring.closeOvertakes;
            summary["pickups"] = scoring.pickups;
            summary["health"] = shield ? shield->Health : 0.0f;
            summary["status"] = ToString(Game::Status());
            summary["timeLeft"] = Game::TimeElapsed();
            std::printf("%s\n", summary.dump().c_str());
        }
        if (const int signal = QuitSignals::Received())
            Log::Info(Log::Cat("Quitting on ", QuitSignals::Name(signal), "; saving the progress"));
        progress.OnQuit();
    }
    LevelFlow::Install(nullptr);
    if (store) store->Save();
    return exitCode;
}

} // namespace zorbel
