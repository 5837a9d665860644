// Downloads into files: several connections, servers without ranges or length, dropped
// connections, the speed limit, failures, a full disk.
#include "net/transfer.h"

#include <sys/mount.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <regex>
#include <set>

#include "net/error_codes.h"
#include "site_fixture.h"

namespace {

using FileDownloadTest = SiteFixture;

TEST_F(FileDownloadTest, ConnectionsGiveIdenticalFiles)
{
    // 12 MiB plus 12345 bytes: the odd tail makes the split leave a remainder, so the last part is
    // longer than the others.
    const int64_t size = 12 * 1024 * 1024 + 12345;  // not a multiple of any part size
    const std::string link = serve("movie.bin", size);
    for (int connections : {1, 3, 8}) {
        SCOPED_TRACE(connections);
        const std::string target = out("movie-" + std::to_string(connections) + ".mp4");
        net::FileDownloadOptions options;
        options.connections = connections;
        int64_t lastSeen = 0;
        bool monotonic = true;
        // Request counts add up across the rounds of this loop, so only the difference from this
        // snapshot belongs to the current round.
        const int before = m_site.requestCount("movie.bin");
        ASSERT_EQ(net::downloadToFile(link, target, options, nullptr,
                                      [&](const net::DownloadProgress& p) {
                                          // Once a step goes backwards the flag stays false, so
                                          // the whole sequence of progress reports is checked, not
                                          // just the last step.
                                          monotonic = monotonic && p.received >= lastSeen;
                                          lastSeen = p.received;
                                          // Before the first answer the size is not known yet.
                                          if (p.received > 0) {
                                              EXPECT_EQ(p.total, size);
                                          }
                                      }),
                  0);
        EXPECT_TRUE(testsite::sameFileContent(target, source("movie.bin")));
        // After success no partial file may remain beside the target.
        EXPECT_FALSE(fileExists(net::partialFilePath(target)));
        EXPECT_TRUE(monotonic);
        // The last report must carry the full size, so a final report is given once the last byte
        // has arrived.
        EXPECT_EQ(lastSeen, size);
        // At least, not exactly: retries or parts split again may send more requests than there
        // are connections.
        EXPECT_GE(m_site.requestCount("movie.bin") - before, connections);
    }
}

TEST_F(FileDownloadTest, ServersWithoutRangesOrLength)
{
    const int64_t size = 3 * 1024 * 1024 + 7;
    serve("plain.bin", size);
    serve("chunked.bin", size);
    testsite::Fault noRanges;
    noRanges.noRanges = true;
    // plain.bin is served under the noRanges fault and chunked.bin under the noLength fault; both
    // hold the same number of bytes.
    m_site.setFault("plain.bin", noRanges);
    testsite::Fault noLength;
    noLength.noLength = true;
    m_site.setFault("chunked.bin", noLength);
    for (const char* name : {"plain.bin", "chunked.bin"}) {
        SCOPED_TRACE(name);
        const std::string target = out(name);
        net::FileDownloadOptions options;
        options.connections = 4;
        // The estimate is 1000 bytes too large, yet the last total reported must equal the real
        // size, so a size that becomes known replaces the estimate.
        options.expectedSize = size + 1000;  // an estimate, used only while no length is known
        int64_t total = 0;
        ASSERT_EQ(net::downloadToFile(m_site.url(name), target, options, nullptr,
                                      [&](const net::DownloadProgress& p) { total = p.total; }),
                  0);
        EXPECT_TRUE(testsite::sameFileContent(target, source(name)));
        // Four connections are asked for, but when the server refuses ranges or gives no length
        // the download falls back to a single request.
        EXPECT_EQ(m_site.requestCount(name), 1) << "one plain request, no ranges";
        EXPECT_EQ(total, size);
    }
}

TEST_F(FileDownloadTest, DroppedConnectionsContinueWhereTheyStopped)
{
    const int64_t size = 4 * 1024 * 1024;
    serve("drop.bin", size);
    serve("drop-plain.bin", size);
    testsite::Fault drop;
    // Each answer of drop.bin ends after 700000 bytes, twice, so three requests are needed: from
    // 0, from 700000, then from 2 × 700000 = 1400000 to the end.
    drop.dropAfterBytes = 700000;
    drop.dropCount = 2;
    m_site.setFault("drop.bin", drop);
    testsite::Fault dropPlain = drop;
    dropPlain.noRanges = true;
    dropPlain.dropCount = 1;
    m_site.setFault("drop-plain.bin", dropPlain);

    ASSERT_EQ(net::downloadToFile(m_site.url("drop.bin"), out("drop.bin")), 0);
    EXPECT_TRUE(testsite::sameFileContent(out("drop.bin"), source("drop.bin")));
    EXPECT_EQ(m_site.requestCount("drop.bin"), 3);
    // The last request asks for bytes from 1400000 onwards, so bytes already written are kept and
    // not fetched again.
    EXPECT_EQ(m_site.requests().back().range, "bytes=1400000-") << "resumed, not restarted";

    // Without ranges the only way on is to begin again.
    ASSERT_EQ(net::downloadToFile(m_site.url("drop-plain.bin"), out("drop-plain.bin")), 0);
    EXPECT_TRUE(testsite::sameFileContent(out("drop-plain.bin"), source("drop-plain.bin")));
    // With no ranges, the one drop forces a second plain request that starts again from byte 0, so
    // the count is two.
    EXPECT_EQ(m_site.requestCount("drop-plain.bin"), 2);

    // A connection that never gets further is given up after the retries.
    drop.dropAfterBytes = 0;
    // dropAfterBytes 0 with dropCount -1: every answer ends before its first byte, so no retry
    // makes any progress.
    drop.dropCount = -1;
    m_site.setFault("drop.bin", drop);
    net::FileDownloadOptions options;
    // Two retries bound the attempts; after them the download gives up with kPartialTransfer.
    options.maxRetries = 2;
    EXPECT_EQ(net::downloadToFile(m_site.url("drop.bin"), out("never.bin"), options),
              net::err::kPartialTransfer);
    // A failure leaves neither the target nor its partial file behind.
    EXPECT_FALSE(fileExists(out("never.bin")));
    EXPECT_FALSE(fileExists(net::partialFilePath(out("never.bin"))));
}

TEST_F(FileDownloadTest, FailuresGiveTheirCodesAndLeaveNoFile)
{
    serve("ok.bin", 10000);
    // A port with nothing listening, so the connection is refused.
    const int dead = testsite::unusedPort();
    testsite::Fault fail500;
    fail500.status = 500;
    m_site.setFault("broken.bin", fail500);
    testsite::Fault slow;
    // The five-second delay before the first byte is far longer than lowSpeedSeconds below, so
    // this case must end with kTimedOut.
    slow.startDelay = std::chrono::seconds(5);
    m_site.setFault("slow.bin", slow);
    struct Case {
        std::string url;
        std::string target;
        int result;
    } cases[] = {
        {m_site.url("missing.bin"), out("a.mp4"), net::err::kPageNotFound},
        {m_site.url("broken.bin"), out("b.mp4"), net::err::fromHttpStatus(500)},
        {"http://127.0.0.1:" + std::to_string(dead) + "/x", out("c.mp4"), net::err::kConnectionRefused},
        {m_site.url("slow.bin"), out("d.mp4"), net::err::kTimedOut},
        {"ftp://127.0.0.1/x", out("e.mp4"), net::err::kUnsupportedUrl},
        {m_site.url("ok.bin"), out("no/such/folder/f.mp4"), net::err::kCannotOpenOutput},
        {m_site.url("ok.bin"), m_out, net::err::kCannotOpenOutput},  // a folder
    };
    net::FileDownloadOptions options;
    // One second without enough speed ends the session, which keeps the slow case well under its
    // five-second delay.
    options.session.lowSpeedSeconds = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url + " -> " + c.target);
        EXPECT_EQ(net::downloadToFile(c.url, c.target, options), c.result);
        // m_out is the fixture's output folder and must go on existing, so the missing-target
        // check is skipped for that case only.
        if (c.target != m_out) {
            EXPECT_FALSE(fileExists(c.target));
        }
        // The partial path is checked in every case, the folder case included.
        EXPECT_FALSE(fileExists(net::partialFilePath(c.target)));
    }
}

TEST_F(FileDownloadTest, ExistingFileIsReplacedOnlyWhenTheNewOneIsComplete)
{
    serve("new.bin", 50000);
    const std::string target = out("keep.mp4");
    {
        std::ofstream f(target);
        // The earlier content that a failed download must leave untouched.
        f << "the user's earlier file";
    }
    testsite::Fault fail;
    fail.dropAfterBytes = 0;  // every answer ends before its first byte
    fail.dropCount = -1;
    m_site.setFault("new.bin", fail);
    net::FileDownloadOptions options;
    // One retry keeps the failing attempt short; it cannot succeed under the fault anyway.
    options.maxRetries = 1;
    EXPECT_NE(net::downloadToFile(m_site.url("new.bin"), target, options), 0);
    // The failed download has left the earlier file byte for byte, so the old file is only
    // replaced once the new one is complete.
    EXPECT_EQ(readAll(target), "the user's earlier file");

    // With the fault cleared the same target is downloaded again, and this time the new content
    // takes its place.
    m_site.clearFaults();
    ASSERT_EQ(net::downloadToFile(m_site.url("new.bin"), target), 0);
    EXPECT_TRUE(testsite::sameFileContent(target, source("new.bin")));
}

TEST_F(FileDownloadTest, SpeedLimitHoldsForAllConnectionsTogether)
{
    const int64_t limit = 2 * 1024 * 1024;
    // Three times the limit, so a download at the limit takes about three seconds.
    const std::string link = serve("limited.bin", 3 * limit);
    for (int connections : {1, 4}) {
        SCOPED_TRACE(connections);
        net::FileDownloadOptions options;
        options.connections = connections;
        options.maxBytesPerSecond = limit;
        const auto start = std::chrono::steady_clock::now();
        ASSERT_EQ(net::downloadToFile(link, out("limited.bin"), options), 0);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // The rate is measured over the whole call. The upper bound of 1.1 × limit must also hold
        // with four connections, so the limit is shared by all of them and does not apply to each
        // one separately.
        const double rate = 3.0 * limit / seconds;
        EXPECT_LE(rate, limit * 1.1);
        // The lower bound of 0.7 × limit checks that the limiter does not slow the download far
        // below the limit.
        EXPECT_GE(rate, limit * 0.7);
        EXPECT_TRUE(testsite::sameFileContent(out("limited.bin"), source("limited.bin")));
    }
}

TEST_F(FileDownloadTest, EmptyPathMeasuresAndDiscards)
{
    const std::string link = serve("measure.bin", 2 * 1024 * 1024);
    const std::string record = out("optimizationdtm.db");
    net::FileDownloadOptions options;
    options.connections = 2;
    // Each download adds one record to this file.
    options.speedRecordFile = record;
    int64_t received = 0;
    // An empty path still downloads all 2 MiB, and progress counts them, but no output file is
    // named.
    ASSERT_EQ(net::downloadToFile(link, "", options, nullptr,
                                  [&](const net::DownloadProgress& p) { received = p.received; }),
              0);
    EXPECT_EQ(received, 2 * 1024 * 1024);
    // A second run must add a second record to the file, not replace the first.
    ASSERT_EQ(net::downloadToFile(link, "", options), 0);
    // Two records, each "\n" + "YYYY-mm-dd.II:MM:SS;speed;host;0;".
    const std::regex line(R"(\n\d{4}-\d\d-\d\d\.\d\d:\d\d:\d\d;[1-9]\d*;127\.0\.0\.1:\d+;0;)");
    const std::string text = readAll(record);
    // Exactly two matches: one record from each run.
    EXPECT_EQ(std::distance(std::sregex_iterator(text.begin(), text.end(), line),
                            std::sregex_iterator()),
              2)
        << text;
}

TEST_F(FileDownloadTest, CancelFlagStopsAndRemovesThePartialFile)
{
    const std::string link = serve("cancel.bin", 8 * 1024 * 1024);
    // Throttling the site keeps the 8 MiB download going long enough for the flag to be set
    // partway through.
    m_site.setThrottle(1024 * 1024);
    std::atomic<bool> cancel {false};
    const std::string target = out("cancel.mp4");
    const int r = net::downloadToFile(link, target, net::FileDownloadOptions(), &cancel,
                                      [&](const net::DownloadProgress& p) {
                                          // The callback sets the flag whose address is passed as
                                          // the cancel argument; the download notices it and
                                          // returns kStopped.
                                          if (p.received > 100000)
                                              cancel = true;
                                      });
    EXPECT_EQ(r, net::err::kStopped);
    EXPECT_FALSE(fileExists(target));
    EXPECT_FALSE(fileExists(net::partialFilePath(target)));
}

// A file named like the partial download is somebody's (browsers write such names): the
// download writes beside it under a name of its own, whatever the outcome, and leaves only
// its result.
TEST_F(FileDownloadTest, AFileUnderThePartialNameIsNeverTouched)
{
    const std::string link = serve("mine.bin", 2 * 1024 * 1024);
    struct Case {
        const char* what;
        std::string url;
        bool cancelMidway;
        bool folder;  // a folder, not a file, has the partial name
        int result;
    } cases[] = {
        {"complete", link, false, false, net::err::kOk},
        {"a folder has the name", link, false, true, net::err::kOk},
        {"the server fails", m_site.url("absent.bin"), false, false, net::err::kPageNotFound},
        {"stopped midway", link, true, false, net::err::kStopped},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // ++n gives each case a target name of its own, so one case's leftovers cannot disturb the
        // next; the first case uses "Single video 003 (1).mp4".
        const std::string name = "Single video 003 (" + std::to_string(++n) + ").mp4";
        const std::string target = out(name);
        // The name the download would normally give its partial file; here the user's own entry
        // already holds it.
        const std::string users = net::partialFilePath(target);
        const std::string bytes = "the user's own half-saved file\n";
        if (c.folder) {
            // In the folder case a directory takes the partial name, with a file inside whose
            // content is checked afterwards.
            ASSERT_EQ(::mkdir(users.c_str(), 0755), 0);
            std::ofstream(users + "/inside") << bytes;
        } else {
            std::ofstream(users) << bytes;
        }
        // The site is throttled only for the cancel case; the throttle is set every round because
        // it stays in force from one round to the next.
        m_site.setThrottle(c.cancelMidway ? 1024 * 1024 : 0);
        std::atomic<bool> cancel {false};
        const int r = net::downloadToFile(c.url, target, net::FileDownloadOptions(), &cancel,
                                          [&](const net::DownloadProgress& p) {
                                              if (c.cancelMidway && p.received > 100000)
                                                  cancel = true;
                                          });
        EXPECT_EQ(r, c.result);
        // The user's bytes under the partial name survive every outcome, success, failure and stop
        // alike.
        EXPECT_EQ(readAll(c.folder ? users + "/inside" : users), bytes);
        if (c.result == net::err::kOk) {
            EXPECT_TRUE(testsite::sameFileContent(target, source("mine.bin")));
        } else {
            EXPECT_FALSE(fileExists(target));
        }
        // Nothing else is left beside them: no second partial file.
        std::set<std::string> left;
        // rfind(name, 0) == 0 is a prefix test, so every entry whose name begins with the target
        // name is collected.
        for (const auto& entry : std::filesystem::directory_iterator(m_out))
            if (entry.path().filename().string().rfind(name, 0) == 0)
                left.insert(entry.path().filename().string());
        // Only the user's entry, name + ".part", may remain, plus the target after a success; any
        // other entry would be a partial file the download left behind.
        std::set<std::string> expected {name + ".part"};
        if (c.result == net::err::kOk)
            expected.insert(name);
        EXPECT_EQ(left, expected);
    }
    // The last case throttles the site, so the throttle is removed before the test ends.
    m_site.setThrottle(0);
}

// A small file system of its own, so that a full disk is a real one.
class FullDiskTest : public SiteFixture {
protected:
    void SetUp() override
    {
        SiteFixture::SetUp();
        m_disk = out("disk");
        ASSERT_EQ(::mkdir(m_disk.c_str(), 0755), 0);
        // A tmpfs of 1 MiB, smaller than the 3 MiB files below. Mounting needs privileges, so
        // without them the test is skipped and not failed.
        if (::mount("tmpfs", m_disk.c_str(), "tmpfs", 0, "size=1m") != 0)
            GTEST_SKIP() << "cannot mount a small tmpfs here (needs root): " << std::strerror(errno);
        // Set only after a successful mount, so TearDown unmounts only what SetUp actually
        // mounted.
        m_mounted = true;
    }
    void TearDown() override
    {
        if (m_mounted)
            ::umount(m_disk.c_str());
        SiteFixture::TearDown();
    }
    std::string m_disk;
    bool m_mounted = false;
};

TEST_F(FullDiskTest, FullDiskIsItsOwnErrorAndLeavesNoFile)
{
    // 3 MiB cannot fit on the 1 MiB disk.
    serve("big.bin", 3 * 1024 * 1024);
    serve("big-unsized.bin", 3 * 1024 * 1024);
    testsite::Fault noLength;
    noLength.noLength = true;  // the size is not known before the disk fills up
    m_site.setFault("big-unsized.bin", noLength);
    for (const char* name : {"big.bin", "big-unsized.bin"}) {
        SCOPED_TRACE(name);
        const std::string target = m_disk + "/" + name;
        // Both cases must give kDiskFull, whether the size is known from the first answer or only
        // after the disk has filled.
        EXPECT_EQ(net::downloadToFile(m_site.url(name), target), net::err::kDiskFull);
        EXPECT_FALSE(fileExists(target));
        EXPECT_FALSE(fileExists(net::partialFilePath(target)));
    }
    // The space is free again afterwards: a small file fits.
    serve("small.bin", 100000);
    // 100000 bytes fit only if the failed downloads gave their space back, so this checks that
    // nothing of theirs is left on the disk.
    EXPECT_EQ(net::downloadToFile(m_site.url("small.bin"), m_disk + "/small.bin"), 0);
}

} // namespace
