/*
 * Starts a program for each allowed address on a worker thread and collects the children as they
 * end. Open checks the address on the caller's thread and queues the start, and the job then
 * records the child's pid. Reap runs before each start, while the worker is idle and at
 * destruction, so m_mutex guards the list of pids.
 */
#include "platform/services/XdgLinkOpener.h"

#include <cerrno>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>

#include "engine/Log.h"
#include "platform/services/MainLoopQueue.h"

extern char** environ;

namespace zorbel {

XdgLinkOpener::XdgLinkOpener(MainLoopQueue& queue, std::string program)
    : m_queue(queue), m_program(std::move(program)) {
    // Children that outlive their start are reaped whenever the worker is idle, so none stays a zombie.
    m_worker.SetIdleWork([this] { Reap(); }, std::chrono::milliseconds(500));
}

XdgLinkOpener::~XdgLinkOpener() {
    m_worker.WaitIdle();
    Reap();
}

void XdgLinkOpener::Reap() {
    std::lock_guard lock(m_mutex);
    for (std::size_t i = 0; i < m_children.size();) {
        int status = 0;
        // Zero means still running. A pid or an error drops the entry, and i stays for the one
        // that moves into its place.
        const pid_t done = ::waitpid(m_children[i], &status, WNOHANG);
        if (done == 0) {
            ++i;
            continue;
        }
        m_children.erase(m_children.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

bool XdgLinkOpener::Open(std::string_view address) {
    std::string why;
    if (!IsAllowed(address, &why)) {
        Log::Warning(Log::Cat("Links: refused to open '", address.substr(0, 200), "': ", why));
        return false;
    }
    m_worker.Run([this, address = std::string(address)] {
        Reap();
        std::string program = m_program;
        std::vector<char*> argv = {program.data(), const_cast<char*>(address.c_str()), nullptr};
        pid_t pid = 0;
        const int error = ::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
        if (error != 0) {
            m_queue.Post([program, error] {
                Log::Warning(Log::Cat("Links: cannot start ", program, ": ", std::strerror(error)));
            });
            return;
        }
        std::lock_guard lock(m_mutex);
        m_children.push_back(pid);
    });
    // True means the start was queued; a program that fails to start is only logged later.
    return true;
}

} // namespace zorbel
