/*
 * Stores each saved-game slot as a file and settles which copy counts when several files hold the
 * same slot. A public request copies its arguments and the current folder into a job for m_worker;
 * the job runs the matching static "Now" function, and Answer_ posts the outcome to the main-loop
 * queue. Opening, committing and deleting find their files through FindCopies, which goes by the
 * name embedded in the file, while listing makes its own scan and moves nothing. Failures travel
 * back as a SlotResult with an error and a detail text.
 */
#include "platform/services/FolderCloudSlots.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <system_error>
#include <unistd.h>

#include "platform/services/MainLoopQueue.h"
#include "platform/services/SlotFile.h"

namespace zorbel {

namespace fs = std::filesystem;

namespace {

// A slot file bigger than this is not read.
constexpr std::uintmax_t MAX_FILE = SlotFile::MAX_DATA + 8 * 1024;

// T appears only in the return type, so callers have to name it. The result's value stays as its
// default constructor leaves it.
template <typename T>
SlotResult<T> Fail(SlotError error, std::string detail) {
    SlotResult<T> r;
    r.error = error;
    r.detail = std::move(detail);
    return r;
}

// Reads errno at the moment of the call, so it has to run before any clean-up such as close or
// unlink, which may overwrite errno.
std::string Errno(const char* what, const fs::path& path) {
    return std::string(what) + " " + path.string() + ": " + std::strerror(errno);
}

bool ReadFile(const fs::path& file, std::vector<std::uint8_t>& out) {
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(file, ec);
    // The size is checked before the buffer is allocated, so an oversized file costs no memory.
    if (ec || size > MAX_FILE) return false;
    std::ifstream in(file, std::ios::binary);
    out.resize(static_cast<std::size_t>(size));
    // A file that shrank since its size was taken gives a short read and so false. An empty file
    // reads as zero bytes and counts as success, which leaves the verdict to the decoder.
    return in && in.read(reinterpret_cast<char*>(out.data()), std::streamsize(out.size()));
}

// A rename changes the directory, not the file, so only syncing the directory itself makes the new
// name last through a crash.
bool SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// Writes `bytes` to `target` atomically: a new temporary file beside it, synced, renamed over it.
bool WriteAtomically(const fs::path& target, const std::vector<std::uint8_t>& bytes, std::string& error) {
    // A name no other writer uses: the process, the moment, and a try count should the name be taken.
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    fs::path temp;
    int fd = -1;
    // O_EXCL makes open fail with EEXIST when the name is taken, and the next attempt number gives
    // another name. Any other error ends the loop at once, since a new name would not cure it.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        // The temporary file sits in the target's own folder because rename cannot cross file
        // systems. For "run.zslot" and process 4242 the name is ".run.zslot.tmp-4242-", the stamp,
        // then "-0"; with its leading dot and different ending, IsSlotFileName passes over it.
        temp =
            target.parent_path() / ("." + target.filename().string() + ".tmp-" + std::to_string(::getpid()) +
                                    "-" + std::to_string(stamp) + "-" + std::to_string(attempt));
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        error = Errno("cannot create", temp);
        return false;
    }
    std::size_t done = 0;
    // One write may take less than it was offered, so the loop goes on from `done`: of 10000
    // bytes, if the first call takes 4096, the second offers the remaining 5904. A call
    // interrupted by a signal is repeated.
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = Errno("cannot write", temp);
            ::close(fd);
            ::unlink(temp.c_str());
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    // The content must reach the disk before the rename; otherwise a crash could leave the slot's
    // name on a file whose data was never written.
    if (::fsync(fd) != 0) {
        error = Errno("cannot sync", temp);
        ::close(fd);
        ::unlink(temp.c_str());
        return false;
    }
    ::close(fd);
    // Until this succeeds the target keeps its earlier content, so each failure path only has to
    // remove the temporary file.
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        error = Errno("cannot rename over", target);
        ::unlink(temp.c_str());
        return false;
    }
    SyncFolder(target.parent_path());
    return true;
}

// One readable slot file: where it was found and what it decoded to. The file name may differ from
// the slot name inside.
struct Copy {
    fs::path file;
    SlotSnapshot slot;
};

// Every file that belongs to the slot `name`: the readable copies (by their embedded name), and whether
// the slot's own file is there but unreadable.
struct Copies {
    std::vector<Copy> readable;
    bool canonicalDamaged = false;
    // Why the slot's own file could not be read or decoded; meaningful only with canonicalDamaged
    // set.
    std::string damage;
};

// The name goes into the path unchanged, which is why OpenNow, CommitNow and DeleteNow check it
// with IsValidName before they get here.
fs::path Canonical(const fs::path& folder, const std::string& name) {
    return folder / (name + SlotFile::EXTENSION);
}

bool IsSlotFileName(const std::string& file) {
    return !file.empty() && file.front() != '.' && file.ends_with(SlotFile::EXTENSION);
}

// Scans the folder itself, not its subfolders, so copies already in the superseded folder do not
// come back as candidates.
Copies FindCopies(const fs::path& folder, const std::string& name) {
    Copies copies;
    const fs::path canonical = Canonical(folder, name);
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string file = it->path().filename().string();
        // Sync tools name their conflict copies after the file they copy.
        if (!IsSlotFileName(file) || !file.starts_with(name) || !it->is_regular_file(ec)) continue;
        // The file name's prefix is only a first filter. For the slot "run" it also lets
        // "run2.zslot" through, which is decoded and then dropped because its embedded name is
        // "run2".
        std::vector<std::uint8_t> bytes;
        std::string why = "cannot be read";
        std::optional<SlotSnapshot> slot;
        // `why` keeps its first text when the file cannot be read, and is handed to the decoder
        // for a reason when the bytes make no slot.
        if (ReadFile(it->path(), bytes)) slot = SlotFile::Decode(bytes, &why);
        if (slot && slot->name == name) {
            copies.readable.push_back({it->path(), std::move(*slot)});
        } else if (!slot && it->path() == canonical) {
            // Only the slot's own file is reported as damaged. An undecodable file under another
            // name cannot be tied to this slot, so it is left where it is.
            copies.canonicalDamaged = true;
            copies.damage = why;
        }
    }
    return copies;
}

// Moves a copy out of the way into the superseded folder under a name of its own.
bool SetAside(const fs::path& folder, const fs::path& file, std::string& error) {
    const fs::path aside = folder / FolderCloudSlots::SUPERSEDED_FOLDER;
    std::error_code ec;
    fs::create_directories(aside, ec);
    const auto stamp = std::chrono::duration_cast<std::chrono::milliseconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
    // The target is looked up first because rename would silently replace a file of that name.
    // "run.zslot" becomes "run.zslot.", the milliseconds, then "-0", and the number rises while
    // names are taken; a failed rename ends the search.
    for (int i = 0; i < 100; ++i) {
        const fs::path target =
            aside / (file.filename().string() + "." + std::to_string(stamp) + "-" + std::to_string(i));
        if (fs::exists(target, ec)) continue;
        fs::rename(file, target, ec);
        if (ec) break;
        SyncFolder(aside);
        return true;
    }
    error = "cannot move " + file.string() + " aside: " + ec.message();
    return false;
}

// Creating a folder that already exists is not an error, so this can run ahead of every open and
// commit.
bool EnsureFolder(const fs::path& folder, std::string& error) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec || !fs::is_directory(folder, ec)) {
        error = "the slot folder " + folder.string() + " cannot be used: " + ec.message();
        return false;
    }
    return true;
}

} // namespace

FolderCloudSlots::FolderCloudSlots(fs::path folder, MainLoopQueue& queue, std::function<std::int64_t()> clock)
    : m_folder(std::move(folder)), m_queue(queue), m_clock(std::move(clock)) {}

// Jobs capture `this` and use m_queue, so they have to finish first. Answers already posted hold
// only the callback and the result, and do not need this object.
FolderCloudSlots::~FolderCloudSlots() {
    m_worker.WaitIdle();
}

std::int64_t FolderCloudSlots::Now() const {
    if (m_clock) return m_clock();
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Called from the worker's job; the callback itself runs when the queue runs the posted function.
// An empty callback is accepted and the result is then dropped.
template <typename T>
void FolderCloudSlots::Answer_(Answer<T> done, SlotResult<T> result) {
    m_queue.Post([done = std::move(done), result = std::move(result)]() mutable {
        if (done) done(std::move(result));
    });
}

// Opening also repairs: once a winner is chosen, the slot is left with one readable file under its
// own name, and the next open finds nothing to settle.
SlotResult<SlotSnapshot> FolderCloudSlots::OpenNow(const fs::path& folder, const std::string& name) {
    if (!SlotFile::IsValidName(name))
        return Fail<SlotSnapshot>(SlotError::BadInput, "bad slot name '" + name + "'");
    std::string error;
    if (!EnsureFolder(folder, error)) return Fail<SlotSnapshot>(SlotError::Internal, error);
    Copies copies = FindCopies(folder, name);
    const fs::path canonical = Canonical(folder, name);
    if (copies.readable.empty()) {
        // With no readable copy left, a damaged file is an error and stays in place. Reporting an
        // empty slot would make lost progress look like a slot that was never used.
        if (copies.canonicalDamaged)
            return Fail<SlotSnapshot>(SlotError::Internal,
                                      "the slot file " + canonical.string() + " is " + copies.damage);
        // A slot without any file opens successfully, with only its name filled in.
        SlotResult<SlotSnapshot> empty;
        empty.value.name = name;
        return empty;
    }
    // The longest played time wins; on a tie the slot's own file, then the newest commit.
    auto better = [&](const Copy& a, const Copy& b) {
        // With played times of 120 and 300 the second copy wins, even if the first was committed
        // later.
        if (a.slot.playedTime != b.slot.playedTime) return a.slot.playedTime > b.slot.playedTime;
        // The test is true only when exactly one of the two is the slot's own file, which keeps
        // the ordering consistent, as std::sort requires.
        if ((a.file == canonical) != (b.file == canonical)) return a.file == canonical;
        return a.slot.modified > b.slot.modified;
    };
    std::sort(copies.readable.begin(), copies.readable.end(), better);
    Copy& winner = copies.readable.front();
    // A single readable copy under the slot's own name needs no change on disk, which is the usual
    // case.
    const bool resolve = copies.readable.size() > 1 || copies.canonicalDamaged || winner.file != canonical;
    if (resolve) {
        // The losers move first, which also frees the slot's own name if one of them held it.
        // Should a move fail, the winner is still in the folder for the next open to find.
        for (std::size_t i = 1; i < copies.readable.size(); ++i)
            if (!SetAside(folder, copies.readable[i].file, error))
                return Fail<SlotSnapshot>(SlotError::Internal, error);
        if (winner.file != canonical) {
            std::error_code ec;
            // What can still hold the slot's name here is a damaged file, or one whose embedded
            // name is a different slot; the rename below would overwrite it.
            if (fs::exists(canonical, ec) && !SetAside(folder, canonical, error))
                return Fail<SlotSnapshot>(SlotError::Internal, error);
            fs::rename(winner.file, canonical, ec);
            if (ec)
                return Fail<SlotSnapshot>(SlotError::Internal,
                                          "cannot keep the winning copy: " + ec.message());
        }
        SyncFolder(folder);
    }
    SlotResult<SlotSnapshot> result;
    result.value = std::move(winner.slot);
    return result;
}

// Checks every argument before it touches the disk. The new content replaces the slot whatever the
// played times are; only opening compares them.
SlotResult<SlotInfo> FolderCloudSlots::CommitNow(const fs::path& folder, const std::string& name,
                                                 const std::vector<std::uint8_t>& data,
                                                 const std::string& description, float playedTime,
                                                 std::int64_t now) {
    if (!SlotFile::IsValidName(name))
        return Fail<SlotInfo>(SlotError::BadInput, "bad slot name '" + name + "'");
    if (data.size() > SlotFile::MAX_DATA)
        return Fail<SlotInfo>(SlotError::BadInput, "the slot content is too large");
    if (description.size() > SlotFile::MAX_DESCRIPTION)
        return Fail<SlotInfo>(SlotError::BadInput, "the slot description is too long");
    // Written as a negated comparison so that NaN is refused too: every comparison with NaN is
    // false, so `playedTime < 0` would let it in, and it would upset the ordering in OpenNow.
    if (!(playedTime >= 0.0f) || playedTime > 3.0e9f)
        return Fail<SlotInfo>(SlotError::BadInput, "impossible played time");
    std::string error;
    if (!EnsureFolder(folder, error)) return Fail<SlotInfo>(SlotError::Internal, error);
    // The commit replaces the slot; its other copies, and a damaged file in its place, are kept aside.
    const fs::path canonical = Canonical(folder, name);
    Copies copies = FindCopies(folder, name);
    // Other copies have to leave the folder, or one with a longer played time would beat this
    // commit at the next open. A failure here returns before the slot's own file is touched.
    for (const Copy& copy : copies.readable)
        if (copy.file != canonical && !SetAside(folder, copy.file, error))
            return Fail<SlotInfo>(SlotError::Internal, error);
    if (copies.canonicalDamaged && !SetAside(folder, canonical, error))
        return Fail<SlotInfo>(SlotError::Internal, error);
    SlotSnapshot slot;
    slot.name = name;
    slot.description = description;
    slot.playedTime = playedTime;
    slot.modified = now;
    slot.data = data;
    if (!WriteAtomically(canonical, SlotFile::Encode(slot), error))
        return Fail<SlotInfo>(SlotError::Internal, error);
    SlotResult<SlotInfo> result;
    result.value = {name, description, playedTime, now};
    return result;
}

// Only reads. Copies of one slot are folded into a single entry by embedded name, the longest
// played time winning, and files that cannot be read or decoded are passed over.
SlotResult<std::vector<SlotInfo>> FolderCloudSlots::ListNow(const fs::path& folder) {
    SlotResult<std::vector<SlotInfo>> result;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return result; // no folder yet: no slots
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!IsSlotFileName(it->path().filename().string()) || !it->is_regular_file(ec)) continue;
        std::vector<std::uint8_t> bytes;
        if (!ReadFile(it->path(), bytes)) continue;
        std::optional<SlotSnapshot> slot = SlotFile::Decode(bytes);
        if (!slot) continue;
        // Two files for "run" with played times 120 and 300 give one entry showing 300; on a tie
        // the file met first stays.
        auto same = std::find_if(result.value.begin(), result.value.end(),
                                 [&](const SlotInfo& s) { return s.name == slot->name; });
        SlotInfo info{slot->name, slot->description, slot->playedTime, slot->modified};
        if (same == result.value.end())
            result.value.push_back(info);
        else if (info.playedTime > same->playedTime)
            *same = info;
    }
    // Newest commit first. The name settles equal times, so the order does not depend on how the
    // directory lists its files.
    std::sort(result.value.begin(), result.value.end(), [](const SlotInfo& a, const SlotInfo& b) {
        return a.modified != b.modified ? a.modified > b.modified : a.name < b.name;
    });
    return result;
}

// Removes the slot's other copies as well, since any one left behind would bring the slot back at
// the next open. Files in the superseded folder are not touched, and a slot without files counts
// as deleted.
SlotResult<bool> FolderCloudSlots::DeleteNow(const fs::path& folder, const std::string& name) {
    if (!SlotFile::IsValidName(name)) return Fail<bool>(SlotError::BadInput, "bad slot name '" + name + "'");
    Copies copies = FindCopies(folder, name);
    std::error_code ec;
    for (const Copy& copy : copies.readable)
        fs::remove(copy.file, ec);
    if (copies.canonicalDamaged) fs::remove(Canonical(folder, name), ec);
    if (ec) return Fail<bool>(SlotError::Internal, "cannot delete the slot '" + name + "': " + ec.message());
    SyncFolder(folder);
    SlotResult<bool> result;
    result.value = true;
    return result;
}

// The folder is copied on the calling thread, so the worker does not read m_folder while SetFolder
// may be changing it.
void FolderCloudSlots::Open(const std::string& name, Answer<SlotSnapshot> done) {
    m_worker.Run([this, folder = m_folder, name, done = std::move(done)]() mutable {
        Answer_(std::move(done), OpenNow(folder, name));
    });
}

void FolderCloudSlots::Commit(const std::string& name, std::vector<std::uint8_t> data,
                              const std::string& description, float playedTime, Answer<SlotInfo> done) {
    // Now() runs while the capture is built, so the commit carries the time of the request rather
    // than of the disk work, and the clock is not called on the worker thread.
    m_worker.Run([this, folder = m_folder, name, data = std::move(data), description, playedTime, now = Now(),
                  done = std::move(done)]() mutable {
        Answer_(std::move(done), CommitNow(folder, name, data, description, playedTime, now));
    });
}

void FolderCloudSlots::List(Answer<std::vector<SlotInfo>> done) {
    m_worker.Run([this, folder = m_folder, done = std::move(done)]() mutable {
        Answer_(std::move(done), ListNow(folder));
    });
}

// `this` is captured only for Answer_; DeleteNow is static and works from the copied folder and
// name.
void FolderCloudSlots::Delete(const std::string& name, Answer<bool> done) {
    m_worker.Run([this, folder = m_folder, name, done = std::move(done)]() mutable {
        Answer_(std::move(done), DeleteNow(folder, name));
    });
}

} // namespace zorbel
