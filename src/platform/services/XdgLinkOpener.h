#pragma once

#include <mutex>
#include <string>
#include <sys/types.h>
#include <vector>

#include "platform/services/BackgroundWorker.h"
#include "platform/services/LinkOpener.h"

namespace zorbel {

class MainLoopQueue;

/// Opens addresses with the desktop's `xdg-open`, started directly (never through a shell) with the address
/// as its one argument, on a worker thread so the game never waits for it. Problems are logged from the main
/// loop.
class XdgLinkOpener final : public LinkOpener {
public:
    /// `program` is looked up on PATH unless it holds a '/'. `queue` must outlive this object.
    explicit XdgLinkOpener(MainLoopQueue& queue, std::string program = "xdg-open");
    ~XdgLinkOpener() override;

    bool Open(std::string_view address) override;

    /// Blocks until the programs asked for so far have been started.
    void WaitIdle() { m_worker.WaitIdle(); }

private:
    void Reap();

    MainLoopQueue& m_queue;
    std::string m_program;
    std::mutex m_mutex;
    std::vector<pid_t> m_children; // started and not yet reaped
    BackgroundWorker m_worker;     // last: its jobs use the members above
};

} // namespace zorbel
