// The whole road in the real main window, with the real video download library, yt-dlp and
// ffmpeg against the local test site: a pasted link ends as a tagged MP3 with its subtitles
// beside it, and a missing page shows its failure on its row.
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "engine/conv_helper.h"
#include "foundation/constants.h"
#include "listview/list_view_sink.h"
#include "mainwindow/app_startup.h"
#include "mainwindow/main_form.h"
#include "mainwindow_test_env.h"
#include "media_suite.h"
#include "testsite/test_site.h"

using namespace mwtest;

namespace {

constexpr int kDetectMs = 90000;
constexpr int kDownloadMs = 180000;

QVariantMap rowOf(uint64_t id)
{
    QVariant data;
    if (!g_listViewSink || !g_listViewSink->getItemDataById(id, data))
        return {};
    return data.toMap();
}

// ffprobe's view of a file: "type:codec" per stream (covers apart), tags and covers.
struct Probe {
    QStringList streams;
    int covers = 0;
    QString title, comment;
};

Probe probe(const std::string& path)
{
    Probe pr;
    QProcess p;
    p.start(QStringLiteral("ffprobe"),
            {"-v", "error", "-show_entries",
             "format_tags=title,comment:stream=codec_type,codec_name:stream_disposition=attached_pic",
             "-of", "default=nw=1", QString::fromStdString(path)});
    if (!p.waitForFinished(30000))
        return pr;
    QString name;
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split('\n')) {
        if (line.startsWith("codec_name="))
            name = line.mid(11);
        else if (line.startsWith("codec_type="))
            pr.streams << line.mid(11) + ":" + name;
        else if (line == "DISPOSITION:attached_pic=1") {
            ++pr.covers;
            pr.streams.removeLast();
        } else if (line.startsWith("TAG:title="))
            pr.title = line.mid(10);
        else if (line.startsWith("TAG:comment="))
            pr.comment = line.mid(12);
    }
    return pr;
}

class MainFormRoad : public testfiles::MediaSuite {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_site.start(s_media));
        m_out = m_home.file("out");
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(m_out)));
        writeFile(m_home.appCfg(), "OutputFolder=" + m_out
                                       + "\nAutoDownload=0\nDownloadSubtitles=1\nSaveCovers=1\n"
                                         "Sounds=1\nKeepOriginalFiles=0\n");
        writeFile(m_home.commonCfg(),
                  "Location=DE\nClientGuid=0f0e0d0c-1111-2222-3333-444455556666\n");
        m_start = startApplication({});
        ASSERT_NE(m_start.window, nullptr);
    }
    void TearDown() override { m_start.frame.reset(); }

    MainForm& window() { return *m_start.window; }

    testsite::CTestSite m_site;
    TestHome m_home;
    std::string m_out;
    SAppStart m_start;
};

TEST_F(MainFormRoad, APastedLinkEndsAsATaggedMp3WithSubtitles)
{
    // The first "Convert to MP3" entry of the preset box.
    QComboBox* presets = window().form().cmbPreset;
    int mp3 = -1;
    for (int i = 0; i < presets->count() && mp3 < 0; ++i) {
        if (presets->itemText(i).startsWith(QLatin1String("Convert to MP3")))
            mp3 = i;
    }
    ASSERT_GE(mp3, 0);
    presets->setCurrentIndex(mp3);

    const std::string video = m_site.url(testsite::TestMediaFiles::kVideoPage);
    const std::string missing = m_site.url("page/missing.html");
    QGuiApplication::clipboard()->setText(
        QString::fromStdString("first " + video + " and then " + missing + " end"));
    QTest::mouseClick(window().form().addButton, Qt::LeftButton);
    ASSERT_EQ(window().items().size(), 2u);
    SpSItem item, gone;
    for (const SpSItem& entry : window().items()) {
        auto lock = entry->lock();
        (entry->url == video ? item : gone) = entry;
    }
    ASSERT_TRUE(item && gone);

    ASSERT_TRUE(waitFor([&] { return gone->state == kItemFailed; }, kDetectMs));
    EXPECT_EQ(rowOf(gone->id).value("error").toString(),
              QStringLiteral("Couldn't download HTML page (105404)"));
    ASSERT_TRUE(waitFor([&] { return item->state == kItemDetected; }, kDetectMs))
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
                        kDownloadMs));
    ASSERT_EQ(item->state, kItemFinished) << item->errorText;
    EXPECT_EQ(atStart, std::vector<uint32_t>{kItemConverting});
    ASSERT_TRUE(saved.count() > 0 || saved.wait(30000));

    std::string kept;
    {
        auto lock = item->lock();
        kept = item->finalPath;
    }
    ASSERT_EQ(kept.substr(kept.size() - 4), ".mp3");
    const Probe p = probe(kept);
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
}

} // namespace
