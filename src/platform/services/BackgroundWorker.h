#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace zorbel {

/// One thread that runs jobs in the order given, off the main loop, for work that may block (disk syncs,
/// downloads, starting programs). Jobs never touch the engine or the log; they hand their results back
/// through a MainLoopQueue. The thread starts with the first job; on destruction the jobs already given
/// still run (a slot write half done must finish), then the thread ends.
class BackgroundWorker {
public:
    using Job = std::function<void()>;

    BackgroundWorker() = default;
    ~BackgroundWorker();
    BackgroundWorker(const BackgroundWorker&) = delete;
    BackgroundWorker& operator=(const BackgroundWorker&) = delete;

    /// Safe from any thread.
    void Run(Job job);
    /// Blocks until every job given so far has finished.
    void WaitIdle();
    /// `idle` runs on the worker's thread whenever it has waited `period` without a job (housekeeping such
    /// as reaping finished child processes). Set before the first job.
    void SetIdleWork(Job idle, std::chrono::milliseconds period);

private:
    void Loop();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<Job> m_jobs;
    Job m_idleWork;
    std::chrono::milliseconds m_idlePeriod{1000};
    bool m_busy = false;
    bool m_stop = false;
    std::thread m_thread;
};

} // namespace zorbel
