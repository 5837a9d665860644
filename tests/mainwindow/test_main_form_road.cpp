// The whole road in the real main window, with the real video download library, yt-dlp and
// ffmpeg against the local test site: a pasted link ends as a tagged MP3 with its subtitles
// beside it, and a missing page shows its failure on its row.
#include <QDir>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "engine/conv_helper.h"
#include "foundation/constants.h"
#include "main_form_site_fixture.h"

using namespace mwtest;

namespace {

class MainFormRoad : public SiteWindowTest {
protected:
    std::string settings() const override
    {
        return "AutoDownload=0\nDownloadSubtitles=1\nSaveCovers=1\nSounds=1\nKeepOriginalFiles=0\n";
    }
};

TEST_F(MainFormRoad, APastedLinkEndsAsATaggedMp3WithSubtitles)
{
    ASSERT_TRUE(choosePreset(QStringLiteral("Convert to MP3")));
    const QDir temp(QDir::tempPath());
    const QStringList tempBefore = temp.entryList(QDir::Files);

    const std::string video = m_site.url(testsite::TestMediaFiles::kVideoPage);
    const std::string missing = m_site.url("page/missing.html");
    paste("first " + video + " and then " + missing + " end");
    ASSERT_EQ(window().items().size(), 2u);
    SpSItem item, gone;
    for (const SpSItem& entry : window().items()) {
        auto lock = entry->lock();
        (entry->url == video ? item : gone) = entry;
    }
    ASSERT_TRUE(item && gone);

    ASSERT_TRUE(waitFor([&] { return gone->state == kItemFailed; }, kSiteDetectMs));
    EXPECT_EQ(row(gone->id).value("error").toString(),
              QStringLiteral("Couldn't download HTML page (105404)"));
    ASSERT_TRUE(waitFor([&] { return item->state == kItemDetected; }, kSiteDetectMs))
        << "state " << item->state << " " << item->errorText;

    // The state each conversion start finds, after the window handled it.
    std::vector<uint32_t> atStart;
    ConvHelper* queue = window().getConvHelper();
    QObject context;
    QObject::connect(queue, &ConvHelper::conversionStart, &context,
                     [&](unsigned long) { atStart.push_back(item->state); }, Qt::QueuedConnection);
    QSignalSpy saved(m_start.window, SIGNAL(subtitlesSaved(ulong)));
    const int sounds = window().soundRequests();

    QTest::mouseClick(window().form().mainActionButton, Qt::LeftButton);
    EXPECT_EQ(item->state, kItemDownloading);
    ASSERT_TRUE(waitFor([&] { return item->state == kItemFinished || item->state == kItemFailed; },
                        kSiteDownloadMs));
    ASSERT_EQ(item->state, kItemFinished) << item->errorText;
    EXPECT_EQ(atStart, std::vector<uint32_t>{kItemConverting});
    ASSERT_TRUE(saved.count() > 0 || saved.wait(30000));

    const std::string kept = finalPath(item);
    ASSERT_EQ(kept.substr(kept.size() - 4), ".mp3");
    const MediaProbe p = probeMedia(kept);
    EXPECT_EQ(p.streams, QStringList{"audio:mp3"});
    // The title the row shows, which the site gave the video.
    QString title;
    {
        auto lock = item->lock();
        title = item->title;
    }
    EXPECT_TRUE(title.startsWith(QStringLiteral("Test video page"))) << title.toStdString();
    EXPECT_EQ(p.title, title);
    EXPECT_EQ(p.comment.toStdString(), kSiteBase);
    EXPECT_EQ(p.covers, 1);

    const QStringList left = QDir(QString::fromStdString(m_out)).entryList(QDir::Files);
    EXPECT_TRUE(left.filter(QStringLiteral(".mp4")).isEmpty()) << left.join(' ').toStdString();
    const std::string srt = kept.substr(0, kept.size() - 4) + "_en.srt";
    const std::string subtitles = readFile(srt);
    EXPECT_NE(subtitles.find("1\n00:00:00"), std::string::npos) << srt << "\n" << subtitles;
    EXPECT_NE(subtitles.find("2\n00:00:01"), std::string::npos) << subtitles;
    EXPECT_NE(subtitles.find("Hello from the test site"), std::string::npos);
    EXPECT_EQ(window().soundRequests(), sounds + 1);

    // Only the user's results remain: the song, its thumbnail under its name and its
    // subtitles; with the window gone, nothing of the program's stays in the temporary folder.
    const QString base = QString::fromStdString(kept.substr(kept.rfind('/') + 1));
    const QString stem = base.left(base.size() - 4);
    EXPECT_EQ(QDir(QString::fromStdString(m_out)).entryList(QDir::Files),
              (QStringList{stem + ".jpg", base, stem + "_en.srt"}));
    releaseWindow();
    EXPECT_EQ(temp.entryList(QDir::Files), tempBefore);
}

} // namespace
