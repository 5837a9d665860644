#include "foundation/process.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

#include <gtest/gtest.h>

TEST(Process, RunProgramPassesArgumentsUntouched)
{
    const std::string arg = "a b \"c\" $(echo no) `echo no` ; echo no";
    const ProcessResult result = runProgram({"printf", "%s", arg});
    EXPECT_EQ(0, result.exitCode);
    EXPECT_EQ(arg, result.output);
}

TEST(Process, RunProgramReportsExitStatusSignalAndMissingProgram)
{
    EXPECT_EQ(3, runProgram({"sh", "-c", "exit 3"}).exitCode);
    EXPECT_EQ(128 + 9, runProgram({"sh", "-c", "kill -9 $$"}).exitCode);
    EXPECT_EQ(-1, runProgram({"/no/such/program"}).exitCode);
    EXPECT_EQ(-1, runProgram({}).exitCode);
    const ProcessResult both = runProgram({"sh", "-c", "echo out; echo err >&2"});
    EXPECT_EQ("out\nerr\n", both.output);
}

TEST(Process, ExecCommandCapturesAndReportsTheRealStatus)
{
    std::string out = "stale";
    EXPECT_EQ(0, execCommand("echo hi", out));
    EXPECT_EQ("hi\n", out);

    EXPECT_EQ(1, execCommand("false", out));
    EXPECT_EQ("\n exit code = 1", out);

    EXPECT_EQ(5, execCommand("echo oops >&2; exit 5", out));
    EXPECT_EQ("oops\n\n exit code = 5", out);

    EXPECT_NE(0, execCommand("kill -9 $$", out));
}

// A program that closes its outputs but keeps running must still be ended by the stop
// flag or the time limit (both used to wait for it forever).
TEST(Process, RunProcessEndsProgramThatClosedItsOutputs)
{
    using namespace std::chrono;
    const std::string marker = std::string(getenv("TMPDIR") ? getenv("TMPDIR") : "/tmp") +
                               "/quiet-" + std::to_string(getpid());
    unlink(marker.c_str());
    const std::vector<std::string> quietSleeper = {
        "sh", "-c", "exec >/dev/null 2>&1; : > \"$0\"; exec sleep 30", marker};

    SRunLimits limits;
    limits.timeLimit = milliseconds(300);
    auto start = steady_clock::now();
    SRunResult run = runProcess(quietSleeper, limits);
    EXPECT_TRUE(run.timedOut);
    EXPECT_FALSE(run.stopped);
    EXPECT_LT(steady_clock::now() - start, seconds(10));

    unlink(marker.c_str());
    std::atomic<bool> stop{false};
    limits.timeLimit = seconds(60);
    // Stops once the program has closed its outputs (it leaves the marker after that).
    std::thread stopper([&] {
        const auto limit = steady_clock::now() + seconds(20);
        while (access(marker.c_str(), F_OK) != 0 && steady_clock::now() < limit)
            std::this_thread::yield();
        stop = true;
    });
    start = steady_clock::now();
    run = runProcess(quietSleeper, limits, &stop);
    stopper.join();
    EXPECT_TRUE(run.stopped);
    EXPECT_FALSE(run.timedOut);
    EXPECT_LT(steady_clock::now() - start, seconds(15));
    unlink(marker.c_str());

    // One that ends on its own after closing its outputs keeps its exit status.
    stop = false;
    run = runProcess({"sh", "-c", "exec >/dev/null 2>&1; exit 4"}, limits, &stop);
    EXPECT_FALSE(run.stopped);
    EXPECT_FALSE(run.timedOut);
    EXPECT_EQ(4, run.exitCode);
}
