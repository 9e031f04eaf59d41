/*
 * Sends create, write and read requests to the cloud slots and turns their answers into events.
 * Begin checks the sign-in, numbers the request and notes its deadline; the answer's callback
 * calls End, which lets it through only if that number is still waiting. CheckDeadlines, which
 * must be called regularly, ends the overdue ones. The slot picker runs beside this with its own
 * open flag and events. All of it shares one CloudState held by the engine context, and
 * CloudBridge offers the same requests and events to the save manager.
 */
#include "services/GoogleCloud.h"

#include <map>

#include "engine/EngineContext.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "platform/KeyValueStore.h"
#include "platform/services/FolderCloudSlots.h"
#include "platform/services/GamesService.h"
#include "services/GoogleLogin.h"
#include "services/OnlineServices.h"

namespace zorbel {

namespace {

// The wrapper's face towards the save manager: its requests are the wrapper's, its events the wrapper's
// notifications.
class CloudBridge final : public CloudSaveService {
public:
    // Tells only whether slots exist; the sign-in is checked for each request in Begin.
    bool IsAvailable() const override { return OnlineServices::Current().cloud != nullptr; }
    void CreateFile(const std::string& fileName, const std::string& description) override {
        GoogleCloud::CreateFile(fileName, description);
    }
    void Read(const std::string& fileName) override { GoogleCloud::Read(fileName); }
    void Write(const std::string& fileName, std::vector<std::uint8_t> bytes, float totalPlayTime,
               const std::string& description) override {
        GoogleCloud::Write(fileName, std::move(bytes), totalPlayTime, description);
    }
    void ShowUI(const std::string& title, int maxDisplay) override { GoogleCloud::ShowUI(title, maxDisplay); }
};

// The deadlines map is the record of what is still awaited. Begin adds an entry, and either the
// answer or the timeout erases it, whichever comes first, so a request is not notified twice.
struct CloudState {
    CloudBridge service;
    GoogleCloud::State m_status = GoogleCloud::State::None;
    // Numbers only go up and are not reused, so a late answer cannot be taken for that of a newer
    // request.
    std::uint64_t nextRequest = 1;
    std::map<std::uint64_t, double> deadlines; // request -> real time its answer is due
    bool pickerOpen = false;
    std::string pickerTitle;
    int pickerMaxDisplay = 0;
};

CloudState& Cloud() {
    return EngineContext::Current().Get<CloudState>();
}

// None and Internal share the fallback below; callers come here only when a result is not ok.
GoogleCloud::Error Map(SlotError error) {
    switch (error) {
    case SlotError::Timeout:
        return GoogleCloud::Error::TomeOut;
    case SlotError::NotOpen:
        return GoogleCloud::Error::FileIsNotOpen;
    case SlotError::Authentication:
        return GoogleCloud::Error::Authentication;
    case SlotError::BadInput:
        return GoogleCloud::Error::BadInput;
    case SlotError::None:
    case SlotError::Internal:
        break;
    }
    return GoogleCloud::Error::Internal;
}

// A new request of `kind`: the slots to send it to, or null when it was answered with an error already.
CloudSlots* Begin(GoogleCloud::State kind, std::uint64_t& request) {
    // On a null return the request number is left untouched and no deadline is noted, so the
    // caller must just return.
    CloudState& s = Cloud();
    CloudSlots* cloud = OnlineServices::Current().cloud;
    if (!cloud || GoogleLogin::Status() != GoogleLogin::State::Connect) {
        // Dropping it would leave whoever waits for the answer waiting for ever.
        OnlineServices::Post([] {
            // The engine context may be gone by the time the posted call runs, hence the test.
            if (EngineContext::TryCurrent()) Cloud().service.onError(GoogleCloud::Error::Authentication);
        });
        return nullptr;
    }
    s.m_status = kind;
    request = s.nextRequest++;
    // A request begun at 12.0 seconds is due at 42.0. Real time is used, so the wait does not
    // depend on game time.
    s.deadlines[request] = Time::realtimeSinceStartup() + GoogleCloud::ANSWER_TIMEOUT;
    return cloud;
}

// True (and the request ended) when the answer to `request` is still awaited; a late one is dropped.
bool End(std::uint64_t request) {
    CloudState& s = Cloud();
    // Erasing nothing means CheckDeadlines has already ended this request and reported its
    // timeout.
    if (s.deadlines.erase(request) == 0) {
        Log::Warning("GoogleCloud: an answer came after its request had timed out; dropped");
        return false;
    }
    // Cleared before the caller raises its event, so a handler that begins a new request does not
    // have its status overwritten.
    s.m_status = GoogleCloud::State::None;
    return true;
}

} // namespace

void GoogleCloud::CreateFile(const std::string& fileName, const std::string& description) {
    std::uint64_t request = 0;
    CloudSlots* cloud = Begin(State::Create, request);
    if (!cloud) return;
    // The callback holds only the request number and reaches the state through End, which must
    // come first: it decides whether this answer still counts.
    cloud->Commit(fileName, {std::uint8_t(' ')}, description, 0.0f, [request](SlotResult<SlotInfo> r) {
        if (!End(request)) return;
        if (r.ok())
            onFinishCreate()();
        else
            onError()(Map(r.error));
    });
}

void GoogleCloud::Write(const std::string& fileName, std::vector<std::uint8_t> data, float totalPlayTime,
                        const std::string& description) {
    std::uint64_t request = 0;
    CloudSlots* cloud = Begin(State::Write, request);
    if (!cloud) return;
    // The bytes are moved on to the slots, so a large save is not copied again here.
    cloud->Commit(fileName, std::move(data), description, totalPlayTime, [request](SlotResult<SlotInfo> r) {
        if (!End(request)) return;
        if (r.ok())
            onFinishWrite()();
        else
            onError()(Map(r.error));
    });
}

void GoogleCloud::Read(const std::string& fileName) {
    std::uint64_t request = 0;
    CloudSlots* cloud = Begin(State::Read, request);
    if (!cloud) return;
    // A successful read hands over the slot's name, bytes, played time and description together in
    // one event.
    cloud->Open(fileName, [request](SlotResult<SlotSnapshot> r) {
        if (!End(request)) return;
        if (r.ok())
            onFinishRead()(r.value.name, r.value.data, r.value.playedTime, r.value.description);
        else
            onError()(Map(r.error));
    });
}

void GoogleCloud::ShowUI(const std::string& title, int maxDisplay) {
    CloudState& s = Cloud();
    if (s.pickerOpen) return; // the open picker answers
    GamesService* games = OnlineServices::Current().games;
    Error error = Error::Internal;
    // Asks the games service as well as GoogleLogin, a stricter test than the one in Begin.
    const bool signedIn =
        GoogleLogin::Status() == GoogleLogin::State::Connect && games && games->IsAuthenticated();
    // When the picker cannot open, the error tells why: Authentication if the player is not signed
    // in, Internal if there are no slots or the scene is not registered.
    if (signedIn && OnlineServices::Current().cloud && SceneManager::IsRegistered(SCENE_NAME)) {
        // The flag, title and count are set before the scene is loaded, so the page finds them
        // ready.
        s.pickerOpen = true;
        s.pickerTitle = title;
        // The page is given at least one slot to show: 0 or -3 becomes 1, and 5 stays 5.
        s.pickerMaxDisplay = maxDisplay > 0 ? maxDisplay : 1;
        SceneManager::LoadScene(SCENE_NAME, LoadSceneMode::Additive);
        return;
    }
    if (!signedIn) error = Error::Authentication;
    // Whoever opened the picker waits for its answer: it gets one.
    OnlineServices::Post([error] {
        if (EngineContext::TryCurrent()) Cloud().service.onPickerClosed(error);
    });
}

GoogleCloud::State GoogleCloud::Status() {
    // Only looks for the state, so asking before any request, or without an engine context, gives
    // None.
    EngineContext* context = EngineContext::TryCurrent();
    const CloudState* s = context ? context->Find<CloudState>() : nullptr;
    return s ? s->m_status : State::None;
}

// This and the accessors below return the bridge's own events, so listeners here and those on the
// CloudSaveService hear the same notifications.
Event<>& GoogleCloud::onCreate() {
    return Cloud().service.onCreate;
}
Event<const std::string&>& GoogleCloud::onRead() {
    return Cloud().service.onRead;
}
Event<const std::string&, const std::vector<std::uint8_t>&, float, const std::string&>&
GoogleCloud::onFinishRead() {
    return Cloud().service.onFinishRead;
}
Event<>& GoogleCloud::onFinishWrite() {
    return Cloud().service.onFinishWrite;
}
Event<>& GoogleCloud::onFinishCreate() {
    return Cloud().service.onFinishCreate;
}
Event<GoogleCloud::Error>& GoogleCloud::onError() {
    return Cloud().service.onError;
}
Event<GoogleCloud::Error>& GoogleCloud::onPickerClosed() {
    return Cloud().service.onPickerClosed;
}
CloudSaveService& GoogleCloud::Service() {
    return Cloud().service;
}

bool GoogleCloud::pickerOpen() {
    EngineContext* context = EngineContext::TryCurrent();
    const CloudState* s = context ? context->Find<CloudState>() : nullptr;
    return s && s->pickerOpen;
}
const std::string& GoogleCloud::pickerTitle() {
    return Cloud().pickerTitle;
}
int GoogleCloud::pickerMaxDisplay() {
    return Cloud().pickerMaxDisplay;
}

void GoogleCloud::PickerChose(const std::string& fileName) {
    CloudState& s = Cloud();
    if (!s.pickerOpen) return;
    // Closed before the event is raised, so a handler can open the picker again and a second
    // choice from the same page is ignored.
    s.pickerOpen = false;
    if (fileName.empty())
        s.service.onCreate();
    else
        s.service.onRead(fileName);
}

void GoogleCloud::PickerClosed() {
    // Closing without a choice is treated as a failure with its own error code, so both share the
    // open check.
    PickerFailed(Error::UserClosed);
}

void GoogleCloud::PickerFailed(Error error) {
    CloudState& s = Cloud();
    // Does nothing after a choice was made, so closing the page afterwards sends no second answer.
    if (!s.pickerOpen) return;
    s.pickerOpen = false;
    s.service.onPickerClosed(error);
}

// Goes straight to the slots without Begin: there is no sign-in check, no deadline and no change
// of status.
void GoogleCloud::ListSlots(std::function<void(SlotResult<std::vector<SlotInfo>>)> done) {
    CloudSlots* cloud = OnlineServices::Current().cloud;
    if (!cloud) {
        SlotResult<std::vector<SlotInfo>> none;
        none.error = SlotError::Internal;
        none.detail = "no slots on this machine";
        // Posted rather than called here, so the caller is not answered from inside its own call.
        OnlineServices::Post([done = std::move(done), none] { done(none); });
        return;
    }
    cloud->List(std::move(done));
}

void GoogleCloud::DeleteSlot(const std::string& fileName, std::function<void(SlotResult<bool>)> done) {
    if (CloudSlots* cloud = OnlineServices::Current().cloud) cloud->Delete(fileName, std::move(done));
}

std::filesystem::path GoogleCloud::SlotFolder() {
    const FolderCloudSlots* folder = OnlineServices::Current().cloudFolder;
    // An empty path means that the slots are not kept in a folder.
    return folder ? folder->folder() : std::filesystem::path();
}

bool GoogleCloud::SetSlotFolder(const std::filesystem::path& folder) {
    FolderCloudSlots* slots = OnlineServices::Current().cloudFolder;
    if (!slots) return false;
    if (!folder.is_absolute()) {
        Log::Error(
            Log::Cat("GoogleCloud: the slot folder must be an absolute path, not '", folder.string(), "'"));
        return false;
    }
    // Normalizing removes dots and detours, so "/a/b/../c" is set as "/a/c".
    slots->SetFolder(folder.lexically_normal());
    // Saves the path as the slots now report it. Without a store the move still takes effect and
    // counts as a success, but it is not remembered.
    if (KeyValueStore* store = OnlineServices::Current().store)
        store->SetString(FOLDER_KEY, slots->folder().string());
    return true;
}

void GoogleCloud::CheckDeadlines() {
    EngineContext* context = EngineContext::TryCurrent();
    CloudState* s = context ? context->Find<CloudState>() : nullptr;
    if (!s || s->deadlines.empty()) return;
    const double now = Time::realtimeSinceStartup();
    // Handlers called in this loop may begin new requests. Adding to a map leaves the iterator
    // valid, and a new request is due later than the time taken above, so it is passed over.
    for (auto it = s->deadlines.begin(); it != s->deadlines.end();) {
        if (it->second > now) {
            ++it;
            continue;
        }
        // Erased before the error is raised, so the handler no longer sees it as pending and End
        // drops a late answer.
        it = s->deadlines.erase(it);
        s->m_status = State::None;
        Log::Warning("GoogleCloud: the service did not answer a request in time");
        s->service.onError(Error::TomeOut);
    }
}

std::size_t GoogleCloud::pendingRequests() {
    EngineContext* context = EngineContext::TryCurrent();
    const CloudState* s = context ? context->Find<CloudState>() : nullptr;
    return s ? s->deadlines.size() : 0;
}

} // namespace zorbel
