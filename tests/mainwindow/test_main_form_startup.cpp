// The real start-up, offscreen: settings loaded, repaired and saved, the window in its
// frame and shown, and everything made at start released again.
#include <chrono>
#include <filesystem>
#include <thread>

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>
#include <QWindow>

#include "engine/download_helper.h"
#include "fake_dlhpr.h"
#include "foundation/text_format.h"
#include "frame/base_frame_decorator.h"
#include "mainwindow/app_startup.h"
#include "mainwindow/country_lookup.h"
#include "main_form_fixture.h"
#include "main_form_widgets.h"
#include "mainwindow_test_env.h"
#include "net/error_codes.h"
#include "online/client_guid.h"
#include "online/stat_sender.h"

using namespace mwtest;
namespace fs = std::filesystem;

namespace {

const char* const kFourteenDefaults[] = {
    "ShutdownComputerWhenDone", "Sounds", "AlwaysConvertToMp3", "LimitDownload3ThreadsAvg",
    "KeepOriginalFiles", "EnableDownloadingVP9Video", "OutFileNameLengthLimit",
    "OriginalTitleInOutFN", "SeparatorForOutFN", "BrowserSourceForCookies", "NumberOfConnections",
    "VideoCountLimitForPlaylists", "AutoUpdate", "AdaptiveAlgoritm"};

class StartUp : public ::testing::Test {
protected:
    void SetUp() override
    {
        fakevs::reset();
        // Each test is a process of its own as far as the show hit goes.
        MainForm::resetFirstShowHit();
    }
    void TearDown() override { release(); }
    void start(const std::vector<std::string>& args = {})
    {
        m_start = startApplication(args);
        ASSERT_FALSE(m_start.otherInstance);
        ASSERT_NE(m_start.window, nullptr);
        // Some tests start from no settings file or an unreadable one: the window's own
        // settings take the speed-test hours, which it reads only after minutes of idling.
        ConfigFile::parse(testhome::speedTestHours(), window().appConfig());
    }
    void release()
    {
        m_start.frame.reset();
        m_start.window = nullptr;
    }
    MainForm& window() { return *m_start.window; }
    // Runs the event loop until a timer started now has fired: the shown window's first-show
    // step (a 10 ms timer started when it was shown) has run by then.
    void settle()
    {
        bool fired = false;
        QTimer::singleShot(100, [&] { fired = true; });
        ASSERT_TRUE(waitFor([&] { return fired; }, 30000));
    }
    // The hits the window gave the sender of that kind.
    std::vector<MainForm::SentHit> hitsOf(int kind)
    {
        std::vector<MainForm::SentHit> hits;
        for (const auto& hit : window().sentHits())
            if (hit.kind == kind)
                hits.push_back(hit);
        return hits;
    }

    TestHome m_home;
    QtWarnings m_warnings;
    SAppStart m_start;
};

TEST_F(StartUp, KeepsTheUsersSettingsAndRepairsTheRest)
{
    const std::string regularFile = m_home.file("not_a_folder");
    writeFile(regularFile, "x");
    m_home.writeAppCfg("NumberOfConnections=-3\nOutputFolder=" + regularFile
                       + "\nDefaultFormat=audio\nVersion=3.9.1\n");
    writeFile(m_home.commonCfg(), "Location=FR\nClientGuid=0f0e0d0c-1111-2222-3333-444455556666\n"
                                  "TotalLaunchCounter=4\nSomeOtherProgram=keep me\n");
    start();

    // Shared settings: the foreign key, the id and the country survive; nothing was asked.
    const auto common = readCfg(m_home.commonCfg());
    EXPECT_EQ(common.at("SomeOtherProgram"), "keep me");
    EXPECT_EQ(common.at("ClientGuid"), "0f0e0d0c-1111-2222-3333-444455556666");
    EXPECT_EQ(common.at("Location"), "FR");
    EXPECT_EQ(common.at("TotalLaunchCounter"), "5");
    EXPECT_EQ(window().countryLookup(), nullptr);
    EXPECT_EQ(window().statConfig().at("COUNTRY_ID"), "FR");

    // Program settings on disk: every default, repaired values, this version, first start done.
    const auto app = readCfg(m_home.appCfg());
    for (const char* key : kFourteenDefaults)
        EXPECT_TRUE(app.count(key)) << key;
    EXPECT_EQ(app.at("NumberOfConnections"), "10");
    EXPECT_EQ(app.at("DefaultFormat"), "720p HD");
    EXPECT_EQ(app.at("Version"), getProgramVersion());
    EXPECT_EQ(app.at("StatFirstStart"), "0");
    EXPECT_EQ(app.at("ShutdownComputerWhenDone"), "0");

    // The output folder was a file: the videos folder takes its place and now exists.
    EXPECT_EQ(window().appConfig().getString("OutputFolder", ""), m_home.videos());
    EXPECT_TRUE(fs::is_directory(m_home.videos()));
    EXPECT_TRUE(fs::is_regular_file(regularFile));

    // The options reached the download library.
    EXPECT_EQ(fakevs::initLog(), std::vector<std::string>{"|80||"});
    EXPECT_EQ(fakevs::properties().at("preferred.cookie.mode"), "0");
    EXPECT_EQ(fakevs::properties().count("options.maxDownloadSpeed"), 0u);
}

TEST_F(StartUp, ShowsTheWindowWithItsMenusInsideTheFrame)
{
    start();
    Ui_MainFormClass& ui = window().form();
    CBaseFrameDecorator* frame = m_start.frame.get();

    EXPECT_EQ(frame->form(), &window());
    // The list, its menu and the optimisation reach the window through its interfaces.
    EXPECT_EQ(window().qt_metacast("IOptimizationHelper"),
              static_cast<void*>(static_cast<IOptimizationHelper*>(&window())));
    EXPECT_EQ(window().qt_metacast("IListViewForm"),
              static_cast<void*>(static_cast<IListViewForm*>(&window())));
    EXPECT_EQ(window().qt_metacast("IListViewActionImplementer"),
              static_cast<void*>(static_cast<IListViewActionImplementer*>(&window())));
    EXPECT_EQ(window().qt_metacast("NoSuchClass"), nullptr);
    EXPECT_EQ(window().parentWidget(), frame->hostWidget());
    EXPECT_TRUE(window().isVisible());
    EXPECT_TRUE(window().isWindow());
    EXPECT_FALSE(frame->hostWidget()->isVisible());
    // An ordinary window of the task bar, not a dialog of the never shown frame.
    ASSERT_NE(window().windowHandle(), nullptr);
    EXPECT_EQ(window().windowHandle()->transientParent(), nullptr);
    EXPECT_EQ(window().windowTitle(), QStringLiteral("Saffrel v. 4.1.50"));
    EXPECT_EQ(frame->title(), QStringLiteral("Saffrel v. 4.1.50"));
    EXPECT_FALSE(window().windowIcon().isNull());

    // The menus are in the window's own top bar.
    EXPECT_TRUE(ui.wgtTitle->isVisible());
    EXPECT_TRUE(ui.menuBar->isVisible());
    EXPECT_FALSE(ui.menuBar->isNativeMenuBar());
    EXPECT_TRUE(window().isAncestorOf(ui.menuBar));
    QStringList titles;
    for (QAction* a : ui.menuBar->actions())
        titles << a->text();
    // The File menu's mnemonic is set with the language; the word follows it at once.
    EXPECT_EQ(titles, (QStringList{"&File", "Downloads", "Tools", "Help"}));

    struct Shown {
        const char* name;
        bool visible;
    };
    const Shown widgets[] = {{"scrollArea", true},      {"wgtDropHere", true},
                             {"wgtNewVersion", false},  {"wgtSocialBtns", false},
                             {"cmbContainers", false},  {"cmbPreset", true},
                             {"addButton", true},       {"mainActionButton", true}};
    for (const Shown& w : widgets) {
        auto* widget = window().findChild<QWidget*>(w.name);
        ASSERT_NE(widget, nullptr) << w.name;
        EXPECT_EQ(widget->isVisible(), w.visible) << w.name;
    }
    const Shown actions[] = {{"actionPaste_URL", true},          {"actionExit", true},
                             {"actionOpenList", true},           {"actionSaveList", false},
                             {"actionPasteTestURL", false},      {"actionChangeAccount", false},
                             {"actionLogReport", false},         {"actionAutodownload", true},
                             {"actionChangeDefaultOutputFolder", false}, {"actionOptions", true}};
    for (const Shown& a : actions) {
        auto* action = window().findChild<QAction*>(a.name);
        ASSERT_NE(action, nullptr) << a.name;
        EXPECT_EQ(action->isVisible(), a.visible) << a.name;
    }

    // The queued window-loaded step ran the automatic update check once.
    EXPECT_TRUE(waitFor([&] { return !window().versionChecks().empty(); }, 30000));
    EXPECT_EQ(window().versionChecks(), std::vector<bool>{false});

    // Let the style sheets and images load; nothing may complain.
    window().repaint();
    QCoreApplication::processEvents();
    EXPECT_EQ(m_warnings.texts(), std::vector<std::string>{});
}

TEST_F(StartUp, ReleasingTheFrameDestroysTheWindowAndItsHelpers)
{
    start();
    QPointer<MainForm> window = m_start.window;
    QPointer<QObject> helper = window->getDownloadHelper();
    QPointer<QObject> optimization = window->optimization().get();
    const auto begin = std::chrono::steady_clock::now();
    release();
    const auto took = std::chrono::steady_clock::now() - begin;
    EXPECT_TRUE(window.isNull());
    EXPECT_TRUE(helper.isNull());
    EXPECT_TRUE(optimization.isNull());
    EXPECT_LT(took, std::chrono::seconds(15));
    EXPECT_EQ(m_warnings.texts(), std::vector<std::string>{});
}

TEST_F(StartUp, ExitPostsTheCloseEventAndClosesThroughTheFrame)
{
    start();
    // The first show is reported from the event loop, before any exit.
    ASSERT_TRUE(waitFor([&] { return hitsOf(0).size() == 1; }, 30000));
    EXPECT_EQ(hitsOf(0)[0].action, "&ea=show");
    EXPECT_EQ(hitsOf(0)[0].mode, 0);
    window().form().actionExit->trigger();
    EXPECT_FALSE(window().isVisible());
    const auto hits = hitsOf(0);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[1].mode, 2);
    EXPECT_EQ(hits[1].action, "&ea=close");
    EXPECT_EQ(hits[1].category, "MainWindow");
    // A second exit does not post it again, nor does the window's end.
    window().form().actionExit->trigger();
    EXPECT_EQ(hitsOf(0).size(), 2u);
}

TEST_F(StartUp, OnlyTheFirstWindowOfTheProcessPostsTheShowHit)
{
    start();
    settle();
    ASSERT_EQ(hitsOf(0).size(), 1u);
    EXPECT_EQ(hitsOf(0)[0].action, "&ea=show");
    release();

    // A second window in the same process, shown and shown again, posts none.
    start();
    settle();
    window().hide();
    window().show();
    settle();
    window().form().actionExit->trigger();
    const auto hits = hitsOf(0);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].action, "&ea=close");
}

TEST_F(StartUp, FreshHomeCreatesBothFilesAndKeepsTheIdAcrossStarts)
{
    fs::remove_all(m_home.dataFolder());
    start();
    const auto common = readCfg(m_home.commonCfg());
    ASSERT_TRUE(common.count("ClientGuid"));
    const std::string id = common.at("ClientGuid");
    EXPECT_TRUE(isWellFormedClientGuid(id)) << id;
    EXPECT_EQ(common.at("TotalLaunchCounter"), "1");
    ASSERT_TRUE(fs::exists(m_home.appCfg()));

    // The location service is only a placeholder: the request is refused, nothing stored.
    CCountryLookup* lookup = window().countryLookup();
    ASSERT_NE(lookup, nullptr);
    QSignalSpy answered(lookup, SIGNAL(finished(int, const QString&)));
    if (answered.isEmpty()) {
        ASSERT_TRUE(answered.wait(30000));
    }
    EXPECT_EQ(answered.at(0).at(0).toInt(), net::err::kPlaceholderHost);
    EXPECT_EQ(window().commonConfig().getString("Location", ""), "");
    EXPECT_EQ(readCfg(m_home.commonCfg()).count("Location"), 0u);

    release();
    start();
    EXPECT_EQ(readCfg(m_home.commonCfg()).at("ClientGuid"), id);
    EXPECT_EQ(readCfg(m_home.commonCfg()).at("TotalLaunchCounter"), "2");
    // A second start is not a first start any more.
    EXPECT_TRUE(hitsOf(1).empty());
}

TEST_F(StartUp, FirstStartPostsTheTwoFirstStartHits)
{
    start();
    const auto hits = hitsOf(1);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].mode, 0);
    EXPECT_EQ(hits[0].action, "&ea=mac");
    EXPECT_EQ(hits[0].category, "first_start");
    EXPECT_EQ(hits[1].mode, 2);
    EXPECT_NE(window().statSender()->hitUrl(1, "", "").find("&cd4=1"), std::string::npos);
    ASSERT_EQ(window().sentEvents().size(), 1u);
    EXPECT_EQ(window().sentEvents()[0].eventType, "start");
    EXPECT_EQ(window().sentEvents()[0].infoType, "apps_installed");
}

// Settings that cannot be saved are not lost silently: the user is told once, as the window
// starts, where they cannot be saved. A settings file that cannot be read is never replaced
// by defaults either: every stored setting would be lost. Both cases fail for the
// super-user too.
TEST_F(StartUp, SettingsThatCannotBeSavedAreToldOnceWithTheirPlace)
{
    struct Case {
        const char* what;
        bool dataFolderIsAFile;  // else the program's settings file is a folder
    };
    for (const Case& c : {Case{"the settings file is a folder", false},
                          Case{"the data folder is a file", true}}) {
        SCOPED_TRACE(c.what);
        fs::remove_all(m_home.dataFolder());
        std::string unsaved;
        if (c.dataFolderIsAFile) {
            writeFile(m_home.dataFolder(), "not a folder");
            unsaved = m_home.commonCfg();
        } else {
            fs::create_directories(m_home.appCfg());
            writeFile(m_home.appCfg() + "/inside", "stays");
            writeFile(m_home.commonCfg(),
                      "Location=DE\nClientGuid=0f0e0d0c-1111-2222-3333-444455556666\n");
            unsaved = m_home.appCfg();
        }
        RecordedPrompts prompts;
        start();
        window().setPrompts(&prompts);
        settle();
        ASSERT_EQ(prompts.informed.size(), 1u);
        EXPECT_EQ(prompts.informed[0].title, window().windowTitle());
        EXPECT_EQ(prompts.informed[0].text.toStdString(),
                  "The settings cannot be saved to " + unsaved
                      + ".\nChanges to the settings will be lost when the program closes.");
        // Closing saves again, and fails again: no second box.
        window().form().actionExit->trigger();
        settle();
        EXPECT_EQ(prompts.informed.size(), 1u);

        if (c.dataFolderIsAFile) {
            EXPECT_EQ(readFile(m_home.dataFolder()), "not a folder");
        } else {
            EXPECT_TRUE(fs::is_directory(m_home.appCfg()));
            EXPECT_EQ(readFile(m_home.appCfg() + "/inside"), "stays");
            // The readable file is still kept up to date.
            EXPECT_EQ(readCfg(m_home.commonCfg()).at("TotalLaunchCounter"), "1");
            const std::string log =
                readFile(std::string(std::getenv("SAFFREL_LOG_DIR")) + "/saffrel.log");
            EXPECT_NE(log.find("not saving " + m_home.appCfg()), std::string::npos);
        }
        window().setPrompts(nullptr);
        release();
    }
    fs::remove_all(m_home.dataFolder());
}

// Settings that can be saved bring no box.
TEST_F(StartUp, SavedSettingsBringNoBox)
{
    RecordedPrompts prompts;
    start();
    window().setPrompts(&prompts);
    settle();
    window().form().actionExit->trigger();
    settle();
    EXPECT_TRUE(prompts.informed.empty());
}

TEST(CommandLine, WordsAfterTheProgramPathReachTheWindowInOrder)
{
    char program[] = "saffrel", a[] = "--det", b[] = "https://example.test/v?x=1 2", c[] = "";
    char* none[] = {program, nullptr};
    char* some[] = {program, a, b, c, nullptr};
    EXPECT_TRUE(commandLineWords(1, none).empty());
    EXPECT_EQ(commandLineWords(4, some),
              (std::vector<std::string>{"--det", "https://example.test/v?x=1 2", ""}));
}

} // namespace
