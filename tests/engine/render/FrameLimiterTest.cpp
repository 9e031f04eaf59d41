#include <gtest/gtest.h>

#include "engine/render/FrameLimiter.h"

namespace zorbel {
namespace {

using namespace std::chrono_literals;
using Clock = FrameLimiter::Clock;

TEST(RenderFrameLimiter, KeepsToTheScheduleAndDropsWhatIsLost) {
    const Clock::time_point t0{};
    const Clock::duration period = 16ms;
    // On time or a little late: the next frame is one period after the last due time, so a late frame
    // is followed by a short one and the average holds.
    EXPECT_EQ(FrameLimiter::NextDue(t0, t0 + 5ms, period), t0 + 16ms);
    EXPECT_EQ(FrameLimiter::NextDue(t0, t0 + 20ms, period), t0 + 16ms);
    // Far behind (a load, a breakpoint): start again from now instead of racing through missed frames.
    EXPECT_EQ(FrameLimiter::NextDue(t0, t0 + 100ms, period), t0 + 100ms);
}

TEST(RenderFrameLimiter, NoCapNeverWaits) {
    FrameLimiter limiter(0);
    EXPECT_EQ(limiter.targetFps(), 0.0);
    EXPECT_EQ(limiter.Wait(), 0.0);
    EXPECT_GE(limiter.Wait(), 0.0);
}

} // namespace
} // namespace zorbel
