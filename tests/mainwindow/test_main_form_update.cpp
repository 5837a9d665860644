// The self-update through the main window against the local test site: a per-user
// installation counts down, downloads, checks and replaces itself after "Restart Now?";
// a current version, an installation that may not be replaced, a closed panel, a refused
// archive and the default addresses.

#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include "foundation/product.h"
#include "foundation/text_format.h"
#include "main_form_fixture.h"
#include "net/placeholder_guard.h"
#include "online/update_archive.h"
#include "online/update_install.h"
#include "testsite/test_site.h"
#include "update_files.h"

using namespace mwtest;
namespace fs = std::filesystem;
using updatefiles::kNewProgram;
using updatefiles::writeArchive;
using updatefiles::writeGz;

namespace {

// Records every modal window that opens while it lives, and closes it.
class ModalWatch {
public:
    ModalWatch()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                seen << QString::fromLatin1(modal->metaObject()->className());
                modal->close();
            }
        });
        m_timer.start(20);
    }
    QStringList seen;

private:
    QTimer m_timer;
};

// Takes the web pages the window opens, instead of a browser.
class OpenedPages : public QObject {
    Q_OBJECT
public:
    OpenedPages() { QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "open"); }
    ~OpenedPages() override { QDesktopServices::unsetUrlHandler(QStringLiteral("http")); }
    QStringList urls;

public slots:
    void open(const QUrl& url) { urls << url.toString(); }
};

// The colour the update panel shows at its left edge, beside its message.
QColor panelColour(QWidget* panel)
{
    const QImage image = panel->grab().toImage();
    return image.pixelColor(1, image.height() / 2);
}

const QColor kGreenPanel(0x00, 0xbb, 0x7d);
const QColor kOrangePanel(246, 138, 30);

// The description naming version for this product (and others for the rest).
std::string description(const std::string& version, const std::string& attributes = "")
{
    std::string xml = "<?xml version=\"1.0\"?>\n<qel><ver>";
    for (int id = 0; id < kThisProductId; ++id)
        xml += "<v>1.0.0." + std::to_string(id) + "</v>";
    return xml + "<v" + attributes + ">" + version + "</v></ver></qel>\n";
}

class UpdateWindow : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        m_root = testsite::makeTempFolder("mainwindow-update");
        ASSERT_TRUE(m_site.start(m_root));
        fs::create_directories(m_root + "/tools/updates/whats_new");
        fs::create_directories(m_root + "/download/updates");
        writeFile(m_root + "/tools/updates/whats_new/whats_new",
                  "Saffrel 4.1.51\n- faster downloads\n- new languages\n");
        // The installation under the test's home, marked as updatable by this user.
        m_install = m_home.home() + "/apps/Saffrel";
        updatefiles::writeInstallation(m_install);
    }
    void TearDown() override
    {
        m_site.releaseHeld();
        WindowTest::TearDown();
        m_site.stop();
    }

    // Serves a newer version whose archive carries the given checksum attribute.
    void serveNewer(bool withChecksum = true, bool badChecksum = false)
    {
        const std::string archive = m_root + "/download/updates/Saffrel.tar.gz";
        writeArchive(archive, "4.1.51.0");
        std::string sha = update::fileSha256(archive);
        if (badChecksum)
            sha = std::string(64, 'a');
        writeGz(m_root + "/tools/updates/versionx.gz",
                description("4.1.51.0", withChecksum ? " sha256=\"" + sha + "\"" : ""));
    }

    void startUpdating(const std::string& app, bool updatable = true)
    {
        start("ToolsServerBase=" + m_site.url("tools/") + "\nDownloadServerBase="
              + m_site.url("download/") + "\n" + app);
        window().setPrompts(&m_updatePrompts);
        if (!updatable)
            fs::remove(m_install + "/share/saffrel/self-update");
        window().setUpdateRoot(m_install);
    }

    // Starts the update download of a newer version whose archive the site holds back;
    // true once the window is downloading.
    bool startHeldDownload()
    {
        serveNewer();
        testsite::Fault hold;
        hold.hold = true;
        m_site.setFault("download/updates/Saffrel.tar.gz", hold);
        startUpdating("AutoUpdate=1\n");
        return waitFor([&] { return window().updateState() == 4; }, 30000);
    }

    bool checkEnded()
    {
        return !window().updateCheckRunning() && !window().versionChecks().empty();
    }

    std::string m_root;
    std::string m_install;
    testsite::CTestSite m_site;
    RecordedPrompts m_updatePrompts;
};

TEST_F(UpdateWindow, AUserInstallationUpdatesItselfThroughThePanel)
{
    serveNewer();
    startUpdating("AutoUpdate=1\n");
    QWidget* panel = window().form().wgtNewVersion;
    ASSERT_TRUE(waitFor([&] { return panel->isVisible(); }, 30000));
    EXPECT_EQ(window().form().lblPleaseWait->text(), QStringLiteral("Update download starts in 5"));
    ASSERT_NE(window().versionsMenu(), nullptr);
    const auto entries = window().versionsMenu()->actions();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0]->text(), QStringLiteral("- faster downloads\n"));

    // The countdown runs out, the archive comes, is checked and staged: "Restart Now?".
    ASSERT_TRUE(waitFor([&] { return window().updateState() == 4; }, 30000));
    ASSERT_TRUE(waitFor([&] { return window().updateState() == 1; }, 30000));
    EXPECT_EQ(window().form().btnWhatsNewDownNewVer->text(), QStringLiteral("Restart Now?"));
    int gets = 0;
    for (const auto& r : m_site.requests())
        gets += r.path == "download/updates/Saffrel.tar.gz" && r.method == "GET";
    EXPECT_EQ(gets, 1);
    EXPECT_EQ(readFile(m_install + "/bin/saffrel"), "old program");  // nothing replaced yet
    EXPECT_TRUE(m_updatePrompts.informed.empty());

    QTest::mouseClick(window().form().btnWhatsNewDownNewVer, Qt::LeftButton);
    EXPECT_EQ(readFile(m_install + "/bin/saffrel"), kNewProgram);
    EXPECT_EQ(readFile(m_install + "/share/saffrel/version"), "4.1.51.0\n");
    EXPECT_FALSE(fs::exists(window().getUpdateLocalPath()));
    EXPECT_FALSE(fs::exists(m_install + ".old"));
    EXPECT_EQ(hitCount("&ea=close"), 1);
    EXPECT_EQ(MainForm::takeRestartRoot(), m_install);
    EXPECT_EQ(MainForm::takeRestartRoot(), "");
}

// "Restart Now?" closed, then found again by a check: the panel is live, its button installs.
TEST_F(UpdateWindow, AClosedRestartPanelComesBackLiveOnTheNextCheck)
{
    serveNewer();
    startUpdating("AutoUpdate=1\n");
    QWidget* panel = window().form().wgtNewVersion;
    ASSERT_TRUE(waitFor([&] { return window().updateState() == 1; }, 30000));
    QTest::mouseClick(window().form().btnCloseNewVer, Qt::LeftButton);
    EXPECT_EQ(window().updateState(), 2);
    EXPECT_FALSE(panel->isVisible());

    window().form().actionCheck_for_updates->trigger();
    ASSERT_TRUE(waitFor([&] { return window().versionChecks().size() == 2 && !window().updateCheckRunning(); },
                        30000));
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(window().updateState(), 1);
    EXPECT_EQ(window().form().btnWhatsNewDownNewVer->text(), QStringLiteral("Restart Now?"));
    EXPECT_EQ(m_site.requestCount("download/updates/Saffrel.tar.gz"), 2);  // size and one GET

    QTest::mouseClick(window().form().btnWhatsNewDownNewVer, Qt::LeftButton);
    EXPECT_EQ(readFile(m_install + "/bin/saffrel"), kNewProgram);
    EXPECT_EQ(MainForm::takeRestartRoot(), m_install);
}

// An installation that fails after "Restart Now?" keeps the program running with its old
// version, says what failed, and offers the download page.
TEST_F(UpdateWindow, AFailedInstallationKeepsTheProgramRunning)
{
    serveNewer();
    OpenedPages pages;
    startUpdating("AutoUpdate=1\n");
    ASSERT_TRUE(waitFor([&] { return window().updateState() == 1; }, 30000));
    // Something not installed by the program lands in its folder: the swap is refused.
    writeFile(m_install + "/bin/other-tool", "another program");

    QTest::mouseClick(window().form().btnWhatsNewDownNewVer, Qt::LeftButton);
    ASSERT_EQ(m_updatePrompts.informed.size(), 1u);
    EXPECT_EQ(m_updatePrompts.informed[0].title, QStringLiteral("Saffrel"));
    EXPECT_TRUE(m_updatePrompts.informed[0].text.contains(QStringLiteral("The update could not be installed.")));
    // The installer's own account names what stood in the way.
    EXPECT_TRUE(m_updatePrompts.informed[0].text.contains(QStringLiteral("other-tool")))
        << m_updatePrompts.informed[0].text.toStdString();
    EXPECT_EQ(window().updateState(), 3);
    EXPECT_TRUE(window().isVisible());
    EXPECT_EQ(hitCount("&ea=close"), 0);
    EXPECT_EQ(MainForm::takeRestartRoot(), "");
    EXPECT_EQ(pages.urls, QStringList{QString::fromStdString(m_site.url("download/Saffrel.tar.gz"))});
    EXPECT_EQ(readFile(m_install + "/bin/saffrel"), "old program");
    EXPECT_EQ(readFile(m_install + "/bin/other-tool"), "another program");
}

// After a failed "Restart Now?" a check that only announces a version shows the panel of
// an announced version: green, "What's New", whose button opens the notes and nothing else.
TEST_F(UpdateWindow, AfterAFailedRestartTheAnnouncedPanelLooksAsItsMessage)
{
    serveNewer();
    OpenedPages pages;
    startUpdating("AutoUpdate=1\n");
    ASSERT_TRUE(waitFor([&] { return window().updateState() == 1; }, 30000));
    QWidget* panel = window().form().wgtNewVersion;
    QAbstractButton* button = window().form().btnWhatsNewDownNewVer;
    EXPECT_EQ(panelColour(panel), kOrangePanel);
    writeFile(m_install + "/bin/other-tool", "another program");
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_EQ(window().updateState(), 3);
    ASSERT_EQ(m_updatePrompts.informed.size(), 1u);

    // This user may no longer replace the installation: the next check only announces.
    fs::remove(m_install + "/share/saffrel/self-update");
    window().form().actionCheck_for_updates->trigger();
    ASSERT_TRUE(waitFor([&] { return window().versionChecks().size() == 2 && !window().updateCheckRunning(); },
                        30000));
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(window().form().lblPleaseWait->text(), QStringLiteral("A new version is available"));
    EXPECT_EQ(button->text(), QStringLiteral("What's New"));
    EXPECT_EQ(panelColour(panel), kGreenPanel);
    EXPECT_EQ(window().form().wgtNewVerCont->cursor().shape(), Qt::ArrowCursor);

    // The button opens the notes, which end with the download page; nothing is installed.
    QTest::mouseClick(button, Qt::LeftButton);
    QMenu* menu = window().versionsMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(waitFor([&] { return menu->isVisible(); }, 10000));
    EXPECT_EQ(menu->actions().last()->text(), QStringLiteral("Get the New Version"));
    menu->hide();
    EXPECT_EQ(m_updatePrompts.informed.size(), 1u);
    EXPECT_TRUE(window().isVisible());
    EXPECT_EQ(MainForm::takeRestartRoot(), "");
    EXPECT_EQ(readFile(m_install + "/bin/saffrel"), "old program");
}

// A language switch leaves the panel saying what it said, in the new language, with the
// button that belongs to it.
TEST_F(UpdateWindow, ALanguageSwitchKeepsThePanelsMessage)
{
    serveNewer();
    startUpdating("AutoUpdate=1\n");
    ASSERT_TRUE(waitFor([&] { return window().updateState() == 1; }, 30000));
    QAbstractButton* button = window().form().btnWhatsNewDownNewVer;
    for (const char* code : {"de", "en"}) {
        SCOPED_TRACE(code);
        ASSERT_TRUE(QMetaObject::invokeMethod(&window(), "onSwitchLanguage", Qt::DirectConnection,
                                              Q_ARG(QString, QString::fromLatin1(code))));
        const QString message = QCoreApplication::translate(
            "MainForm", "New version has been downloaded. It will be installed after restart");
        EXPECT_EQ(window().form().lblPleaseWait->text(), message);
        EXPECT_EQ(button->text(), QCoreApplication::translate("MainForm", "Restart Now?"));
        if (std::string(code) == "de") {
            EXPECT_NE(message, QStringLiteral("New version has been downloaded. It will be installed after restart"));
        }
        EXPECT_EQ(panelColour(window().form().wgtNewVersion), kOrangePanel);
    }
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(readFile(m_install + "/bin/saffrel"), kNewProgram);
    EXPECT_EQ(MainForm::takeRestartRoot(), m_install);
}

// An installation that fails as the window goes cannot be told then: the next start tells
// it once, with the installer's account, and offers the download page.
TEST_F(UpdateWindow, AnInstallationFailedAtExitIsToldOnceAtTheNextStart)
{
    serveNewer();
    OpenedPages pages;
    startUpdating("AutoUpdate=1\n");
    ASSERT_TRUE(waitFor([&] { return window().updateState() == 1; }, 30000));
    writeFile(m_install + "/bin/other-tool", "another program");
    m_start.frame.reset();
    m_start.window = nullptr;
    EXPECT_EQ(readFile(m_install + "/bin/saffrel"), "old program");
    EXPECT_TRUE(m_updatePrompts.informed.empty());

    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        m_updatePrompts.informed.clear();
        pages.urls.clear();
        startUpdating("AutoUpdate=0\n");
        bool loaded = false;
        QTimer::singleShot(0, [&] { loaded = true; });
        ASSERT_TRUE(waitFor([&] { return loaded; }, 30000));
        if (run == 2) {
            EXPECT_TRUE(m_updatePrompts.informed.empty());
            EXPECT_TRUE(pages.urls.isEmpty());
            break;
        }
        ASSERT_EQ(m_updatePrompts.informed.size(), 1u);
        const QString text = m_updatePrompts.informed[0].text;
        EXPECT_EQ(m_updatePrompts.informed[0].title, QStringLiteral("Saffrel"));
        EXPECT_TRUE(text.contains(QStringLiteral("could not be installed when the program last closed")));
        EXPECT_TRUE(text.contains(QStringLiteral("other-tool"))) << text.toStdString();
        EXPECT_EQ(pages.urls, QStringList{QString::fromStdString(m_site.url("download/Saffrel.tar.gz"))});
        m_start.frame.reset();
        m_start.window = nullptr;
    }
}

TEST_F(UpdateWindow, ACurrentVersionIsReportedOnlyWhenAsked)
{
    writeGz(m_root + "/tools/updates/versionx.gz", description(getAppVersionString(false)));
    startUpdating("AutoUpdate=1\n");
    ASSERT_TRUE(waitFor([&] { return checkEnded(); }, 30000));
    EXPECT_TRUE(m_updatePrompts.informed.empty());

    window().form().actionCheck_for_updates->trigger();
    ASSERT_TRUE(waitFor([&] { return !m_updatePrompts.informed.empty(); }, 30000));
    ASSERT_EQ(m_updatePrompts.informed.size(), 1u);
    EXPECT_EQ(m_updatePrompts.informed[0].title, QStringLiteral("Saffrel"));
    EXPECT_EQ(m_updatePrompts.informed[0].text, QStringLiteral("  Your version is up to date  "));
    EXPECT_FALSE(window().form().wgtNewVersion->isVisible());
}

TEST_F(UpdateWindow, WithoutAutomaticUpdatesANewerVersionShowsNoPanel)
{
    serveNewer();
    startUpdating("AutoUpdate=0\n");
    window().form().actionCheck_for_updates->trigger();
    ASSERT_TRUE(waitFor([&] { return checkEnded(); }, 30000));
    EXPECT_EQ(m_site.requestCount("tools/updates/whats_new/whats_new"), 1);
    EXPECT_FALSE(window().form().wgtNewVersion->isVisible());
    EXPECT_EQ(window().updateState(), 0);
    EXPECT_EQ(m_site.requestCount("download/updates/Saffrel.tar.gz"), 0);
    EXPECT_TRUE(m_updatePrompts.informed.empty());
}

// A version this installation cannot take itself is told in the panel at every start,
// never in a modal dialog; the what's-new menu ends with the download page.
TEST_F(UpdateWindow, AVersionThisInstallationCannotTakeIsAnnouncedInThePanel)
{
    struct Case {
        const char* name;
        bool updatable, withHash;
    };
    const Case cases[] = {
        {"an installation this user may not replace", false, true},
        {"a version announced without its hash", true, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        serveNewer(k.withHash);
        OpenedPages pages;
        ModalWatch modals;
        startUpdating("AutoUpdate=1\n", k.updatable);
        QWidget* panel = window().form().wgtNewVersion;
        ASSERT_TRUE(waitFor([&] { return panel->isVisible() || !modals.seen.isEmpty(); }, 30000));
        EXPECT_TRUE(modals.seen.isEmpty()) << modals.seen.join(' ').toStdString();
        EXPECT_EQ(window().form().lblPleaseWait->text(), QStringLiteral("A new version is available"));
        EXPECT_FALSE(window().form().wgtPrgBarNewVer->isVisible());

        // The button shows the notes; their last entry opens the download page.
        QTest::mouseClick(window().form().btnWhatsNewDownNewVer, Qt::LeftButton);
        QMenu* menu = window().versionsMenu();
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(waitFor([&] { return menu->isVisible(); }, 10000));
        const auto entries = menu->actions();
        ASSERT_EQ(entries.size(), 4);  // two notes, a separator, the download page
        EXPECT_EQ(entries[1]->text(), QStringLiteral("- new languages\n"));
        EXPECT_EQ(entries[3]->text(), QStringLiteral("Get the New Version"));
        menu->hide();
        entries[3]->trigger();
        EXPECT_EQ(pages.urls, QStringList{QString::fromStdString(m_site.url("download/Saffrel.tar.gz"))});

        EXPECT_EQ(window().updateState(), 0);
        EXPECT_TRUE(m_updatePrompts.informed.empty());
        m_start.frame.reset();
        m_start.window = nullptr;
        EXPECT_EQ(m_site.requestCount("download/updates/Saffrel.tar.gz"), 0);
        EXPECT_EQ(readFile(m_install + "/bin/saffrel"), "old program");
        writeFile(m_install + "/share/saffrel/self-update", "");
    }
}

TEST_F(UpdateWindow, AClosedPanelStopsTheDownloadAndInstallsNothing)
{
    ASSERT_TRUE(startHeldDownload());
    ASSERT_TRUE(waitFor([&] { return m_site.requestCount("download/updates/Saffrel.tar.gz") >= 1; },
                        30000));
    const int requests = m_site.requestCount("download/updates/Saffrel.tar.gz");

    // A second check while downloading only shows the panel; the window keeps running.
    bool fired = false;
    QTimer::singleShot(0, [&] { fired = true; });
    window().form().actionCheck_for_updates->trigger();
    EXPECT_TRUE(waitFor([&] { return fired; }, 30000));
    EXPECT_EQ(window().updateState(), 4);

    QTest::mouseClick(window().form().btnCloseNewVer, Qt::LeftButton);
    EXPECT_EQ(window().updateState(), 2);
    EXPECT_FALSE(window().form().wgtNewVersion->isVisible());
    m_site.releaseHeld();
    m_start.frame.reset();
    m_start.window = nullptr;
    EXPECT_EQ(m_site.requestCount("download/updates/Saffrel.tar.gz"), requests);
    EXPECT_TRUE(m_updatePrompts.informed.empty());
    EXPECT_EQ(readFile(m_install + "/bin/saffrel"), "old program");
}

// A check while a stopped download is still ending stages nothing: one staging at a time.
TEST_F(UpdateWindow, ACheckWhileAStoppedDownloadEndsStagesNothing)
{
    serveNewer();
    // A download worker that stays in its progress query until the gate opens. The gate is
    // shared: the worker may outlive this test.
    struct Gate {
        std::mutex lock;
        std::condition_variable changed;
        bool entered = false;
        bool open = false;
    };
    const auto gate = std::make_shared<Gate>();
    SInstallerOps ops;
    ops.start = [](int, const std::string&, uint64_t& taskId, const std::atomic<bool>*) {
        taskId = 1;
        return 0;
    };
    ops.progress = [gate](uint64_t, double& progress, bool& finished, int& error) {
        std::unique_lock<std::mutex> g(gate->lock);
        gate->entered = true;
        gate->changed.notify_all();
        gate->changed.wait_for(g, std::chrono::seconds(60), [&] { return gate->open; });
        progress = 0;
        finished = false;
        error = 0;
        return 0;
    };
    ops.stop = [](uint64_t) { return 0; };
    ops.sleep = [](std::chrono::milliseconds) {};
    ops.remoteSize = [] { return uint64_t(0); };
    startUpdating("AutoUpdate=1\n");
    window().setInstallerOps(ops);
    ASSERT_TRUE(waitFor([&] { return window().updateState() == 4; }, 30000));
    ASSERT_TRUE(waitFor([&] { std::lock_guard<std::mutex> g(gate->lock); return gate->entered; }, 30000));
    QTest::mouseClick(window().form().btnCloseNewVer, Qt::LeftButton);
    EXPECT_EQ(window().updateState(), 2);

    // A current archive lies in the private place, as a finished earlier download left it.
    const std::string archive = window().getUpdateLocalPath();
    fs::copy_file(m_root + "/download/updates/Saffrel.tar.gz", archive, fs::copy_options::overwrite_existing);
    std::string staged, error;
    ASSERT_TRUE(update::verifyAndStageArchive(archive, m_install, fs::file_size(archive),
                                              update::fileSha256(archive), staged, error))
        << error;
    update::removeTree(update::stagingFolderFor(m_install));

    window().form().actionCheck_for_updates->trigger();
    ASSERT_TRUE(waitFor([&] { return window().versionChecks().size() == 2 && !window().updateCheckRunning(); },
                        10000));
    EXPECT_FALSE(fs::exists(update::stagingFolderFor(m_install)));
    {
        std::lock_guard<std::mutex> g(gate->lock);
        gate->open = true;
        gate->changed.notify_all();
    }
    m_start.frame.reset();
    m_start.window = nullptr;
    EXPECT_EQ(readFile(m_install + "/bin/saffrel"), "old program");
}

TEST_F(UpdateWindow, ClosingDuringTheDownloadWarnsAndStopsIt)
{
    ASSERT_TRUE(startHeldDownload());
    window().form().actionExit->trigger();
    ASSERT_EQ(m_updatePrompts.informed.size(), 1u);
    EXPECT_EQ(m_updatePrompts.informed[0].title, QStringLiteral("Download Update"));
    // The teardown does not wait for the held archive.
    QElapsedTimer took;
    took.start();
    m_start.frame.reset();
    m_start.window = nullptr;
    EXPECT_LT(took.elapsed(), 10000) << "the held archive's 30-second time-out";
    EXPECT_EQ(readFile(m_install + "/bin/saffrel"), "old program");
}

TEST_F(UpdateWindow, ARefusedArchiveSaysWhyAndLeavesTheInstallation)
{
    serveNewer(true, true);
    startUpdating("AutoUpdate=1\n");
    ASSERT_TRUE(waitFor([&] { return window().updateState() == 3; }, 30000));
    ASSERT_EQ(m_updatePrompts.informed.size(), 1u);
    // The archive arrived: the box says it was refused and why, not that the download failed.
    EXPECT_TRUE(m_updatePrompts.informed[0].text.contains(QStringLiteral("The update could not be installed.")))
        << m_updatePrompts.informed[0].text.toStdString();
    EXPECT_TRUE(m_updatePrompts.informed[0].text.contains(QStringLiteral("checksum")))
        << m_updatePrompts.informed[0].text.toStdString();
    EXPECT_FALSE(fs::exists(window().getUpdateLocalPath()));
    m_start.frame.reset();
    m_start.window = nullptr;
    EXPECT_EQ(readFile(m_install + "/bin/saffrel"), "old program");
    EXPECT_FALSE(fs::exists(update::stagingFolderFor(m_install)));
}

TEST_F(UpdateWindow, DefaultAddressesCheckNothing)
{
    const uint64_t before = net::placeholderRefusalCount();
    start("AutoUpdate=0\n");
    window().setPrompts(&m_updatePrompts);
    window().setUpdateRoot(m_install);
    window().form().actionCheck_for_updates->trigger();
    ASSERT_TRUE(waitFor([&] { return checkEnded(); }, 30000));
    EXPECT_GT(net::placeholderRefusalCount() - before, 0u);
    EXPECT_TRUE(m_updatePrompts.informed.empty());
    EXPECT_FALSE(window().form().wgtNewVersion->isVisible());
    EXPECT_TRUE(m_site.requests().empty());
}

} // namespace

#include "test_main_form_update.moc"
