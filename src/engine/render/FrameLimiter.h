#pragma once

#include <chrono>

namespace zorbel {

/// Caps the frame rate by sleeping (never spinning) until the next frame is due. A frame that runs late
/// moves the schedule instead of being made up by a burst of short frames.
class FrameLimiter {
public:
    using Clock = std::chrono::steady_clock;

    /// `fps` <= 0 means no cap.
    explicit FrameLimiter(double fps = 60.0) { SetTargetFps(fps); }
    void SetTargetFps(double fps);
    double targetFps() const { return m_fps; }

    /// Sleeps until the next frame is due; returns the real seconds since the previous call (0 the first
    /// time).
    double Wait();

    /// When the frame after one due at `due` should start, given that it is now `now`: one period later, or
    /// `now` when that moment has already gone by more than a period.
    static Clock::time_point NextDue(Clock::time_point due, Clock::time_point now, Clock::duration period);

private:
    double m_fps = 60.0;
    Clock::duration m_period{};
    Clock::time_point m_due{};
    Clock::time_point m_last{};
    bool m_started = false;
};

} // namespace zorbel
