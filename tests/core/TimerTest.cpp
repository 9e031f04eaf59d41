/*
 * Drives timers by hand with chosen deltas and counts their events, so the frame on which one
 * fires is exact. The fixture's timer repeats with a 3 second period, and its handler adds to a
 * shared count. An Engine is created only where a negative delta makes the timer read the frame's
 * time.
 */
#include <gtest/gtest.h>

#include "core/Timer.h"
#include "engine/Engine.h"

namespace zorbel {
namespace {

struct TimerTest : ::testing::Test {
    TimerTest() {
        timer.onEvent += [this] { ++fired; };
    }
    Timer timer{3.0f, false};
    int fired = 0;
};

TEST_F(TimerTest, NewTimerIsStoppedAndIgnoresUpdates) {
    EXPECT_FALSE(timer.IsActive());
    for (int i = 0; i < 10; ++i)
        timer.Update(1.0f);
    EXPECT_EQ(fired, 0);
    EXPECT_FLOAT_EQ(timer.time(), 0.0f);
}

// The third update reaches exactly 3.0 and does not fire; the fourth passes it and fires. Time
// then restarts from 0, not from the 1 second left over, so the next event comes on frame 8.
TEST_F(TimerTest, RepeatingTimerFiresWhenStrictlyPastItsPeriodWithNoRemainder) {
    timer.Start();
    std::vector<int> firedAt;
    for (int frame = 1; frame <= 8; ++frame) {
        int before = fired;
        timer.Update(1.0f);
        if (fired != before) firedAt.push_back(frame);
    }
    EXPECT_EQ(firedAt, (std::vector<int>{4, 8}));
    EXPECT_TRUE(timer.IsActive());
}

TEST_F(TimerTest, OneShotTimerStopsAfterFiring) {
    Timer once(0.5f, true);
    int count = 0;
    once.onEvent += [&] { ++count; };
    once.Start();
    // 0.3 is below the 0.5 period and 0.6 is past it, so the second update fires and the other
    // eight meet a stopped timer.
    for (int i = 0; i < 10; ++i)
        once.Update(0.3f);
    EXPECT_EQ(count, 1);
    EXPECT_FALSE(once.IsActive());
    EXPECT_FLOAT_EQ(once.time(), 0.0f);
}

TEST_F(TimerTest, PauseKeepsTimeAndStartBeginsAgainFromZero) {
    timer.Start();
    timer.Update(2.0f);
    timer.Pause();
    EXPECT_FLOAT_EQ(timer.time(), 2.0f);
    timer.Update(5.0f);
    EXPECT_FLOAT_EQ(timer.time(), 2.0f);
    EXPECT_EQ(fired, 0);
    timer.Start();
    EXPECT_FLOAT_EQ(timer.time(), 0.0f);
    timer.Update(2.0f);
    EXPECT_EQ(fired, 0);
}

TEST_F(TimerTest, StopResetAndSetTime) {
    timer.Start();
    timer.Update(2.0f);
    timer.Reset();
    EXPECT_FLOAT_EQ(timer.time(), 0.0f);
    EXPECT_TRUE(timer.IsActive());
    // SetTime changes the period, not the elapsed time: 1.5 passes the new 1.0 but not the old
    // 3.0.
    timer.SetTime(1.0f);
    timer.Update(1.5f);
    EXPECT_EQ(fired, 1);
    timer.Update(0.5f);
    timer.Stop();
    EXPECT_FALSE(timer.IsActive());
    EXPECT_FLOAT_EQ(timer.time(), 0.0f);
}

TEST_F(TimerTest, NegativeDeltaUsesTheFramesRealTime) {
    Engine engine;
    timer.SetTime(0.5f);
    timer.Start();
    engine.Frame(0.4f);
    timer.Update(-1.0f);
    EXPECT_FLOAT_EQ(timer.time(), 0.4f);
    // Elapsed time becomes 0.4 + 0.2 = 0.6, past the 0.5 period.
    engine.Frame(0.2f);
    timer.Update(-1.0f);
    EXPECT_EQ(fired, 1);
}

TEST_F(TimerTest, HandlerMayStopItsTimer) {
    Timer t(1.0f, false);
    t.onEvent += [&] { t.Stop(); };
    t.Start();
    t.Update(2.0f);
    EXPECT_FALSE(t.IsActive());
}

} // namespace
} // namespace zorbel
