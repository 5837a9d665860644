// Windows made and destroyed one after another while the download-speed optimisation asks
// them every millisecond whether they are idle: idle, with a link's detection waiting in the
// stand-in library, and with a speed test under way. Each teardown is quick and clean.
#include <algorithm>
#include <chrono>

#include <QAction>
#include <QElapsedTimer>
#include <QTest>

#include "engine/download_optimization.h"
#include "main_form_fixture.h"
#include "speed_test_hours.h"

using namespace mwtest;

namespace {

using namespace std::chrono_literals;

class TeardownTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // Every information call waits until its job is removed, as a slow site would make
        // it: a detection keeps its helper busy, and a speed test stays in its detection.
        for (uint64_t job = 500; job < 2000; ++job)
            fakevs::closeGate(job);
    }

    // The window keeps the only lasting reference: the test must not keep the object alive.
    CDownloadOptimization* optimization() { return window().optimization().get(); }

    bool waitForPolls(uint64_t count)
    {
        return waitFor([&] { return optimization()->idleTestsAsked() >= count; }, 30000);
    }

    // The hour of each type's last test: now (nothing due) or never (all due).
    static std::string lastTests(bool due)
    {
        return testhome::speedTestHours(due ? 0 : testhome::hoursNow());
    }

    // Destroys the window as main does after the event loop; the time it took, in ms.
    qint64 teardown()
    {
        QElapsedTimer timer;
        timer.start();
        m_start.window->setPrompts(nullptr);
        m_start.frame.reset();
        m_start.window = nullptr;
        return timer.elapsed();
    }
};

// The speed test's result is used only while "AdaptiveAlgoritm" is on: off, there is no
// optimisation to poll, test or show its banner; switched on in the options, it starts;
// off again, it goes. Every test is due, so a worker that runs would start one at once,
// and its detection waits at the stand-in's gate: nothing leaves the machine.
TEST_F(TeardownTest, TheSpeedTestRunsOnlyWhileItsResultIsUsed)
{
    start(lastTests(true) + "AdaptiveAlgoritm=0\n");
    EXPECT_EQ(optimization(), nullptr);
    window().appConfig().setBool("AdaptiveAlgoritm", true);
    window().applyOptions();
    ASSERT_NE(optimization(), nullptr);
    window().appConfig().setBool("AdaptiveAlgoritm", false);
    window().applyOptions();
    EXPECT_EQ(optimization(), nullptr);
    EXPECT_LT(teardown(), 15000);
}

TEST_F(TeardownTest, WindowsGoCleanlyWhileTheOptimisationPolls)
{
    // Every fourth window's speed test waits at the stand-in's gate: nothing leaves.
    SpeedTestGuard::allowInThisTest();
    qint64 slowest = 0;
    for (int i = 0; i < 20; ++i) {
        SCOPED_TRACE("window " + std::to_string(i));
        const bool due = i % 4 == 3;
        const bool withWork = i % 2 == 0;
        start(lastTests(due));
        ASSERT_NE(optimization(), nullptr);
        // Counted before the worker can start a test, which waits at a gate of its own.
        const size_t gatesBefore = fakevs::enteredGates().size();
        optimization()->setWakeInterval(1ms);

        if (due) {
            // Four idle answers in a row start a test, which shows the wait banner.
            ASSERT_TRUE(waitFor(
                [&] { return window().waitBanner() && window().waitBanner()->isVisible(); },
                30000));
            ASSERT_TRUE(fakevs::waitFor(
                [&] { return fakevs::enteredGates().size() > gatesBefore; }, 30000));
        } else {
            ASSERT_TRUE(waitForPolls(10)) << "idle polls";
        }

        if (withWork) {
            const size_t gates = fakevs::enteredGates().size();
            setClipboard("http://a.example/t" + std::to_string(i));
            window().form().actionPaste_URL->trigger();
            ASSERT_EQ(window().items().size(), 1u);
            ASSERT_TRUE(fakevs::waitFor([&] { return fakevs::enteredGates().size() > gates; },
                                        30000));
            EXPECT_TRUE(window().isWorkRunning());
            if (!due) {
                const uint64_t busyFrom = optimization()->idleTestsAsked();
                ASSERT_TRUE(waitForPolls(busyFrom + 10)) << "polls while a detection waits";
            }
        }

        const qint64 ms = teardown();
        EXPECT_LT(ms, 15000) << "teardown took " << ms << " ms";
        slowest = std::max(slowest, ms);
    }
    RecordProperty("slowestTeardownMs", static_cast<int>(slowest));
}

} // namespace
