#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/GameSceneFixture.h"
#include "engine/SceneManager.h"
#include "platform/KeyValueStore.h"
#include "engine/TempFolder.h"
#include "platform/services/FolderCloudSlots.h"
#include "platform/services/LocalAnalyticsFile.h"
#include "platform/services/LocalGamesService.h"
#include "progress/GamePrefs.h"
#include "progress/ProgressBootstrap.h"
#include "progress/SaveGameManager.h"
#include "services/GoogleLogin.h"
#include "services/OnlineServices.h"
#include "services/PrivacyConsent.h"
#include "services/ServicesBootstrap.h"

namespace zorbel::servicestest {

/// Puts stand-ins in place of some installed backends for as long as it lives (declare it after them).
class SwappedBackends {
public:
    explicit SwappedBackends(const std::function<void(ServiceBackends&)>& change)
        : m_saved(OnlineServices::Current()) {
        ServiceBackends changed = m_saved;
        change(changed);
        OnlineServices::Install(changed);
    }
    ~SwappedBackends() { OnlineServices::Install(m_saved); }
    SwappedBackends(const SwappedBackends&) = delete;
    SwappedBackends& operator=(const SwappedBackends&) = delete;

private:
    ServiceBackends m_saved;
};

/// The game's services on their local backends over a store in a throwaway data folder, with the save
/// manager and the progress facade on top, as the app starts them. Links go to `true`, which opens
/// nothing.
class ServicesTest : public scenetest::GameSceneTest {
protected:
    ServicesTest() { m_store = KeyValueStore::Open(m_folder.Path() / "prefs.sqlite3"); }
    ~ServicesTest() override { EndEngine(); } // the engine's objects go before the services they use

    /// Starts the services and the progress managers; `consent` answers the privacy prompt beforehand.
    void StartServices(bool consent = false, bool progress = true) {
        if (consent) m_store->SetInt(PrivacyConsent::KEY_GDPR, 1);
        ServicesBootstrap::Options options;
        options.contentDir = ZORBEL_CONTENT_DIR;
        options.linkProgram = "true";
        ASSERT_TRUE(services.Start(m_store.get(), m_folder.Path(), options));
        if (progress) {
            ASSERT_TRUE(m_progress.Start(m_store.get(), m_folder.Path(), services.ProgressOptions()));
        }
        Frames(2); // the start-up sign-in (cloud saving is on by default) is answered
    }

    SaveGameManager& Manager() { return *SaveGameManager::instance; }
    bool Loaded(const char* scene) { return SceneManager::IsLoaded(scene); }
    std::filesystem::path DataDir() const { return m_folder.Path(); }
    KeyValueStore& Store() { return *m_store; }

    /// Every line of the analytics file, oldest first.
    std::vector<nlohmann::json> AnalyticsLines() {
        std::vector<nlohmann::json> lines;
        std::ifstream in(services.analytics()->file());
        for (std::string line; std::getline(in, line);)
            lines.push_back(nlohmann::json::parse(line));
        return lines;
    }

    TempFolder m_folder;
    std::unique_ptr<KeyValueStore> m_store;
    ServicesBootstrap services;
    ProgressBootstrap m_progress;
};

} // namespace zorbel::servicestest
