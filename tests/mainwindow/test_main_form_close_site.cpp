// Closing the main window while work runs, with the real video download library, yt-dlp,
// ffmpeg and the local test site: a throttled download, a running conversion and a
// two-part download in its sound phase. The window goes within seconds, nothing is left
// under a final name, and the unfinished-links file holds the links.
#include <chrono>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include "engine/conv_helper.h"
#include "main_form_site_fixture.h"

using namespace mwtest;
using testsite::TestMediaFiles;

namespace {

// A stream that carries the picture alone; its sound comes as a stream of its own.
constexpr uint32_t kPictureOnlyFormat = 10;
// A clip of about twenty minutes: its conversion to MP3 takes seconds, not milliseconds.
constexpr const char* kLongClip = "media/long.mp4";

class CloseSite : public SiteWindowTest {
protected:
    // The clip of kLongClip, made once from the test media by stream copy (quick).
    static void makeLongClip()
    {
        const QString path = QString::fromStdString(media(kLongClip));
        if (QFileInfo::exists(path))
            return;
        QProcess ffmpeg;
        ffmpeg.start(QStringLiteral("ffmpeg"),
                     {"-nostdin", "-hide_banner", "-loglevel", "error", "-y", "-stream_loop", "399",
                      "-i", QString::fromStdString(media(TestMediaFiles::kAvMp4)), "-c", "copy",
                      "-movflags", "+faststart", path + ".tmp.mp4"});
        ASSERT_TRUE(ffmpeg.waitForFinished(60000));
        ASSERT_EQ(ffmpeg.exitCode(), 0) << ffmpeg.readAllStandardError().toStdString();
        ASSERT_TRUE(QFile::rename(path + ".tmp.mp4", path));
    }

    // Closes through Exit as a user does: the window leaves the screen within seconds.
    void closeWindow()
    {
        window().form().actionExit->trigger();
        EXPECT_TRUE(waitFor([&] { return !window().isVisible(); }, 30000));
    }

    std::string listPath() { return window().getUserListPath(); }

    // The unfinished-links file, and that no temporary file of it is left beside it.
    static std::string listText(const std::string& path)
    {
        const QStringList beside = QDir(QFileInfo(QString::fromStdString(path)).path())
                                       .entryList(QStringList{QStringLiteral("*userlist*")},
                                                  QDir::Files | QDir::Hidden);
        EXPECT_EQ(beside, QStringList{QStringLiteral("saffrel_userlist.txt")});
        return readFile(path);
    }

    // The output folder's files other than those named.
    QStringList outFilesBut(const QStringList& expected)
    {
        QStringList left;
        for (const QFileInfo& file :
             QDir(QString::fromStdString(m_out)).entryInfoList(QDir::Files | QDir::Hidden))
            if (!expected.contains(file.absoluteFilePath()))
                left << file.fileName();
        return left;
    }

    static bool exists(const std::string& path)
    {
        return !path.empty() && QFileInfo::exists(QString::fromStdString(path));
    }
};

TEST_F(CloseSite, CloseDuringADownloadLeavesNothingUnderTheFinalName)
{
    // About a minute for the whole file.
    throttle(TestMediaFiles::kAvMp4, 60);
    const std::string link = m_site.url(TestMediaFiles::kAvMp4);
    const SpSItem item = pasteDetected(link);
    ASSERT_TRUE(item);

    rowCommand(RowCommand::Download, item->id);
    ASSERT_TRUE(waitFor([&] { return item->progress >= 10.0; }, kSiteDownloadMs));
    const std::string finalName = downloadedPath(item);
    const std::string list = listPath();

    QElapsedTimer timer;
    timer.start();
    closeWindow();
    // The stop report of the closed download does not fail the entry.
    QTest::qWait(200);
    EXPECT_EQ(item->state, kItemDownloading);
    // The teardown main runs after the event loop stops the work and waits for it.
    releaseWindow();
    EXPECT_LT(timer.elapsed(), 15000);

    EXPECT_FALSE(exists(finalName)) << finalName;
    for (const QString& name : outFilesBut({}))
        EXPECT_TRUE(name.endsWith(QLatin1String(".part")))
            << "left under a final name: " << name.toStdString();
    EXPECT_EQ(listText(list), link + "\n");
}

// Closed on the start of a long MP3 conversion: the conversion is stopped, its result never
// appears, and the link is kept as unfinished (the downloaded source is no final name: it is
// the conversion's input).
TEST_F(CloseSite, CloseDuringAConversionStopsItAndKeepsTheLink)
{
    makeLongClip();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(choosePreset(QStringLiteral("Convert to MP3")));
    const std::string link = m_site.url(kLongClip);
    const SpSItem item = pasteDetected(link);
    ASSERT_TRUE(item);

    // The window is closed from the event loop as soon as the queue reports the start.
    QElapsedTimer sinceStart;
    QObject context;
    bool started = false;
    QObject::connect(window().getConvHelper(), &ConvHelper::conversionStart, &context,
                     [&](unsigned long) {
                         if (started)
                             return;
                         started = true;
                         sinceStart.start();
                         window().form().actionExit->trigger();
                     },
                     Qt::QueuedConnection);
    const std::string list = listPath();
    rowCommand(RowCommand::Download, item->id);
    ASSERT_TRUE(waitFor([&] { return started; }, kSiteDownloadMs)) << "state " << item->state;
    EXPECT_TRUE(waitFor([&] { return !window().isVisible(); }, 30000));
    // The stop of the conversion does not fail the entry, nor finish it.
    EXPECT_EQ(item->state, kItemConverting);
    const std::string source = downloadedPath(item);
    const std::string result = finalPath(item);
    ASSERT_NE(source, result);
    ASSERT_EQ(result.substr(result.size() - 4), ".mp3");
    releaseWindow();
    EXPECT_LT(sinceStart.elapsed(), 20000);

    EXPECT_FALSE(exists(result)) << result;
    // Nothing of the conversion is left: no result, no temporary file.
    EXPECT_EQ(outFilesBut({QString::fromStdString(source)}), QStringList{});
    EXPECT_EQ(listText(list), link + "\n");
}

// A download whose picture and sound come apart (DASH), closed while its sound is on the
// way: the picture waits under its partial name, and no silent video ever takes the final
// name.
TEST_F(CloseSite, CloseInTheSoundPhaseOfATwoPartDownloadLeavesNoSilentVideo)
{
    const std::string link = m_site.url(TestMediaFiles::kDashManifest);
    const SpSItem item = pasteDetected(link);
    ASSERT_TRUE(item);
    {
        auto lock = item->lock();
        bool found = false;
        for (const auto& [itag, stream] : item->streams) {
            if (stream->mediaFormat == kPictureOnlyFormat) {
                item->selectedItag = itag;
                found = true;
                break;
            }
        }
        ASSERT_TRUE(found) << "no picture-only stream";
    }
    // The sound never comes while the test looks (the site's stop ends the wait).
    testsite::Fault stalled;
    stalled.startDelay = std::chrono::seconds(120);
    m_site.setFault("dash/audio.m4a", stalled);
    const auto soundAsked = [this](size_t from) {
        const auto requests = m_site.requests();
        for (size_t i = from; i < requests.size(); ++i)
            if (requests[i].method == "GET" && requests[i].path == "dash/audio.m4a")
                return true;
        return false;
    };
    const size_t before = m_site.requests().size();
    const std::string list = listPath();

    rowCommand(RowCommand::Download, item->id);
    ASSERT_TRUE(waitFor([&] { return soundAsked(before); }, kSiteDownloadMs))
        << "state " << item->state;
    // In the sound phase the picture waits under its partial name, never under the item's.
    const std::string path = downloadedPath(item);
    ASSERT_FALSE(path.empty());
    const std::string picture = path + ".vid.part";
    EXPECT_FALSE(exists(path)) << "a silent video under the final name: " << path;
    ASSERT_TRUE(exists(picture)) << picture;
    const MediaProbe p = probeMedia(picture);
    EXPECT_EQ(p.codecs(QStringLiteral("video")), QStringList{QStringLiteral("h264")});
    EXPECT_EQ(p.codecs(QStringLiteral("audio")), QStringList{});

    QElapsedTimer timer;
    timer.start();
    closeWindow();
    releaseWindow();
    EXPECT_LT(timer.elapsed(), 15000);

    // The close stopped the sound phase: the waiting picture went like a stopped transfer's
    // partial file, and the final name stayed free.
    EXPECT_FALSE(exists(path)) << "a silent video under the final name: " << path;
    EXPECT_FALSE(exists(picture)) << picture;
    for (const QString& name : outFilesBut({}))
        EXPECT_TRUE(name.endsWith(QLatin1String(".part")))
            << "left under a final name: " << name.toStdString();
    EXPECT_EQ(listText(list), link + "\n");
}

} // namespace
