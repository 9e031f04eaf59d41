#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/Delegate.h"
#include "platform/services/CloudSlots.h"
#include "progress/CloudSaveService.h"

namespace zorbel {

/// The games service's saved-game slots as four requests, each answered later, on the main loop, by
/// exactly one notification: create, write and read a slot, and the slot picker. A request made while the
/// player is signed out is answered with an error; a request the service does not answer within
/// ANSWER_TIMEOUT is answered with TomeOut (a late answer is then dropped). The picker's answers have
/// notifications of their own, so closing it never ends another request's wait.
class GoogleCloud {
public:
    GoogleCloud() = delete;

    enum class State { None = 0, Read = 1, Write = 2, Create = 3 };
    using Error = CloudSaveService::Error;

    /// Scene name of the in-game slot picker.
    static constexpr const char* SCENE_NAME = "Services-Saves";
    /// Seconds (real time) a request may wait for the service.
    static constexpr double ANSWER_TIMEOUT = 30.0;
    /// Key-value entry: the folder of the cloud slots (a synced directory, say); the data folder's
    /// "cloud-slots" when absent.
    static constexpr const char* FOLDER_KEY = "cloud_slot_folder";
    static constexpr const char* DEFAULT_FOLDER = "cloud-slots";

    /// Opens or creates the slot and commits a placeholder (one space, played time 0) with the description;
    /// answered by onFinishCreate or onError.
    static void CreateFile(const std::string& fileName, const std::string& description);
    /// Commits `data` whole as the slot's bytes with the played time and description; answered by
    /// onFinishWrite or onError.
    static void Write(const std::string& fileName, std::vector<std::uint8_t> data, float totalPlayTime,
                      const std::string& description);
    /// Reads the slot; answered by onFinishRead or onError.
    static void Read(const std::string& fileName);
    /// Opens the slot picker (`title`, at most `maxDisplay` slots, with new-save and delete entries) while
    /// the player is signed in; answered by onCreate, onRead or onPickerClosed (also at once when it cannot
    /// open).
    static void ShowUI(const std::string& title, int maxDisplay);
    /// The operation under way.
    static State Status();

    // Notifications.
    static Event<>& onCreate();
    static Event<const std::string&>& onRead();
    static Event<const std::string&, const std::vector<std::uint8_t>&, float, const std::string&>&
    onFinishRead();
    static Event<>& onFinishWrite();
    static Event<>& onFinishCreate();
    static Event<Error>& onError();
    /// The picker closed without a choice (UserClosed) or could not work.
    static Event<Error>& onPickerClosed();
    /// The wrapper as the save manager talks to it.
    static CloudSaveService& Service();

    // The picker page's side.
    static bool pickerOpen();
    static const std::string& pickerTitle();
    static int pickerMaxDisplay();
    /// The player chose a slot (an empty name: the new-save entry, after the player confirmed it).
    static void PickerChose(const std::string& fileName);
    static void PickerClosed();
    static void PickerFailed(Error error);
    /// The slots for the picker, newest first.
    static void ListSlots(std::function<void(SlotResult<std::vector<SlotInfo>>)> done);
    static void DeleteSlot(const std::string& fileName, std::function<void(SlotResult<bool>)> done);

    /// Where the slots are kept, and moving them (stored as a setting; applies to the next request).
    static std::filesystem::path SlotFolder();
    static bool SetSlotFolder(const std::filesystem::path& folder);

    /// Answers every request whose answer is overdue with TomeOut. The services' per-frame step calls it.
    static void CheckDeadlines();
    /// Requests sent and not yet answered.
    static std::size_t pendingRequests();
};

} // namespace zorbel
