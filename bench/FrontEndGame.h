/*
 * Builds a whole game in the constructor, then steps it by hand, so a benchmark can ask for a page
 * and count the frames until it shows. The navigation methods call LevelManager and then run
 * frames until a predicate on the loaded scenes or live instances holds. Everything works on one
 * engine and on the static scene and manager state around it.
 */
#pragma once

#include <filesystem>
#include <optional>

#include "app/LevelCatalog.h"
#include "app/race/RaceAssembly.h"
#include "app/race/RacePowers.h"
#include "app/race/RiderStandSkins.h"
#include "controls/ControlScenes.h"
#include "core/GameLayers.h"
#include "engine/Engine.h"
#include "engine/EngineContext.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "flow/FlowPages.h"
#include "flow/FlowScenes.h"
#include "flow/LevelManager.h"
#include "flow/RecordRiderProgress.h"
#include "hud/HudScenes.h"
#include "menus/MenuScenes.h"
#include "menus/garage/Garage.h"
#include "menus/garage/GarageScene.h"
#include "menus/home/HomeUI.h"
#include "progress/ProgressBootstrap.h"
#include "rider/RiderProgress.h"

namespace zorbel::bench {

/// The game as it runs headless with its front end: the menus, the garage with the riders' own skins and the
/// level flow, registered in the app's order, on a record in the temporary folder.
class FrontEndGame {
public:
    static constexpr float FRAME = TimeState::FIXED_DELTA_TIME;

    FrontEndGame() : m_catalog(Load()) {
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
        RiderStandSkins::Register();
        FlowPages::Register();
        RacePowers::EnsureManager(ZORBEL_CONTENT_DIR);
        {
            // The scope closes once the level list is set and before the first frame, so that
            // frame finds the component complete.
            Engine::BuildScope build;
            GameObject::Create("LevelManager")->AddComponent<LevelManager>()->levels = m_catalog.levels();
        }
        m_engine.Frame(0.0f);
    }

    /// Frames until `done`, at most `limit`: how many, or -1 when it never came.
    template <typename Done>
    int FramesUntil(Done done, int limit = 600) {
        // The condition is tested before each frame, so one that already holds gives 0 and runs
        // nothing.
        int n = 0;
        for (; n < limit && !done(); ++n)
            m_engine.Frame(FRAME);
        // Asked again because the last allowed frame may have met it: with limit 3 and success on
        // the third frame this gives 3, not -1. The predicate therefore runs twice on success and
        // should have no side effects.
        return done() ? n : -1;
    }

    static bool OnHome() { return SceneManager::IsLoaded(FlowScenes::HOME) && HomeUI::instance; }
    static bool OnMap() { return SceneManager::IsLoaded(FlowScenes::LEVEL_MENU); }
    static bool InGarage() { return Garage::instace && Garage::instace->stand.Display(); }

    bool ToHome() {
        LevelManager::LoadHome();
        return FramesUntil(&FrontEndGame::OnHome) >= 0;
    }
    bool ToLevelMap() {
        LevelManager::LoadLevelSelected();
        return FramesUntil(&FrontEndGame::OnMap) >= 0;
    }
    Engine& engine() { return m_engine; }

private:
    static LevelCatalog Load() {
        Log::SetConsoleLevel(LogLevel::Error);
        return LevelCatalog::Load(ZORBEL_CONTENT_DIR);
    }

    // Declared first so that the engine exists before Load() fills the catalog, and is destroyed
    // last.
    Engine m_engine;
    LevelCatalog m_catalog;
    ProgressBootstrap m_progress;
};

} // namespace zorbel::bench
