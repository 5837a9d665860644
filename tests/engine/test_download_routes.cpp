// The separate picture and sound route (download, join with real FFmpeg) and the HLS
// route (segments from the local test site), through the download helper against the
// stand-in library.
#include "engine/download_helper.h"

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <QDir>

#include <gtest/gtest.h>

#include "engine/engine_errors.h"
#include "engine_test_support.h"
#include "fake/fake_dlhpr.h"
#include "foundation/config_file.h"
#include "foundation/file_names.h"
#include "foundation/process.h"
#include "media/transcoder.h"
#include "media_suite.h"
#include "small_volume.h"
#include "temp_dir.h"
#include "testsite/test_site.h"
#include "testsupport_items.h"
#include "videosite/dlhpr.h"

namespace {

using enginetest::engineTempFiles;
using enginetest::downloadedPathOf;
using enginetest::expectSilentStop;
using enginetest::Event;
using enginetest::filesIn;
using enginetest::probeStreams;
using enginetest::SStreams;
using enginetest::SignalRecorder;
using enginetest::waitUntil;
using testsite::TestMediaFiles;

constexpr const char* kPictureUrl = "http://media/137";
constexpr const char* kSoundUrl = "http://media/140";

bool exists(const std::string& path)
{
    return ::access(path.c_str(), F_OK) == 0;
}

// Where the picture waits for its sound.
std::string picturePart(const SpSItem& item)
{
    return CDownloadHelper::picturePartPath(downloadedPathOf(item));
}

class DownloadRoutes : public testfiles::MediaSuite {
protected:
    void SetUp() override
    {
        enginetest::ensureApp();
        fakevs::reset();
        m_settings.setString("OriginalTitleInOutFN", "1");
    }

    static void script(const char* url, const std::string& file, int polls = 1)
    {
        fakevs::DownloadScript s;
        s.pollsToComplete = polls;
        s.contentFile = file;
        fakevs::setDownloadScript(url, s);
    }

    // The picture arrives at once; its sound keeps coming until it is stopped.
    void scriptPictureWithEndlessSound()
    {
        script(kPictureUrl, media(TestMediaFiles::kVideoMp4));
        fakevs::DownloadScript hang;
        hang.hang = true;
        fakevs::setDownloadScript(kSoundUrl, hang);
    }

    // A detected item whose selected stream is picture only; withSound adds its sound.
    SpSItem separateItem(uint32_t id, bool withSound = true)
    {
        auto item = makeDownloadItem(id, m_out, "Clip " + std::to_string(id), 137, 10);
        item->streams[137] = streamOf(137, 10, kPictureUrl, 1000);
        if (withSound)
            item->streams[140] = streamOf(140, 11, kSoundUrl, 500);
        return item;
    }

    // Downloads and waits for the run's end.
    void run(CDownloadHelper& helper, SignalRecorder& rec, SpSItem& item)
    {
        const int before = rec.count(Event::Full);
        helper.download(item);
        ASSERT_TRUE(rec.waitFor(Event::Full, before + 1, 60000));
    }

    testfiles::TempDir m_tmp;
    const std::string m_out = m_tmp.path();
    ConfigFile m_settings;
};

TEST_F(DownloadRoutes, PictureAndSoundEndAsOneFile)
{
    script(kPictureUrl, media(TestMediaFiles::kVideoMp4));
    script(kSoundUrl, media(TestMediaFiles::kAudioM4a));
    CDownloadHelper helper(&m_settings, 1);
    SignalRecorder rec(helper);
    auto item = separateItem(1);
    run(helper, rec, item);

    ASSERT_EQ(rec.count(Event::Error), 0) << rec.of(Event::Error).front().code;
    ASSERT_EQ(rec.count(Event::Downloaded), 1);
    const std::string path = item->downloadedPath;
    const SStreams p = probeStreams(path);
    EXPECT_TRUE(p.video && p.audio) << path;
    EXPECT_NEAR(p.duration, 3.0, 0.3);
    EXPECT_EQ(filesIn(m_out), std::vector<std::string>{"Clip 1.mkv"});
    EXPECT_TRUE(engineTempFiles().empty());
    EXPECT_EQ(rec.of(Event::Progress).back().progress, 100.0);
    // The picture came in under its partial name, the sound into a temporary file of its
    // own after it.
    const auto downloads = fakevs::downloads();
    ASSERT_EQ(downloads.size(), 2u);
    EXPECT_EQ(downloads[0].path, path + ".vid.part");
    EXPECT_EQ(downloads[1].url, kSoundUrl);
    EXPECT_EQ(downloads[1].path.substr(0, QDir::tempPath().size()), QDir::tempPath().toStdString());
}

// A join that fills the disk reports the full disk by the number a download that fills it
// gives, so the user is told the same; the picture stays as the result.
TEST_F(DownloadRoutes, AJoinThatFillsTheDiskReportsAFullDisk)
{
    const std::string picture = media(TestMediaFiles::kVideoMp4);
    // Room for the picture, not for the joined file, which holds the picture once more.
    testfiles::CSmallVolume disk(m_tmp.file("disk"),
                                 static_cast<long>(std::filesystem::file_size(picture)) + 16 * 1024);
    if (!disk.mounted())
        GTEST_SKIP() << "cannot mount a small tmpfs here: " << disk.error();
    script(kPictureUrl, picture);
    script(kSoundUrl, media(TestMediaFiles::kAudioM4a));
    CDownloadHelper helper(&m_settings, 1);
    SignalRecorder rec(helper);
    auto item = separateItem(1);
    item->outputFolder = disk.path();
    run(helper, rec, item);

    ASSERT_EQ(rec.count(Event::Error), 1);
    EXPECT_EQ(rec.of(Event::Error).front().code, engine::err::kDiskFull);
    EXPECT_EQ(rec.count(Event::Downloaded), 0);
    EXPECT_EQ(filesIn(disk.path()), std::vector<std::string>{"Clip 1.mkv"});
    const SStreams p = probeStreams(disk.path() + "/Clip 1.mkv");
    EXPECT_TRUE(p.video && !p.audio) << "the picture alone";
    EXPECT_TRUE(engineTempFiles().empty());
}

TEST_F(DownloadRoutes, FailuresKeepThePictureAndLeaveNoTemporaryFiles)
{
    struct Case {
        const char* what;
        bool withSound;
        std::string soundContent; // empty: a real sound file
        int soundError;           // the sound transfer fails with this
        bool completes;
    };
    const Case cases[] = {
        {"a corrupt sound file fails the join", true, "not a sound file", 0, false},
        {"a failed sound transfer", true, "", 100013, false},
        {"a source without separate sound gives the picture alone", false, "", 0, true},
    };
    uint32_t id = 10;
    for (const Case& c : cases) {
        fakevs::reset();
        script(kPictureUrl, media(TestMediaFiles::kVideoMp4));
        fakevs::DownloadScript sound;
        sound.pollsToComplete = 1;
        if (c.soundContent.empty())
            sound.contentFile = media(TestMediaFiles::kAudioM4a);
        else
            sound.content = c.soundContent;
        if (c.soundError) {
            sound.errorAtPoll = 1;
            sound.errorCode = c.soundError;
        }
        fakevs::setDownloadScript(kSoundUrl, sound);

        CDownloadHelper helper(&m_settings, 1);
        SignalRecorder rec(helper);
        auto item = separateItem(++id, c.withSound);
        run(helper, rec, item);

        EXPECT_EQ(rec.count(Event::Downloaded), c.completes ? 1 : 0) << c.what;
        EXPECT_EQ(rec.count(Event::Error), c.completes ? 0 : 1) << c.what;
        if (c.soundError) {
            EXPECT_EQ(rec.of(Event::Error).front().code, c.soundError) << c.what;
        } else if (!c.completes) {
            EXPECT_NE(rec.of(Event::Error).front().code, 0) << c.what;
        }
        EXPECT_TRUE(testsite::sameFileContent(item->downloadedPath, media(TestMediaFiles::kVideoMp4)))
            << c.what << ": the downloaded picture is kept as it was";
        EXPECT_EQ(filesIn(m_out).size(), 1u) << c.what;
        EXPECT_TRUE(engineTempFiles().empty()) << c.what;
        ::unlink(item->downloadedPath.c_str());
    }
}

// While the sound comes in the item's name holds nothing: the picture waits under its
// partial name, which a pause keeps and a stop deletes.
TEST_F(DownloadRoutes, TheSoundPhaseCanBePausedResumedAndCancelled)
{
    enum class Then {
        PauseAndResume, PauseAndLoseTheSound, PauseAndCancel, CancelWhileRunning, StopAllWhileRunning
    };
    uint32_t id = 20;
    for (const Then then : {Then::PauseAndResume, Then::PauseAndLoseTheSound, Then::PauseAndCancel,
                            Then::CancelWhileRunning, Then::StopAllWhileRunning}) {
        const char* what = then == Then::PauseAndResume         ? "paused, then resumed"
                           : then == Then::PauseAndLoseTheSound ? "paused, and the sound cannot resume"
                           : then == Then::PauseAndCancel       ? "paused, then cancelled"
                           : then == Then::CancelWhileRunning   ? "cancelled while the sound arrives"
                                                                : "all stopped while the sound arrives";
        int errors = 0;
        fakevs::reset();
        scriptPictureWithEndlessSound();
        CDownloadHelper helper(&m_settings, 1);
        SignalRecorder rec(helper);
        auto item = separateItem(++id);
        helper.download(item);
        ASSERT_TRUE(fakevs::waitFor([] {
            const auto d = fakevs::downloads();
            return d.size() == 2 && d[1].polls > 0;
        })) << what;
        EXPECT_FALSE(exists(downloadedPathOf(item))) << what << ": no silent video under the item's name";
        EXPECT_TRUE(testsite::sameFileContent(picturePart(item), media(TestMediaFiles::kVideoMp4))) << what;

        if (then == Then::CancelWhileRunning || then == Then::StopAllWhileRunning) {
            const auto start = std::chrono::steady_clock::now();
            if (then == Then::CancelWhileRunning)
                helper.cancel(item);
            else
                helper.stopAll();
            EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(15)) << what;
            EXPECT_TRUE(fakevs::downloads()[1].stopped) << what << ": the sound transfer is stopped";
            ASSERT_TRUE(waitUntil([&] { return helper.isIdle(); })) << what;
            waitUntil([] { return false; }, 100);
            EXPECT_EQ(rec.count(Event::Downloaded), 0) << what;
            EXPECT_TRUE(filesIn(m_out).empty()) << what << ": the picture goes like a stopped transfer's part";
        } else {
            item->state = kItemStopped;
            helper.pause(item);
            ASSERT_TRUE(rec.waitFor(Event::Full, 1)) << what;
            ASSERT_EQ(engineTempFiles().size(), 1u) << what << ": the paused sound keeps its file";
            EXPECT_EQ(filesIn(m_out), std::vector<std::string>{"Clip " + std::to_string(id) + ".mkv.vid.part"})
                << what << ": the picture waits for the resume";
            if (then == Then::PauseAndResume) {
                script(kSoundUrl, media(TestMediaFiles::kAudioM4a));
                item->state = kItemDownloading;
                helper.resume(item);
                ASSERT_TRUE(rec.waitFor(Event::Downloaded, 1)) << what;
                const SStreams p = probeStreams(item->downloadedPath);
                EXPECT_TRUE(p.video && p.audio) << what;
                EXPECT_EQ(filesIn(m_out), std::vector<std::string>{"Clip " + std::to_string(id) + ".mkv"})
                    << what;
            } else if (then == Then::PauseAndLoseTheSound) {
                // The paused sound transfer is gone, so it cannot resume: the picture is
                // what the user gets, and the error says why.
                dlhpr_stop(item->nDownloadAudioId);
                item->state = kItemDownloading;
                helper.resume(item);
                ASSERT_TRUE(rec.waitFor(Event::Error, 1)) << what;
                errors = 1;
                ASSERT_TRUE(waitUntil([&] { return helper.isIdle(); })) << what;
                EXPECT_TRUE(testsite::sameFileContent(item->downloadedPath, media(TestMediaFiles::kVideoMp4)))
                    << what;
                EXPECT_EQ(filesIn(m_out), std::vector<std::string>{"Clip " + std::to_string(id) + ".mkv"})
                    << what;
                EXPECT_EQ(rec.count(Event::Downloaded), 0) << what;
            } else {
                helper.cancel(item);
                EXPECT_TRUE(fakevs::downloads()[1].stopped) << what;
                EXPECT_TRUE(filesIn(m_out).empty()) << what;
            }
        }
        EXPECT_FALSE(fakevs::downloads()[0].stopped) << what << ": the finished picture is left alone";
        EXPECT_EQ(rec.count(Event::Error), errors) << what;
        EXPECT_TRUE(engineTempFiles().empty()) << what;
        ::unlink(item->downloadedPath.c_str());
    }
}

// A stop during the join (a cancel or a close) leaves neither a joined file nor the
// picture: nothing the user could take for the finished download.
TEST_F(DownloadRoutes, AStopDuringTheJoinLeavesNothingAndReportsNothing)
{
    // Long inputs, so that the join runs long enough to be stopped.
    const std::string folder = testsite::makeTempFolder("routes_long");
    const std::string picture = folder + "/picture.mp4";
    const std::string sound = folder + "/sound.m4a";
    for (const auto& [in, out] : {std::pair{media(TestMediaFiles::kVideoMp4), picture},
                                  std::pair{media(TestMediaFiles::kAudioM4a), sound}}) {
        ASSERT_EQ(runProgram({"ffmpeg", "-nostdin", "-loglevel", "error", "-y", "-stream_loop", "1500",
                              "-i", in, "-c", "copy", out}).exitCode, 0);
    }
    CDownloadHelper helper(&m_settings, 1);
    SignalRecorder rec(helper);
    uint32_t id = 30;
    for (const bool all : {false, true}) {
        const char* what = all ? "all stopped" : "cancelled";
        // On a busy machine the join may end between two looks; that round then ran to its
        // end and is tried again.
        SpSItem item;
        bool caught = false;
        for (int attempt = 0; attempt < 5 && !caught; ++attempt) {
            fakevs::reset();
            script(kPictureUrl, picture);
            script(kSoundUrl, sound);
            item = separateItem(++id);
            const int joinedBefore = rec.count(Event::Downloaded);
            helper.download(item);
            // Once the sound is in, the join writes its file beside the waiting picture.
            ASSERT_TRUE(fakevs::waitFor([] {
                const auto d = fakevs::downloads();
                return d.size() == 2 && d[1].completed;
            })) << what;
            ASSERT_TRUE(waitUntil([&] {
                return filesIn(m_out).size() == 2 || rec.count(Event::Downloaded) > joinedBefore;
            }, 30000)) << what;
            caught = rec.count(Event::Downloaded) == joinedBefore;
            if (!caught) {
                ASSERT_TRUE(waitUntil([&] { return helper.isIdle(); }, 30000)) << what;
                waitUntil([] { return false; }, 100);  // its last queued reports arrive
                rec.events.clear();
                for (const std::string& name : filesIn(m_out))
                    ::unlink((m_out + "/" + name).c_str());
            }
        }
        ASSERT_TRUE(caught) << what << ": every join ended before it could be stopped";
        EXPECT_FALSE(exists(downloadedPathOf(item))) << what;
        expectSilentStop(helper, rec, item, all, what);
        if (HasFatalFailure())
            return;
        EXPECT_TRUE(filesIn(m_out).empty()) << what << ": no joined file, no waiting picture";
        EXPECT_TRUE(engineTempFiles().empty()) << what;
    }

    // The stopped join's end belongs to that join alone: the next one on the same helper
    // runs to its own end.
    fakevs::reset();
    script(kPictureUrl, media(TestMediaFiles::kVideoMp4));
    script(kSoundUrl, media(TestMediaFiles::kAudioM4a));
    auto next = separateItem(39);
    run(helper, rec, next);
    ASSERT_EQ(rec.count(Event::Error), 0);
    ASSERT_EQ(rec.count(Event::Downloaded), 1);
    const SStreams p = probeStreams(next->downloadedPath);
    EXPECT_TRUE(p.video && p.audio);
    EXPECT_NEAR(p.duration, 3.0, 0.3);
    EXPECT_TRUE(engineTempFiles().empty());
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

TEST_F(DownloadRoutes, APictureGoneBeforeTheJoinIsAnError)
{
    scriptPictureWithEndlessSound();
    CDownloadHelper helper(&m_settings, 1);
    SignalRecorder rec(helper);
    auto item = separateItem(36);
    helper.download(item);
    // The sound is on its way, so the picture is complete: take it away, then let the
    // sound complete.
    ASSERT_TRUE(fakevs::waitFor([] {
        const auto d = fakevs::downloads();
        return d.size() == 2 && d[1].polls > 0;
    }));
    ASSERT_EQ(::unlink(picturePart(item).c_str()), 0);
    script(kSoundUrl, media(TestMediaFiles::kAudioM4a));
    ASSERT_TRUE(rec.waitFor(Event::Full, 1, 30000));

    EXPECT_EQ(rec.count(Event::Downloaded), 0) << "no file is no success";
    ASSERT_EQ(rec.count(Event::Error), 1);
    EXPECT_EQ(rec.of(Event::Error).front().code, engine::err::kCannotJoinFiles);
    EXPECT_TRUE(filesIn(m_out).empty());
    EXPECT_TRUE(engineTempFiles().empty());
}

// The longest names written on the way fit in a file name: the waiting picture with the
// transfer's own ".part" on top, also for a long title that needs a counter.
TEST_F(DownloadRoutes, ALongTitleLeavesRoomForThePartialNames)
{
    script(kPictureUrl, media(TestMediaFiles::kVideoMp4));
    script(kSoundUrl, media(TestMediaFiles::kAudioM4a));
    CDownloadHelper helper(&m_settings, 1);
    SignalRecorder rec(helper);
    const std::string title(300, 'x');
    for (uint32_t id : {60u, 61u}) {
        auto item = makeDownloadItem(id, m_out, title, 137, 10);
        item->streams[137] = streamOf(137, 10, kPictureUrl, 1000);
        item->streams[140] = streamOf(140, 11, kSoundUrl, 500);
        run(helper, rec, item);
        ASSERT_EQ(rec.count(Event::Error), 0);
        const std::string transferPath = fakevs::downloads().at(2 * (id - 60)).path;
        const std::string name = transferPath.substr(transferPath.rfind('/') + 1);
        EXPECT_LE(name.size() + std::string(".part").size(), kMaxFileNameBytes) << name;
        EXPECT_TRUE(probeStreams(item->downloadedPath).audio) << item->downloadedPath;
    }
    EXPECT_EQ(filesIn(m_out).size(), 2u) << "the second has a counter";
}

// The HLS route with the segments on the local test site: the playlist as the library
// saves it (absolute links), and the file named for what the downloader writes.
TEST_F(DownloadRoutes, HlsStreamsEndAsOneFileNamedForWhatTheyHold)
{
    testsite::CTestSite site;
    ASSERT_TRUE(site.start(s_media));
    std::ifstream in(media(TestMediaFiles::kHlsPlaylist));
    std::stringstream text;
    text << in.rdbuf();
    std::istringstream lines(text.str());
    std::string saved;
    for (std::string line; std::getline(lines, line);)
        saved += (line.empty() || line[0] == '#' ? line : site.url("hls/" + line)) + "\n";

    struct Case {
        const char* what;
        int itag;
        uint32_t format;
        int itemType;
        const char* ext;
        bool video;
    };
    const Case cases[] = {
        {"an HLS picture stream", 93, 1, 0, ".mp4", true},
        {"a sound track of the audio site", 300, 13, MMConv::kHlsItemTypeAudioOnly, ".mp3", false},
    };
    uint32_t id = 50;
    for (const Case& c : cases) {
        fakevs::reset();
        const std::string url = "http://media/" + std::to_string(c.itag);
        fakevs::setSyncContent(url, saved);
        CDownloadHelper helper(&m_settings, 1);
        SignalRecorder rec(helper);
        ++id;
        auto item = makeDownloadItem(id, m_out, "Live " + std::to_string(id), c.itag, c.format);
        item->itemType = c.itemType;
        run(helper, rec, item);

        ASSERT_EQ(rec.count(Event::Error), 0) << c.what << " " << rec.of(Event::Error).front().code;
        ASSERT_EQ(rec.count(Event::Downloaded), 1) << c.what;
        const std::string path = item->downloadedPath;
        EXPECT_EQ(path.substr(path.size() - 4), c.ext) << c.what;
        const SStreams p = probeStreams(path);
        EXPECT_EQ(p.video, c.video) << c.what << ": " << path;
        EXPECT_TRUE(p.audio) << c.what << ": " << path;
        EXPECT_NEAR(p.duration, 3.0, 0.5) << c.what;
        EXPECT_EQ(rec.of(Event::Progress).back().progress, 100.0) << c.what;
        EXPECT_TRUE(engineTempFiles().empty()) << c.what;
        EXPECT_TRUE(fakevs::downloads().empty()) << c.what << ": no file download for HLS";
        ::unlink(path.c_str());
    }
}

TEST_F(DownloadRoutes, HlsWithoutAPlaylistIsAnError)
{
    struct Case {
        const char* what;
        int syncResult;
        int code;
    };
    const Case cases[] = {
        {"the playlist download fails", 100404, 100404},
        {"the playlist arrives empty", 0, engine::err::kNoPlaylist},
    };
    uint32_t id = 40;
    for (const Case& c : cases) {
        fakevs::reset();
        fakevs::setThumbnailResult(c.syncResult);
        fakevs::setSyncContent("http://media/93", "");
        CDownloadHelper helper(&m_settings, 1);
        SignalRecorder rec(helper);
        auto item = makeDownloadItem(++id, m_out, "Live", 93, 1);
        run(helper, rec, item);
        ASSERT_EQ(rec.count(Event::Error), 1) << c.what;
        EXPECT_EQ(rec.of(Event::Error).front().code, c.code) << c.what;
        EXPECT_EQ(rec.count(Event::Downloaded), 0) << c.what;
        EXPECT_EQ(helper.state(), CDownloadHelper::kFailed) << c.what;
        EXPECT_TRUE(filesIn(m_out).empty()) << c.what;
        EXPECT_TRUE(engineTempFiles().empty()) << c.what;
        EXPECT_TRUE(fakevs::downloads().empty()) << c.what << ": no file download for HLS";
    }
}

} // namespace
