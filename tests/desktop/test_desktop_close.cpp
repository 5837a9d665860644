// The real program under a window manager, closed with the window manager's close (its
// Alt+F4) while a throttled download from the local test site runs: it ends within a
// generous bound, leaves nothing under a final name, and keeps the link for the next start.
// Closed while its start-up update check waits for another process's installation: it ends
// without sitting out that wait, and a start meanwhile opens a window of its own.
#include <sys/file.h>

#include <filesystem>

#include <gtest/gtest.h>

#include <QClipboard>
#include <QDir>
#include <QDirIterator>
#include <QGuiApplication>

#include "desktop_session.h"
#include "testsite/test_site.h"

using namespace desktop;

namespace {

const ::testing::Environment* const kSession =
    ::testing::AddGlobalTestEnvironment(new Session);

constexpr int kDownloadStartMs = 120000;
constexpr int kCloseMs = 30000;

QStringList filesIn(const std::string& folder)
{
    QStringList files;
    QDirIterator it(QString::fromStdString(folder), QDir::Files | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    return files;
}

TEST(DesktopClose, TheWindowManagersCloseDuringADownloadEndsAndKeepsTheLink)
{
    SAFFREL_NEED_DESKTOP();
    const std::string media = testsite::makeTempFolder("desktop_media");
    std::string error;
    ASSERT_TRUE(testsite::makeTestMedia(media, &error)) << error;
    testsite::CTestSite site;
    ASSERT_TRUE(site.start(media));
    // About a minute for the whole file.
    const qint64 size = QFileInfo(QString::fromStdString(media + "/" + testsite::TestMediaFiles::kAvMp4)).size();
    ASSERT_GT(size, 0);
    testsite::Fault slow;
    slow.bytesPerSecond = std::max<qint64>(size / 60, 1024);
    site.setFault(testsite::TestMediaFiles::kAvMp4, slow);
    const std::string link = site.url(testsite::TestMediaFiles::kAvMp4);

    // Downloads start as soon as a link is detected.
    Program program("en", "AutoDownload=1\n");
    QProcess* p = program.start();
    const Window main = program.waitForMainWindow(p);
    ASSERT_TRUE(main.valid()) << "the main window never mapped";

    // Pasted as a person does: the link on the clipboard (ours), Ctrl+V in the window.
    QGuiApplication::clipboard()->setText(QString::fromStdString(link));
    X::activate(main.id);
    X::keys({"ctrl+v"});
    ASSERT_TRUE(waitFor([&] { return !filesIn(program.out()).isEmpty(); }, kDownloadStartMs))
        << "no download began";

    X::activate(main.id);
    QElapsedTimer clock;
    clock.start();
    X::keys({"alt+F4"});
    ASSERT_TRUE(waitFor([&] { return p->state() == QProcess::NotRunning; }, kCloseMs))
        << "still running " << kCloseMs << " ms after the close";
    EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
    EXPECT_LT(clock.elapsed(), kCloseMs);
    std::printf("ended %lld ms after the close\n", static_cast<long long>(clock.elapsed()));

    for (const QString& file : filesIn(program.out()))
        EXPECT_TRUE(file.endsWith(QLatin1String(".part"))) << "left under a final name: "
                                                           << file.toStdString();
    EXPECT_EQ(readFile(program.userList()), link + "\n");
}

// Whether the process has the file open.
bool hasOpen(qint64 pid, const std::string& path)
{
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/fd", ec)) {
        std::error_code linkError;
        if (std::filesystem::read_symlink(e.path(), linkError) == path)
            return true;
    }
    return false;
}

QByteArray gzipped(const std::string& text)
{
    QProcess gzip;
    gzip.start(QStringLiteral("gzip"), {"-c", "-n"});
    gzip.write(QByteArray::fromStdString(text));
    gzip.closeWriteChannel();
    gzip.waitForFinished(30000);
    return gzip.readAllStandardOutput();
}

// An installation the user may update (a copy of the built program with the marker and its
// list of files), a local site that announces a newer version, an archive kept from an
// earlier download, and another process that installs into the same root and holds the
// installation lock for the whole test. The window is closed while the start-up check waits
// for that lock, and the program is started again at once.
TEST(DesktopClose, ACloseDuringTheUpdateChecksLockWaitEndsAndAStartOpensItsOwnWindow)
{
    SAFFREL_NEED_DESKTOP();
    const std::string siteRoot = testsite::makeTempFolder("desktop_update_site");
    QDir().mkpath(QString::fromStdString(siteRoot + "/tools/updates/whats_new"));
    writeFile(siteRoot + "/tools/updates/whats_new/whats_new", "Saffrel 9.9.99\n- faster downloads\n");
    // The fourth entry is this program's.
    writeFile(siteRoot + "/tools/updates/versionx.gz",
              gzipped("<?xml version=\"1.0\"?>\n<qel><ver><v>1.0.0.0</v><v>1.0.0.1</v><v>1.0.0.2</v><v sha256=\""
                      + std::string(64, 'a') + "\">9.9.99.0</v></ver></qel>\n")
                  .toStdString());
    testsite::CTestSite site;
    ASSERT_TRUE(site.start(siteRoot));

    Program program("en", "AutoUpdate=1\nToolsServerBase=" + site.url("tools/") + "\nDownloadServerBase="
                              + site.url("download/") + "\n");
    const std::string root = program.home() + "/apps/Saffrel";
    QDir().mkpath(QString::fromStdString(root + "/bin"));
    QDir().mkpath(QString::fromStdString(root + "/share/saffrel"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(SAFFREL_PROGRAM), QString::fromStdString(root + "/bin/saffrel")));
    writeFile(root + "/share/saffrel/self-update", "");
    writeFile(root + "/share/saffrel/installed-files",
              "bin/saffrel\nshare/saffrel/installed-files\nshare/saffrel/self-update\n");
    const std::string kept = program.home() + "/.Quarnex/Saffrel/update/Saffrel.tar.gz";
    QDir().mkpath(QString::fromStdString(program.home() + "/.Quarnex/Saffrel/update"));
    QFile::setPermissions(QString::fromStdString(program.home() + "/.Quarnex/Saffrel/update"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    writeFile(kept, "an archive of an earlier download");

    const std::string lockPath = program.home() + "/apps/.Saffrel.update.lock";
    const int held = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    // The copy finds its pictures and texts where the build keeps them; each start logs
    // to a folder of its own.
    QProcessEnvironment env = program.environment();
    env.insert("SAFFREL_SHARE_DIR", QFileInfo(QStringLiteral(SAFFREL_PROGRAM)).dir().filePath("../share/saffrel"));
    QProcessEnvironment firstEnv = env;
    const std::string firstLogs = program.home() + "/logs-first";
    firstEnv.insert("SAFFREL_LOG_DIR", QString::fromStdString(firstLogs));
    const QString installed = QString::fromStdString(root + "/bin/saffrel");
    QProcess* first = program.startWith(installed, {}, firstEnv);
    const Window main = program.waitForMainWindow(first);
    ASSERT_TRUE(main.valid()) << "the main window never mapped";
    ASSERT_TRUE(waitFor([&] { return hasOpen(first->processId(), lockPath); }, kCloseMs))
        << "the start-up check never waited for the installation lock: "
        << readFile(firstLogs + "/saffrel.log");

    X::activate(main.id);
    X::keys({"alt+F4"});
    QProcess* second = program.startWith(installed, {}, env);
    ASSERT_TRUE(waitFor([&] { return first->state() == QProcess::NotRunning; }, kCloseMs))
        << "still running " << kCloseMs << " ms after the close";
    EXPECT_EQ(first->exitStatus(), QProcess::NormalExit);
    // It ended because the close stopped the wait, not because the wait ran out.
    const std::string log = readFile(firstLogs + "/saffrel.log");
    EXPECT_NE(log.find("getUpdateFileVersion"), std::string::npos) << log;
    EXPECT_EQ(log.find("Another Saffrel is installing"), std::string::npos) << log;

    const Window own = program.waitForMainWindow(second);
    EXPECT_TRUE(own.valid()) << "the start during the close showed no window";
    EXPECT_EQ(second->state(), QProcess::Running);
    ::flock(held, LOCK_UN);
    ::close(held);
}

} // namespace
