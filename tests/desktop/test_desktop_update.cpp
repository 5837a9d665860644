// The real program installed under a home of its own as a per-user installation that
// updates itself: fed a newer version by the local test site, a click on "Restart Now?"
// installs the new version and starts it from the same folder, and the old program ends;
// after an installation killed between its two moves, the old version started from where
// it was left goes back in place.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>

#include "desktop_session.h"
#include "foundation/product.h"
#include "killed_install.h"
#include "online/update_archive.h"
#include "online/update_install.h"
#include "testsite/test_site.h"
#include "update_files.h"

using namespace desktop;

namespace {

const ::testing::Environment* const kSession =
    ::testing::AddGlobalTestEnvironment(new Session);

// The countdown (5 s), the download and the check on a busy machine.
constexpr int kDownloadedMs = 120000;
// The orange of the panel once the update is downloaded.
const QColor kDownloadedOrange(246, 138, 30);

// The new version: it notes where it was started from and which version lies beside it.
const char* const kNewProgram =
    "#!/bin/sh\n"
    "dir=$(dirname \"$0\")\n"
    "{ echo \"$0\"; cat \"$dir/../share/saffrel/version\"; } > \"$HOME/new-version-started.part\"\n"
    "mv \"$HOME/new-version-started.part\" \"$HOME/new-version-started\"\n";

std::string description(const std::string& version, const std::string& sha256)
{
    std::string xml = "<?xml version=\"1.0\"?>\n<qel><ver>";
    for (int id = 0; id < kThisProductId; ++id)
        xml += "<v>1.0.0." + std::to_string(id) + "</v>";
    return xml + "<v sha256=\"" + sha256 + "\">" + version + "</v></ver></qel>\n";
}

std::string sha256Of(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return std::string();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return hash.result().toHex().toStdString();
}

// The real program copied into root as "cmake --install" and the user would leave it: the
// program, its version, the list of what was installed and the self-update marker.
void installProgram(const std::string& root)
{
    QDir().mkpath(QString::fromStdString(root + "/bin"));
    QDir().mkpath(QString::fromStdString(root + "/share/saffrel"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(SAFFREL_PROGRAM), QString::fromStdString(root + "/bin/saffrel")));
    writeFile(root + "/share/saffrel/version", "4.1.50.628\n");
    writeFile(root + "/share/saffrel/installed-files",
              "bin/saffrel\nshare/saffrel/installed-files\nshare/saffrel/version\n");
    writeFile(root + "/share/saffrel/self-update", "");
}

// The columns of the panel row where something is drawn over the orange (the message, the
// button, the close button), grouped; their centres from the left.
std::vector<QPoint> drawnOnPanel(const QRect& panel)
{
    const QImage image = QGuiApplication::primaryScreen()
                             ->grabWindow(0, panel.x(), panel.y(), panel.width(), panel.height())
                             .toImage();
    std::vector<QPoint> centres;
    int start = -1;
    int gap = 0;
    for (int x = 0; x < image.width(); ++x) {
        bool ink = false;
        for (int y = 0; y < image.height() && !ink; ++y) {
            const QColor c = image.pixelColor(x, y);
            ink = std::abs(c.red() - kDownloadedOrange.red()) + std::abs(c.green() - kDownloadedOrange.green())
                      + std::abs(c.blue() - kDownloadedOrange.blue())
                  > 120;
        }
        if (ink) {
            if (start < 0)
                start = x;
            gap = 0;
        } else if (start >= 0 && ++gap > 12) {
            centres.push_back(panel.topLeft() + QPoint((start + x - gap) / 2, panel.height() / 2));
            start = -1;
        }
    }
    if (start >= 0)
        centres.push_back(panel.topLeft() + QPoint((start + image.width() - gap) / 2, panel.height() / 2));
    return centres;
}

// The orange panel's rows inside the window, once it is shown.
QRect downloadedPanel(const Window& main)
{
    const QImage image = QGuiApplication::primaryScreen()
                             ->grabWindow(0, main.client.x(), main.client.y(), main.client.width(),
                                          main.client.height())
                             .toImage();
    int top = -1;
    int bottom = -1;
    const int x = image.width() / 3;
    for (int y = 0; y < image.height(); ++y) {
        if (image.pixelColor(x, y) == kDownloadedOrange) {
            if (top < 0)
                top = y;
            bottom = y;
        }
    }
    if (top < 0 || bottom - top < 8)
        return QRect();
    return QRect(main.client.x(), main.client.y() + top, main.client.width(), bottom - top + 1);
}

TEST(DesktopUpdate, RestartNowStartsTheNewVersionFromTheSameFolder)
{
    SAFFREL_NEED_DESKTOP();
    const std::string site = testsite::makeTempFolder("desktop_update");
    testsite::CFolderRemover removeSite(site);
    QDir().mkpath(QString::fromStdString(site + "/tools/updates/whats_new"));
    QDir().mkpath(QString::fromStdString(site + "/download/updates"));
    writeFile(site + "/tools/updates/whats_new/whats_new", "Saffrel 4.1.51\n- faster downloads\n");
    const std::string archive = site + "/download/updates/Saffrel.tar.gz";
    updatefiles::writeArchive(archive, "4.1.51.0", kNewProgram);
    updatefiles::writeGz(site + "/tools/updates/versionx.gz", description("4.1.51.0", sha256Of(archive)));
    testsite::CTestSite server;
    ASSERT_TRUE(server.start(site));

    Program program("en", "AutoUpdate=1\nToolsServerBase=" + server.url("tools/")
                              + "\nDownloadServerBase=" + server.url("download/") + "\n");
    const std::string root = program.home() + "/apps/Saffrel";
    installProgram(root);
    QProcess* p = program.start({}, QString::fromStdString(root + "/bin/saffrel"));
    const Window main = program.waitForMainWindow(p);
    ASSERT_TRUE(main.valid()) << "the main window never mapped";

    QRect panel;
    ASSERT_TRUE(waitFor([&] { return (panel = downloadedPanel(main)).isValid(); }, kDownloadedMs))
        << "the update panel never offered \"Restart Now?\"";
    // The message, "Restart Now?" and the close button, left to right.
    const std::vector<QPoint> drawn = drawnOnPanel(panel);
    ASSERT_GE(drawn.size(), 3u);
    const QPoint restart = drawn[drawn.size() - 2];
    X::click(restart.x(), restart.y());

    ASSERT_TRUE(waitFor([&] { return p->state() == QProcess::NotRunning; }, kWindowMs))
        << "the old program did not end";
    EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p->exitCode(), 0);
    const std::string started = program.home() + "/new-version-started";
    EXPECT_TRUE(waitFor([&] { return QFile::exists(QString::fromStdString(started)); }, kStartMs))
        << "nothing was started after \"Restart Now?\"";
    EXPECT_EQ(readFile(started), root + "/bin/saffrel\n4.1.51.0\n");
    EXPECT_EQ(readFile(root + "/share/saffrel/version"), "4.1.51.0\n");
}

// The installation into root killed right before its second move, as on a file system
// without an atomic exchange: the root is missing and the old version lies in the folder
// the installation made beside it. Returns that copy's folder.
std::string killBetweenTheMoves(const std::string& root, const std::string& archive)
{
    std::string staged, error;
    EXPECT_TRUE(update::verifyAndStageArchive(archive, root, 0, sha256Of(archive), staged, error)) << error;
    EXPECT_TRUE(killedinstall::killAtSecondMove(root, archive, false, error)) << error;
    const std::string parent = root.substr(0, root.rfind('/'));
    const QStringList aside = QDir(QString::fromStdString(parent)).entryList({"Saffrel.previous-*"}, QDir::Dirs);
    return aside.size() == 1 ? parent + "/" + aside.front().toStdString() + "/Saffrel" : std::string();
}

TEST(DesktopUpdate, TheOldVersionLeftAsideByAKilledUpdateGoesBackWhenStarted)
{
    SAFFREL_NEED_DESKTOP();
    // No check at start: the start alone puts the installation right.
    Program program("en", "AutoUpdate=0\n");
    const std::string root = program.home() + "/apps/Saffrel";
    installProgram(root);
    const std::string archive = program.home() + "/Saffrel.tar.gz";
    updatefiles::writeArchive(archive, "4.1.51.0", kNewProgram);
    const std::string asideCopy = killBetweenTheMoves(root, archive);
    ASSERT_FALSE(QFileInfo::exists(QString::fromStdString(root)));
    ASSERT_TRUE(QFileInfo(QString::fromStdString(asideCopy + "/bin/saffrel")).isExecutable()) << asideCopy;

    QProcess* p = program.start({}, QString::fromStdString(asideCopy + "/bin/saffrel"));
    const Window main = program.waitForMainWindow(p);
    ASSERT_TRUE(main.valid()) << "the old version did not start from " << asideCopy;
    // Back in place, and nothing the killed installation made is left beside it but what
    // it staged, which the next update clears.
    auto besideRoot = [&] {
        QStringList names = QDir(QString::fromStdString(program.home() + "/apps"))
                                .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        names.removeAll(QStringLiteral(".Saffrel.update"));
        return names;
    };
    EXPECT_TRUE(waitFor([&] { return besideRoot() == QStringList{"Saffrel"}; }, kWindowMs))
        << besideRoot().join(' ').toStdString();
    EXPECT_EQ(readFile(root + "/share/saffrel/version"), "4.1.50.628\n");
    EXPECT_EQ(QFileInfo(QString::fromStdString(root + "/bin/saffrel")).size(),
              QFileInfo(QStringLiteral(SAFFREL_PROGRAM)).size());
    // The program goes on from where it now lies.
    EXPECT_EQ(p->state(), QProcess::Running);
    EXPECT_TRUE(X::shownWindowsOf(p->processId()).contains(main.id));
}

} // namespace
