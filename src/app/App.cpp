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
#include "app/view/GraphicsQuality.h"
#include "app/view/RoadTourCamera.h"
#include "app/view/ViewRunner.h"
#include "app/view/WorldLook.h"
#include "core/Game.h"
#include "core/GameLayers.h"
#include "core/LevelFlow.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "platform/DataDirectory.h"
#include "platform/KeyValueStore.h"
#include "progress/ProgressBootstrap.h"
#include "rider/Player.h"
#include "rider/PlayerShield.h"
#include "rider/RiderBehaviours.h"

#ifndef ZORBEL_CONTENT_DIR
#define ZORBEL_CONTENT_DIR "content"
#endif

namespace zorbel {

int App::Run() {
    std::filesystem::path contentDir = m_options.contentDir.value_or(ZORBEL_CONTENT_DIR);

    // Progress and settings: without a usable store the game still runs, it just can't keep anything.
    std::filesystem::path dataDir = DataDirectory::Resolve(m_options.dataDir);
    std::unique_ptr<KeyValueStore> store;
    if (DataDirectory::Ensure(dataDir))
        store = KeyValueStore::Open(dataDir / KeyValueStore::DEFAULT_FILE_NAME);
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
    int exitCode = 0;
    {
        // Everything the game keeps beyond the store lives in the engine and ends with it.
        Engine engine;
        exitCode = RunInEngine(engine, catalog, store.get(), dataDir, contentDir);
    }
    if (store) store->Save();
    return exitCode;
}

int App::RunInEngine(Engine& engine, const LevelCatalog& catalog, KeyValueStore* store,
                     const std::filesystem::path& dataDir, const std::filesystem::path& contentDir) {
    GameLayers::Register();
    RiderBehaviours::Register();
    GraphicsQuality::Apply(m_options.quality.value_or(GraphicsQuality::Load(store)));
    if (m_options.seed) Random::InitState(*m_options.seed);
    FixedLevelFlow& flow = LevelFlow::StandIn();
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
    if (m_options.scene) return SceneRunner::Run(engine, m_options, catalog, store, dataDir);

    bool headless = m_options.headless;
    std::int64_t frames = m_options.frames.value_or(CommandLine::DEFAULT_HEADLESS_FRAMES);

    int exitCode = 0;
    {
        // The save manager and the progress facade live from the first frame to the last, in every mode.
        ProgressBootstrap progress;
        progress.Start(store, dataDir);
        catalog.RegisterScenes();
        SceneManager::LoadScene(flow.level.levelName);

        auto definition = catalog.FindDefinition(flow.level.levelName);
        const std::string_view world = definition ? WorldName(definition->world) : WorldLook::FALLBACK_WORLD;

        // Until the level flow sets races up, the app does: rider, camera, countdown, finish line.
        const ModelLook look = definition
                                   ? definition->Look(GraphicsQuality::Current())
                                   : ModelLook{World::Desert, flow.level.isNight, GraphicsQuality::Current()};
        RaceSetup race(contentDir, look);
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
                for (std::int64_t i = 0; i < frameCap; ++i) {
                    engine.Frame(TimeState::FIXED_DELTA_TIME);
                    if (race.result() && race.result()->over()) {
                        engine.RunFrames(60); // let the death's delayed notices land
                        break;
                    }
                    if (Game::transcurrentTime >= limit) break;
                }
            } else if (headless) {
                Log::Info(Log::Cat("Racing ", flow.level.levelName, " headless for ", frames, " frames"));
                for (std::int64_t i = 1; i < frames; ++i)
                    engine.Frame(TimeState::FIXED_DELTA_TIME);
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
            summary["race_time"] = Game::transcurrentTime.Get();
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
            const RaceResult::ScoringCounts scoring =
                result ? result->scoring() : RaceResult::ScoringCounts{};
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
        progress.OnQuit();
    }
    return exitCode;
}

} // namespace zorbel
