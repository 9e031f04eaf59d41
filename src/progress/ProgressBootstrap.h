#pragma once

#include <filesystem>

#include "engine/Ref.h"
#include "progress/AnalyticsService.h"
#include "progress/CloudSaveService.h"
#include "progress/PrefsHooks.h"
#include "progress/SignInService.h"

namespace zorbel {

class GamePrefs;
class KeyValueStore;
class SaveGameManager;

/// The app's one call to bring up progress: makes the persistent save manager and facade (kept across scene
/// loads), which load the record, and saves it when the application loses focus or quits.
class ProgressBootstrap {
public:
    /// Platform pieces; empty ones get their no-op twins.
    struct Options {
        PrefsHooks hooks;
        SignInService* signIn = nullptr;
        CloudSaveService* cloud = nullptr;
        AnalyticsService* analytics = nullptr;
    };

    /// Needs a current engine. `store` (and the services) must outlive the engine's objects; without a store
    /// (it could not be opened) the game runs from a new record that is never saved, and says so in the log.
    /// Returns false (logged) when the managers exist already.
    bool Start(KeyValueStore* store, const std::filesystem::path& dataDir, Options options);
    /// Start with the no-op services and no platform hooks.
    bool Start(KeyValueStore* store, const std::filesystem::path& dataDir);
    /// Saves the record locally (what a focus change does).
    void OnFocusLost();
    /// Saves the record locally before the program ends.
    void OnQuit();

    /// The facade and the manager made by Start; null before it or once destroyed.
    GamePrefs* prefs() const;
    SaveGameManager* manager() const;

private:
    Ref<GamePrefs> m_prefs;
    Ref<SaveGameManager> m_manager;
};

} // namespace zorbel
