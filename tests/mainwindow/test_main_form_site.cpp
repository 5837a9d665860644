// The main window end to end with the real video download library, yt-dlp, ffmpeg and the
// local test site: a link copied among other words becomes a detected row, the Download
// button makes it a named media file, and a paused download goes on where it stopped.
#include <QClipboard>
#include <QGuiApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "engine/download_helper.h"
#include "foundation/file_names.h"
#include "listview/list_view_sink.h"
#include "mainwindow/app_startup.h"
#include "mainwindow/main_form.h"
#include "mainwindow_test_env.h"
#include "media_suite.h"
#include "testsite/test_site.h"

using namespace mwtest;
using testsite::TestMediaFiles;

namespace {

constexpr int kDetectMs = 90000;
constexpr int kDownloadMs = 120000;

// What ffprobe reads of a file: codec names by kind, and the duration.
struct Probe {
    QStringList video, audio;
    double duration = 0;
};

Probe probe(const std::string& path)
{
    Probe p;
    QProcess ffprobe;
    ffprobe.start(QStringLiteral("ffprobe"),
                  {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                   QStringLiteral("stream=codec_type,codec_name:format=duration"),
                   QStringLiteral("-of"), QStringLiteral("default=nw=1"),
                   QString::fromStdString(path)});
    if (!ffprobe.waitForFinished(30000))
        return p;
    QString codec;
    for (const QString& line : QString::fromUtf8(ffprobe.readAllStandardOutput()).split('\n')) {
        if (line.startsWith(QLatin1String("codec_name=")))
            codec = line.mid(11);
        else if (line == QLatin1String("codec_type=video"))
            p.video << codec;
        else if (line == QLatin1String("codec_type=audio"))
            p.audio << codec;
        else if (line.startsWith(QLatin1String("duration=")))
            p.duration = line.mid(9).toDouble();
    }
    return p;
}

// The row data map the list shows for the item at index.
QVariantMap rowData(int index)
{
    QVariant data;
    if (!g_listViewSink || !g_listViewSink->getItemData(index, data))
        return {};
    return data.toMap();
}

class MainFormSite : public testfiles::MediaSuite {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_site.start(s_media));
        m_out = m_home.file("out");
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(m_out)));
        writeFile(m_home.appCfg(), "OutputFolder=" + m_out
                                       + "\nNamePrefix=site\nSeparatorForOutFN=_\n"
                                         "OriginalTitleInOutFN=1\nAutoDownload=0\n");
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

// A video page as sites describe their videos: title, length, picture and the media file.
std::string clipPage(const std::string& base)
{
    return "<html><head><title>Clip page</title>\n"
           "<script type=\"application/ld+json\">{\"@context\":\"https://schema.org\","
           "\"@type\":\"VideoObject\",\"name\":\"Blue clip: one & two\","
           "\"description\":\"A test clip\",\"thumbnailUrl\":\"" + base + "/media/poster.jpg\","
           "\"duration\":\"PT3S\",\"contentUrl\":\"" + base + "/media/av.mp4\","
           "\"uploadDate\":\"2023-01-02\"}</script>\n"
           "</head><body><p>A clip.</p></body></html>\n";
}

TEST_F(MainFormSite, APastedLinkIsDetectedAndDownloadedIntoANamedFile)
{
    m_site.addText("page/clip.html", clipPage(m_site.baseUrl()), "text/html");
    const std::string link = m_site.url("page/clip.html");
    QGuiApplication::clipboard()->setText(QStringLiteral("Look at this: %1 — nice, isn't it?")
                                              .arg(QString::fromStdString(link)));
    QSignalSpy detected(window().getDetectHelper(), SIGNAL(onDetectComplete(ulong, ulong)));
    QTest::mouseClick(window().form().addButton, Qt::LeftButton);

    ASSERT_EQ(window().items().size(), 1u);
    QVariantMap row = rowData(0);
    EXPECT_EQ(row.value("state").toInt(), 1);
    EXPECT_EQ(row.value("url").toString().toStdString(), link);

    // The detection's report reaches the window after the engine filled the item in.
    ASSERT_TRUE(waitFor([&] { return detected.count() > 0 && rowData(0).value("state").toInt() == 2; },
                        kDetectMs))
        << "state " << rowData(0).value("state").toInt() << " error "
        << rowData(0).value("error").toString().toStdString();
    row = rowData(0);
    const QString title = row.value("name").toString();
    EXPECT_EQ(title, QStringLiteral("Blue clip: one & two"));
    EXPECT_GE(row.value("duration").toLongLong(), 2);
    EXPECT_LE(row.value("duration").toLongLong(), 4);
    const QString picture = row.value("imagePath").toString();
    EXPECT_FALSE(picture.isEmpty());
    EXPECT_FALSE(QImage(picture).isNull()) << picture.toStdString();

    QSignalSpy completed(window().getDownloadHelper(), SIGNAL(onDownloadComplete(ulong, ulong)));
    QTest::mouseClick(window().form().mainActionButton, Qt::LeftButton);
    EXPECT_EQ(rowData(0).value("state").toInt(), 4);
    ASSERT_TRUE(completed.count() > 0 || completed.wait(kDownloadMs));

    const SpSItem item = window().items().front();
    std::string path;
    {
        auto lock = item->lock();
        path = item->downloadedPath;
    }
    const std::string name = path.substr(path.rfind('/') + 1);
    EXPECT_EQ(path.substr(0, m_out.size() + 1), m_out + "/");
    EXPECT_EQ(name, "site_" + sanitizeFileName(title.toStdString()) + ".mp4");
    const Probe p = probe(path);
    EXPECT_EQ(p.video, QStringList{QStringLiteral("h264")});
    EXPECT_EQ(p.audio, QStringList{QStringLiteral("aac")});
    EXPECT_NEAR(p.duration, 3.0, 0.5);
}

TEST_F(MainFormSite, APausedDownloadGoesOnFromWhereItStopped)
{
    const std::string source = media(TestMediaFiles::kAvMp4);
    const qint64 size = QFileInfo(QString::fromStdString(source)).size();
    ASSERT_GT(size, 0);
    // About eight seconds for the whole file.
    testsite::Fault slow;
    slow.bytesPerSecond = std::max<qint64>(size / 8, 1024);
    m_site.setFault(TestMediaFiles::kAvMp4, slow);

    QGuiApplication::clipboard()->setText(QString::fromStdString(m_site.url(TestMediaFiles::kAvMp4)));
    QTest::mouseClick(window().form().addButton, Qt::LeftButton);
    ASSERT_EQ(window().items().size(), 1u);
    const SpSItem item = window().items().front();
    ASSERT_TRUE(waitFor([&] { return item->state == kItemDetected; }, kDetectMs));

    QSignalSpy completed(window().getDownloadHelper(), SIGNAL(onDownloadComplete(ulong, ulong)));
    QVariant none;
    g_listViewSink->onItemAction(RowCommand::Download, item->id, none);
    ASSERT_TRUE(waitFor([&] { return item->progress >= 30.0; }, kDownloadMs));
    g_listViewSink->onItemAction(RowCommand::Pause, item->id, none);
    EXPECT_EQ(item->state, kItemStopped);
    const size_t requestsAtPause = m_site.requests().size();
    // Progress reports that were on their way leave the item paused.
    QTest::qWait(300);
    EXPECT_EQ(item->state, kItemStopped);
    EXPECT_EQ(completed.count(), 0);

    g_listViewSink->onItemAction(RowCommand::Download, item->id, none);
    ASSERT_TRUE(completed.count() > 0 || completed.wait(kDownloadMs));
    std::string path;
    {
        auto lock = item->lock();
        path = item->downloadedPath;
    }
    EXPECT_TRUE(testsite::sameFileContent(path, source)) << path;

    bool rangeAfterPause = false;
    const auto requests = m_site.requests();
    for (size_t i = requestsAtPause; i < requests.size(); ++i) {
        const auto& r = requests[i];
        if (r.path.find("av.mp4") != std::string::npos && r.range.rfind("bytes=", 0) == 0
            && r.range.compare(0, 8, "bytes=0-") != 0)
            rangeAfterPause = true;
    }
    EXPECT_TRUE(rangeAfterPause) << "no range request after the pause";
}

} // namespace
