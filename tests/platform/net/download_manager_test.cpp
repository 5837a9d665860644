// Background downloads by id: polling, pause and resume, stop, and how long a finished
// download stays pollable.
#include "net/download_manager.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <set>

#include "net/error_codes.h"
#include "site_fixture.h"

namespace {

using std::chrono::seconds;

// Whether this process holds the file open.
bool openHere(const std::string& path)
{
    // Walks /proc/self/fd and compares each link target with path as strings, so path must be
    // spelled the way the kernel reports it; an entry that cannot be read gives an empty path and
    // no match.
    for (const auto& fd : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code ignored;
        if (std::filesystem::read_symlink(fd.path(), ignored) == path)
            return true;
    }
    return false;
}

class DownloadManagerTest : public SiteFixture {
protected:
    // Expects the id to be known; for an unknown id the test fails and a default status is
    // returned.
    net::DownloadStatus status(uint32_t id)
    {
        net::DownloadStatus s;
        EXPECT_TRUE(m_manager.status(id, s));
        return s;
    }
    net::CDownloadManager m_manager;
};

TEST_F(DownloadManagerTest, PollsUntilCompleteWithIdsThatAreNeverZero)
{
    const std::string link = serve("a.bin", 3 * 1024 * 1024);
    net::FileDownloadOptions options;
    // Three connections per download, and three downloads of the same link at once.
    options.connections = 3;
    std::set<uint32_t> ids;
    for (int i = 0; i < 3; ++i) {
        const uint32_t id = m_manager.start(link, out("a" + std::to_string(i) + ".mp4"), options);
        EXPECT_NE(id, 0u);
        ids.insert(id);
    }
    // Three entries in the set means the three ids were all different.
    EXPECT_EQ(ids.size(), 3u);
    for (uint32_t id : ids) {
        ASSERT_TRUE(m_manager.wait(id, seconds(30)));
        const net::DownloadStatus s = status(id);
        EXPECT_TRUE(s.completed);
        EXPECT_EQ(s.error, 0);
        // A completed download must report exactly 100, not a value just short of it.
        EXPECT_EQ(s.percent, 100.0);
        EXPECT_EQ(s.received, 3 * 1024 * 1024);
    }
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(testsite::sameFileContent(out("a" + std::to_string(i) + ".mp4"), source("a.bin")));

    net::DownloadStatus unknown;
    // An id the manager never issued answers false.
    EXPECT_FALSE(m_manager.status(987654, unknown));
}

TEST_F(DownloadManagerTest, FailureIsReportedOnPoll)
{
    const uint32_t id = m_manager.start(m_site.url("none.bin"), out("none.mp4"), {});
    ASSERT_TRUE(m_manager.wait(id, seconds(30)));
    const net::DownloadStatus s = status(id);
    EXPECT_EQ(s.error, net::err::kPageNotFound);
    EXPECT_FALSE(s.completed);

    // A file link is refused as kUnsupportedUrl, and that failure too is seen only by polling
    // after wait.
    const uint32_t bad = m_manager.start("file:///etc/passwd", out("p.mp4"), {});
    ASSERT_TRUE(m_manager.wait(bad, seconds(30)));
    EXPECT_EQ(status(bad).error, net::err::kUnsupportedUrl);
}

TEST_F(DownloadManagerTest, PauseKeepsWhatWasReceivedAndResumeContinues)
{
    const int64_t size = 6 * 1024 * 1024;
    const std::string link = serve("p.bin", size);
    // The throttle keeps the 6 MiB download running long enough to pause it after 1 MiB.
    m_site.setThrottle(2 * 1024 * 1024);
    net::FileDownloadOptions options;
    options.connections = 2;
    const std::string target = out("p.mp4");
    const uint32_t id = m_manager.start(link, target, options);
    ASSERT_TRUE(waitFor([&] { return status(id).received > 1024 * 1024; }));

    ASSERT_EQ(m_manager.pause(id), 0);
    // Waiting until the site holds no connections makes sure received stops changing before it is
    // read.
    ASSERT_TRUE(waitFor([&] { return m_site.activeConnections() == 0; }));
    const net::DownloadStatus paused = status(id);
    EXPECT_TRUE(paused.paused);
    EXPECT_FALSE(paused.completed);
    EXPECT_GT(paused.received, 1024 * 1024);
    EXPECT_LT(paused.received, size);
    // While paused, the bytes live only in the partial file; the target does not exist yet.
    EXPECT_TRUE(fileExists(net::partialFilePath(target)));
    EXPECT_FALSE(fileExists(target));
    // The count marks where the requests made after resume begin.
    const size_t requestsBefore = m_site.requests().size();

    m_site.setThrottle(0);
    ASSERT_EQ(m_manager.resume(id), 0);
    ASSERT_TRUE(m_manager.wait(id, seconds(30)));
    EXPECT_TRUE(status(id).completed);
    EXPECT_TRUE(testsite::sameFileContent(target, source("p.bin")));
    // Every request after the pause continues inside the file.
    const auto all = m_site.requests();
    ASSERT_GT(all.size(), requestsBefore);
    // Each later request must ask for a range that starts inside the file; bytes=0- would mean
    // starting the whole file again.
    for (size_t i = requestsBefore; i < all.size(); ++i) {
        EXPECT_FALSE(all[i].range.empty());
        EXPECT_NE(all[i].range, "bytes=0-");
    }
}

TEST_F(DownloadManagerTest, PauseAndResumeRightAwayLoseNothing)
{
    const std::string link = serve("q.bin", 4 * 1024 * 1024);
    m_site.setThrottle(8 * 1024 * 1024);
    net::FileDownloadOptions options;
    options.connections = 4;
    const uint32_t id = m_manager.start(link, out("q.mp4"), options);
    // Twenty pause and resume pairs are sent without waiting and their results are not checked;
    // only the finished file must match.
    for (int i = 0; i < 20; ++i) {
        m_manager.pause(id);
        m_manager.resume(id);
    }
    ASSERT_TRUE(m_manager.wait(id, seconds(30)));
    EXPECT_TRUE(status(id).completed);
    EXPECT_TRUE(testsite::sameFileContent(out("q.mp4"), source("q.bin")));
}

TEST_F(DownloadManagerTest, StopRemovesThePartialFileWhetherRunningOrPaused)
{
    const std::string link = serve("s.bin", 8 * 1024 * 1024);
    m_site.setThrottle(1024 * 1024);
    // The same stop checks run once on a running download and once on a paused one.
    for (bool pauseFirst : {false, true}) {
        SCOPED_TRACE(pauseFirst);
        const std::string target = out(pauseFirst ? "s1.mp4" : "s2.mp4");
        const uint32_t id = m_manager.start(link, target, {});
        // The wait makes sure the stop reaches a download that has already written bytes.
        ASSERT_TRUE(waitFor([&] { return status(id).received > 0; }));
        if (pauseFirst) {
            m_manager.pause(id);
            ASSERT_TRUE(waitFor([&] { return m_site.activeConnections() == 0; }));
        }
        EXPECT_EQ(m_manager.stop(id), 0);
        ASSERT_TRUE(m_manager.wait(id, seconds(10)));
        const net::DownloadStatus s = status(id);
        EXPECT_TRUE(s.stopped);
        EXPECT_FALSE(s.completed);
        EXPECT_EQ(s.error, 0);
        EXPECT_FALSE(fileExists(target));
        EXPECT_FALSE(fileExists(net::partialFilePath(target)));
        // A stopped download is final: resume must fail.
        EXPECT_NE(m_manager.resume(id), 0) << "a stopped download cannot be resumed";
    }
}

// A resume goes on only in the partial file this download created: beside a user's file
// of the partial name, and never into a file put in its place while paused.
TEST_F(DownloadManagerTest, AResumeContinuesOnlyInThePartialFileItCreated)
{
    const int64_t size = 6 * 1024 * 1024;
    const std::string link = serve("u.bin", size);
    const std::string bytes = "the user's own file\n";
    net::FileDownloadOptions options;
    options.connections = 2;
    // Paused once the download has let go of its partial file.
    auto pauseMidway = [&](uint32_t id, const std::string& partial) {
        EXPECT_TRUE(waitFor([&] { return status(id).received > 1024 * 1024; }));
        EXPECT_EQ(m_manager.pause(id), 0);
        EXPECT_TRUE(waitFor([&] { return !openHere(partial); }));
    };

    // The user's "<name>.part" was there first.
    m_site.setThrottle(2 * 1024 * 1024);
    const std::string beside = out("beside.mp4");
    // The user's file is written at the partial name before the download starts.
    std::ofstream(net::partialFilePath(beside)) << bytes;
    const uint32_t first = m_manager.start(link, beside, options);
    // With the usual partial name taken, the download writes beside.mp4.1.part instead.
    ASSERT_TRUE(waitFor([&] { return openHere(beside + ".1.part"); }));
    pauseMidway(first, beside + ".1.part");
    // The user's file keeps its bytes while the download is paused and after it completes.
    EXPECT_EQ(readAll(net::partialFilePath(beside)), bytes);
    m_site.setThrottle(0);
    ASSERT_EQ(m_manager.resume(first), 0);
    ASSERT_TRUE(m_manager.wait(first, seconds(30)));
    EXPECT_TRUE(status(first).completed);
    EXPECT_TRUE(testsite::sameFileContent(beside, source("u.bin")));
    EXPECT_EQ(readAll(net::partialFilePath(beside)), bytes);

    // While paused, another file took the partial file's place.
    m_site.setThrottle(2 * 1024 * 1024);
    const std::string swapped = out("swapped.mp4");
    const std::string partial = net::partialFilePath(swapped);
    const uint32_t second = m_manager.start(link, swapped, options);
    ASSERT_TRUE(waitFor([&] { return openHere(partial); }));
    pauseMidway(second, partial);
    ASSERT_TRUE(fileExists(partial));
    const std::string other = out("other");
    std::ofstream(other) << bytes;
    // The rename puts another file in the partial file's place while the download is paused.
    ASSERT_EQ(std::rename(other.c_str(), partial.c_str()), 0);
    m_site.setThrottle(0);
    ASSERT_EQ(m_manager.resume(second), 0);
    ASSERT_TRUE(m_manager.wait(second, seconds(30)));
    // resume is accepted, but the download ends with kCannotOpenOutput instead of writing into the
    // file it did not create.
    EXPECT_EQ(status(second).error, net::err::kCannotOpenOutput);
    EXPECT_EQ(readAll(partial), bytes) << "neither written into, cut nor removed";
    EXPECT_FALSE(fileExists(swapped));
}

TEST_F(DownloadManagerTest, FinishedDownloadsAreForgottenAfterTheRetention)
{
    const std::string link = serve("r.bin", 1000);
    // With zero retention an id is forgotten once its download has finished, while the file it
    // wrote stays.
    m_manager.setRetention(std::chrono::milliseconds(0));
    const uint32_t id = m_manager.start(link, out("r.mp4"), {});
    ASSERT_TRUE(m_manager.wait(id, seconds(30)));
    net::DownloadStatus s;
    EXPECT_FALSE(m_manager.status(id, s));
    EXPECT_TRUE(testsite::sameFileContent(out("r.mp4"), source("r.bin")));
}

TEST_F(DownloadManagerTest, ExpectedSizeGivesProgressWhenTheServerSendsNoLength)
{
    const int64_t size = 4 * 1024 * 1024;
    const std::string link = serve("n.bin", size);
    testsite::Fault noLength;
    // The site sends no length and sends 2 MiB a second, so the download takes about two seconds.
    noLength.noLength = true;
    noLength.bytesPerSecond = 2 * 1024 * 1024;
    m_site.setFault("n.bin", noLength);
    const uint32_t id = m_manager.start(link, out("n.mp4"), {});
    ASSERT_TRUE(waitFor([&] { return status(id).received > 1024 * 1024; }));
    net::DownloadStatus s;
    // The third argument is the expected size, used as the total when the server gave none: after
    // more than 1 MiB of 4 MiB the percent is over 25, so it falls between 20 and 100.
    ASSERT_TRUE(m_manager.status(id, s, size));
    EXPECT_EQ(s.total, size);
    EXPECT_GT(s.percent, 20.0);
    EXPECT_LT(s.percent, 100.0);
    EXPECT_GT(s.bytesPerSecond, 0.0);
    ASSERT_TRUE(m_manager.wait(id, seconds(30)));
    EXPECT_TRUE(status(id).completed);
}

} // namespace
