#pragma once

#include <filesystem>
#include <string>

namespace zorbel {

/// Keeps a data folder to one copy of the game: an exclusive lock on a file in the folder, held while the
/// object lives. Two copies on one folder would each save the record they loaded at start and lose the
/// other's progress. The kernel drops the lock when the process ends however it ends, so a crashed copy
/// leaves nothing that blocks the next start.
class DataDirectoryLock {
public:
    static constexpr const char* FILE_NAME = "zorbel.lock";

    enum class State {
        Held,       ///< this copy has the folder
        InUse,      ///< another running copy has it
        Unavailable ///< no lock could be made (the folder is not writable): nothing can be saved anyway
    };

    /// Takes the lock on `dir` (which must exist) without waiting.
    explicit DataDirectoryLock(const std::filesystem::path& dir);
    ~DataDirectoryLock();
    DataDirectoryLock(const DataDirectoryLock&) = delete;
    DataDirectoryLock& operator=(const DataDirectoryLock&) = delete;

    State state() const { return m_state; }
    /// For InUse: the process id the holder wrote into the lock file, or empty; for Unavailable: the reason.
    const std::string& detail() const { return m_detail; }

private:
    int m_fd = -1;
    State m_state = State::Unavailable;
    std::string m_detail;
};

} // namespace zorbel
