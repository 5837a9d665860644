// The rules every transcoder job keeps, shown on a job whose work the test steers: the
// callback order, one terminal callback, stop() that never blocks, close() and release()
// from inside the job's own callbacks, and the references held while it runs.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "job_base.h"
#include "media_test_util.h"

using namespace std::chrono_literals;
using mediatest::CRecordingDelegate;
using EEvent = CRecordingDelegate::EEvent;

namespace {

// A job that reports progress in steps until it is told to end, and then returns the
// result it was given; it ignores stop() for `deafFor` to show that stop() never waits.
class CSteeredJob : public MMConv::CJobBase {
public:
    CSteeredJob(MMConv::ISimpleTransDelegate* delegate, std::atomic<bool>* destroyed)
        : CJobBase(delegate, "TestJob"), m_destroyed(destroyed)
    {
    }

    std::atomic<bool> finish{false};
    std::atomic<int> resultToGive{0};
    std::chrono::milliseconds deafFor{0};
    std::atomic<bool> running{false};
    std::atomic<bool> returned{false};

protected:
    ~CSteeredJob() override
    {
        if (m_destroyed)
            m_destroyed->store(true);
    }

    int run() override
    {
        const int result = steps();
        returned.store(true);
        return result;
    }

private:
    int steps()
    {
        running.store(true);
        const auto deafUntil = std::chrono::steady_clock::now() + deafFor;
        for (int step = 0; !finish.load(); ++step) {
            if (stopRequested() && std::chrono::steady_clock::now() >= deafUntil)
                return MMConv::kResultStopped;
            reportProgress((step % 100) / 100.0);
            std::this_thread::sleep_for(1ms);
        }
        reportProgress(1.0);
        return resultToGive.load();
    }

    std::atomic<bool>* m_destroyed;
};

struct SJobFixture : ::testing::Test {
    Tier0::TSmartPtr<CRecordingDelegate> delegate = mediatest::newDelegate();
    std::atomic<bool> destroyed{false};
    CSteeredJob* job = new CSteeredJob(delegate.get(), &destroyed);

    void TearDown() override
    {
        // Jobs the test still holds go with its reference.
        if (job) {
            job->finish.store(true);
            job->close();
            job->release();
        }
        EXPECT_TRUE(mediatest::waitFor([&] { return destroyed.load(); }, 30s));
        // Every reference the job took on the delegate was given back.
        EXPECT_TRUE(mediatest::waitFor([&] { return delegate->refCount() == 1; }, 30s));
    }
};

TEST_F(SJobFixture, ReportsStartProgressAndOneFinishOnItsOwnThread)
{
    delegate->expectSender(job);
    ASSERT_EQ(job->start(), 0);
    ASSERT_TRUE(delegate->waitProgress(2));
    job->finish.store(true);
    ASSERT_TRUE(delegate->waitEnd());

    const auto events = delegate->events();
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ(events.front(), EEvent::Start);
    EXPECT_EQ(events.back(), EEvent::Finish);
    EXPECT_EQ(delegate->terminalCount(), 1);
    EXPECT_TRUE(delegate->calledOnOneThread());
    EXPECT_FALSE(delegate->sawWrongSender());
    EXPECT_EQ(job->result(), 0);
    EXPECT_FLOAT_EQ(job->progress(), 1.0f);
    for (float p : delegate->progressValues()) {
        EXPECT_GE(p, 0.0f);
        EXPECT_LE(p, 1.0f);
    }
}

TEST_F(SJobFixture, FailedWorkEndsWithOneErrorAndItsCode)
{
    job->resultToGive.store(MMConv::kResultCodec);
    job->finish.store(true);
    ASSERT_EQ(job->start(), 0);
    ASSERT_TRUE(delegate->waitEnd());
    EXPECT_EQ(delegate->events().back(), EEvent::Error);
    EXPECT_EQ(delegate->terminalCount(), 1);
    EXPECT_EQ(delegate->resultAtEnd(), MMConv::kResultCodec);
    EXPECT_EQ(job->result(), MMConv::kResultCodec);
}

TEST_F(SJobFixture, StopReturnsAtOnceAndEndsWithOneError)
{
    job->deafFor = 5s;
    ASSERT_EQ(job->start(), 0);
    ASSERT_TRUE(mediatest::waitFor([&] { return job->running.load(); }, 30s));
    job->stop();
    job->stop();
    EXPECT_FALSE(job->returned.load()) << "stop() waited for the job";
    ASSERT_TRUE(delegate->waitEnd());
    // Give a late second callback the chance to show itself before counting.
    ASSERT_TRUE(mediatest::waitFor([&] { return delegate->refCount() == 1; }, 30s));
    EXPECT_EQ(delegate->terminalCount(), 1);
    EXPECT_EQ(delegate->events().back(), EEvent::Error);
    EXPECT_EQ(job->result(), MMConv::kResultStopped);
}

TEST_F(SJobFixture, StopBeforeTheWorkBeginsStillReportsStartAndError)
{
    job->stop();
    ASSERT_EQ(job->start(), 0);
    ASSERT_TRUE(delegate->waitEnd());
    const auto events = delegate->events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0], EEvent::Start);
    EXPECT_EQ(events[1], EEvent::Error);
    EXPECT_EQ(job->result(), MMConv::kResultStopped);
}

TEST_F(SJobFixture, StartTwiceOrAfterCloseIsRefused)
{
    job->finish.store(true);
    ASSERT_EQ(job->start(), 0);
    EXPECT_EQ(job->start(), MMConv::kResultAlreadyStarted);
    ASSERT_TRUE(delegate->waitEnd());

    std::atomic<bool> otherDestroyed{false};
    auto* closed = new CSteeredJob(delegate.get(), &otherDestroyed);
    closed->close();
    EXPECT_EQ(closed->start(), MMConv::kResultStopped);
    closed->release();
    EXPECT_TRUE(otherDestroyed.load());
}

// The caller may give up its job from inside the job's own terminal callback, as the
// conversion queue and the download helper do; the job must neither join its own thread
// nor be freed before its thread is done with it.
class CCloseInsideCallback : public ::testing::TestWithParam<int> {};

TEST_P(CCloseInsideCallback, CloseAndReleaseFromTheTerminalCallback)
{
    auto delegate = mediatest::newDelegate();
    std::atomic<bool> destroyed{false};
    auto* job = new CSteeredJob(delegate.get(), &destroyed);
    job->resultToGive.store(GetParam());
    job->finish.store(true);
    std::atomic<bool> closedInside{false};
    delegate->action = [&](EEvent e, MMConv::ISimpleTranscoder* sender) {
        if (e == EEvent::Finish || e == EEvent::Error) {
            sender->close();
            sender->release();
            closedInside.store(true);
        }
    };
    ASSERT_EQ(job->start(), 0);
    ASSERT_TRUE(delegate->waitEnd());
    ASSERT_TRUE(mediatest::waitFor([&] { return destroyed.load(); }, 30s));
    EXPECT_TRUE(closedInside.load());
    EXPECT_EQ(delegate->terminalCount(), 1);
    EXPECT_TRUE(mediatest::waitFor([&] { return delegate->refCount() == 1; }, 30s));
}

INSTANTIATE_TEST_SUITE_P(FinishAndError, CCloseInsideCallback,
                         ::testing::Values(0, int(MMConv::kResultWrite)));

TEST_F(SJobFixture, ReleasingRightAfterStartLetsTheJobRunToItsEnd)
{
    ASSERT_EQ(job->start(), 0);
    CSteeredJob* running = job;
    running->finish.store(true);
    job->release();
    job = nullptr;
    ASSERT_TRUE(delegate->waitEnd());
    EXPECT_EQ(delegate->events().back(), EEvent::Finish);
    // TearDown waits for the job to be destroyed on its own thread.
}

TEST_F(SJobFixture, CloseFromAnotherThreadWaitsSoNoCallbackComesAfterIt)
{
    ASSERT_EQ(job->start(), 0);
    ASSERT_TRUE(delegate->waitProgress(1));
    job->close();
    const size_t seen = delegate->events().size();
    // The job's thread has ended: nothing more can arrive.
    EXPECT_TRUE(mediatest::waitFor([&] { return delegate->refCount() == 1; }, 30s));
    EXPECT_EQ(delegate->events().size(), seen);
    EXPECT_EQ(delegate->terminalCount(), 0);
}

TEST_F(SJobFixture, TheDelegateIsHeldWhileTheJobRuns)
{
    ASSERT_EQ(job->start(), 0);
    ASSERT_TRUE(mediatest::waitFor([&] { return job->running.load(); }, 30s));
    EXPECT_EQ(delegate->refCount(), 2);
    job->finish.store(true);
    ASSERT_TRUE(delegate->waitEnd());
}

TEST(CreateFunctions, RefuseMissingArguments)
{
    auto delegate = mediatest::newDelegate();
    struct SCase {
        const char* audio;
        const char* video;
        const char* output;
        bool withDelegate;
    };
    const SCase cases[] = {
        {nullptr, "v.mp4", "o.mp4", true},
        {"a.m4a", nullptr, "o.mp4", true},
        {"a.m4a", "v.mp4", nullptr, true},
        {"", "v.mp4", "o.mp4", true},
        {"a.m4a", "v.mp4", "o.mp4", false},
    };
    for (const SCase& c : cases) {
        MMConv::ISimpleTranscoder* job = reinterpret_cast<MMConv::ISimpleTranscoder*>(0x1);
        EXPECT_EQ(MMConv::createAVJoinTranscoder(c.audio, c.video, c.output, MMCore::kMediaFormatUnknown,
                                                 c.withDelegate ? delegate.get() : nullptr, &job),
                  MMConv::kResultBadArgument);
        EXPECT_EQ(job, nullptr);
    }
    EXPECT_EQ(MMConv::createAVJoinTranscoder("a", "v", "o", MMCore::kMediaFormatUnknown, delegate.get(), nullptr),
              MMConv::kResultBadArgument);
    MMConv::ISimpleTranscoder* job = nullptr;
    EXPECT_EQ(MMConv::createHlsDownloader(nullptr, "o.mp4", delegate.get(), &job, 0), MMConv::kResultBadArgument);
    EXPECT_EQ(MMConv::createHlsDownloader("p.m3u8", "", delegate.get(), &job, 0), MMConv::kResultBadArgument);
    EXPECT_EQ(MMConv::createHlsDownloader("p.m3u8", "o.mp4", nullptr, &job, 0), MMConv::kResultBadArgument);
    EXPECT_EQ(job, nullptr);
}

} // namespace
