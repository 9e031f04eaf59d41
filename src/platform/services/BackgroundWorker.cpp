/*
 * Runs queued jobs one at a time on a single thread, and optional idle work when the queue stays
 * empty. Run and the destructor change the shared state under m_mutex and signal m_wake; Loop
 * takes the jobs out and signals m_idle, which WaitIdle waits for. Jobs and idle work run with the
 * mutex released, so they may call Run themselves.
 */
#include "platform/services/BackgroundWorker.h"

#include <utility>

namespace zorbel {

BackgroundWorker::~BackgroundWorker() {
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable()) m_thread.join();
}

void BackgroundWorker::Run(Job job) {
    if (!job) return;
    {
        std::lock_guard lock(m_mutex);
        m_jobs.push_back(std::move(job));
        if (!m_thread.joinable()) m_thread = std::thread([this] { Loop(); });
    }
    m_wake.notify_one();
}

void BackgroundWorker::WaitIdle() {
    std::unique_lock lock(m_mutex);
    // m_busy covers a job already popped but still running, which an empty queue alone would miss.
    m_idle.wait(lock, [this] { return m_jobs.empty() && !m_busy; });
}

void BackgroundWorker::SetIdleWork(Job idle, std::chrono::milliseconds period) {
    std::lock_guard lock(m_mutex);
    m_idleWork = std::move(idle);
    m_idlePeriod = period;
}

void BackgroundWorker::Loop() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        if (m_jobs.empty()) {
            // Tested only once the queue is empty, so stopping still drains the jobs.
            if (m_stop) break;
            const bool woken =
                m_wake.wait_for(lock, m_idlePeriod, [this] { return m_stop || !m_jobs.empty(); });
            if (!woken && m_idleWork) {
                Job idle = m_idleWork;
                lock.unlock();
                idle();
                lock.lock();
            }
            continue;
        }
        Job job = std::move(m_jobs.front());
        m_jobs.pop_front();
        m_busy = true;
        lock.unlock();
        job();
        lock.lock();
        m_busy = false;
        if (m_jobs.empty()) m_idle.notify_all();
    }
    if (m_idleWork) {
        Job idle = m_idleWork;
        lock.unlock();
        idle();
    }
}

} // namespace zorbel
