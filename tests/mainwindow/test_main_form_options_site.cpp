// Options as a user sets them, seen in what the real main window does with the real video
// download library, yt-dlp and ffmpeg against the local test site: the saved thumbnail, the
// number of connections a download gets, and a cookie browser that is not there.
#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

#include "main_form_site_fixture.h"

using namespace mwtest;
using testsite::TestMediaFiles;

namespace {

class OptionsSite : public SiteWindowTest {
protected:
    std::string settings() const override { return "AutoDownload=0\nSaveCovers=1\nDownloadSubtitles=0\n"; }

    // Pastes the link, downloads it with the Download button and waits for its end.
    SpSItem download(const std::string& link)
    {
        const SpSItem item = pasteDetected(link);
        if (!item)
            return nullptr;
        QTest::mouseClick(window().form().mainActionButton, Qt::LeftButton);
        const bool ended = waitFor(
            [&] { return item->state == kItemFinished || item->state == kItemFailed; }, kSiteDownloadMs);
        EXPECT_TRUE(ended) << "state " << item->state;
        EXPECT_EQ(item->state, kItemFinished) << item->errorText;
        return ended ? item : nullptr;
    }

    QStringList outFiles() const { return QDir(QString::fromStdString(m_out)).entryList(QDir::Files); }
};

// "Save video thumbnails": the output folder ends with the user's file and its thumbnail
// under the same name, nothing else, whether the download is kept as it came or converted.
TEST_F(OptionsSite, TheSavedThumbnailIsTheOnlyPictureBesideTheFile)
{
    const struct {
        const char* preset;
        const char* extension;
    } cases[] = {{"Download", "mp4"}, {"Convert to MP3", "mp3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.preset);
        ASSERT_TRUE(choosePreset(QString::fromLatin1(c.preset)));
        const SpSItem item = download(m_site.url(TestMediaFiles::kVideoPage));
        ASSERT_TRUE(item);
        const QStringList files = outFiles();
        ASSERT_EQ(files.size(), 2) << files.join(' ').toStdString();
        const QString stem = files[0].left(files[0].lastIndexOf('.'));
        EXPECT_EQ(files, (QStringList{stem + ".jpg", stem + "." + c.extension}));
        EXPECT_TRUE(outFiles().filter(QStringLiteral("_tmp_cover_")).isEmpty());
        window().removeItem(item);
        for (const QString& f : files)
            QFile::remove(QString::fromStdString(m_out) + "/" + f);
    }
}

} // namespace
