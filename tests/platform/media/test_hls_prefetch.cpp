// The HLS job with its segments fetched ahead: the file equals, packet for packet, the
// one the plain one-segment-at-a-time path gives (plain, AES-128, byte-range segments, a
// master with separate sound); a segment that breaks off is fetched again; 100 segments
// come over at most the window's connections; a stop during a slow download ends at
// once and leaves no transfer running.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <functional>

#include "hls_io.h"
#include "hls_playlist.h"
#include "media_test_util.h"
#include "net/segment_prefetcher.h"

#ifdef SAFFREL_HAVE_TESTSITE
#include "testsite/test_site.h"

using namespace std::chrono_literals;
using mediatest::CRecordingDelegate;

namespace {

using mediatest::absolutePlaylist;
using mediatest::packetList;

// Builds the test media once per suite: the site's own media, plus a 16-byte-keyed AES-128 stream,
// a single-file byte-range stream and a 100-segment stream, each in its own subfolder. Each test
// then starts the site over that folder and gets a fresh output folder. savePlaylist rewrites a
// served playlist with absolute site URLs so download can feed it to the HLS job, and
// prefetchedRequests counts the segment requests that did not come from FFmpeg's own http
// protocol.
class CHlsPrefetchFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Held through a pointer that is freed in TearDownTestSuite; every test in the suite reads
        // the same folder.
        s_media = new std::string(mediatest::tempFolder("hls-prefetch-site"));
        std::string error;
        ASSERT_TRUE(testsite::makeTestMedia(*s_media, &error)) << error;
        const std::string& m = *s_media;
        // 3 s of 160x120 video at 25 fps with a key frame every 25 frames, plus a 440 Hz tone, cut
        // into 1 s VOD segments, so each stream has about three segments.
        const std::vector<std::string> clip = {"-f", "lavfi", "-i", "testsrc2=size=160x120:rate=25:duration=3",
                                               "-f", "lavfi", "-i", "sine=frequency=440:duration=3",
                                               "-c:v", "libx264", "-preset", "ultrafast", "-g", "25",
                                               "-c:a", "aac", "-f", "hls", "-hls_time", "1",
                                               "-hls_playlist_type", "vod"};
        // Copies clip and appends the per-stream output arguments, so each ffmpeg call starts from
        // the same base list.
        auto with = [&clip](std::vector<std::string> rest) {
            std::vector<std::string> all = clip;
            all.insert(all.end(), rest.begin(), rest.end());
            return all;
        };
        // The subfolders must exist before ffmpeg writes segments and key files into them.
        for (const char* dir : {"/hlskey", "/hlsrange", "/hlsmany"})
            ::mkdir((m + dir).c_str(), 0755);
        ASSERT_TRUE(mediatest::writeFile(m + "/hlskey/key.bin", "0123456789abcdef"));
        // Follows ffmpeg's key info format: the first line is the key URI written into the
        // playlist, here relative to it; the second is the local file ffmpeg reads the key from.
        ASSERT_TRUE(mediatest::writeFile(m + "/hlskey/key.info", "key.bin\n" + m + "/hlskey/key.bin\n"));
        ASSERT_TRUE(mediatest::ffmpeg(with({"-hls_key_info_file", m + "/hlskey/key.info", "-hls_segment_filename",
                                            m + "/hlskey/seg%03d.ts", m + "/hlskey/index.m3u8"})));
        // single_file puts every segment in one .ts and lists them in the playlist as byte ranges.
        ASSERT_TRUE(mediatest::ffmpeg(with({"-hls_flags", "single_file", m + "/hlsrange/index.m3u8"})));
        // 100 short segments (a key frame every 0.2 s).
        ASSERT_TRUE(mediatest::ffmpeg({"-f", "lavfi", "-i", "testsrc2=size=160x120:rate=25:duration=20", "-c:v",
                                       "libx264", "-preset", "ultrafast", "-g", "5", "-f", "hls", "-hls_time",
                                       "0.2", "-hls_playlist_type", "vod", "-hls_segment_filename",
                                       m + "/hlsmany/seg%03d.ts", m + "/hlsmany/index.m3u8"}));
    }
    static void TearDownTestSuite() { delete s_media; }

    void SetUp() override
    {
        ASSERT_TRUE(m_site.start(*s_media));
        m_out = mediatest::tempFolder("hls-prefetch-out");
    }
    // Prefetching is a global switch that tests turn off; restoring it here keeps a failed ASSERT
    // from leaving it off for the tests that follow.
    void TearDown() override { MMConv::CHlsIo::setPrefetching(true); }

    std::string savePlaylist(const std::string& path, const std::string& name)
    {
        // The playlist's folder, used as the base for its segment URLs; "hlsmany/index.m3u8" gives
        // "hlsmany", and a path with no '/' is kept whole because substr(0, npos) takes
        // everything.
        const std::string dir = path.substr(0, path.rfind('/'));
        const std::string saved = m_out + "/" + name;
        EXPECT_TRUE(mediatest::writeFile(
            saved, absolutePlaylist(mediatest::readFile(*s_media + "/" + path), m_site.url(dir))));
        return saved;
    }

    int download(const std::string& playlist, const std::string& output)
    {
        auto delegate = mediatest::newDelegate();
        MMConv::ISimpleTranscoder* job = nullptr;
        // A failing create returns its code before any job runs; otherwise the job's own result
        // from running to the end is returned.
        const int r = MMConv::createHlsDownloader(playlist.c_str(), output.c_str(), delegate.get(), &job, 0);
        return r != 0 ? r : mediatest::runToEnd(job, *delegate);
    }

    // Requests for files ending in suffix that came from our own transfers (FFmpeg's
    // http protocol announces itself as Lavf).
    int prefetchedRequests(const std::string& suffix, size_t since) const
    {
        int n = 0;
        const auto all = m_site.requests();
        for (size_t i = since; i < all.size(); ++i) {
            const auto& r = all[i];
            const auto agent = r.headers.find("user-agent");
            // rfind(..., 0) == 0 tests for the prefix; a request with no user-agent header counts
            // as one of ours.
            const bool lavf = agent != r.headers.end() && agent->second.rfind("Lavf", 0) == 0;
            // Matches on the end of the path, so ".ts" counts "/hls/seg001.ts" but not a playlist
            // request.
            if (!lavf && r.path.size() >= suffix.size() &&
                r.path.compare(r.path.size() - suffix.size(), suffix.size(), suffix) == 0)
                ++n;
        }
        return n;
    }

    static std::string* s_media;
    testsite::CTestSite m_site;
    std::string m_out;
};

std::string* CHlsPrefetchFixture::s_media = nullptr;

TEST_F(CHlsPrefetchFixture, FetchedAheadGivesTheSamePacketsAsOneAtATime)
{
    struct SCase {
        const char* what;
        const char* playlist;
    };
    const SCase cases[] = {
        {"plain segments", testsite::TestMediaFiles::kHlsPlaylist},
        {"AES-128 segments", "hlskey/index.m3u8"},
        {"byte ranges of one file", "hlsrange/index.m3u8"},
        {"master with separate sound", testsite::TestMediaFiles::kHlsMaster},
    };
    int n = 0;
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string tag = std::to_string(n++);
        MMConv::CHlsIo::setPrefetching(false);
        const std::string plain = m_out + "/plain" + tag + ".mp4";
        // Only requests made after this index count, so earlier cases and the plain run don't leak
        // into the check.
        size_t since = m_site.requests().size();
        ASSERT_EQ(download(savePlaylist(c.playlist, "plain" + tag + ".m3u8"), plain), 0);
        // With prefetching off, only the demuxer fetches segments, so none of our own transfers
        // may appear.
        EXPECT_EQ(prefetchedRequests(".ts", since), 0);

        MMConv::CHlsIo::setPrefetching(true);
        const std::string ahead = m_out + "/ahead" + tag + ".mp4";
        since = m_site.requests().size();
        ASSERT_EQ(download(savePlaylist(c.playlist, "ahead" + tag + ".m3u8"), ahead), 0);
        EXPECT_GT(prefetchedRequests(".ts", since), 0);

        const auto expected = packetList(plain);
        // 3 s at 25 fps is 75 video packets before audio, so the equality below can't pass on two
        // empty lists.
        ASSERT_GT(expected.size(), 50u);
        EXPECT_EQ(packetList(ahead), expected);
        EXPECT_TRUE(mediatest::decodesCleanly(ahead));
    }
}

// The reference file is made once with prefetching off; both retry cases are compared with it.
TEST_F(CHlsPrefetchFixture, ASegmentThatBreaksOffIsFetchedAgain)
{
    MMConv::CHlsIo::setPrefetching(false);
    const std::string plain = m_out + "/plain.mp4";
    ASSERT_EQ(download(savePlaylist(testsite::TestMediaFiles::kHlsPlaylist, "plain.m3u8"), plain), 0);
    MMConv::CHlsIo::setPrefetching(true);

    struct SCase {
        const char* what;
        bool noRanges;
    };
    for (const SCase& c : {SCase{"resumed with a range", false}, SCase{"begun again without ranges", true}}) {
        SCOPED_TRACE(c.what);
        testsite::Fault twice;
        twice.dropAfterBytes = 3000;
        twice.dropCount = 2;
        twice.noRanges = c.noRanges;
        // Each case sets a fresh fault: seg001.ts is cut after 3000 bytes on two requests, so only
        // a third request can deliver it whole; with noRanges the retry can't resume and must
        // start the segment over.
        m_site.setFault("hls/seg001.ts", twice);
        const std::string output = m_out + "/retried" + std::to_string(c.noRanges) + ".mp4";
        ASSERT_EQ(download(savePlaylist(testsite::TestMediaFiles::kHlsPlaylist, "retried.m3u8"), output), 0);
        // Two broken transfers plus the one that completes.
        EXPECT_GE(m_site.requestCount("hls/seg001.ts"), 3);
        EXPECT_EQ(packetList(output), packetList(plain));
    }
}

TEST_F(CHlsPrefetchFixture, HundredSegmentsComeOverAtMostTheWindowsConnections)
{
    const std::string output = m_out + "/many.mp4";
    ASSERT_EQ(download(savePlaylist("hlsmany/index.m3u8", "many.m3u8"), output), 0);
    // 20 s cut at 0.2 s gives seg000 to seg099, so a request for seg099 shows the last segment was
    // reached.
    EXPECT_GE(m_site.requestCount("hlsmany/seg099.ts"), 1);
    // Every segment must travel over at most the default window's number of connections, which
    // shows they are reused rather than opened one per segment.
    EXPECT_LE(m_site.connectionCount(), net::CSegmentPrefetcher::kDefaultWindow);
    EXPECT_NEAR(mediatest::probe(output).seconds, 20.0, 0.5);
}

// A playlist without an end grows while it is read: it takes the plain path and ends
// once the server's playlist says it has ended.
TEST_F(CHlsPrefetchFixture, ALivePlaylistTakesThePlainPath)
{
    const std::string finished = savePlaylist(testsite::TestMediaFiles::kHlsPlaylist, "live.m3u8");
    const std::string text = mediatest::readFile(finished);
    // Cutting at the end tag drops it and anything after it; the VOD type tag is removed below as
    // well, since either one marks the playlist as finished.
    const size_t end = text.find("#EXT-X-ENDLIST");
    ASSERT_NE(end, std::string::npos);
    std::string live = text.substr(0, end);
    for (const char* tag : {"#EXT-X-PLAYLIST-TYPE:VOD\n"}) {
        if (const size_t at = live.find(tag); at != std::string::npos)
            live.erase(at, std::strlen(tag));
    }
    ASSERT_TRUE(mediatest::writeFile(finished, live));
    const size_t since = m_site.requests().size();
    const std::string output = m_out + "/live.mp4";
    auto delegate = mediatest::newDelegate();
    MMConv::ISimpleTranscoder* job = nullptr;
    ASSERT_EQ(MMConv::createHlsDownloader(finished.c_str(), output.c_str(), delegate.get(), &job, 0), 0);
    ASSERT_EQ(job->start(), 0);
    // A request for the third segment shows the job is reading and will reload the playlist.
    ASSERT_TRUE(mediatest::waitFor([&] { return m_site.requestCount("hls/seg002.ts") > 0; }, 30s));
    // The stream ends: the next reload of the playlist sees it.
    ASSERT_TRUE(mediatest::writeFile(finished + ".new", text));
    // rename replaces the playlist in one step, so a reload sees either the open or the finished
    // text, never a half-written file.
    ASSERT_EQ(::rename((finished + ".new").c_str(), finished.c_str()), 0);
    ASSERT_TRUE(delegate->waitEnd(30s));
    EXPECT_EQ(job->result(), 0);
    job->close();
    job->release();
    EXPECT_TRUE(mediatest::decodesCleanly(output));
    // No transfers of our own: the open playlist was read entirely by the plain path.
    EXPECT_EQ(prefetchedRequests(".ts", since), 0);
}

TEST_F(CHlsPrefetchFixture, StopDuringASlowDownloadEndsEveryTransferAtOnce)
{
    // Slows the site so segment downloads are still in flight when stop() is called.
    m_site.setThrottle(100 * 1024);
    const std::string playlist = savePlaylist("hlsmany/index.m3u8", "slow.m3u8");
    const std::string output = m_out + "/slow.mp4";
    auto delegate = mediatest::newDelegate();
    MMConv::ISimpleTranscoder* job = nullptr;
    ASSERT_EQ(MMConv::createHlsDownloader(playlist.c_str(), output.c_str(), delegate.get(), &job, 0), 0);
    ASSERT_EQ(job->start(), 0);
    // Segments beyond the first few are on their way: read-ahead has begun.
    ASSERT_TRUE(mediatest::waitFor([&] { return m_site.requestCount("hlsmany/seg004.ts") > 0; }, 30s));
    // More than one open connection means several segments are being fetched at once.
    ASSERT_GT(m_site.activeConnections(), 1);
    const auto stoppedAt = std::chrono::steady_clock::now();
    job->stop();
    ASSERT_TRUE(delegate->waitEnd(60s));
    // The bound is far below the 60 s wait, so a stop that waited out the throttled downloads
    // would fail here.
    EXPECT_LT(std::chrono::steady_clock::now() - stoppedAt, 15s);
    EXPECT_EQ(job->result(), MMConv::kResultStopped);
    job->close();
    job->release();
    // After close and release, every transfer must be gone, and the stopped job leaves no output
    // file.
    EXPECT_TRUE(mediatest::waitFor([&] { return m_site.activeConnections() == 0; }, 30s));
    EXPECT_FALSE(mediatest::fileExists(output));
}

} // namespace

#endif // SAFFREL_HAVE_TESTSITE

// The segment list must match the demuxer's requests exactly, or segments are fetched
// twice; a live playlist must not be taken for a finished one.
TEST(HlsPlaylist, SegmentsAreListedAsTheDemuxerRequestsThem)
{
    const std::string base = "http://h.test/v/list.m3u8";
    // The input mixes a CRLF line end, a trailing space after a URI, a key tag, an absolute URL
    // and a URI with no EXTINF before it, which must not be listed.
    const MMConv::SMediaPlaylist p = MMConv::parseMediaPlaylist(
        "#EXTM3U\r\n#EXT-X-TARGETDURATION:2\n#EXTINF:2.0,\na.ts\n"
        "#EXT-X-BYTERANGE:100@500\n#EXTINF:2.0,\nall.ts \n#EXT-X-BYTERANGE:50\n#EXTINF:2.0,\nall.ts\n"
        "#EXT-X-KEY:METHOD=AES-128,URI=\"k.bin\"\n#EXTINF:2.0,\nhttps://cdn.test/b.ts?t=1\n"
        "not-a-segment.ts\n#EXT-X-ENDLIST\n",
        base);
    EXPECT_TRUE(p.isPlaylist);
    EXPECT_TRUE(p.finished);
    struct SWant {
        const char* url;
        int64_t offset;
        int64_t length;
    };
    const SWant want[] = {
        {"http://h.test/v/a.ts", 0, -1},
        {"http://h.test/v/all.ts", 500, 100},
        {"http://h.test/v/all.ts", 600, 50},  // a range without an offset follows the last one
        {"https://cdn.test/b.ts?t=1", 0, -1},
    };
    // Four segments: the stray URI after the last one is not counted.
    ASSERT_EQ(p.segments.size(), std::size(want));
    for (size_t i = 0; i < std::size(want); ++i) {
        EXPECT_EQ(p.segments[i].url, want[i].url) << i;
        EXPECT_EQ(p.segments[i].offset, want[i].offset) << i;
        EXPECT_EQ(p.segments[i].length, want[i].length) << i;
    }

    const MMConv::SMediaPlaylist live =
        MMConv::parseMediaPlaylist("#EXTM3U\n#EXTINF:2.0,\na.ts\n#EXTINF:2.0,\nb.ts\n", base);
    EXPECT_FALSE(live.finished);
    EXPECT_EQ(live.segments.size(), 2u);
    // Text that does not begin with #EXTM3U is not a playlist, even if the tag appears later in
    // it.
    EXPECT_FALSE(MMConv::parseMediaPlaylist("<html>#EXTM3U</html>\n", base).isPlaylist);
}
