// The HLS downloader against the local test site: a media playlist and a master playlist
// with separate sound end as one playable file, the audio-only type as MP3, the saved
// request headers reach the server, and every failure or stop leaves no file and keeps
// what the user had at the output path.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sys/stat.h>

#include "hls_io.h"
#include "media_test_util.h"

#ifdef SAFFREL_HAVE_TESTSITE
#include "testsite/test_site.h"

using namespace std::chrono_literals;
using mediatest::absolutePlaylist;
using mediatest::CRecordingDelegate;
using EEvent = CRecordingDelegate::EEvent;

namespace {

// Builds the test media once per suite; each test starts its own site on that folder and gets its
// own output folder.
class CHlsFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_media = new std::string(mediatest::tempFolder("hls-site"));
        std::string error;
        // error carries makeTestMedia's reason when it fails.
        ASSERT_TRUE(testsite::makeTestMedia(*s_media, &error)) << error;
    }
    static void TearDownTestSuite() { delete s_media; }

    void SetUp() override
    {
        ASSERT_TRUE(m_site.start(*s_media));
        m_out = mediatest::tempFolder("hls-out");
    }

    // Saves the site's playlist at `path` (relative to the site) into the output folder.
    std::string savePlaylist(const std::string& path, const std::string& name = "saved.m3u8")
    {
        // The playlist's folder on the site: for "hlskey/index.m3u8" it is "hlskey", so
        // "seg000.ts" becomes that folder's URL plus "/seg000.ts".
        const std::string dir = path.substr(0, path.rfind('/'));
        const std::string text = mediatest::readFile(*s_media + "/" + path);
        const std::string saved = m_out + "/" + name;
        EXPECT_TRUE(mediatest::writeFile(saved, absolutePlaylist(text, m_site.url(dir))));
        return saved;
    }

    // Runs one download to its end; the job's result code.
    int download(const std::string& playlist, const std::string& output, int itemType = 0)
    {
        MMConv::ISimpleTranscoder* job = nullptr;
        // itemType 0 is the default kind; kHlsItemTypeAudioOnly asks for sound only, which the
        // cases below expect as MP3.
        const int r = MMConv::createHlsDownloader(playlist.c_str(), output.c_str(), m_delegate.get(), &job, itemType);
        return r != 0 ? r : mediatest::runToEnd(job, *m_delegate);
    }

    static std::string* s_media;
    testsite::CTestSite m_site;
    std::string m_out;
    Tier0::TSmartPtr<CRecordingDelegate> m_delegate = mediatest::newDelegate();
};

std::string* CHlsFixture::s_media = nullptr;

TEST_F(CHlsFixture, PlaylistsEndAsOnePlayableFile)
{
    struct SCase {
        const char* what;
        const char* playlist;
        int itemType;
        const char* output;
        const char* demuxer;
        int videoStreams;
        const char* audioCodec;
    };
    // The audio-only rows expect an MP3 container with no picture stream, even from a master
    // playlist.
    const SCase cases[] = {
        {"media playlist", testsite::TestMediaFiles::kHlsPlaylist, 0, "media.mp4", "mov,mp4,m4a,3gp,3g2,mj2", 1, "aac"},
        {"master with separate sound", testsite::TestMediaFiles::kHlsMaster, 0, "master.mp4",
         "mov,mp4,m4a,3gp,3g2,mj2", 1, "aac"},
        {"audio-only type", testsite::TestMediaFiles::kHlsPlaylist, MMConv::kHlsItemTypeAudioOnly, "sound.mp3",
         "mp3", 0, "mp3"},
        {"audio-only type from a master", testsite::TestMediaFiles::kHlsMaster, MMConv::kHlsItemTypeAudioOnly,
         "master-sound.mp3", "mp3", 0, "mp3"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        m_delegate = mediatest::newDelegate();
        // Each case saves saved.m3u8 afresh and removes it at the end, so the final listing holds
        // only outputs.
        const std::string playlist = savePlaylist(c.playlist);
        const std::string output = m_out + "/" + c.output;
        ASSERT_EQ(download(playlist, output, c.itemType), 0);
        const auto p = mediatest::probe(output);
        ASSERT_TRUE(p.ok);
        EXPECT_EQ(p.format, c.demuxer);
        EXPECT_EQ(p.videoStreams, c.videoStreams);
        EXPECT_EQ(p.audioStreams, 1);
        EXPECT_EQ(p.audioCodec, c.audioCodec);
        if (c.videoStreams) {
            EXPECT_EQ(p.videoCodec, "h264");
        }
        // The test media lasts about 3 s; the tolerance is 0.25 s.
        EXPECT_NEAR(p.seconds, 3.0, 0.25);
        EXPECT_TRUE(mediatest::decodesCleanly(output));
        EXPECT_EQ(m_delegate->events().front(), EEvent::Start);
        EXPECT_EQ(m_delegate->events().back(), EEvent::Finish);
        EXPECT_EQ(m_delegate->terminalCount(), 1);
        EXPECT_FALSE(m_delegate->sawWrongSender());
        const auto progress = m_delegate->progressValues();
        ASSERT_FALSE(progress.empty());
        EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
        EXPECT_FLOAT_EQ(progress.back(), 1.0f);
        // The saved playlist belongs to the caller, who removes it.
        EXPECT_TRUE(mediatest::fileExists(playlist));
        ::unlink(playlist.c_str());
    }
    // Only the finished files remain: no temporary file beside them.
    EXPECT_EQ(mediatest::listFolder(m_out).size(), std::size(cases));
}

TEST_F(CHlsFixture, SavedHeadersGoWithEverySegmentAndTheirFileIsRemoved)
{
    // The three segments are served only with this header, as the refused download below shows.
    testsite::Fault needsCookie;
    needsCookie.requireHeader = "Cookie: session=abc";
    for (const char* seg : {"hls/seg000.ts", "hls/seg001.ts", "hls/seg002.ts"})
        m_site.setFault(seg, needsCookie);

    const std::string playlist = savePlaylist(testsite::TestMediaFiles::kHlsPlaylist);
    // Without the headers the server refuses the segments.
    EXPECT_EQ(download(playlist, m_out + "/refused.mp4"), MMConv::kResultNetwork);
    EXPECT_FALSE(mediatest::fileExists(m_out + "/refused.mp4"));

    m_delegate = mediatest::newDelegate();
    // The headers file is named after the playlist plus kHlsHeadersSuffix.
    const std::string headers = playlist + MMConv::kHlsHeadersSuffix;
    // A CRLF line, an LF line and a line without a colon: the bad line must not stop the download.
    ASSERT_TRUE(mediatest::writeFile(headers, "Cookie: session=abc\r\nUser-Agent: SaffrelTest\nnot a header\n"));
    ASSERT_EQ(download(playlist, m_out + "/allowed.mp4"), 0);
    EXPECT_EQ(mediatest::probe(m_out + "/allowed.mp4").videoStreams, 1);
    // The downloader deletes the headers file once it has used it.
    EXPECT_FALSE(mediatest::fileExists(headers));
    bool sawAgent = false;
    for (const auto& request : m_site.requests()) {
        // The lookup uses "user-agent" although the headers file says "User-Agent".
        const auto agent = request.headers.find("user-agent");
        sawAgent = sawAgent || (agent != request.headers.end() && agent->second == "SaffrelTest");
    }
    EXPECT_TRUE(sawAgent);
}

// An AES-128 stream: the key comes from the site with the saved headers, like the
// segments, which are read through the crypto protocol; a wrong key is an error.
TEST_F(CHlsFixture, EncryptedSegmentsAreReadWithTheirKey)
{
    // A new folder inside the site's media, served as hlskey/; mkdir fails if it already exists,
    // which stops the test.
    const std::string dir = *s_media + "/hlskey";
    ASSERT_EQ(::mkdir(dir.c_str(), 0755), 0);
    // A 16-character key, the size AES-128 needs.
    ASSERT_TRUE(mediatest::writeFile(dir + "/key.bin", "0123456789abcdef"));
    // ffmpeg's key info file: the first line is the key URI written into the playlist, the second
    // the local file it reads the key from.
    ASSERT_TRUE(mediatest::writeFile(dir + "/key.info", "key.bin\n" + dir + "/key.bin\n"));
    // 1 s segments of a 3 s clip, each encrypted, and a vod playlist that ends with EXT-X-ENDLIST.
    ASSERT_TRUE(mediatest::ffmpeg({"-f", "lavfi", "-i", "testsrc2=size=160x120:rate=25:duration=3", "-f", "lavfi",
                                   "-i", "sine=frequency=440:duration=3", "-c:v", "libx264", "-preset", "ultrafast",
                                   "-g", "25", "-c:a", "aac", "-f", "hls", "-hls_time", "1", "-hls_playlist_type",
                                   "vod", "-hls_key_info_file", dir + "/key.info", "-hls_segment_filename",
                                   dir + "/seg%03d.ts", dir + "/index.m3u8"}));
    testsite::Fault needsCookie;
    needsCookie.requireHeader = "Cookie: session=abc";
    // Here only the key needs the cookie; the segments are served without it.
    m_site.setFault("hlskey/key.bin", needsCookie);

    // absolutePlaylist turns URI="key.bin" into the site's hlskey URL.
    const std::string playlist = savePlaylist("hlskey/index.m3u8");
    ASSERT_TRUE(mediatest::writeFile(playlist + MMConv::kHlsHeadersSuffix, "Cookie: session=abc\n"));
    ASSERT_EQ(download(playlist, m_out + "/clear.mp4"), 0);
    const mediatest::SProbe p = mediatest::probe(m_out + "/clear.mp4");
    EXPECT_EQ(p.videoStreams, 1);
    EXPECT_EQ(p.audioStreams, 1);
    EXPECT_NEAR(p.seconds, 3.0, 0.5);
    // The key came from the site rather than from the local file named in key.info.
    EXPECT_GT(m_site.requestCount("hlskey/key.bin"), 0);

    m_delegate = mediatest::newDelegate();
    m_site.clearFaults();
    // Faults are cleared, so the new key is served without the cookie; the playlist still names
    // the same key URI.
    m_site.addText("hlskey/key.bin", "fedcba9876543210", "application/octet-stream");
    const std::string again = savePlaylist("hlskey/index.m3u8", "again.m3u8");
    // Decryption with the wrong key must fail with a nonzero code and leave no file.
    EXPECT_NE(download(again, m_out + "/wrongkey.mp4"), 0);
    EXPECT_FALSE(mediatest::fileExists(m_out + "/wrongkey.mp4"));
}

TEST(HlsHeaders, OnlyPlainHeaderLinesAreKept)
{
    // Kept: "Cookie: a=b; c=d" and "X-Token:1", each ended with CRLF. Dropped: ": no name" with an
    // empty name, "no colon", "Bad Name: x" with a space in the name, "Injected: a\rb" with a bare
    // CR in the value, and the empty line.
    const std::string parsed = MMConv::CHlsIo::parseHeaders(
        "Cookie: a=b; c=d\r\nX-Token:1\n: no name\nno colon\nBad Name: x\nInjected: a\rb\n\n");
    EXPECT_EQ(parsed, "Cookie: a=b; c=d\r\nX-Token:1\r\n");
}

// Every failure ends with one onError and a code and leaves what the user had; a
// connection that breaks off is picked up again where the server allows it.
TEST_F(CHlsFixture, FailuresKeepTheOutputPathAsItWas)
{
    struct SCase {
        const char* what;
        const char* playlist;
        const char* faultPath;
        int status;
        int64_t dropAfter;
        bool noRanges;
        int code;
    };
    // The two rows that cut seg001.ts after 2000 bytes differ only in noRanges: where the server
    // allows ranges the download resumes and ends kResultOk, otherwise it ends kResultNetwork.
    const SCase cases[] = {
        {"a missing segment", testsite::TestMediaFiles::kHlsPlaylist, "hls/seg001.ts", 404, -1, false,
         MMConv::kResultNetwork},
        {"a failing server", testsite::TestMediaFiles::kHlsPlaylist, "hls/seg000.ts", 500, -1, false,
         MMConv::kResultNetwork},
        {"a segment cut short, resumed", testsite::TestMediaFiles::kHlsPlaylist, "hls/seg001.ts", 0, 2000, false,
         MMConv::kResultOk},
        {"a segment cut short, not resumable", testsite::TestMediaFiles::kHlsPlaylist, "hls/seg001.ts", 0, 2000,
         true, MMConv::kResultNetwork},
        {"a 404 variant playlist", testsite::TestMediaFiles::kHlsMaster, "hlsmaster/video/index.m3u8", 404, -1,
         false, MMConv::kResultNetwork},
        {"a 404 sound playlist", testsite::TestMediaFiles::kHlsMaster, "hlsmaster/audio/index.m3u8", 404, -1,
         false, MMConv::kResultNetwork},
    };
    const std::string output = m_out + "/video.mp4";
    const std::string existing = "what the user had";
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A download that succeeds needs a free name; one that fails must leave the file.
        if (c.code == MMConv::kResultOk)
            std::remove(output.c_str());
        else
            ASSERT_TRUE(mediatest::writeFile(output, existing));
        m_delegate = mediatest::newDelegate();
        // Cleared each case, so only this row's fault applies.
        m_site.clearFaults();
        testsite::Fault fault;
        fault.status = c.status;
        fault.dropAfterBytes = c.dropAfter;
        fault.noRanges = c.noRanges;
        m_site.setFault(c.faultPath, fault);
        const std::string playlist = savePlaylist(c.playlist);
        // Taken after savePlaylist, so saved.m3u8 is already in it; a success adds only video.mp4,
        // kept in sorted order to match listFolder.
        auto expected = mediatest::listFolder(m_out);
        if (c.code == MMConv::kResultOk) {
            expected.push_back("video.mp4");
            std::sort(expected.begin(), expected.end());
        }
        EXPECT_EQ(download(playlist, output), c.code);
        // Exactly one terminal callback, whether the download succeeds or fails.
        EXPECT_EQ(m_delegate->terminalCount(), 1);
        EXPECT_EQ(mediatest::listFolder(m_out), expected);
        if (c.code == MMConv::kResultOk) {
            EXPECT_EQ(m_delegate->events().back(), EEvent::Finish);
            EXPECT_TRUE(mediatest::decodesCleanly(output));
            EXPECT_NEAR(mediatest::probe(output).seconds, 3.0, 0.25);
        } else {
            EXPECT_EQ(m_delegate->events().back(), EEvent::Error);
            // The file written before the download, "what the user had", must be unchanged.
            EXPECT_TRUE(mediatest::readFile(output) == existing);
        }
    }

    // A complete download never replaces a file that took its name meanwhile.
    SCOPED_TRACE("the name is taken");
    // The name is taken before this download starts; it must end kResultOutputExists with the
    // folder and the file unchanged.
    ASSERT_TRUE(mediatest::writeFile(output, existing));
    m_delegate = mediatest::newDelegate();
    m_site.clearFaults();
    const std::string playlist = savePlaylist(testsite::TestMediaFiles::kHlsPlaylist);
    const auto before = mediatest::listFolder(m_out);
    EXPECT_EQ(download(playlist, output), MMConv::kResultOutputExists);
    EXPECT_EQ(mediatest::listFolder(m_out), before);
    EXPECT_TRUE(mediatest::readFile(output) == existing);
}

TEST_F(CHlsFixture, PlaylistsThatCannotBeUsedAreErrors)
{
    const std::string output = m_out + "/video.mp4";
    // A playlist whose segment is a local file: never read, whatever the extension.
    const std::string localFile = *s_media + "/hls/seg000.ts";
    const std::string sneaky = m_out + "/local.m3u8";
    // One segment with a file: URI and one with a bare absolute path, both pointing at a real
    // segment of the test media.
    ASSERT_TRUE(mediatest::writeFile(sneaky, "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1.0,\nfile:" + localFile +
                                                 "\n#EXTINF:1.0,\n" + localFile + "\n#EXT-X-ENDLIST\n"));
    const std::string notAPlaylist = m_out + "/garbage.m3u8";
    ASSERT_TRUE(mediatest::writeFile(notAPlaylist, "this is no playlist\n"));

    struct SCase {
        const char* what;
        std::string playlist;
    };
    // Three ways to fail: no playlist, only local segments, and text that is no playlist.
    const SCase cases[] = {
        {"no playlist file", m_out + "/missing.m3u8"},
        {"local segments", sneaky},
        {"not a playlist", notAPlaylist},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        m_delegate = mediatest::newDelegate();
        // Any nonzero code will do; the end must still be an error callback.
        EXPECT_NE(download(c.playlist, output), 0);
        EXPECT_EQ(m_delegate->events().back(), EEvent::Error);
        // output did not exist before, and no failure may create it.
        EXPECT_FALSE(mediatest::fileExists(output));
    }
}

TEST_F(CHlsFixture, StopEndsAWaitingRequestAtOnceWithOneErrorAndNoFile)
{
    // The second segment answers only after a long time: the stop must not wait for it.
    testsite::Fault slow;
    // 30 s of delay before seg002.ts answers.
    slow.startDelay = 30s;
    m_site.setFault("hls/seg002.ts", slow);
    const std::string playlist = savePlaylist(testsite::TestMediaFiles::kHlsPlaylist);
    const std::string output = m_out + "/stopped.mp4";
    MMConv::ISimpleTranscoder* job = nullptr;
    ASSERT_EQ(MMConv::createHlsDownloader(playlist.c_str(), output.c_str(), m_delegate.get(), &job, 0), 0);
    ASSERT_EQ(job->start(), 0);
    // Waits until the site has seen the request for seg002.ts, so the stop comes while that
    // request is pending.
    ASSERT_TRUE(mediatest::waitFor([&] { return m_site.requestCount("hls/seg002.ts") > 0; }, 30s));
    const auto stoppedAt = std::chrono::steady_clock::now();
    job->stop();
    ASSERT_TRUE(m_delegate->waitEnd(60s));
    // The end must come within 15 s of the stop, half the 30 s delay, so the stop did not wait for
    // the answer.
    EXPECT_LT(std::chrono::steady_clock::now() - stoppedAt, 15s);
    EXPECT_EQ(job->result(), MMConv::kResultStopped);
    EXPECT_EQ(m_delegate->events().back(), EEvent::Error);
    EXPECT_EQ(m_delegate->terminalCount(), 1);
    job->close();
    job->release();
    // Only the caller's saved playlist remains; no output or temporary file is left.
    EXPECT_EQ(mediatest::listFolder(m_out), std::vector<std::string>{"saved.m3u8"});
}

} // namespace

#endif // SAFFREL_HAVE_TESTSITE
