// The real program under a window manager, closed with the window manager's close (its
// Alt+F4) while a throttled download from the local test site runs: it ends within a
// generous bound, leaves nothing under a final name, and keeps the link for the next start.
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

} // namespace
