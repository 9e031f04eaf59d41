#include "platform/services/MainLoopQueue.h"

#include <utility>

namespace zorbel {

void MainLoopQueue::Post(Work work) {
    if (!work) return;
    std::lock_guard lock(m_mutex);
    m_posted.push_back(std::move(work));
}

std::size_t MainLoopQueue::Drain() {
    {
        std::lock_guard lock(m_mutex);
        if (m_posted.empty()) return 0;
        m_running.swap(m_posted);
    }
    const std::size_t count = m_running.size();
    // The lock is not held while the work runs: answers may post more work (a retry, a follow-up).
    for (Work& work : m_running)
        work();
    m_running.clear();
    return count;
}

std::size_t MainLoopQueue::Pending() const {
    std::lock_guard lock(m_mutex);
    return m_posted.size();
}

} // namespace zorbel
