// The bounded FIFO worker: order, the oldest job dropped when full, and the bounded wait
// at destruction that cancels the job in flight.
#include "online/service_worker.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// A gate the first job waits at, so that the queue fills behind it.
struct Gate {
    // The mutex guards both flags, and the one condition variable carries both signals: job to
    // test thread ("entered") and test thread to job ("open").
    std::mutex m;
    std::condition_variable cv;
    bool open = false;
    bool entered = false;
    // Sets entered and notifies before blocking, so a waitEntered in another thread wakes as soon
    // as the job is running; it then blocks until release sets open.
    void wait()
    {
        std::unique_lock<std::mutex> lock(m);
        entered = true;
        cv.notify_all();
        cv.wait(lock, [this] { return open; });
    }
    void waitEntered()
    {
        std::unique_lock<std::mutex> lock(m);
        // Bounded at ten seconds and the result is not checked, so a job that never starts does
        // not hang the test; it makes the pending check below fail instead.
        cv.wait_for(lock, std::chrono::seconds(10), [this] { return entered; });
    }
    void release()
    {
        std::lock_guard<std::mutex> lock(m);
        open = true;
        cv.notify_all();
    }
};

TEST(ServiceWorker, RunsInOrderAndDropsTheOldestWhenFull)
{
    Gate gate;
    std::mutex m;
    std::vector<int> ran;
    {
        online::CServiceWorker worker("test", 3);
        worker.post([&](const std::atomic<bool>&) { gate.wait(); });
        // Waiting until the gate job runs means it has left the queue, so the five posts alone
        // compete for the three slots: 1, 2 and 3 fill them, 4 drops 1 and 5 drops 2, leaving 3, 4
        // and 5.
        gate.waitEntered();
        for (int i = 1; i <= 5; ++i)
            worker.post([&, i](const std::atomic<bool>&) {
                std::lock_guard<std::mutex> lock(m);
                ran.push_back(i);
            });
        EXPECT_EQ(worker.pending(), 4u) << "three queued and one running";
        // Released inside the scope, so the gate job can return before the worker's destructor
        // runs; the test expects the three survivors to have run by the time the destructor
        // returns.
        gate.release();
    }
    EXPECT_EQ(ran, (std::vector<int>{3, 4, 5}));
}

TEST(ServiceWorker, DestructionWaitsAtMostTheGraceThenCancels)
{
    std::atomic<bool> sawCancel {false};
    std::atomic<int> laterRan {0};
    const auto start = Clock::now();
    {
        online::CServiceWorker worker("test", 8, std::chrono::milliseconds(300));
        worker.post([&](const std::atomic<bool>& cancel) {
            const auto until = Clock::now() + std::chrono::seconds(120);
            // Polls the cancel flag every 5 ms, so the job ends within a few milliseconds of
            // cancellation, or otherwise after two minutes.
            while (!cancel && Clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            sawCancel = cancel.load();
        });
        for (int i = 0; i < 3; ++i)
            worker.post([&](const std::atomic<bool>&) { ++laterRan; });
    }
    const auto took = Clock::now() - start;
    EXPECT_TRUE(sawCancel);
    EXPECT_EQ(laterRan, 0) << "the rest is dropped";
    // Slightly under the 300 ms grace, which leaves room for clock granularity while still showing
    // that the grace was waited out.
    EXPECT_GE(took, std::chrono::milliseconds(290));
    EXPECT_LT(took, std::chrono::seconds(15)) << "the task's two minutes are not waited for";
}

TEST(ServiceWorker, AnIdleWorkerEndsAtOnce)
{
    const auto start = Clock::now();
    std::atomic<int> ran {0};
    {
        // The long grace matters only for a job still running; once the single quick job is done,
        // the test expects destruction to return at once.
        online::CServiceWorker worker("test", online::CServiceWorker::kCapacity,
                                      std::chrono::seconds(120));
        worker.post([&](const std::atomic<bool>&) { ++ran; });
    }
    EXPECT_EQ(ran, 1);
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(15)) << "not the two minutes' grace";
}

} // namespace
