/*
 * Runs one named scene with the services and the progress record around it, as the page would have
 * them in the game. Services start first because the progress options come from them; then the
 * scenes are registered, the name is checked, and one frame passes before the load. After any view
 * mode has run, control comes back here so that progress and services are told of the quit. The
 * results page branches off before all this and never receives the store.
 */
#include "app/gallery/SceneRunner.h"

#include <cstdio>

#include "app/InstallLayout.h"
#include "app/LevelCatalog.h"
#include "app/gallery/ResultsPreview.h"
#include "app/gallery/UiGallery.h"
#include "app/race/RaceAssembly.h"
#include "app/race/RacePowers.h"
#include "app/view/NoDisplay.h"
#include "app/view/ViewOptions.h"
#include "app/view/ViewRunner.h"
#include "controls/ControlScenes.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "flow/FlowPages.h"
#include "hud/HudScenes.h"
#include "menus/garage/GarageScene.h"
#include "platform/KeyValueStore.h"
#include "platform/QuitSignals.h"
#include "progress/ProgressBootstrap.h"
#include "scoring/results/ResultsScene.h"
#include "services/ServicesBootstrap.h"
#include "ui/lang/LanguageManager.h"

namespace zorbel {

void SceneRunner::RegisterExtraScenes() {
    UiGallery::Register();
    // The race's pages and overlays, to be looked at alone (over no race, they show what they have).
    HudScenes::Register(&FlowPages::DressRaceHud);
    ControlScenes::Register();
    FlowPages::Register();
}

int SceneRunner::Run(Engine& engine, const CommandLine& options, const LevelCatalog& catalog,
                     KeyValueStore* store, const std::filesystem::path& dataDir) {
    // value_or returns a temporary; binding it to a const reference keeps it alive until the
    // method ends.
    const std::string& name = options.scene.value_or("");
    // The results page needs a finished run under it, and must not pay into the player's record.
    if (name == ResultsScene::SCENE_NAME) return ResultsPreview::Run(engine, options, catalog);
    ServicesBootstrap services;
    ServicesBootstrap::Options serviceOptions;
    serviceOptions.contentDir = options.contentDir.value_or(InstallLayout::ContentDir());
    services.Start(store, dataDir, serviceOptions);
    ProgressBootstrap progress;
    PrefsHooks hooks;
    hooks.switchLanguage = &LanguageManager::Apply;
    progress.Start(store, dataDir, services.ProgressOptions(std::move(hooks)));
    catalog.RegisterScenes();
    RegisterExtraScenes();
    GarageScene::Register(serviceOptions.contentDir, &RaceAssembly::DressStore);
    RacePowers::EnsureManager(serviceOptions.contentDir); // the garage's power shop shows the powers' prices
    // The check follows every registration above, since a scene registered after it would be
    // refused with exit code 2.
    if (!SceneManager::IsRegistered(name)) {
        std::fprintf(stderr, "zorbel: no scene named '%s' (try %s or a level name)\n", name.c_str(),
                     UiGallery::SCENE_NAME);
        return 2;
    }
    engine.Frame(0.0f); // the record loads, and with it the player's language, before the page is built
    SceneManager::LoadScene(name);

    ViewOptions view = ViewOptions::From(options, dataDir);
    // Both objects are captured by reference, which holds because they are locals declared before
    // the view and outlive its run. Gaining focus does nothing.
    view.onFocusChanged = [&progress, &services](bool focused) {
        if (focused) return;
        progress.OnFocusLost();
        services.OnFocusLost();
    };
    int exitCode = 0;
    if (options.screenshot) {
        exitCode = ViewRunner::RunScreenshot(engine, view);
    } else if (options.benchRender) {
        exitCode = ViewRunner::RunBenchRender(engine, view);
    } else if (!options.headless && ViewRunner::RunWindowed(engine, view) == ViewRunner::NO_DISPLAY) {
        // Reached when a window was wanted but there was no display. A windowed run that ends
        // normally matches neither this branch nor the headless one, so exitCode stays 0.
        NoDisplay::Say();
        exitCode = 1;
    } else if (options.headless) {
        const std::int64_t frames = options.frames.value_or(CommandLine::DEFAULT_HEADLESS_FRAMES);
        Log::Info(Log::Cat("Showing scene ", name, " headless for ", frames, " frames"));
        // The signal is tested before each frame, so a quit ends the loop early and still reaches
        // the OnQuit calls below.
        for (std::int64_t i = 0; i < frames && !QuitSignals::Received(); ++i)
            engine.Frame(TimeState::FIXED_DELTA_TIME);
    }
    if (const int signal = QuitSignals::Received())
        Log::Info(Log::Cat("Quitting on ", QuitSignals::Name(signal), "; saving the progress"));
    progress.OnQuit();
    services.OnQuit();
    return exitCode;
}

} // namespace zorbel
