// The engine end to end with the real video download library, yt-dlp and the local test
// site: a link becomes a named media file through the download helper alone, by each
// route (one file, picture and sound joined, HLS), and a feed becomes its entries.
#include "engine/download_helper.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/playlist_parser.h"
#include "engine_test_support.h"
#include "foundation/config_file.h"
#include "foundation/file_names.h"
#include "foundation/process.h"
#include "media_suite.h"
#include "testsite/test_site.h"
#include "videosite/dlhpr.h"

namespace {

using enginetest::engineTempFiles;
using enginetest::cancelReturnsWithin;
using enginetest::downloadedPathOf;
using enginetest::expectSilentStop;
using enginetest::Event;
using enginetest::filesIn;
using enginetest::probeStreams;
using enginetest::SignalRecorder;
using enginetest::SStreams;
using enginetest::streamKinds;
using enginetest::waitUntil;
using testsite::TestMediaFiles;

// Ninety seconds, the limit for each detection and for several other waits on the site.
constexpr int kDetectTimeoutMs = 90000;
// Site path of the DASH sound track, the file the tests slow down or break to act on the sound
// phase.
constexpr const char* kDashSound = "dash/audio.m4a";

// access with F_OK only asks whether the path exists, returning 0 when it does.
bool exists(const std::string& path)
{
    return ::access(path.c_str(), F_OK) == 0;
}

// Each test gets the site running with the suite's media, a fresh output folder, and naming
// settings under which a download is called the prefix 'site', then '_', then the original title.
class EngineSite : public testfiles::MediaSuite {
protected:
    void SetUp() override
    {
        enginetest::ensureApp();
        // A site that fails to start ends the test before any link is made.
        ASSERT_TRUE(m_site.start(s_media));
        m_out = testsite::makeTempFolder("engine_site_out");
        m_settings.setString("SeparatorForOutFN", "_");
        m_settings.setString("NamePrefix", "site");
        m_settings.setString("OriginalTitleInOutFN", "1");
    }

    // Registers the link as the main window does and returns the new item.
    SpSItem addLink(const std::string& link)
    {
        auto item = enginetest::addLinkItem(link);
        // The item takes the folder m_out names at this moment, so a test that changes m_out
        // affects only items added afterwards.
        item->outputFolder = m_out;
        return item;
    }

    // Adds the link and detects it with a helper of its own; null when the detection does
    // not complete.
    SpSItem detectLink(const std::string& link)
    {
        // The detector lives only in this call; the item it returns keeps the detected streams for
        // another helper to download.
        CDownloadHelper detector(&m_settings, 1);
        SignalRecorder rec(detector);
        auto item = addLink(link);
        detector.detect(item);
        // Waits up to kDetectTimeoutMs for the first Detected event from this helper.
        const bool detected = rec.waitFor(Event::Detected, 1, kDetectTimeoutMs);
        EXPECT_TRUE(detected) << link;
        return detected ? item : nullptr;
    }

    testsite::CTestSite m_site;
    std::string m_out;
    ConfigFile m_settings;
};

// True for each itag in this list, which these tests count as an HLS picture stream, and false for
// any other.
bool isHlsPicture(int itag)
{
    for (int hls : {92, 93, 94, 95, 96, 132, 151})
        if (itag == hls)
            return true;
    return false;
}

// Picks the stream that takes the route under test: picture only (joined with its sound)
// or an HLS picture stream.
bool selectRoute(SpSItem& item, bool hls)
{
    // The guard is held while the streams are read and selectedItag is written, until the function
    // returns.
    const auto guard = item->lock();
    for (const auto& [itag, stream] : item->streams) {
        // The first stream in the map's order that matches wins; false means the item has none of
        // the wanted kind, which every caller asserts against.
        if (hls ? isHlsPicture(itag) : stream->mediaFormat == 10) {
            item->selectedItag = itag;
            return true;
        }
    }
    return false;
}

TEST_F(EngineSite, EachSingleFileKindOfPageBecomesANamedMediaFile)
{
    const char* pages[] = {TestMediaFiles::kAvMp4, TestMediaFiles::kVideoPage};
    CDownloadHelper detector(&m_settings, 1);
    CDownloadHelper downloader(&m_settings, 1);
    SignalRecorder detected(detector);
    SignalRecorder downloaded(downloader);
    // The recorders count across the loop, so the n-th page waits for the n-th Detected and
    // Downloaded event.
    int n = 0;
    for (const char* page : pages) {
        ++n;
        auto item = addLink(m_site.url(page));
        detector.detect(item);
        ASSERT_TRUE(detected.waitFor(Event::Detected, n, kDetectTimeoutMs)) << page;
        // The code of the last recorded event goes into the message to show why detection failed.
        ASSERT_EQ(detected.count(Event::Error), 0) << page << " code " << detected.events.back().code;
        ASSERT_GE(item->selectedItag, 0) << page;
        const std::string title = item->title.toUtf8().toStdString();
        ASSERT_FALSE(title.empty()) << page;

        downloader.download(item);
        ASSERT_TRUE(downloaded.waitFor(Event::Downloaded, n, kDetectTimeoutMs)) << page;
        ASSERT_EQ(downloaded.count(Event::Error), 0) << page;
        const std::string path = item->downloadedPath;
        const std::string name = path.substr(path.rfind('/') + 1);
        // The first m_out.size() + 1 characters must be the output folder and its slash.
        EXPECT_EQ(path.substr(0, m_out.size() + 1), m_out + "/") << page;
        // Prefix, separator and title, in that order and nothing else, then the stream's
        // own extension.
        EXPECT_EQ(name.substr(0, name.rfind('.')), "site_" + sanitizeFileName(title)) << name;
        EXPECT_EQ(name.substr(name.rfind('.')), ".mp4") << name;
        EXPECT_NE(streamKinds(path).find("video"), std::string::npos) << "not a media file: " << path;
        // The last progress event must report exactly 100.
        EXPECT_EQ(downloaded.of(Event::Progress).back().progress, 100.0);
    }
}

TEST_F(EngineSite, ADetectionErrorReachesTheErrorSignalWithItsCode)
{
    CDownloadHelper helper(&m_settings, 1);
    SignalRecorder rec(helper);
    auto item = addLink(m_site.url("page/missing.html"));
    helper.detect(item);
    ASSERT_TRUE(rec.waitFor(Event::Error, 1, kDetectTimeoutMs));
    // The error carries a nonzero code, and no Detected event comes with it.
    EXPECT_NE(rec.of(Event::Error).front().code, 0);
    EXPECT_EQ(rec.count(Event::Detected), 0);
}

TEST_F(EngineSite, CancelDuringADetectionReturnsAtOnce)
{
    // The page's answer is held back 60 s, so the detection is still waiting when the cancel
    // comes.
    testsite::Fault slow;
    slow.startDelay = std::chrono::seconds(60);
    m_site.setFault(TestMediaFiles::kVideoPage, slow);
    CDownloadHelper helper(&m_settings, 1);
    SignalRecorder rec(helper);
    auto item = addLink(m_site.url(TestMediaFiles::kVideoPage));
    helper.detect(item);
    // The page's request count shows the detection has reached the site before it is cancelled.
    ASSERT_TRUE(waitUntil([&] { return m_site.requestCount(TestMediaFiles::kVideoPage) > 0; },
                          kDetectTimeoutMs));
    EXPECT_TRUE(cancelReturnsWithin(helper, item, std::chrono::seconds(15)));
    EXPECT_TRUE(waitUntil([&] { return helper.isIdle(); }, 30000));
    // A condition that is never true makes this a plain 100 ms wait, giving late events time to
    // arrive before they are counted.
    waitUntil([] { return false; }, 100);
    EXPECT_EQ(rec.count(Event::Error), 0);
    EXPECT_EQ(rec.count(Event::Detected), 0);
}

// A picture that never arrives must not hold up a stop, nor the helper's end.
TEST_F(EngineSite, CancelWhileThePictureIsFetchedReturnsAtOnce)
{
    testsite::Fault stalled;
    stalled.startDelay = std::chrono::seconds(60);
    m_site.setFault(TestMediaFiles::kPoster, stalled);
    // Held through a pointer so that the helper's destruction can be timed after the cancel.
    auto helper = std::make_unique<CDownloadHelper>(&m_settings, 1);
    SignalRecorder rec(*helper);
    auto item = addLink(m_site.url(TestMediaFiles::kVideoPage));
    helper->detect(item);
    // A request for the poster shows the detection has moved on to fetching the picture.
    ASSERT_TRUE(waitUntil([&] { return m_site.requestCount(TestMediaFiles::kPoster) > 0; },
                          kDetectTimeoutMs));
    EXPECT_TRUE(cancelReturnsWithin(*helper, item, std::chrono::seconds(15)));
    EXPECT_TRUE(waitUntil([&] { return helper->isIdle(); }, 30000));
    const auto start = std::chrono::steady_clock::now();
    helper.reset();
    // Destroying the helper must also take under 15 s while the poster request is still stalled.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(15));
    EXPECT_EQ(rec.count(Event::Detected), 0);
    EXPECT_EQ(rec.count(Event::Error), 0);
}

TEST_F(EngineSite, PauseResumeAndCancelOfARealTransfer)
{
    // The item is detected by a helper of its own; the helper below only downloads it.
    auto item = detectLink(m_site.url(TestMediaFiles::kAvMp4));
    ASSERT_TRUE(item);

    // Slowing the site keeps the transfer running long enough for the pause to land in the middle
    // of it.
    m_site.setThrottle(2 * 1024); // per connection; a transfer opens several
    CDownloadHelper helper(&m_settings, 1);
    SignalRecorder rec(helper);
    helper.download(item);
    ASSERT_TRUE(rec.waitFor(Event::Progress, 1, 30000));
    item->state = kItemStopped;
    helper.pause(item);
    // The end of the run shows as Full, and no Downloaded event may come with it.
    ASSERT_TRUE(rec.waitFor(Event::Full, 1, 30000)) << "a pause ends the run";
    EXPECT_EQ(rec.count(Event::Downloaded), 0);

    // The throttle is lifted so the resumed transfer finishes quickly.
    m_site.setThrottle(0);
    item->state = kItemDownloading;
    helper.resume(item);
    ASSERT_TRUE(rec.waitFor(Event::Downloaded, 1, 60000));
    EXPECT_NE(streamKinds(item->downloadedPath).find("video"), std::string::npos);

    // A second download, cancelled while it runs, leaves no file behind.
    m_site.setThrottle(2 * 1024); // per connection; a transfer opens several
    auto again = detectLink(m_site.url(TestMediaFiles::kAvMp4));
    ASSERT_TRUE(again);
    helper.download(again);
    // One more progress event than already seen means the second download itself is moving.
    ASSERT_TRUE(rec.waitFor(Event::Progress, rec.count(Event::Progress) + 1, 30000));
    EXPECT_TRUE(cancelReturnsWithin(helper, again, std::chrono::seconds(15)));
    EXPECT_TRUE(waitUntil([&] { return helper.isIdle(); }, 30000));
    // Downloaded stays at one, from the first transfer only.
    EXPECT_EQ(rec.count(Event::Downloaded), 1);
    const std::string path = again->downloadedPath;
    // Both the finished name and its '.part' name must be gone; the check polls for up to 30 s.
    EXPECT_TRUE(waitUntil([&] {
        return !std::ifstream(path + ".part").good() && !std::ifstream(path).good();
    }, 30000)) << path;
}

// One download route: a label for messages, the page to detect, and whether selectRoute picks an
// HLS picture stream or the picture-only one.
struct RouteCase {
    const char* what;
    const char* page;
    bool hls;
};

const RouteCase kRoutes[] = {
    {"DASH: picture and sound apart, joined", TestMediaFiles::kDashManifest, false},
    {"HLS media playlist", TestMediaFiles::kHlsPlaylist, true},
    {"HLS master with separate sound", TestMediaFiles::kHlsMaster, true},
};

TEST_F(EngineSite, SeparateAndHlsStreamsEndAsOneFileWithPictureAndSound)
{
    CDownloadHelper downloader(&m_settings, 1);
    SignalRecorder downloaded(downloader);
    int n = 0;
    for (const RouteCase& c : kRoutes) {
        ++n;
        auto item = detectLink(m_site.url(c.page));
        ASSERT_TRUE(item) << c.what;
        // The stream is chosen by hand, so the test covers the route it belongs to rather than the
        // one detection selected.
        ASSERT_TRUE(selectRoute(item, c.hls)) << c.what;

        downloader.download(item);
        ASSERT_TRUE(downloaded.waitFor(Event::Downloaded, n, 60000)) << c.what;
        ASSERT_EQ(downloaded.count(Event::Error), 0) << c.what << " " << downloaded.events.back().code;
        const std::string path = item->downloadedPath;
        const SStreams p = probeStreams(path);
        EXPECT_TRUE(p.video) << c.what << ": " << path;
        EXPECT_TRUE(p.audio) << c.what << ": " << path;
        // Each result must last 3 s, give or take half a second.
        EXPECT_NEAR(p.duration, 3.0, 0.5) << c.what;
        // The joined DASH result ends in .mkv and both HLS results in .mp4.
        EXPECT_EQ(path.substr(path.size() - 4), c.hls ? ".mp4" : ".mkv") << c.what;
        EXPECT_EQ(downloaded.of(Event::Progress).back().progress, 100.0) << c.what;
        // No temporary file of the engine may outlast a route.
        EXPECT_TRUE(engineTempFiles().empty()) << c.what;
    }
    // The folder holds exactly one file per route.
    EXPECT_EQ(filesIn(m_out).size(), std::size(kRoutes));
}

// A file of the user's named like something a download writes on its way (browsers
// leave "<name>.part" files) is kept byte for byte, by every route: the download takes
// the next free name.
TEST_F(EngineSite, AUsersFileNamedLikeAPartialDownloadIsKeptByteForByte)
{
    struct Case {
        const char* what;
        const char* page;
        bool separate;   // picture and sound apart, joined
        bool hls;
        const char* ext;
        const char* suffix;
    };
    // The suffix decides which name the user's file takes: the plain '.part' one, the waiting
    // picture's '.vid.part', or the '.vid.part.part' that follows from it.
    const Case cases[] = {
        {"one file", TestMediaFiles::kAvMp4, false, false, ".mp4", ".part"},
        {"joined, the waiting picture's name", TestMediaFiles::kDashManifest, true, false, ".mkv", ".vid.part"},
        {"joined, that picture's partial name", TestMediaFiles::kDashManifest, true, false, ".mkv",
         ".vid.part.part"},
        {"HLS", TestMediaFiles::kHlsPlaylist, false, true, ".mp4", ".part"},
    };
    CDownloadHelper downloader(&m_settings, 1);
    SignalRecorder rec(downloader);
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ++n;
        // A fresh folder per case, taken up by the item because addLink reads m_out, keeps the
        // listing below to this case alone.
        m_out = testsite::makeTempFolder("engine_site_users");
        auto item = detectLink(m_site.url(c.page));
        ASSERT_TRUE(item);
        if (c.separate || c.hls) {
            ASSERT_TRUE(selectRoute(item, c.hls));
        }
        // The name the download would take if nothing were in its way.
        const std::string name = "site_" + sanitizeFileName(item->title.toUtf8().toStdString());
        const std::string users = name + c.ext + c.suffix;
        const std::string bytes = "the user's own file, not a download\n";
        std::ofstream(m_out + "/" + users) << bytes;

        downloader.download(item);
        // The recorder spans all cases, so case n waits for the n-th Full event.
        ASSERT_TRUE(rec.waitFor(Event::Full, n, 60000));
        ASSERT_EQ(rec.count(Event::Error), 0) << rec.events.back().code;
        ASSERT_EQ(rec.count(Event::Downloaded), n);
        // For a title T in the first case, the user's file is 'site_T.mp4.part' and the download
        // lands at 'site_T(1).mp4'.
        EXPECT_EQ(item->downloadedPath, m_out + "/" + name + "(1)" + c.ext);
        const SStreams p = probeStreams(item->downloadedPath);
        EXPECT_TRUE(p.video && p.audio) << item->downloadedPath;
        std::ifstream in(m_out + "/" + users, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), bytes);
        auto files = filesIn(m_out);
        std::sort(files.begin(), files.end());
        // Sorted, the folder must hold the download and the user's file, and nothing more.
        EXPECT_EQ(files, (std::vector<std::string>{name + "(1)" + c.ext, users}));
        EXPECT_TRUE(engineTempFiles().empty());
    }
}

TEST_F(EngineSite, BrokenSourcesGiveErrorsAndKeepWhatTheUserHad)
{
    struct Case {
        const char* what;
        const char* page;
        bool hls;
        const char* brokenPath; // broken after detection
        bool garbage;           // served as garbage instead of failing
        bool pictureKept;
    };
    // Only the DASH cases keep a picture: the checks below find it under downloadedPath, with no
    // sound, after the sound failed.
    const Case cases[] = {
        {"a missing segment", TestMediaFiles::kHlsPlaylist, true, "hls/seg001.ts", false, false},
        {"a playlist that answers 404", TestMediaFiles::kHlsPlaylist, true, TestMediaFiles::kHlsPlaylist,
         false, false},
        {"a corrupt sound file", TestMediaFiles::kDashManifest, false, kDashSound, true, true},
        {"a sound track that answers 404", TestMediaFiles::kDashManifest, false, kDashSound, false, true},
    };
    for (const Case& c : cases) {
        // Faults from the previous case are cleared before the next detection.
        m_site.clearFaults();
        const std::string out = testsite::makeTempFolder("engine_site_broken");
        // A file the user already has under the name the download will want.
        std::ofstream(out + "/keep.txt") << "precious";
        auto item = detectLink(m_site.url(c.page));
        ASSERT_TRUE(item) << c.what;
        // The folder is set after detection, so the user's keep.txt lies where this download
        // writes.
        item->outputFolder = out;
        ASSERT_TRUE(selectRoute(item, c.hls)) << c.what;
        // 4096 'x' bytes are served as audio/mp4 in place of the sound, so the fetch succeeds but
        // the content is bad.
        if (c.garbage) {
            m_site.addText(c.brokenPath, std::string(4096, 'x'), "audio/mp4");
        } else {
            testsite::Fault missing;
            missing.status = 404;
            m_site.setFault(c.brokenPath, missing);
        }

        // A new helper per case lets each wait for the first Full event and count exactly one
        // error.
        CDownloadHelper helper(&m_settings, 1);
        SignalRecorder rec(helper);
        helper.download(item);
        ASSERT_TRUE(rec.waitFor(Event::Full, 1, 60000)) << c.what;
        ASSERT_EQ(rec.count(Event::Error), 1) << c.what;
        EXPECT_NE(rec.of(Event::Error).front().code, 0) << c.what;
        EXPECT_EQ(rec.count(Event::Downloaded), 0) << c.what;
        const auto files = filesIn(out);
        // Two files are keep.txt plus the kept picture; one is keep.txt alone.
        EXPECT_EQ(files.size(), c.pictureKept ? 2u : 1u) << c.what << ": no partial file";
        if (c.pictureKept) {
            const SStreams p = probeStreams(item->downloadedPath);
            EXPECT_TRUE(p.video && !p.audio) << c.what << ": the downloaded picture stays";
            // The picture has left its waiting name.
            EXPECT_FALSE(exists(CDownloadHelper::picturePartPath(item->downloadedPath))) << c.what;
        }
        std::ifstream kept(out + "/keep.txt");
        std::string text;
        kept >> text;
        EXPECT_EQ(text, "precious") << c.what;
        EXPECT_TRUE(engineTempFiles().empty()) << c.what;
    }
}

// The picture of a download whose sound comes apart waits under the item's path plus
// ".vid.part" while the sound comes in (slowly here), so a close or a crash in that phase
// never leaves a silent video under the name of the finished download.
class EngineSiteSoundPhase : public EngineSite {
protected:
    // Detects the two-part page and starts its download with the sound throttled; true once
    // the sound is on its way.
    bool startInSoundPhase(CDownloadHelper& helper, SpSItem& item)
    {
        item = detectLink(m_site.url(TestMediaFiles::kDashManifest));
        if (!item || !selectRoute(item, false))
            return false;
        testsite::Fault slow;
        // At 1024 bytes a second the sound keeps coming in long enough to act while it does.
        slow.bytesPerSecond = 1024;
        m_site.setFault(kDashSound, slow);
        // Counting first makes the wait below notice only a request made by this download.
        const int before = m_site.requestCount(kDashSound);
        helper.download(item);
        return waitUntil([&] { return m_site.requestCount(kDashSound) > before; }, 30000);
    }

    // The item's path, checked to hold nothing while its picture waits beside it.
    std::string expectOnlyTheWaitingPicture(const SpSItem& item)
    {
        const std::string path = downloadedPathOf(item);
        // The finished name must not exist yet, while the picture waits at picturePartPath of it.
        EXPECT_FALSE(exists(path)) << path;
        EXPECT_TRUE(exists(CDownloadHelper::picturePartPath(path))) << path;
        const SStreams p = probeStreams(CDownloadHelper::picturePartPath(path));
        EXPECT_TRUE(p.video && !p.audio) << "the picture alone";
        return path;
    }
};

TEST_F(EngineSiteSoundPhase, APausedSoundPhaseKeepsThePictureAndTheResumeJoinsIt)
{
    CDownloadHelper helper(&m_settings, 1);
    SignalRecorder rec(helper);
    SpSItem item;
    ASSERT_TRUE(startInSoundPhase(helper, item));
    const std::string path = expectOnlyTheWaitingPicture(item);
    const std::string name = path.substr(path.rfind('/') + 1);

    item->state = kItemStopped;
    helper.pause(item);
    ASSERT_TRUE(rec.waitFor(Event::Full, 1, 30000)) << "a pause ends the run";
    // After the pause only the waiting picture, named '.vid.part' after the download, is left in
    // the folder.
    EXPECT_EQ(filesIn(m_out), std::vector<std::string>{name + ".vid.part"});

    // The slow fault is cleared so the resumed sound comes at full speed.
    m_site.clearFaults();
    item->state = kItemDownloading;
    helper.resume(item);
    ASSERT_TRUE(rec.waitFor(Event::Downloaded, 1, 60000));
    EXPECT_EQ(rec.count(Event::Error), 0);
    // The resume finishes at the same path the picture was waiting under.
    EXPECT_EQ(item->downloadedPath, path);
    const SStreams p = probeStreams(path);
    EXPECT_TRUE(p.video && p.audio) << path;
    EXPECT_NEAR(p.duration, 3.0, 0.5);
    EXPECT_EQ(filesIn(m_out), std::vector<std::string>{name}) << "the waiting picture is gone";
    EXPECT_TRUE(engineTempFiles().empty());
}

TEST_F(EngineSiteSoundPhase, AStopInTheSoundPhaseLeavesNeitherTheFileNorThePicture)
{
    // false cancels the one item; true stops all, which the label calls a close.
    for (const bool all : {false, true}) {
        const char* what = all ? "all stopped (a close)" : "cancelled";
        m_out = testsite::makeTempFolder("engine_site_stop");
        CDownloadHelper helper(&m_settings, 1);
        SignalRecorder rec(helper);
        SpSItem item;
        ASSERT_TRUE(startInSoundPhase(helper, item)) << what;
        expectOnlyTheWaitingPicture(item);
        expectSilentStop(helper, rec, item, all, what);
        // A fatal failure inside expectSilentStop only returns from that helper, so the test
        // checks and stops here.
        if (HasFatalFailure())
            return;
        EXPECT_TRUE(filesIn(m_out).empty()) << what;
        EXPECT_TRUE(engineTempFiles().empty()) << what;
        // startInSoundPhase sets the slow fault again in the next round.
        m_site.clearFaults();
    }
}

// A picture left waiting by a crash is not the download: "Skip existing files" fetches the
// video again. Nothing tells that file from one of the user's, so it stays as it is and
// the download takes the next free name.
TEST_F(EngineSiteSoundPhase, ALeftoverPictureIsNotTakenForTheDownload)
{
    auto item = detectLink(m_site.url(TestMediaFiles::kDashManifest));
    ASSERT_TRUE(item);
    ASSERT_TRUE(selectRoute(item, false));
    const std::string name = "site_" + sanitizeFileName(item->title.toUtf8().toStdString());
    // The leftover sits at the waiting-picture name of the first name the download would take,
    // '<name>.mkv.vid.part'.
    const std::string leftover = CDownloadHelper::picturePartPath(m_out + "/" + name + ".mkv");
    const std::string path = m_out + "/" + name + "(1).mkv";
    std::ofstream(leftover) << "left by a crash";

    CDownloadHelper helper(&m_settings, 1);
    // With skipping on, the download still runs, because the leftover is not the finished file.
    helper.setSkipExisting(true);
    SignalRecorder rec(helper);
    helper.download(item);
    ASSERT_TRUE(rec.waitFor(Event::Full, 1, 60000));
    ASSERT_EQ(rec.count(Event::Error), 0);
    EXPECT_EQ(rec.count(Event::Downloaded), 1);
    EXPECT_EQ(item->downloadedPath, path);
    const SStreams p = probeStreams(path);
    EXPECT_TRUE(p.video && p.audio) << path;
    auto files = filesIn(m_out);
    std::sort(files.begin(), files.end());
    // The leftover stays, and the download sits beside it under the '(1)' name.
    EXPECT_EQ(files, (std::vector<std::string>{name + "(1).mkv", name + ".mkv.vid.part"}));
    std::ifstream in(leftover);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "left by a crash");
}

TEST_F(EngineSite, ACancelledHlsDownloadIsNotAnErrorAndLeavesNothing)
{
    auto item = detectLink(m_site.url(TestMediaFiles::kHlsMaster));
    ASSERT_TRUE(item);
    ASSERT_TRUE(selectRoute(item, true));

    // Four kilobytes a second keeps the HLS transfer running until the cancel.
    m_site.setThrottle(4 * 1024);
    CDownloadHelper helper(&m_settings, 1);
    SignalRecorder rec(helper);
    helper.download(item);
    // A request for the first video segment shows the transfer has begun.
    ASSERT_TRUE(waitUntil([&] { return m_site.requestCount("hlsmaster/video/seg000.ts") > 0; }, 30000));
    EXPECT_TRUE(cancelReturnsWithin(helper, item, std::chrono::seconds(15)));
    EXPECT_TRUE(waitUntil([&] { return helper.isIdle(); }, 30000));
    // A short wait lets late events arrive before they are counted.
    waitUntil([] { return false; }, 100);
    EXPECT_EQ(rec.count(Event::Error), 0);
    EXPECT_EQ(rec.count(Event::Downloaded), 0);
    EXPECT_TRUE(filesIn(m_out).empty());
    EXPECT_TRUE(engineTempFiles().empty());
}

TEST_F(EngineSite, AFeedExpandsIntoItsEntriesInOrder)
{
    CPlaylistParser parser;
    // The receiver gives the queued connection a context, so the lambda runs only as events are
    // processed on the receiver's thread.
    QObject receiver;
    struct Result {
        uint id;
        int code;
        QString links;
    };
    std::vector<Result> results;
    // Each completion stores the id, the code and the links separated by newlines; the third
    // argument is ignored.
    QObject::connect(&parser, &CPlaylistParser::onPlaylistParsingComplete, &receiver,
                     [&](uint id, int code, QString, QString links) { results.push_back({id, code, links}); },
                     Qt::QueuedConnection);
    const std::string feed = m_site.url(TestMediaFiles::kFeed);
    auto item = addLink(feed);
    parser.addTask(item->id, feed, static_cast<uint32_t>(item->itemType.load()), 0);
    ASSERT_TRUE(waitUntil([&] { return !results.empty(); }, kDetectTimeoutMs));
    EXPECT_EQ(results[0].id, item->id);
    ASSERT_EQ(results[0].code, 0);
    // SkipEmptyParts drops empty lines, such as the one after a trailing newline.
    const QStringList lines = results[0].links.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3);
    // Line i must name page/item<i+1>.html, which checks the feed's order.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(lines[i].contains(QString("page/item%1.html").arg(i + 1))) << lines[i].toStdString();
    // The parser must become idle once its one task is done.
    EXPECT_TRUE(waitUntil([&] { return parser.isIdle(); }, 30000));
}

TEST_F(EngineSite, ASlowParseStoppedEarlyGivesNoResult)
{
    testsite::Fault slow;
    slow.startDelay = std::chrono::seconds(60);
    // The feed's answer is delayed 60 s, so the stop lands while the parse waits.
    m_site.setFault(TestMediaFiles::kFeed, slow);
    CPlaylistParser parser;
    QObject receiver;
    int results = 0;
    QObject::connect(&parser, &CPlaylistParser::onPlaylistParsingComplete, &receiver,
                     [&](uint, int, QString, QString) { ++results; }, Qt::QueuedConnection);
    const std::string feed = m_site.url(TestMediaFiles::kFeed);
    auto item = addLink(feed);
    parser.addTask(item->id, feed, static_cast<uint32_t>(item->itemType.load()), 0);
    ASSERT_TRUE(waitUntil([&] { return m_site.requestCount(TestMediaFiles::kFeed) > 0; }, kDetectTimeoutMs));
    // Stopped after the site saw the feed request, with the answer still held back.
    parser.stop();
    EXPECT_TRUE(waitUntil([&] { return parser.isIdle(); }, 30000));
    // A short wait lets any late queued result arrive before the count.
    waitUntil([] { return false; }, 100);
    EXPECT_EQ(results, 0);
}

} // namespace
