#pragma once

#include <filesystem>
#include <functional>

#include "platform/services/BackgroundWorker.h"
#include "platform/services/CloudSlots.h"

namespace zorbel {

class MainLoopQueue;

/// Saved-game slots as files in a folder that the player may point at a synced directory. A slot is
/// "<name>.zslot" (SlotFile). Writes are atomic: a temporary file, synced, renamed over the slot, and the
/// folder synced. A sync tool's conflict copies ("<name>.sync-conflict-....zslot", "<name> (conflicted
/// copy).zslot") are found by their embedded name; opening keeps the copy with the longest played time and
/// moves the others, and any damaged copy, into "superseded/", so nothing is lost. The disk work runs on a
/// worker thread; answers come back through the main-loop queue.
class FolderCloudSlots final : public CloudSlots {
public:
    static constexpr const char* SUPERSEDED_FOLDER = "superseded";

    /// `queue` must outlive this object. `clock` gives seconds since 1970; the system clock when empty.
    FolderCloudSlots(std::filesystem::path folder, MainLoopQueue& queue,
                     std::function<std::int64_t()> clock = {});
    ~FolderCloudSlots() override;

    /// Where the next requests go (requests already under way keep theirs).
    void SetFolder(std::filesystem::path folder) { m_folder = std::move(folder); }
    const std::filesystem::path& folder() const { return m_folder; }

    void Open(const std::string& name, Answer<SlotSnapshot> done) override;
    void Commit(const std::string& name, std::vector<std::uint8_t> data, const std::string& description,
                float playedTime, Answer<SlotInfo> done) override;
    void List(Answer<std::vector<SlotInfo>> done) override;
    void Delete(const std::string& name, Answer<bool> done) override;

    /// Blocks until the requests given so far are done (their answers are then waiting in the queue).
    void WaitIdle() { m_worker.WaitIdle(); }

    // The disk work itself, synchronous, as the worker runs it.
    static SlotResult<SlotSnapshot> OpenNow(const std::filesystem::path& folder, const std::string& name);
    static SlotResult<SlotInfo> CommitNow(const std::filesystem::path& folder, const std::string& name,
                                          const std::vector<std::uint8_t>& data,
                                          const std::string& description, float playedTime, std::int64_t now);
    static SlotResult<std::vector<SlotInfo>> ListNow(const std::filesystem::path& folder);
    static SlotResult<bool> DeleteNow(const std::filesystem::path& folder, const std::string& name);

private:
    template <typename T>
    void Answer_(Answer<T> done, SlotResult<T> result);
    std::int64_t Now() const;

    std::filesystem::path m_folder;
    MainLoopQueue& m_queue;
    std::function<std::int64_t()> m_clock;
    BackgroundWorker m_worker; // last: its jobs use the members above and finish before they go
};

} // namespace zorbel
