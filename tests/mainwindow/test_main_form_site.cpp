// The main window end to end with the real video download library, yt-dlp, ffmpeg and the
// local test site: a link copied among other words becomes a detected row, the Download
// button makes it a named media file, and a paused download goes on where it stopped.
#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "engine/download_helper.h"
#include "foundation/file_names.h"
#include "main_form_site_fixture.h"

using namespace mwtest;
using testsite::TestMediaFiles;

namespace {

class MainFormSite : public SiteWindowTest {
protected:
    std::string settings() const override
    {
        return "NamePrefix=site\nSeparatorForOutFN=_\nOriginalTitleInOutFN=1\nAutoDownload=0\n";
    }

    // The row data map the list shows for the entry at index.
    QVariantMap rowData(int index)
    {
        QVariant data;
        ListViewSink* sink = window().listViewSink();
        if (!sink || !sink->getItemData(index, data))
            return {};
        return data.toMap();
    }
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
    QSignalSpy detected(window().getDetectHelper(), SIGNAL(onDetectComplete(ulong, ulong)));
    paste("Look at this: " + link + " — nice, isn't it?");

    ASSERT_EQ(window().items().size(), 1u);
    QVariantMap row = rowData(0);
    EXPECT_EQ(row.value("state").toInt(), 1);
    EXPECT_EQ(row.value("url").toString().toStdString(), link);

    // The detection's report reaches the window after the engine filled the item in.
    ASSERT_TRUE(waitFor([&] { return detected.count() > 0 && rowData(0).value("state").toInt() == 2; },
                        kSiteDetectMs))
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
    ASSERT_TRUE(completed.count() > 0 || completed.wait(kSiteDownloadMs));

    const std::string path = downloadedPath(window().items().front());
    const std::string name = path.substr(path.rfind('/') + 1);
    EXPECT_EQ(path.substr(0, m_out.size() + 1), m_out + "/");
    EXPECT_EQ(name, "site_" + sanitizeFileName(title.toStdString()) + ".mp4");
    const MediaProbe p = probeMedia(path);
    EXPECT_EQ(p.codecs(QStringLiteral("video")), QStringList{QStringLiteral("h264")});
    EXPECT_EQ(p.codecs(QStringLiteral("audio")), QStringList{QStringLiteral("aac")});
    EXPECT_NEAR(p.duration, 3.0, 0.5);
}

TEST_F(MainFormSite, APausedDownloadGoesOnFromWhereItStopped)
{
    const std::string source = media(TestMediaFiles::kAvMp4);
    // About eight seconds for the whole file.
    throttle(TestMediaFiles::kAvMp4, 8);
    const SpSItem item = pasteDetected(m_site.url(TestMediaFiles::kAvMp4));
    ASSERT_TRUE(item);

    QSignalSpy completed(window().getDownloadHelper(), SIGNAL(onDownloadComplete(ulong, ulong)));
    rowCommand(RowCommand::Download, item->id);
    ASSERT_TRUE(waitFor([&] { return item->progress >= 30.0; }, kSiteDownloadMs));
    rowCommand(RowCommand::Pause, item->id);
    EXPECT_EQ(item->state, kItemStopped);
    const size_t requestsAtPause = m_site.requests().size();
    // Progress reports that were on their way leave the item paused.
    QTest::qWait(300);
    EXPECT_EQ(item->state, kItemStopped);
    EXPECT_EQ(completed.count(), 0);

    rowCommand(RowCommand::Download, item->id);
    ASSERT_TRUE(completed.count() > 0 || completed.wait(kSiteDownloadMs));
    const std::string path = downloadedPath(item);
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
