#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/ContextValue.h"
#include "engine/Delegate.h"
#include "progress/AnalyticsService.h"
#include "progress/CloudSaveService.h"
#include "progress/GameData.h"
#include "progress/LocalStorage.h"
#include "progress/SignInService.h"

namespace zorbel {

class KeyValueStore;

/// Owns the current progress record between loads: saves it locally on every request, mirrors it to one
/// cloud slot while cloud saving is on (one request at a time, in order), adopts a slot the player picks, and
/// imports the legacy save file once.
class SaveGameManager : public Component {
public:
    /// File of older builds, directly under the data folder; only ever read.
    static constexpr const char* LEGACY_FILE_NAME = "GameData.korvessa";
    /// Legacy files longer than this are refused unread.
    static constexpr std::uintmax_t MAX_LEGACY_FILE = 4u << 20;

    enum class EventType { Create = 0, Read = 1, Write = 2 };

    /// A queued cloud request; a write's record is serialised only when the request is sent.
    struct SaveEvent {
        EventType type = EventType::Write;
        std::string fileName;
        std::shared_ptr<GameData> data;
        std::int64_t date = 0; // never read
        std::string description;
        float totalPlayedTime = 0.0f;
    };

    /// What the manager works with. The store and the services must outlive it; null services are
    /// replaced by the no-op ones.
    struct Services {
        KeyValueStore* store = nullptr;
        std::filesystem::path dataDir;
        SignInService* signIn = nullptr;
        CloudSaveService* cloud = nullptr;
        AnalyticsService* analytics = nullptr;
        /// The device's language code for new records; SystemLanguage::Detect when empty.
        std::function<std::int32_t()> systemLanguage;
    };

    static constexpr InstanceSlot<SaveGameManager> instance{};
    /// Raised when the current record was replaced (a slot read or a new slot), a cloud request failed, the
    /// slot picker closed without a choice, or a slot read the player picked was given up at a sign-out.
    Event<> onReload;

    explicit SaveGameManager(Services services);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    /// The current record; null when there is none.
    std::shared_ptr<GameData> Get() const { return m_data; }
    /// Saves locally, and queues a cloud write while cloud saving is on.
    void Set(std::shared_ptr<GameData> data);
    /// Saves locally only.
    void LocalSet(std::shared_ptr<GameData> data);

    // Notifications of the sign-in service and the cloud wrapper.
    void OnConnect(bool completed);
    void OnDisconnect();
    void OnCreate();
    void OnRead(const std::string& fileName);
    void OnFinishRead(const std::string& fileName, const std::vector<std::uint8_t>& data, float timePlayed,
                      const std::string& description);
    void OnFinishWrite();
    void OnFinishCreate();
    void OnError(CloudSaveService::Error error);
    /// The picker closed without a choice or failed: listeners get their onReload, while a request sent
    /// meanwhile is still awaited (its own answer ends it).
    void OnPickerClosed(CloudSaveService::Error error);

    /// Cloud saving is switched on and there is a cloud behind the wrapper.
    bool CloudSavingOn() const;
    bool googlePlayEnable() const { return m_googlePlayEnable; }
    bool eventInProcess() const { return m_eventInProcess; }
    std::size_t queuedEvents() const { return m_saveEvents.size(); }
    const std::string& fileName() const { return m_fileName; }
    const std::string& description() const { return m_description; }
    float totalPlayedTime() const { return m_totalPlayedTime; }
    float playedTime() const { return m_playedTime; }

private:
    void ImportLegacyOnce();
    std::shared_ptr<GameData> ReadLegacyFile(const std::filesystem::path& file) const;
    void Initialize();
    /// Stores the slot details and the record in one transaction and flushes the store.
    bool WriteBack();
    void Send(SaveEvent event);
    std::shared_ptr<GameData> NewRecord() const;

    Services m_services;
    NullSignInService m_nullSignIn;
    NullCloudSaveService m_nullCloud;
    NullAnalyticsService m_nullAnalytics;
    std::unique_ptr<LocalStorage> m_storage;

    std::string m_fileName;
    float m_totalPlayedTime = 0.0f;
    std::string m_description;
    float m_playedTime = 0.0f;
    bool m_googlePlayEnable = false;
    std::shared_ptr<GameData> m_data;
    bool m_eventInProcess = false;
    std::deque<SaveEvent> m_saveEvents;
};

} // namespace zorbel
