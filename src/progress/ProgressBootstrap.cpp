/*
 * Creates the save manager and then the prefs facade, on separate game objects that share the same
 * store. Later calls reach them through Ref handles that can read null, so focus loss tests its
 * handle first, while quitting goes through a static save that needs none.
 */
#include "progress/ProgressBootstrap.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "progress/GamePrefs.h"
#include "progress/SaveGameManager.h"

namespace zorbel {

bool ProgressBootstrap::Start(KeyValueStore* store, const std::filesystem::path& dataDir, Options options) {
    // Both statics are tested before anything is created, so a refused call leaves the handles as
    // they were.
    if (SaveGameManager::instance || GamePrefs::instance) {
        Log::Error("ProgressBootstrap: the progress managers exist already");
        return false;
    }
    SaveGameManager::Services services;
    services.store = store;
    services.dataDir = dataDir;
    services.signIn = options.signIn;
    services.cloud = options.cloud;
    services.analytics = options.analytics;
    // Copied rather than moved, because the hooks struct, this function included, is still to be
    // moved into the facade below.
    services.systemLanguage = options.hooks.systemLanguage;
    // The manager first: it imports or loads the record when it wakes, before the facade asks for it.
    GameObject* managerObject = GameObject::Create("SaveGameManager");
    m_manager = managerObject->AddComponent<SaveGameManager>(std::move(services));
    GameObject* prefsObject = GameObject::Create("GamePrefs");
    m_prefs = prefsObject->AddComponent<GamePrefs>(store, std::move(options.hooks));
    return true;
}

bool ProgressBootstrap::Start(KeyValueStore* store, const std::filesystem::path& dataDir) {
    return Start(store, dataDir, Options{});
}

void ProgressBootstrap::OnFocusLost() {
    if (GamePrefs* prefs = m_prefs.Get()) prefs->OnApplicationFocus(false);
}

void ProgressBootstrap::OnQuit() {
    GamePrefs::SaveLocal();
}

GamePrefs* ProgressBootstrap::prefs() const {
    return m_prefs.Get();
}

SaveGameManager* ProgressBootstrap::manager() const {
    return m_manager.Get();
}

} // namespace zorbel
