#include "platform/DataDirectoryLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace zorbel {

namespace {

std::string ReadHolder(int fd) {
    char text[32] = {};
    const ssize_t n = pread(fd, text, sizeof text - 1, 0);
    std::string holder;
    for (ssize_t i = 0; i < n && text[i] >= '0' && text[i] <= '9'; ++i)
        holder += text[i];
    return holder;
}

} // namespace

DataDirectoryLock::DataDirectoryLock(const std::filesystem::path& dir) {
    const std::filesystem::path file = dir / FILE_NAME;
    m_fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (m_fd < 0) {
        m_detail = file.string() + ": " + std::strerror(errno);
        return;
    }
    if (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        if (error == EWOULDBLOCK) {
            m_state = State::InUse;
            m_detail = ReadHolder(m_fd);
        } else {
            m_detail = file.string() + ": " + std::strerror(error);
        }
        ::close(m_fd);
        m_fd = -1;
        return;
    }
    m_state = State::Held;
    // Who holds it, for the message a second copy gives; only a help, so a failed write changes nothing.
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(m_fd, 0) == 0) {
        const ssize_t written = ::pwrite(m_fd, pid.data(), pid.size(), 0);
        (void)written;
    }
}

DataDirectoryLock::~DataDirectoryLock() {
    if (m_fd >= 0) ::close(m_fd); // closing the last descriptor releases the lock
}

} // namespace zorbel
