#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace zorbel {

/// Work handed back to the main loop: any thread posts, the main loop runs it when it drains the queue, in
/// the order posted. This is how the services' answers reach the game without the game ever being called
/// from another thread.
class MainLoopQueue {
public:
    using Work = std::function<void()>;

    /// Safe from any thread.
    void Post(Work work);
    /// Main loop only: runs what was posted before the call; work posted meanwhile waits for the next drain.
    /// Returns how many ran.
    std::size_t Drain();
    std::size_t Pending() const;

private:
    mutable std::mutex m_mutex;
    std::vector<Work> m_posted;
    std::vector<Work> m_running; // kept between drains so its storage is reused
};

} // namespace zorbel
