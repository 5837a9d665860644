// Options as a user sets them, seen in what the real main window does with the real video
// download library, yt-dlp and ffmpeg against the local test site: the saved thumbnail, the
// number of connections a download gets, and a cookie browser that is not there.
#include <set>

#include <QDir>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include "engine/download_helper.h"
#include "foundation/process.h"
#include "main_form_site_fixture.h"
#include "options/options.h"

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

class CookieBrowser : public OptionsSite {
protected:
    std::string settings() const override { return "AutoDownload=0\nBrowserSourceForCookies=1\n"; }

    // Pastes the link and waits until its row is detected or failed.
    SpSItem pasteAndWait(const std::string& link)
    {
        paste(link);
        if (window().items().empty())
            return nullptr;
        const SpSItem item = window().items().back();
        waitFor([&] { return item->state == kItemDetected || item->state == kItemFailed; }, kSiteDetectMs);
        return item;
    }
};

// "Get cookies from" Firefox with no Firefox here: the row says which browser was not found
// and where to choose another. A profile laid out as Debian's Firefox ESR does while the
// program runs is used from the next link on: yt-dlp sends its cookie to the site.
TEST_F(CookieBrowser, AMissingBrowserIsNamedAndOneInstalledLaterIsUsed)
{
    const std::string link = m_site.url(TestMediaFiles::kVideoPage);
    const SpSItem failed = pasteAndWait(link);
    ASSERT_TRUE(failed);
    ASSERT_EQ(failed->state, kItemFailed);
    EXPECT_EQ(row(failed->id).value("error").toString(),
              QStringLiteral("Firefox was not found. Choose another browser for cookies in Options. (106002)"));
    window().removeItem(failed);

    const std::string profiles = m_home.home() + "/.mozilla/firefox";
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(profiles + "/k3x9a1b2.default-esr")));
    writeFile(profiles + "/profiles.ini",
              "[Profile0]\nName=default-esr\nIsRelative=1\nPath=k3x9a1b2.default-esr\nDefault=1\n\n"
              "[General]\nStartWithLastProfile=1\nVersion=2\n");
    const ProcessResult made = runProgram(
        {"python3", "-c",
         "import sqlite3, sys\n"
         "c = sqlite3.connect(sys.argv[1])\n"
         "c.execute('CREATE TABLE moz_cookies (id INTEGER PRIMARY KEY, originAttributes TEXT NOT NULL "
         "DEFAULT \\'\\', name TEXT, value TEXT, host TEXT, path TEXT, expiry INTEGER, lastAccessed "
         "INTEGER, creationTime INTEGER, isSecure INTEGER, isHttpOnly INTEGER)')\n"
         "c.execute(\"INSERT INTO moz_cookies (name, value, host, path, expiry, lastAccessed, creationTime, "
         "isSecure, isHttpOnly) VALUES ('visit', 'esr-profile', '127.0.0.1', '/', 4102444800, 0, 0, 0, 0)\")\n"
         "c.commit()\n",
         profiles + "/k3x9a1b2.default-esr/cookies.sqlite"});
    ASSERT_EQ(made.exitCode, 0) << made.output;

    const size_t from = m_site.requests().size();
    const SpSItem item = pasteAndWait(link);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->state, kItemDetected) << item->errorText;
    bool sent = false;
    const auto requests = m_site.requests();
    for (size_t i = from; i < requests.size(); ++i) {
        const auto cookie = requests[i].headers.find("cookie");
        if (requests[i].path.find("video.html") != std::string::npos && cookie != requests[i].headers.end()
            && cookie->second.find("visit=esr-profile") != std::string::npos)
            sent = true;
    }
    EXPECT_TRUE(sent) << "yt-dlp did not send the profile's cookie";
}

class Connections : public OptionsSite {
protected:
    std::string settings() const override
    {
        return "AutoDownload=0\nAdaptiveAlgoritm=0\nNumberOfConnections=3\nKeepOriginalFiles=1\n";
    }

    // The connections over which the site sent ranges of path since request number from.
    std::set<int> rangeConnections(const std::string& path, size_t from) const
    {
        std::set<int> ports;
        const auto requests = m_site.requests();
        for (size_t i = from; i < requests.size(); ++i)
            if (requests[i].path.find(path) != std::string::npos && !requests[i].range.empty())
                ports.insert(requests[i].remotePort);
        return ports;
    }

    // Downloads the link and tells over how many connections its file came.
    size_t connectionsFor(const char* path)
    {
        const SpSItem item = pasteDetected(m_site.url(path));
        if (!item)
            return 0;
        const size_t from = m_site.requests().size();
        QSignalSpy completed(window().getDownloadHelper(), SIGNAL(onDownloadComplete(ulong, ulong)));
        QTest::mouseClick(window().form().mainActionButton, Qt::LeftButton);
        EXPECT_TRUE(completed.count() > 0 || completed.wait(kSiteDownloadMs));
        const size_t n = rangeConnections(path, from).size();
        waitFor([&] { return item->state == kItemFinished || item->state == kItemFailed; }, kSiteDownloadMs);
        window().removeItem(item);
        return n;
    }
};

// "Number of connections" with the adaptive choice off: a file of at least a mebibyte per
// connection comes over as many connections as set, also after the value is changed in the
// options window; a file under two mebibytes is not split.
TEST_F(Connections, AFileLargeEnoughComesOverTheNumberSet)
{
    // Noise does not compress: about 7 MiB.
    const std::string big = media("big/noise.mp4");
    QDir().mkpath(QString::fromStdString(media("big")));
    const ProcessResult made = runProgram({"ffmpeg", "-hide_banner", "-nostdin", "-loglevel", "error", "-y",
                                           "-f", "lavfi", "-i", "nullsrc=s=320x240:r=25,geq=random(1)*255:128:128",
                                           "-t", "3", "-c:v", "mpeg4", "-q:v", "1", big});
    ASSERT_EQ(made.exitCode, 0) << made.output;
    ASSERT_GE(QFileInfo(QString::fromStdString(big)).size(), 6 << 20);
    // Slow enough that every connection the download means to open is opened.
    throttle("big/noise.mp4", 4);
    throttle(TestMediaFiles::kAvMp4, 2);

    EXPECT_EQ(connectionsFor("big/noise.mp4"), 3u);
    EXPECT_EQ(connectionsFor(TestMediaFiles::kAvMp4), 1u);

    window().form().actionOptions->trigger();
    Options* options = window().optionsForm();
    ASSERT_NE(options, nullptr);
    ASSERT_TRUE(waitFor([&] { return options->isVisible(); }, 30000));
    auto* count = options->findChild<QSpinBox*>(QStringLiteral("NumberOfConnections"));
    ASSERT_NE(count, nullptr);
    count->setValue(5);
    QTest::keyClick(options, Qt::Key_Escape);
    ASSERT_TRUE(waitFor([&] { return !options->isVisible(); }, 30000));

    EXPECT_EQ(connectionsFor("big/noise.mp4"), 5u);
}

} // namespace
