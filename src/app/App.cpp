#include "app/App.h"

#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "app/LevelCatalog.h"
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
#include "platform/KeyValueStore.h"
#include "progress/ProgressBootstrap.h"

#ifndef ZORBEL_CONTENT_DIR
#define ZORBEL_CONTENT_DIR "content"
#endif

namespace zorbel {

int App::Run() {
    if (m_options.seed) Random::InitState(*m_options.seed);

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

        // Until there is a rider to follow, the view tours the road.
        Camera* camera = nullptr;
        {
            Engine::BuildScope build;
            GameObject* rig = GameObject::Create("Main Camera");
            rig->SetTag("MainCamera");
            camera = rig->AddComponent<Camera>();
            camera->SetFarClipPlane(flow.level.cameraClipingDistance);
            rig->AddComponent<RoadTourCamera>();
        }
        auto definition = catalog.FindDefinition(flow.level.levelName);
        WorldLook::For(definition ? WorldName(definition->world) : WorldLook::FALLBACK_WORLD).Apply(camera);
        Game::SetStatus(GameStatus::Playing);

        ViewOptions view = ViewOptions::From(m_options, dataDir);
        view.onFocusChanged = [&progress](bool focused) {
            if (!focused) progress.OnFocusLost();
        };
        if (m_options.screenshot) {
            exitCode = ViewRunner::RunScreenshot(engine, view);
        } else if (m_options.benchRender) {
            exitCode = ViewRunner::RunBenchRender(engine, view);
        } else {
            if (!headless && ViewRunner::RunWindowed(engine, view) == ViewRunner::NO_DISPLAY) headless = true;
            if (headless) {
                Log::Info(Log::Cat("Racing ", flow.level.levelName, " headless for ", frames, " frames"));
                for (std::int64_t i = 0; i < frames; ++i)
                    engine.Frame(TimeState::FIXED_DELTA_TIME);
            }
        }

        if (m_options.json) {
            nlohmann::ordered_json summary;
            summary["level"] = flow.level.levelName;
            summary["frames"] = static_cast<std::int64_t>(Time::frameCount());
            summary["status"] = ToString(Game::Status());
            summary["timeLeft"] = Game::TimeElapsed();
            summary["timeSpent"] = Game::transcurrentTime;
            std::printf("%s\n", summary.dump().c_str());
        }
        progress.OnQuit();
    }
    LevelFlow::Install(nullptr);
    if (store) store->Save();
    return exitCode;
}

} // namespace zorbel
