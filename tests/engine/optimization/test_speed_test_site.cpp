// Speed tests against the local test site: a throttled download measures the throttle,
// downloads that say nothing give no speed, a stop ends a test at once, and a whole test
// of a page goes through detection with the real yt-dlp and leaves no job behind.
#include "engine/download_optimization.h"

#include <sys/stat.h>

#include <thread>

#include <gtest/gtest.h>

#include "foundation/data_buff.h"
#include "media_suite.h"
#include "testsite/test_site.h"
#include "videosite/dlhpr.h"
#include "videosite/error_codes.h"

namespace {

using namespace std::chrono_literals;

constexpr int64_t kThrottle = 256 * 1024;
constexpr int64_t kBigSize = 768 * 1024;

// Short polls so that the ramp-up left out is half a second, not five.
SSpeedPoll quickPoll()
{
    SSpeedPoll poll;
    poll.step = 20ms;
    poll.baselinePolls = 25;
    poll.lastPoll = 3000;
    return poll;
}

class SpeedTestSite : public testfiles::MediaSuite {
protected:
    static void SetUpTestSuite()
    {
        MediaSuite::SetUpTestSuite();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(testsite::makePatternFile(media("big.bin"), kBigSize));
        ASSERT_TRUE(testsite::makePatternFile(media("tiny.bin"), 2000));
    }
    void SetUp() override { ASSERT_TRUE(m_site.start(s_media)); }

    testsite::CTestSite m_site;
};

TEST_F(SpeedTestSite, AThrottledDownloadMeasuresTheThrottle)
{
    testsite::Fault throttle;
    throttle.bytesPerSecond = kThrottle;
    m_site.setFault("big.bin", throttle);
    const uint64_t speed = downloadToFile(m_site.url("big.bin"), "", "1", quickPoll());
    RecordProperty("bytesPerSecond", std::to_string(speed));
    EXPECT_GT(speed, kThrottle * 65 / 100);
    EXPECT_LT(speed, kThrottle * 135 / 100);
    EXPECT_EQ(m_site.peakConnections(), 1) << "one connection is measured";
}

TEST_F(SpeedTestSite, DownloadsThatSayNothingGiveNoSpeed)
{
    testsite::Fault missing;
    missing.status = 404;
    m_site.setFault("gone.bin", missing);
    m_site.setFault("tiny.bin", testsite::Fault());
    const struct {
        const char* path;
        const char* why;
    } cases[] = {
        {"tiny.bin", "done within the first second"},
        {"gone.bin", "the server has no such file"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(downloadToFile(m_site.url(c.path), "", "1", quickPoll()), 0u) << c.why;
}

TEST_F(SpeedTestSite, AStopEndsARunningTestDownloadAtOnce)
{
    testsite::Fault slow;
    slow.bytesPerSecond = 16 * 1024;
    m_site.setFault("big.bin", slow);
    CSpeedTestStop stop;
    uint64_t speed = 1;
    std::thread worker([&] { speed = downloadToFile(m_site.url("big.bin"), "", "1", quickPoll(), &stop); });
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (m_site.activeConnections() == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    const auto began = std::chrono::steady_clock::now();
    stop.requestStop();
    worker.join();
    EXPECT_LT(std::chrono::steady_clock::now() - began, 15s);
    EXPECT_EQ(speed, 0u);
}

TEST_F(SpeedTestSite, AWholeTestOfAPageMeasuresItsStreamAndRemovesTheJob)
{
    struct stat st {};
    ASSERT_EQ(::stat(media(testsite::TestMediaFiles::kAvMp4).c_str(), &st), 0);
    // The page tells the size of its video, as the video service's pages do.
    const std::string media = m_site.url(testsite::TestMediaFiles::kAvMp4);
    m_site.addText("speed/page.html",
                   "<html><head><title>Speed sample</title><script type=\"application/ld+json\">"
                   "{\"@context\":\"https://schema.org\",\"@type\":\"VideoObject\",\"name\":"
                   "\"Speed sample\",\"contentUrl\":\"" + media + "\",\"contentSize\":\"" +
                       std::to_string(st.st_size) + "\",\"encodingFormat\":\"video/mp4\","
                   "\"uploadDate\":\"2020-01-01\"}</script></head><body></body></html>",
                   "text/html");
    testsite::Fault throttle;
    throttle.bytesPerSecond = st.st_size / 2;  // about two seconds
    m_site.setFault(testsite::TestMediaFiles::kAvMp4, throttle);

    sys::DataBuff link;
    int type = 0, flag = 0;
    uint64_t before = 0, after = 0;
    ASSERT_EQ(dlhpr_addJob(m_site.url("x").c_str(), &link, &type, &flag, &before), 0);

    uint64_t speed = 0;
    std::string streamLink;
    const int rc = getDownloadSpeedInfo(kOptTypeNS, m_site.url("speed/page.html"), speed,
                                        streamLink, quickPoll());
    ASSERT_EQ(dlhpr_addJob(m_site.url("y").c_str(), &link, &type, &flag, &after), 0);
    EXPECT_EQ(rc, 0);
    EXPECT_GT(speed, 0u);
    EXPECT_EQ(streamLink.rfind(media, 0), 0u) << streamLink;
    ASSERT_GT(after, before + 1);
    sys::DataBuff info;
    for (uint64_t job = before + 1; job < after; ++job)
        EXPECT_EQ(dlhpr_getMediaUrlInfo(job, &info), videosite::err::kUnknownJob) << "job " << job;

    // The audio type finds no stream on this page and the job goes just the same.
    EXPECT_EQ(getDownloadSpeedInfo(kOptTypeA, m_site.url("speed/page.html"), speed, streamLink,
                                   quickPoll()),
              -1);
    dlhpr_removeJob(before);
    dlhpr_removeJob(after);
}

} // namespace
