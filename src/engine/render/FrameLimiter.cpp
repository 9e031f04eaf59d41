/*
 * Paces a loop through a due time that moves on one period with each capped call to Wait, which
 * sleeps until then and returns the seconds since the last call.
 */
#include "engine/render/FrameLimiter.h"

#include <thread>

namespace zorbel {

void FrameLimiter::SetTargetFps(double fps) {
    m_fps = fps > 0.0 ? fps : 0.0;
    m_period = m_fps > 0.0
                   ? std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / m_fps))
                   : Clock::duration::zero();
}

FrameLimiter::Clock::time_point FrameLimiter::NextDue(Clock::time_point due, Clock::time_point now,
                                                      Clock::duration period) {
    Clock::time_point next = due + period;
    // With a 10 ms period and due at 0, now = 15 gives 10, so the schedule holds without a sleep;
    // now = 25 gives 25 and restarts it.
    return next + period < now ? now : next;
}

double FrameLimiter::Wait() {
    Clock::time_point now = Clock::now();
    if (!m_started) {
        m_started = true;
        m_due = now;
        m_last = now;
        return 0.0;
    }
    if (m_period > Clock::duration::zero()) {
        m_due = NextDue(m_due, now, m_period);
        if (m_due > now) std::this_thread::sleep_until(m_due);
        now = Clock::now();
    }
    const double elapsed = std::chrono::duration<double>(now - m_last).count();
    m_last = now;
    return elapsed;
}

} // namespace zorbel
