/*
 * Holds the working record in memory and keeps the local store and one cloud slot in step with it.
 * Awake settles which instance lives, runs the legacy import and then loads the record. Set writes
 * locally at once and queues a cloud request; Update sends the queue from the front, one request
 * at a time. m_eventInProcess links the two halves: it is raised before a request goes out and
 * lowered by the finish and error handlers. While it is up, nothing else is sent.
 */
#include "progress/SaveGameManager.h"

#include <fstream>
#include <system_error>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "platform/KeyValueStore.h"
#include "progress/GameDataNrbf.h"
#include "progress/SlotNames.h"
#include "progress/SystemLanguage.h"

namespace zorbel {

namespace {

using FinishReadHandler =
    Delegate<const std::string&, const std::vector<std::uint8_t>&, float, const std::string&>;

} // namespace

SaveGameManager::SaveGameManager(Services services) : m_services(std::move(services)) {
    if (!m_services.signIn) m_services.signIn = &m_nullSignIn;
    if (!m_services.cloud) m_services.cloud = &m_nullCloud;
    if (!m_services.analytics) m_services.analytics = &m_nullAnalytics;
    if (m_services.store) m_storage = std::make_unique<LocalStorage>(*m_services.store);
}

void SaveGameManager::Awake() {
    // A second manager leaves before it imports, subscribes or loads anything, so the first one's
    // record and queue are not disturbed.
    if (instance && instance != this) {
        Destroy(gameObject());
        return;
    }
    instance = this;
    DontDestroyOnLoad(gameObject());
    if (!m_storage) Log::Error("SaveGameManager: no key-value store; progress will not be kept");
    // The import must run before Initialize, which loads whatever record is in the store by then.
    ImportLegacyOnce();
    Initialize();
}

// Without the import mark there are three outcomes. A readable legacy file replaces the stored
// record; with no such file a stored record is kept; with neither, a new record is made. All of
// them end with the mark set.
void SaveGameManager::ImportLegacyOnce() {
    if (!m_storage) return;
    if (!m_storage->IsPermissionRemoved()) {
        std::filesystem::path legacy = m_services.dataDir / LEGACY_FILE_NAME;
        std::error_code ec;
        std::shared_ptr<GameData> imported;
        // With an empty data folder the path would be the bare file name, looked up in the working
        // directory, hence the first test. Passing `ec` keeps exists from throwing; an error
        // counts as no file.
        if (!m_services.dataDir.empty() && std::filesystem::exists(legacy, ec)) {
            imported = ReadLegacyFile(legacy);
            if (imported) Log::Info(Log::Cat("SaveGameManager: imported the record of ", legacy.string()));
        }
        std::string existing = m_storage->Data();
        if (!imported && !existing.empty()) {
            // A record is stored already (the import flag alone went missing): keep it rather than start
            // over.
            Log::Warning("SaveGameManager: a stored record exists without the import mark; keeping it");
        } else {
            if (!imported) imported = NewRecord();
            // The copy of the old record, the new record and the mark are written inside one batch
            // and committed together.
            KeyValueStore::Batch batch(*m_services.store);
            if (!existing.empty()) {
                std::string copy = m_storage->KeepCopy("before-import");
                Log::Warning(Log::Cat(
                    "SaveGameManager: the record replaced by the import is kept under key '", copy, "'"));
            }
            m_storage->Save(imported.get());
            m_storage->SetIsPermissionRemoved(true);
            if (!batch.Commit()) Log::Error("SaveGameManager: the first record could not be stored");
            return;
        }
    }
    m_storage->SetIsPermissionRemoved(true);
}

std::shared_ptr<GameData> SaveGameManager::ReadLegacyFile(const std::filesystem::path& file) const {
    std::error_code ec;
    std::uintmax_t size = std::filesystem::file_size(file, ec);
    // The size is checked before the buffer is allocated, so a huge file cannot claim memory. The
    // limit is 4 * 1048576 = 4194304 bytes.
    if (ec || size > MAX_LEGACY_FILE) {
        Log::Error(Log::Cat("SaveGameManager: the legacy save ", file.string(),
                            ec ? " cannot be read" : " is too large", "; starting from a new record"));
        return nullptr;
    }
    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    // read fails when it gets fewer bytes than asked for, so a file that shrank after its size was
    // taken is refused rather than parsed with a tail of zeros.
    if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()))) {
        Log::Error(Log::Cat("SaveGameManager: the legacy save ", file.string(),
                            " cannot be read; starting from a new record"));
        return nullptr;
    }
    std::string error;
    std::optional<GameData> data = GameDataNrbf::Read(bytes, &error);
    if (!data) {
        Log::Error(Log::Cat("SaveGameManager: the legacy save ", file.string(), " holds no record (", error,
                            "); starting from a new record"));
        return nullptr;
    }
    return std::make_shared<GameData>(std::move(*data));
}

void SaveGameManager::Initialize() {
    SignInService& signIn = *m_services.signIn;
    CloudSaveService& cloud = *m_services.cloud;
    Keep(signIn.onConnect.Subscribe(Delegate<bool>::From<&SaveGameManager::OnConnect>(this)));
    Keep(signIn.onDisconnect.Subscribe(Delegate<>::From<&SaveGameManager::OnDisconnect>(this)));
    signIn.Initialize();
    Keep(cloud.onCreate.Subscribe(Delegate<>::From<&SaveGameManager::OnCreate>(this)));
    Keep(cloud.onRead.Subscribe(Delegate<const std::string&>::From<&SaveGameManager::OnRead>(this)));
    Keep(cloud.onFinishRead.Subscribe(FinishReadHandler::From<&SaveGameManager::OnFinishRead>(this)));
    Keep(cloud.onFinishWrite.Subscribe(Delegate<>::From<&SaveGameManager::OnFinishWrite>(this)));
    Keep(cloud.onFinishCreate.Subscribe(Delegate<>::From<&SaveGameManager::OnFinishCreate>(this)));
    Keep(cloud.onError.Subscribe(Delegate<CloudSaveService::Error>::From<&SaveGameManager::OnError>(this)));
    Keep(cloud.onPickerClosed.Subscribe(
        Delegate<CloudSaveService::Error>::From<&SaveGameManager::OnPickerClosed>(this)));
    m_services.analytics->Initialize();

    if (m_storage) {
        m_fileName = m_storage->FileName();
        m_description = m_storage->Description();
        m_totalPlayedTime = m_storage->TotalPlayedTime();
        m_googlePlayEnable = m_storage->GooglePlayEnable();
        m_data = m_storage->Load();
    } else {
        // Without a store the name and description live only as long as this object, and
        // m_googlePlayEnable stays false until a sign-in succeeds.
        m_fileName = SlotNames::NewFileName();
        m_description = SlotNames::NewDescription();
    }
    // Connecting comes last because OnConnect calls WriteBack, which stores the members filled
    // just above.
    if (CloudSavingOn()) signIn.Connect();
}

void SaveGameManager::OnDestroy() {
    // A duplicate destroyed by Awake also gets here; it must not clear the slot that belongs to
    // the first manager.
    if (instance != this) return;
    instance = nullptr;
}

bool SaveGameManager::CloudSavingOn() const {
    return m_googlePlayEnable && m_services.cloud->IsAvailable();
}

bool SaveGameManager::WriteBack() {
    if (!m_storage) return false;
    KeyValueStore& store = *m_services.store;
    bool ok;
    {
        // One transaction: a crash leaves either the previous details and record or the new ones.
        KeyValueStore::Batch batch(store);
        m_storage->SetFileName(m_fileName);
        m_storage->SetDescription(m_description);
        m_storage->SetTotalPlayedTime(m_totalPlayedTime);
        m_storage->SetGooglePlayEnable(m_googlePlayEnable);
        m_storage->Save(m_data.get());
        ok = batch.Commit();
    }
    if (!ok) {
        Log::Error("SaveGameManager: the record could not be saved; the previous save stays");
        return false;
    }
    return store.Save();
}

void SaveGameManager::LocalSet(std::shared_ptr<GameData> data) {
    m_data = std::move(data);
    WriteBack();
}

// The queued event shares the record object with m_data instead of copying it. Changes made to
// that object before the request is sent therefore go to the cloud too.
void SaveGameManager::Set(std::shared_ptr<GameData> data) {
    m_data = std::move(data);
    WriteBack();
    if (!CloudSavingOn()) return;
    SaveEvent event;
    event.type = EventType::Write;
    event.fileName = m_fileName;
    event.data = m_data;
    event.description = m_description;
    // The sum goes only into the event and m_totalPlayedTime keeps its value, so no time counts
    // twice. With a total of 100, a write after 20 seconds sends 120 and one after 50 seconds
    // sends 150.
    event.totalPlayedTime = m_totalPlayedTime + m_playedTime;
    m_saveEvents.push_back(std::move(event));
}

void SaveGameManager::Update() {
    if (!CloudSavingOn()) return;
    // Time is added before the early return below, so waiting for an answer still counts as
    // played.
    m_playedTime += Time::unscaledDeltaTime();
    if (m_eventInProcess || m_saveEvents.empty()) return;
    SaveEvent event = std::move(m_saveEvents.front());
    m_saveEvents.pop_front();
    // The flag is raised before Send because a service may answer inside the call. Raised
    // afterwards, it would undo the handler's reset and the queue would stop for good.
    m_eventInProcess = true;
    Send(std::move(event));
}

void SaveGameManager::Send(SaveEvent event) {
    CloudSaveService& cloud = *m_services.cloud;
    switch (event.type) {
    case EventType::Write:
        if (!event.data) {
            Log::Error("SaveGameManager: a cloud write without a record was dropped");
            // Set with a null record queues such an event. No request goes out and no answer will
            // come, so the flag is lowered here to let the queue move on.
            m_eventInProcess = false;
            return;
        }
        // The cloud slot gets the GameDataNrbf form, the one ReadLegacyFile and OnFinishRead
        // parse, not the encrypted JSON of the local store.
        cloud.Write(event.fileName, GameDataNrbf::Write(*event.data), event.totalPlayedTime,
                    event.description);
        break;
    case EventType::Read:
        cloud.Read(event.fileName);
        break;
    case EventType::Create:
        cloud.CreateFile(event.fileName, event.description);
        break;
    }
}

std::shared_ptr<GameData> SaveGameManager::NewRecord() const {
    std::int32_t language =
        m_services.systemLanguage ? m_services.systemLanguage() : SystemLanguage::Detect();
    return std::make_shared<GameData>(GameData::Create(language));
}

void SaveGameManager::OnConnect(bool completed) {
    // A failed sign-in leaves the setting as it was, so the next start can try again.
    if (!completed) return;
    m_googlePlayEnable = true;
    WriteBack();
}

// Only waiting reads are removed. A request already sent keeps m_eventInProcess raised until its
// own answer arrives.
void SaveGameManager::OnDisconnect() {
    m_googlePlayEnable = false;
    WriteBack();
    // With cloud saving off the queue stands still: a slot the player picked would never be read, and the
    // home page would wait for it for ever. Give it up and say so; queued writes wait for the next sign-in.
    const auto reads =
        std::erase_if(m_saveEvents, [](const SaveEvent& e) { return e.type == EventType::Read; });
    if (reads > 0) {
        Log::Warning("SaveGameManager: signed out before the picked slot was read; it is not read");
        onReload();
    }
}

// Starts over with a new slot and a new record. Writes queued earlier carry their own file name
// and record, so they still go to the previous slot, ahead of this Create. Listeners are called
// last and find the new record in place.
void SaveGameManager::OnCreate() {
    m_fileName = SlotNames::NewFileName();
    m_description = SlotNames::NewDescription();
    m_totalPlayedTime = 0.0f;
    m_playedTime = 0.0f;
    m_googlePlayEnable = true;
    m_data = NewRecord();
    WriteBack();
    SaveEvent event;
    event.type = EventType::Create;
    event.fileName = m_fileName;
    event.description = m_description;
    m_saveEvents.push_back(std::move(event));
    onReload();
}

// Only queues the request; the current slot and record stay in use until OnFinishRead has decoded
// the answer.
void SaveGameManager::OnRead(const std::string& fileName) {
    SaveEvent event;
    event.type = EventType::Read;
    event.fileName = fileName;
    m_saveEvents.push_back(std::move(event));
}

void SaveGameManager::OnFinishRead(const std::string& fileName, const std::vector<std::uint8_t>& data,
                                   float timePlayed, const std::string& description) {
    // Lowered before decoding, so the queue also moves on when the slot turns out to be
    // unreadable.
    m_eventInProcess = false;
    std::string error;
    std::optional<GameData> record = GameDataNrbf::Read(data, &error);
    if (!record) {
        // Whatever the slot holds, it is not a record: the local one stays the working copy.
        Log::Error(Log::Cat("SaveGameManager: cloud slot '", Log::Printable(fileName),
                            "' holds no readable record (", error, "); the local record stays"));
        onReload();
        return;
    }
    // The members change only after the record has been decoded, so name, time and record always
    // come from the same slot.
    m_fileName = fileName;
    m_totalPlayedTime = timePlayed;
    m_data = std::make_shared<GameData>(std::move(*record));
    m_description = description;
    // timePlayed is the slot's whole total, so the session count restarts. For a slot of 300
    // seconds picked after 40 seconds of play, the next write sends 300 plus the time since, not
    // 340.
    m_playedTime = 0.0f;
    WriteBack();
    onReload();
}

void SaveGameManager::OnFinishWrite() {
    m_eventInProcess = false;
}

void SaveGameManager::OnFinishCreate() {
    m_eventInProcess = false;
}

void SaveGameManager::OnPickerClosed(CloudSaveService::Error error) {
    if (error != CloudSaveService::Error::UserClosed)
        Log::Warning(Log::Cat("SaveGameManager: the slot picker failed (error ", int(error), ")"));
    onReload();
}

void SaveGameManager::OnError(CloudSaveService::Error error) {
    Log::Warning(Log::Cat("SaveGameManager: cloud request failed (error ", int(error), ")"));
    // The failed request has already left the queue and is not sent again; the next Set queues a
    // fresh write. The flag drops before onReload, so listeners no longer see a request under way.
    m_eventInProcess = false;
    onReload();
}

} // namespace zorbel
