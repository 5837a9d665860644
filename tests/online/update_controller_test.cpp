// The self-update sequence without a window, against the local test site: the check's
// outcomes, the download to "Restart Now?", a closed panel, a refused archive and a failed
// installation, each as the signals the window would show.
#include "online/update_controller.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "foundation/config_file.h"
#include "foundation/product.h"
#include "foundation/text_format.h"
#include "online/update_archive.h"
#include "online/update_install.h"
#include "qt_core_env.h"
#include "temp_dir.h"
#include "testsite/test_site.h"
#include "update_files.h"

namespace fs = std::filesystem;
using updatefiles::kNewProgram;
using updatefiles::writeArchive;
using updatefiles::writeGz;

namespace {

void writeText(const std::string& path, const std::string& text)
{
    // Writes the text unchanged in binary mode, replacing any existing file.
    std::ofstream(path, std::ios::binary) << text;
}

std::string readText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    // Reads the whole file; a missing file gives an empty string.
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class UpdateControllerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        qttest::ensureCoreApp();
        // The site has two roots, "tools/" for the version description and the what's-new text and
        // "download/" for archives. The config points the controller at each one.
        m_siteRoot = m_dir.path() + "/site";
        fs::create_directories(m_siteRoot + "/tools/updates/whats_new");
        fs::create_directories(m_siteRoot + "/download/updates");
        writeText(m_siteRoot + "/tools/updates/whats_new/whats_new", "Saffrel 4.1.51\n- faster downloads\n");
        ASSERT_TRUE(m_site.start(m_siteRoot));
        // Only an installation under the home folder may replace itself.
        m_apps = std::string(std::getenv("HOME")) + "/update-controller-apps";
        // The apps folder lies under the real HOME and not in the temporary folder, so any
        // leftovers from an earlier run are removed first.
        fs::remove_all(m_apps);
        m_root = m_apps + "/Saffrel";
        writeInstallation();
        m_config.setString("ToolsServerBase", m_site.url("tools/"));
        m_config.setString("DownloadServerBase", m_site.url("download/"));
        // With AutoUpdate off, a check only offers the download; one test turns it on to get the
        // countdown.
        m_config.setBool("AutoUpdate", false);
    }
    void TearDown() override
    {
        // Held requests are released first, so no request stays blocked while the controller is
        // destroyed and the site stops. Then the private archive that is kept between starts and
        // the apps folder are removed.
        m_site.releaseHeld();
        m_controller.reset();
        m_site.stop();
        update::removeArchive(update::privateArchivePath(kThisProductId));
        fs::remove_all(m_apps);
    }

    // The installed old version, replacing whatever is at the root.
    void writeInstallation() { updatefiles::writeInstallation(m_root); }

    // download/updates/<product identifier>.tar.gz under the site root.
    std::string servedArchive() const { return m_siteRoot + "/download/updates/" + getProductIdentifier(kThisProductId) + ".tar.gz"; }

    // Announces version with the archive's hash (or sha when given; "-" for none).
    void serve(const std::string& version, std::string sha = "")
    {
        writeArchive(servedArchive(), "4.1.51.0");
        // An empty sha means the served archive's real hash, so the download passes its check; a
        // wrong 64-character hash gets the archive refused after it arrives.
        if (sha.empty())
            sha = update::fileSha256(servedArchive());
        std::string xml = "<?xml version=\"1.0\"?>\n<qel><ver>";
        // Same filler entries as in the check test, so this product's entry sits at index
        // kThisProductId.
        for (int id = 0; id < kThisProductId; ++id)
            xml += "<v>1.0.0." + std::to_string(id) + "</v>";
        const std::string attribute = sha == "-" ? "" : " sha256=\"" + sha + "\"";
        writeGz(m_siteRoot + "/tools/updates/versionx.gz", xml + "<v" + attribute + ">" + version + "</v></ver></qel>\n");
    }

    CUpdateController& make()
    {
        // Replaces any earlier controller, so each call starts fresh on the same config. setRoot
        // points it at the test installation under HOME.
        m_controller = std::make_unique<CUpdateController>(kThisProductId, m_config);
        m_controller->setRoot(m_root);
        return *m_controller;
    }

    // Checks and waits for the check's end.
    bool checkAndWait(CUpdateController& c, bool fromMenu)
    {
        c.check(fromMenu);
        // Returns false if the check is still running after 30 seconds.
        return qttest::waitUntil([&] { return !c.checkRunning(); }, 30000);
    }

    // Checks, starts the download and waits until it has failed.
    bool downloadUntilFailed(CUpdateController& c)
    {
        if (!checkAndWait(c, false))
            return false;
        c.startDownload();
        // Waits up to 60 seconds for kFailed; it does not tell apart which signal reported the
        // failure.
        return qttest::waitUntil([&] { return c.state() == CUpdateController::kFailed; }, 60000);
    }

    testfiles::TempDir m_dir;
    std::string m_siteRoot;
    std::string m_apps;
    std::string m_root;
    testsite::CTestSite m_site;
    ConfigFile m_config;
    std::unique_ptr<CUpdateController> m_controller;
};

TEST_F(UpdateControllerTest, ANewerVersionIsDownloadedAndInstalledAfterRestartNow)
{
    serve("4.1.51.0");
    CUpdateController& c = make();
    QSignalSpy newer(&c, &CUpdateController::newerVersion);
    QSignalSpy offered(&c, &CUpdateController::offered);
    QSignalSpy downloaded(&c, &CUpdateController::downloaded);
    QSignalSpy failed(&c, &CUpdateController::failed);
    ASSERT_TRUE(checkAndWait(c, false));
    ASSERT_EQ(newer.count(), 1);
    // The what's-new text served under tools/ comes through as the newerVersion argument.
    EXPECT_TRUE(newer[0][0].toString().contains("- faster downloads"));
    // Without "AutoUpdate" nothing counts down and nothing is fetched.
    ASSERT_EQ(offered.count(), 1);
    EXPECT_EQ(offered[0][0].toBool(), false);
    EXPECT_EQ(m_site.requestCount("download/updates/" + getProductIdentifier(kThisProductId) + ".tar.gz"), 0);
    EXPECT_EQ(c.state(), CUpdateController::kIdle);

    c.startDownload();
    // startDownload changes the state at once, before any byte arrives.
    EXPECT_EQ(c.state(), CUpdateController::kDownloading);
    ASSERT_TRUE(qttest::waitUntil([&] { return c.state() == CUpdateController::kDownloaded; }, 30000));
    EXPECT_EQ(downloaded.count(), 1);
    EXPECT_EQ(failed.count(), 0);
    // A finished download leaves the installed program untouched; only restartNow replaces it.
    EXPECT_EQ(readText(m_root + "/bin/saffrel"), "old program");

    // A check while downloaded only asks for the panel.
    QSignalSpy panel(&c, &CUpdateController::panelRequested);
    c.check(true);
    EXPECT_FALSE(c.checkRunning());
    EXPECT_EQ(panel.count(), 1);

    // restartNow installs in place. takeRestartRoot gives the root once and then an empty string,
    // and a second restartNow returns false.
    ASSERT_TRUE(c.restartNow());
    EXPECT_EQ(readText(m_root + "/bin/saffrel"), kNewProgram);
    EXPECT_EQ(CUpdateController::takeRestartRoot(), m_root);
    EXPECT_EQ(CUpdateController::takeRestartRoot(), "");
    EXPECT_FALSE(c.restartNow());
}

// What a check says, by what the site announces and what the installation allows.
TEST_F(UpdateControllerTest, CheckOutcomes)
{
    struct Case {
        const char* name;
        // Each case sets whether a newer version is announced, whether its hash is included,
        // whether the self-update marker file is present, and whether the check comes from the
        // menu. It then gives the expected count of each signal.
        bool newer, withHash, updatable, fromMenu;
        int upToDate, announced, offered;
    };
    const Case cases[] = {
        {"current, automatic", false, true, true, false, 0, 0, 0},
        {"current, from the menu", false, true, true, true, 1, 0, 0},
        {"newer, not replaceable", true, true, false, false, 0, 1, 0},
        {"newer, replaceable", true, true, true, false, 0, 0, 1},
        {"newer without its hash", true, false, true, false, 0, 1, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // "Current" means the program's own version string; "-" leaves out the sha256 attribute.
        serve(k.newer ? "4.1.51.0" : getAppVersionString(false), k.withHash ? "" : "-");
        // Without the self-update marker the installation is not replaceable, so a newer version
        // is only announced.
        if (!k.updatable)
            fs::remove(m_root + "/share/saffrel/self-update");
        CUpdateController& c = make();
        QSignalSpy upToDate(&c, &CUpdateController::upToDate);
        QSignalSpy announced(&c, &CUpdateController::announced);
        QSignalSpy offered(&c, &CUpdateController::offered);
        ASSERT_TRUE(checkAndWait(c, k.fromMenu));
        EXPECT_EQ(upToDate.count(), k.upToDate);
        EXPECT_EQ(announced.count(), k.announced);
        EXPECT_EQ(offered.count(), k.offered);
        EXPECT_EQ(c.state(), CUpdateController::kIdle);
        // The marker is put back so the next case starts replaceable again.
        writeText(m_root + "/share/saffrel/self-update", "");
    }
    // None of these checks fetched the archive.
    EXPECT_EQ(m_site.requestCount("download/updates/" + getProductIdentifier(kThisProductId) + ".tar.gz"), 0);
}

TEST_F(UpdateControllerTest, AutomaticUpdatesCountDownToTheDownload)
{
    serve("4.1.51.0");
    m_config.setBool("AutoUpdate", true);
    CUpdateController& c = make();
    QSignalSpy ticks(&c, &CUpdateController::countdownChanged);
    QSignalSpy started(&c, &CUpdateController::downloadStarted);
    ASSERT_TRUE(checkAndWait(c, false));
    ASSERT_TRUE(qttest::waitUntil([&] { return c.state() == CUpdateController::kDownloaded; }, 60000));
    // One tick per countdown second, ending at 0, followed by exactly one download start.
    ASSERT_EQ(ticks.count(), CUpdateController::kCountdownSeconds);
    EXPECT_EQ(ticks.last()[0].toInt(), 0);
    EXPECT_EQ(started.count(), 1);
}

TEST_F(UpdateControllerTest, AClosedPanelStopsTheDownloadAndReportsNothing)
{
    serve("4.1.51.0");
    testsite::Fault hold;
    // With this fault, the site keeps the archive request open without answering until
    // releaseHeld.
    hold.hold = true;
    m_site.setFault("download/updates/" + getProductIdentifier(kThisProductId) + ".tar.gz", hold);
    CUpdateController& c = make();
    QSignalSpy downloaded(&c, &CUpdateController::downloaded);
    QSignalSpy failed(&c, &CUpdateController::failed);
    ASSERT_TRUE(checkAndWait(c, false));
    c.startDownload();
    // Waits until the request has reached the site, so the panel is closed while the download is
    // under way.
    ASSERT_TRUE(qttest::waitUntil(
        [&] { return m_site.requestCount("download/updates/" + getProductIdentifier(kThisProductId) + ".tar.gz") >= 1; },
        30000));
    c.closePanel();
    EXPECT_EQ(c.state(), CUpdateController::kClosed);
    // The held answer is released only after the close, then the controller is destroyed. The late
    // answer must raise neither downloaded nor failed and must install nothing.
    m_site.releaseHeld();
    m_controller.reset();
    EXPECT_EQ(downloaded.count(), 0);
    EXPECT_EQ(failed.count(), 0);
    EXPECT_EQ(readText(m_root + "/bin/saffrel"), "old program");
}

// An archive that arrived but is refused is told once, with what was wrong, not as a
// failed download.
TEST_F(UpdateControllerTest, ARefusedArchiveFailsOnceAndSaysWhy)
{
    // A well-formed hash that does not match the archive: the download succeeds and the archive is
    // then refused.
    serve("4.1.51.0", std::string(64, 'a'));
    CUpdateController& c = make();
    QSignalSpy failed(&c, &CUpdateController::failed);
    QSignalSpy refused(&c, &CUpdateController::installFailed);
    ASSERT_TRUE(downloadUntilFailed(c));
    EXPECT_EQ(failed.count(), 0);
    ASSERT_EQ(refused.count(), 1);
    EXPECT_TRUE(refused[0][0].toString().contains("checksum")) << refused[0][0].toString().toStdString();
    EXPECT_FALSE(refused[0][1].toBool());
    // Both the refused archive and its staging folder are deleted.
    EXPECT_FALSE(fs::exists(c.archivePath()));
    EXPECT_FALSE(fs::exists(update::stagingFolderFor(m_root)));
}

// A download the server does not give is the plain failed download.
TEST_F(UpdateControllerTest, AMissingArchiveIsAFailedDownload)
{
    serve("4.1.51.0");
    // The description still offers the version, but the archive request finds no file.
    fs::remove(servedArchive());
    CUpdateController& c = make();
    QSignalSpy failed(&c, &CUpdateController::failed);
    QSignalSpy refused(&c, &CUpdateController::installFailed);
    ASSERT_TRUE(downloadUntilFailed(c));
    EXPECT_EQ(failed.count(), 1);
    EXPECT_EQ(refused.count(), 0);
}

// A lock file that can never be used fails the same way at every start: the archive is
// fetched once and kept, the failure is told once for the release with the download page,
// and once the lock is mended the kept archive is installed without fetching it again.
TEST_F(UpdateControllerTest, AnUnusableLockIsToldOncePerRelease)
{
    serve("4.1.51.0");
    const std::string served = "download/updates/" + getProductIdentifier(kThisProductId) + ".tar.gz";
    // Lock file for the root; each row spoils it in a different way that a lock cannot use.
    const std::string lock = update::installLockPathFor(m_root);
    const struct {
        const char* name;
        std::function<void()> spoil;
        bool needsRoot;
    } rows[] = {
        {"a link", [&] { fs::create_symlink(m_apps + "/elsewhere", lock); }, false},
        {"a folder", [&] { fs::create_directory(lock); }, false},
        {"a FIFO", [&] { ASSERT_EQ(mkfifo(lock.c_str(), 0600), 0); }, false},
        {"a file of another user",
         [&] {
             writeText(lock, "");
             ASSERT_EQ(lchown(lock.c_str(), 65534, 65534), 0);
         },
         true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.needsRoot && getuid() != 0)
            continue;   // only root can give a file away
        row.spoil();
        const int before = m_site.requestCount(served);
        int boxes = 0, pages = 0, fetched = 0;
        // Two starts per row: the first fetches the archive and fails, and the second must neither
        // fetch again nor tell the failure again.
        for (int start = 0; start < 2; ++start) {
            SCOPED_TRACE(start);
            CUpdateController& c = make();
            QSignalSpy failed(&c, &CUpdateController::installFailed);
            QSignalSpy page(&c, &CUpdateController::downloadPageRequested);
            QSignalSpy offered(&c, &CUpdateController::offered);
            ASSERT_TRUE(checkAndWait(c, false));
            // A download is started only when one is offered; the fetch count below shows whether
            // a start worked from the kept archive instead.
            if (offered.count() > 0) {
                c.startDownload();
                ASSERT_TRUE(qttest::waitUntil([&] { return c.state() != CUpdateController::kDownloading; }, 60000));
            }
            if (start == 0)
                fetched = m_site.requestCount(served) - before;
            boxes += failed.count();
            pages += page.count();
            // No start reaches kDownloaded while the lock is spoiled, yet the archive stays on
            // disk for later.
            EXPECT_NE(c.state(), CUpdateController::kDownloaded);
            EXPECT_TRUE(fs::exists(c.archivePath()));
        }
        EXPECT_GT(fetched, 0);
        EXPECT_EQ(m_site.requestCount(served) - before, fetched);   // not fetched again
        EXPECT_EQ(boxes, 1);
        EXPECT_EQ(pages, 1);
        EXPECT_EQ(readText(m_root + "/bin/saffrel"), "old program");

        // Once the lock is removed, a fresh check reaches kDownloaded from the kept archive, and
        // the request count shows no new fetch.
        fs::remove_all(lock);
        CUpdateController& c = make();
        ASSERT_TRUE(checkAndWait(c, false));
        EXPECT_EQ(c.state(), CUpdateController::kDownloaded);
        ASSERT_TRUE(c.restartNow());
        EXPECT_EQ(CUpdateController::takeRestartRoot(), m_root);
        EXPECT_EQ(readText(m_root + "/bin/saffrel"), kNewProgram);
        EXPECT_EQ(m_site.requestCount(served) - before, fetched);
        // Puts the old version back for the next row.
        writeInstallation();
    }
}

// A failed installation keeps the old version, reports the failure and offers the page.
TEST_F(UpdateControllerTest, AFailedInstallationOffersTheDownloadPage)
{
    serve("4.1.51.0");
    CUpdateController& c = make();
    QSignalSpy failed(&c, &CUpdateController::installFailed);
    QSignalSpy page(&c, &CUpdateController::downloadPageRequested);
    ASSERT_TRUE(checkAndWait(c, false));
    c.startDownload();
    ASSERT_TRUE(qttest::waitUntil([&] { return c.state() == CUpdateController::kDownloaded; }, 30000));
    // An unexpected file in bin/ makes restartNow fail, and the message must name it.
    writeText(m_root + "/bin/other-tool", "another program");
    EXPECT_FALSE(c.restartNow());
    EXPECT_EQ(c.state(), CUpdateController::kFailed);
    ASSERT_EQ(failed.count(), 1);
    EXPECT_TRUE(failed[0][0].toString().contains("other-tool")) << failed[0][0].toString().toStdString();
    EXPECT_FALSE(failed[0][1].toBool());
    ASSERT_EQ(page.count(), 1);
    // The offered page is the archive's name directly under DownloadServerBase, without
    // "updates/".
    EXPECT_EQ(page[0][0].toString().toStdString(), m_site.url("download/" + getProductIdentifier(kThisProductId) + ".tar.gz"));
    // A failed installation leaves no restart root.
    EXPECT_EQ(CUpdateController::takeRestartRoot(), "");
    EXPECT_EQ(readText(m_root + "/bin/saffrel"), "old program");
}

// How many descriptors of this process have the file open.
int openedHere(const std::string& path)
{
    int count = 0;
    // Each descriptor's link target is compared with path exactly, so path must be in the form the
    // kernel reports. A link that cannot be read gives an empty path and is not counted.
    for (const auto& e : fs::directory_iterator("/proc/self/fd")) {
        std::error_code ec;
        if (fs::read_symlink(e.path(), ec) == path)
            ++count;
    }
    return count;
}

// Another process installs into the root for longer than anyone waits for: the start-up
// check waits for its lock to stage the kept archive, and closing the controller ends that
// wait instead of sitting it out. The lock is let go only a minute later.
TEST_F(UpdateControllerTest, ClosingEndsTheChecksWaitForAnotherInstallation)
{
    serve("4.1.51.0");
    writeArchive(update::privateArchivePath(kThisProductId), "4.1.51.0");
    const std::string lockPath = update::installLockPathFor(m_root);
    // This process plays the other installer and holds an exclusive flock on the root's lock file.
    const int held = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(held, 0);
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    const long wait = update::g_installLockWaitMs;
    // The lock wait is raised to 600000 ms, so only closing the controller can end it within the
    // test; the saved value is restored at the end.
    update::g_installLockWaitMs = 600000;
    std::mutex lock;
    std::condition_variable wake;
    bool closed = false;
    std::atomic<bool> letGo{false};
    // Holds the lock until the controller is reported closed or 60 seconds pass, then records the
    // release in letGo.
    std::thread installer([&] {
        std::unique_lock<std::mutex> g(lock);
        wake.wait_for(g, std::chrono::seconds(60), [&] { return closed; });
        letGo = true;
        flock(held, LOCK_UN);
    });

    CUpdateController& c = make();
    c.check(false);
    // A second descriptor of this process on the lock file shows that the check has opened it and
    // is waiting, since flock blocks across separate opens even within one process.
    const bool waiting = qttest::waitUntil([&] { return openedHere(lockPath) >= 2; }, 30000);
    m_controller.reset();
    // Read right after destruction, so letGo is still false only if destroying the controller
    // returned before the installer thread let the lock go.
    const bool endedBeforeTheLockWasLetGo = !letGo;
    {
        std::lock_guard<std::mutex> g(lock);
        closed = true;
    }
    wake.notify_all();
    installer.join();
    close(held);
    update::g_installLockWaitMs = wait;
    EXPECT_TRUE(waiting) << "the check never waited for the lock";
    EXPECT_TRUE(endedBeforeTheLockWasLetGo);
}

} // namespace
