// Options as a user sets them, seen in what the real main window does with the real video
// download library, yt-dlp and ffmpeg against the local test site: the saved thumbnail, a
// manual proxy with a password, a cookie browser that is not there or comes later, and the
// number of connections a download gets.
#include <algorithm>
#include <set>

#include <dirent.h>
#include <unistd.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "engine/download_helper.h"
#include "foundation/constants.h"
#include "foundation/folders.h"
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

    // Opens the options window with the main window's action, as a user does; null (with a
    // failure) when it does not show.
    Options* openOptions()
    {
        window().form().actionOptions->trigger();
        Options* options = window().optionsForm();
        EXPECT_NE(options, nullptr);
        if (!options || !waitFor([&] { return options->isVisible(); }, 30000))
            return nullptr;
        return options;
    }
    // Closes it with Escape, which stores and applies what was set.
    void escapeOptions(Options* options)
    {
        QTest::keyClick(options, Qt::Key_Escape);
        EXPECT_TRUE(waitFor([&] { return !options->isVisible(); }, 30000));
    }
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

// The command lines of this process's yt-dlp children, as any local user can read them.
std::vector<std::string> ytdlpCommandLines()
{
    std::vector<std::string> lines;
    DIR* proc = opendir("/proc");
    if (!proc)
        return lines;
    while (dirent* e = readdir(proc)) {
        if (e->d_name[0] < '0' || e->d_name[0] > '9')
            continue;
        // A process may end while it is read: what could be read is what there is.
        QFile file(QStringLiteral("/proc/%1/cmdline").arg(QLatin1String(e->d_name)));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        std::string line = file.readAll().toStdString();
        std::replace(line.begin(), line.end(), '\0', ' ');
        if (line.find("yt-dlp") != std::string::npos && line.find("logging_proxy") == std::string::npos)
            lines.push_back(line);
    }
    closedir(proc);
    return lines;
}

class Proxy : public OptionsSite {
protected:
    void TearDown() override
    {
        stopProxy();
        OptionsSite::TearDown();
    }

    // Starts the logging proxy of that kind; its port, 0 when it did not start.
    int startProxy(const char* kind)
    {
        m_log = m_home.file(std::string("proxy-") + kind + ".log");
        m_proxy.start(QStringLiteral("python3"),
                      {QStringLiteral(SAFFREL_LOGGING_PROXY), QString::fromLatin1(kind),
                       QString::fromStdString(m_log), QStringLiteral("ann"), QString::fromLatin1(kPassword)});
        if (!m_proxy.waitForStarted(30000))
            return 0;
        while (!m_proxy.canReadLine() && m_proxy.waitForReadyRead(30000)) {
        }
        return m_proxy.readLine().trimmed().toInt();
    }
    void stopProxy()
    {
        if (m_proxy.state() != QProcess::NotRunning) {
            m_proxy.kill();
            m_proxy.waitForFinished(30000);
        }
    }
    QStringList proxyLog() const
    {
        return QString::fromStdString(readFile(m_log)).split('\n', Qt::SkipEmptyParts);
    }

    // Sets the proxy on the Network page of the options window, as a user types it.
    void setProxy(const QString& address, int port, const char* password = kPassword)
    {
        Options* options = openOptions();
        ASSERT_NE(options, nullptr);
        options->findChild<QComboBox*>(QStringLiteral("ProxyType"))->setCurrentIndex(2);
        const std::pair<const char*, QString> fields[] = {{"ProxyAddress", address},
                                                          {"ProxyPort", QString::number(port)},
                                                          {"ProxyUser", QStringLiteral("ann")},
                                                          {"ProxyPw", QString::fromLatin1(password)}};
        for (const auto& [name, text] : fields) {
            auto* edit = options->findChild<QLineEdit*>(QLatin1String(name));
            ASSERT_NE(edit, nullptr) << name;
            ASSERT_TRUE(edit->isEnabled()) << name;
            edit->setText(text);
        }
        escapeOptions(options);
    }

    static constexpr const char* kPassword = "s3cret pw#1";
    QProcess m_proxy;
    std::string m_log;
};

// A manual proxy, HTTP or SOCKS, with a user name and password: every request the program
// and yt-dlp send to the site goes through it, and the password stands on no command line.
TEST_F(Proxy, EveryRequestGoesThroughTheProxyAndThePasswordStaysOffCommandLines)
{
    const struct {
        const char* kind;
        const char* address;
    } cases[] = {{"http", "127.0.0.1"}, {"socks5", "socks5://127.0.0.1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const int port = startProxy(c.kind);
        ASSERT_GT(port, 0) << m_proxy.readAllStandardError().toStdString();
        setProxy(QString::fromLatin1(c.address), port);

        // yt-dlp runs a short while: its command lines are looked at all along.
        std::vector<std::string> seen;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            for (const std::string& line : ytdlpCommandLines())
                if (std::find(seen.begin(), seen.end(), line) == seen.end())
                    seen.push_back(line);
        });
        watch.start(5);
        const size_t before = m_site.requests().size();
        m_site.resetConnectionLog();
        const SpSItem item = download(m_site.url(TestMediaFiles::kVideoPage));
        watch.stop();
        ASSERT_TRUE(item);

        const QStringList log = proxyLog();
        EXPECT_TRUE(log.filter(QRegularExpression(QStringLiteral("^(REFUSED|OUTSIDE)"))).isEmpty())
            << log.join('\n').toStdString();
        const size_t sent = m_site.requests().size() - before;
        EXPECT_GT(sent, 2u);
        if (std::string(c.kind) == "http")
            EXPECT_EQ(static_cast<size_t>(log.filter(QRegularExpression(QStringLiteral("^(GET|HEAD|POST) "))).size()), sent);
        else
            EXPECT_EQ(log.filter(QStringLiteral("CONNECT ")).size(), m_site.connectionCount());
        EXPECT_FALSE(seen.empty()) << "no yt-dlp seen";
        for (const std::string& line : seen)
            EXPECT_EQ(line.find("s3cret"), std::string::npos) << line;

        window().removeItem(item);
        for (const QString& f : outFiles())
            QFile::remove(QString::fromStdString(m_out) + "/" + f);
        stopProxy();
    }
}

// A proxy that refuses the password: the row says so in words and where to mend it, not
// as a bare error number.
TEST_F(Proxy, ARefusedPasswordIsNamedInTheRow)
{
    const int port = startProxy("http");
    ASSERT_GT(port, 0) << m_proxy.readAllStandardError().toStdString();
    setProxy(QStringLiteral("127.0.0.1"), port, "wrong password");

    paste(m_site.url(TestMediaFiles::kVideoPage));
    ASSERT_EQ(window().items().size(), 1u);
    const SpSItem item = window().items().front();
    ASSERT_TRUE(waitFor([&] { return item->state == kItemDetected || item->state == kItemFailed; }, kSiteDetectMs));
    ASSERT_EQ(item->state, kItemFailed);
    EXPECT_EQ(static_cast<int>(item->errorCode), 105407);
    EXPECT_EQ(row(item->id).value("error").toString(),
              QStringLiteral("The proxy refused the user name or password. Check them in Options. (105407)"));
    EXPECT_FALSE(proxyLog().filter(QStringLiteral("REFUSED")).isEmpty());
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

    // Serves "big/noise.mp4", a video of noise, which does not compress: about 7 MiB, slow
    // enough that every connection a download means to open is opened.
    void serveLargeFile()
    {
        const std::string big = media("big/noise.mp4");
        QDir().mkpath(QString::fromStdString(media("big")));
        const ProcessResult made =
            runProgram({"ffmpeg", "-hide_banner", "-nostdin", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                        "nullsrc=s=320x240:r=25,geq=random(1)*255:128:128", "-t", "3", "-c:v", "mpeg4",
                        "-q:v", "1", big});
        ASSERT_EQ(made.exitCode, 0) << made.output;
        ASSERT_GE(QFileInfo(QString::fromStdString(big)).size(), 6 << 20);
        throttle("big/noise.mp4", 4);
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
    ASSERT_NO_FATAL_FAILURE(serveLargeFile());
    throttle(TestMediaFiles::kAvMp4, 2);

    EXPECT_EQ(connectionsFor("big/noise.mp4"), 3u);
    EXPECT_EQ(connectionsFor(TestMediaFiles::kAvMp4), 1u);

    Options* options = openOptions();
    ASSERT_NE(options, nullptr);
    auto* count = options->findChild<QSpinBox*>(QStringLiteral("NumberOfConnections"));
    ASSERT_NE(count, nullptr);
    count->setValue(5);
    escapeOptions(options);

    EXPECT_EQ(connectionsFor("big/noise.mp4"), 5u);
}

class AdaptiveConnections : public Connections {
protected:
    std::string settings() const override
    {
        // The home's settings say the speed test is not due: it would reach outside.
        return "AutoDownload=0\nAdaptiveAlgoritm=1\nNumberOfConnections=3\n";
    }
};

// The measured count of the adaptive choice takes the place of the number set while the
// choice is on; switched off in the options window, the number set holds again.
TEST_F(AdaptiveConnections, TheMeasuredCountHoldsOnlyWhileTheAdaptiveChoiceIsOn)
{
    ASSERT_NO_FATAL_FAILURE(serveLargeFile());
    // Earlier measurements: four connections were the fastest for ordinary streams.
    writeFile(joinPath(getAppFolder(kFolderLogs, -1), "optimizationdtns.db"), "\nt;100;h;1;\nt;300;h;2;");
    // The best speed lies where the program looked for it when it started.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(QString::fromStdString(kOptimizationDbPath)).path()));
    writeFile(kOptimizationDbPath, "\nt;600;h;0;");
    struct Cleanup {
        ~Cleanup() { ::unlink(kOptimizationDbPath.c_str()); }
    } cleanup;

    const auto closeOptions = [&](bool adaptive) {
        Options* options = openOptions();
        ASSERT_NE(options, nullptr);
        auto* box = options->findChild<QCheckBox*>(QStringLiteral("AdaptiveAlgoritm"));
        ASSERT_NE(box, nullptr);
        box->setChecked(adaptive);
        options->findChild<QSpinBox*>(QStringLiteral("NumberOfConnections"))->setValue(3);
        escapeOptions(options);
    };
    closeOptions(true);
    EXPECT_EQ(connectionsFor("big/noise.mp4"), 4u);
    closeOptions(false);
    EXPECT_EQ(connectionsFor("big/noise.mp4"), 3u);
}

} // namespace
