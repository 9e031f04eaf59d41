/*
 * Checks how work moves between threads: a BackgroundWorker runs jobs on its own thread, and those
 * jobs post results to a MainLoopQueue, which runs them when the main thread calls Drain. Drain
 * returns how many items it ran.
 */
#include <atomic>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/services/BackgroundWorker.h"
#include "platform/services/MainLoopQueue.h"

namespace zorbel {
namespace {

TEST(MainLoopQueue, WorkFromOtherThreadsRunsOnTheDrainingThreadOnceInOrder) {
    MainLoopQueue queue;
    BackgroundWorker worker;
    const std::thread::id main = std::this_thread::get_id();
    // Needs no lock, because the posted work touches it only on the draining thread.
    std::vector<int> ran;
    bool allOnMain = true;
    for (int i = 0; i < 50; ++i)
        worker.Run([&queue, &ran, &allOnMain, main, i] {
            queue.Post([&ran, &allOnMain, main, i] {
                allOnMain = allOnMain && std::this_thread::get_id() == main;
                ran.push_back(i);
            });
        });
    // From here all 50 posts are in the queue, so the counts below are exact.
    worker.WaitIdle();
    EXPECT_TRUE(ran.empty()); // nothing runs until the main loop drains
    EXPECT_EQ(queue.Drain(), 50u);
    ASSERT_EQ(ran.size(), 50u);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(ran[i], i);
    EXPECT_TRUE(allOnMain);
    EXPECT_EQ(queue.Drain(), 0u);
}

TEST(MainLoopQueue, WorkPostedWhileDrainingWaitsForTheNextDrain) {
    MainLoopQueue queue;
    int followUps = 0;
    // If Drain ran until the queue was empty, work that posts itself again would never let the
    // main loop go on.
    queue.Post([&] { queue.Post([&] { ++followUps; }); });
    EXPECT_EQ(queue.Drain(), 1u);
    EXPECT_EQ(followUps, 0);
    EXPECT_EQ(queue.Pending(), 1u);
    queue.Drain();
    EXPECT_EQ(followUps, 1);
}

TEST(BackgroundWorker, JobsGivenBeforeTheEndStillRun) {
    std::atomic<int> done{0};
    {
        // The inner scope destroys the worker while jobs are still waiting, since each takes at
        // least 1 ms. Its destructor has to finish them before the count is read.
        BackgroundWorker worker;
        for (int i = 0; i < 20; ++i)
            worker.Run([&done] {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                ++done;
            });
    }
    EXPECT_EQ(done.load(), 20);
}

} // namespace
} // namespace zorbel
