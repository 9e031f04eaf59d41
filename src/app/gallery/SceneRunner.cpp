#include "app/gallery/SceneRunner.h"

#include <cstdio>

#include "app/LevelCatalog.h"
#include "app/gallery/UiGallery.h"
#include "app/view/ViewOptions.h"
#include "app/view/ViewRunner.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "platform/KeyValueStore.h"
#include "platform/QuitSignals.h"
#include "progress/ProgressBootstrap.h"

namespace zorbel {

void SceneRunner::RegisterExtraScenes() {
    UiGallery::Register();
}

int SceneRunner::Run(const CommandLine& options, const LevelCatalog& catalog, KeyValueStore* store,
                     const std::filesystem::path& dataDir) {
    const std::string& name = options.scene.value_or("");
    Engine engine;
    ProgressBootstrap progress;
    progress.Start(store, dataDir);
    catalog.RegisterScenes();
    RegisterExtraScenes();
    if (!SceneManager::IsRegistered(name)) {
        std::fprintf(stderr, "zorbel: no scene named '%s' (try %s or a level name)\n", name.c_str(),
                     UiGallery::SCENE_NAME);
        return 2;
    }
    SceneManager::LoadScene(name);

    ViewOptions view = ViewOptions::From(options, dataDir);
    view.onFocusChanged = [&progress](bool focused) {
        if (!focused) progress.OnFocusLost();
    };
    int exitCode = 0;
    if (options.screenshot) {
        exitCode = ViewRunner::RunScreenshot(engine, view);
    } else if (options.benchRender) {
        exitCode = ViewRunner::RunBenchRender(engine, view);
    } else if (options.headless || ViewRunner::RunWindowed(engine, view) == ViewRunner::NO_DISPLAY) {
        const std::int64_t frames = options.frames.value_or(CommandLine::DEFAULT_HEADLESS_FRAMES);
        Log::Info(Log::Cat("Showing scene ", name, " headless for ", frames, " frames"));
        for (std::int64_t i = 0; i < frames && !QuitSignals::Received(); ++i)
            engine.Frame(TimeState::FIXED_DELTA_TIME);
    }
    if (const int signal = QuitSignals::Received())
        Log::Info(Log::Cat("Quitting on ", QuitSignals::Name(signal), "; saving the progress"));
    progress.OnQuit();
    return exitCode;
}

} // namespace zorbel
