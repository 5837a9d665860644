// Option defaults and their application, and the start-up's edge cases, through the video
// download library's recording stand-in.
#include <atomic>
#include <thread>

#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QComboBox>

#include "fake_dlhpr.h"
#include "foundation/text_format.h"
#include "frame/base_frame_decorator.h"
#include "listview/default_format.h"
#include "mainwindow/app_startup.h"
#include "main_form_widgets.h"
#include "engine/download_helper.h"
#include "engine/playlist_parser.h"
#include "online/stat_sender.h"
#include "zorvat/preset.h"
#include "mainwindow_test_env.h"
#include "speed_test_guard.h"

using namespace mwtest;

namespace {

// How many connections a signal has; QObject keeps the count to itself, but a member
// pointer taken through a subclass may be used on any QObject. The sanitizer's type check
// would take that call for a downcast, so it is left out here.
class ReceiverCount : public QObject {
public:
    __attribute__((no_sanitize("vptr"))) static int of(QObject* sender, const char* signal)
    {
        // Taking &ReceiverCount::receivers gives a pointer to a member of QObject itself, since
        // receivers is declared there, so it can be applied to sender even though sender is no
        // ReceiverCount and the method is protected.
        const auto receivers = &ReceiverCount::receivers;
        // The signal must be in the SIGNAL() form, as every caller passes it; the result is 0 when
        // nothing is connected.
        return (sender->*receivers)(signal);
    }
};

// Each test writes both config files into its TestHome, starts the application once through
// start(), and then looks at the window, the stored settings and what fakevs recorded.
class Options : public ::testing::Test {
protected:
    // Clears what fakevs recorded, so properties() and initLog() hold only this test's start-up.
    void SetUp() override { fakevs::reset(); }
    // Tests that reset the frame themselves leave it empty here, and a second reset then does
    // nothing.
    void TearDown() override { m_start.frame.reset(); }
    // The common config always begins with the same Location and ClientGuid, and the caller's
    // lines are appended after them, so every start-up sees those two keys.
    void start(const std::string& app, const std::string& common = "",
               const std::vector<std::string>& args = {})
    {
        m_home.writeAppCfg(app);
        writeFile(m_home.commonCfg(),
                  "Location=DE\nClientGuid=0f0e0d0c-1111-2222-3333-444455556666\n" + common);
        // args are the command line arguments for the start-up, e.g. {"--det"} in the marker rows.
        m_start = startApplication(args);
        ASSERT_NE(m_start.window, nullptr);
    }
    MainForm& window() { return *m_start.window; }
    std::string app(const std::string& key) { return window().appConfig().getString(key, "<none>"); }

    TestHome m_home;
    SAppStart m_start;
};

// One row: the raw app config text, the key to read back after start-up, and the value that key
// must then hold.
struct SettingCase {
    const char* settings;
    const char* key;
    const char* expected;
};

class RepairedSettings : public Options, public ::testing::WithParamInterface<SettingCase> {};

// The settings text is streamed into the failure message so a failing row names itself.
TEST_P(RepairedSettings, HoldTheRepairedValue)
{
    start(GetParam().settings);
    EXPECT_EQ(app(GetParam().key), GetParam().expected) << GetParam().settings;
}

// Of the DefaultFormat rows, a known name is kept, an unknown one is stored empty, and "audio"
// becomes "720p HD", although "audio" is among the names listed at 163.
INSTANTIATE_TEST_SUITE_P(
    Table, RepairedSettings,
    ::testing::Values(
        SettingCase{"Version=x\nNumberOfConnections=0\n", "NumberOfConnections", "10"},
        // A current version leaves the connection count to the repair rule alone.
        SettingCase{"NumberOfConnections=0\n", "NumberOfConnections", "10"},
        SettingCase{"NumberOfConnections=-3\n", "NumberOfConnections", "10"},
        SettingCase{"NumberOfConnections=abc\n", "NumberOfConnections", "10"},
        SettingCase{"BrowserSourceForCookies=-2\n", "BrowserSourceForCookies", "0"},
        SettingCase{"BrowserSourceForCookies=abc\n", "BrowserSourceForCookies", "abc"},
        SettingCase{"DefaultFormat=1080p HD\n", "DefaultFormat", "1080p HD"},
        SettingCase{"DefaultFormat=bogus\n", "DefaultFormat", ""},
        SettingCase{"DefaultFormat=audio\n", "DefaultFormat", "720p HD"},
        SettingCase{"SeparatorForOutFN=-\n", "SeparatorForOutFN", "-"},
        SettingCase{"", "SeparatorForOutFN", "_"}));

// With Version equal to getProgramVersion(), both the 25 connections and the shutdown flag survive
// start-up, unlike at 102.
TEST_F(Options, AConnectionCountWithinRangeStaysAtTheCurrentVersion)
{
    start("Version=" + getProgramVersion() + "\nNumberOfConnections=25\nShutdownComputerWhenDone=1\n");
    EXPECT_EQ(app("NumberOfConnections"), "25");
    EXPECT_EQ(app("ShutdownComputerWhenDone"), "1");
}

// A Version of 4.0.0 differs from the running program's, so start-up sets connections back to 10,
// clears the shutdown flag and stores the current version; a later start is then in the case of
// 95.
TEST_F(Options, ANewVersionResetsConnectionsAndShutdownOnce)
{
    start("Version=4.0.0\nNumberOfConnections=25\nShutdownComputerWhenDone=1\n");
    EXPECT_EQ(app("NumberOfConnections"), "10");
    EXPECT_EQ(app("ShutdownComputerWhenDone"), "0");
    EXPECT_EQ(app("Version"), getProgramVersion());
}

struct CookieCase {
    const char* index;
    const char* mode;
};

class CookieSource : public Options, public ::testing::WithParamInterface<CookieCase> {};

// at() throws when start-up never set preferred.cookie.mode, which fails the row as well.
TEST_P(CookieSource, ReachesTheLibrary)
{
    start(std::string("BrowserSourceForCookies=") + GetParam().index + "\n");
    EXPECT_EQ(fakevs::properties().at("preferred.cookie.mode"), GetParam().mode);
}

// Indexes 0 and 3 pass unchanged, 4, 5 and 6 become 7, 4 and 100, and 9 ends as 0.
INSTANTIATE_TEST_SUITE_P(Table, CookieSource,
                         ::testing::Values(CookieCase{"0", "0"}, CookieCase{"3", "3"},
                                           CookieCase{"4", "7"}, CookieCase{"5", "4"},
                                           CookieCase{"6", "100"}, CookieCase{"9", "0"}));

struct ProxyCase {
    const char* common;
    const char* init;
    bool speedReset;
};

class Proxy : public Options, public ::testing::WithParamInterface<ProxyCase> {};

// The proxy lines must yield exactly one recorded init call, written as
// address|port|user|password.
TEST_P(Proxy, IsHandedToTheLibrary)
{
    start("", GetParam().common);
    EXPECT_EQ(fakevs::initLog(), std::vector<std::string>{GetParam().init});
    const auto props = fakevs::properties();
    // Comparing count()==1 with the flag checks both ways: maxDownloadSpeed must be absent for
    // ProxyType 0 and present, as "0", for the other types.
    EXPECT_EQ(props.count("options.maxDownloadSpeed") == 1, GetParam().speedReset);
    if (GetParam().speedReset) {
        EXPECT_EQ(props.at("options.maxDownloadSpeed"), "0");
    }
}

// Type 0 gives "|80||" though an address and port are given; type 1 without ProxyPort gets 80;
// type 2 keeps 3128.
INSTANTIATE_TEST_SUITE_P(
    Table, Proxy,
    ::testing::Values(
        ProxyCase{"ProxyType=0\nProxyAddress=ignored.test\nProxyPort=81\n", "|80||", false},
        ProxyCase{"ProxyType=1\nProxyAddress=proxy.test\nProxyUser=u\nProxyPw=p\n",
                  "proxy.test|80|u|p", true},
        ProxyCase{"ProxyType=2\nProxyAddress=proxy.test\nProxyPort=3128\n", "proxy.test|3128||",
                  true}));

TEST_F(Options, DefaultFormatCodesFollowTheTable)
{
    start("DefaultFormat=1080p HD\n");
    EXPECT_EQ(window().m_defaultFormat.code(), 1080);
    // 72 has no name in the list at 163, yet the code is stored as given.
    window().setDefaultFormatCode(72);
    EXPECT_EQ(window().m_defaultFormat.code(), 72);
    EXPECT_EQ(readCfg(m_home.appCfg()).count("DefaultFormat"), 0u);
    EXPECT_EQ(window().getDefaultFormatNames(),
              "4320p 8K\t2160p 4K\t1440p HD\t1080p HD\t720p HD\t480p\t360p\taudio");
}

// The folder is made before start-up, so this row checks that an existing OutputFolder comes back
// unchanged.
TEST_F(Options, AnExistingOutputFolderIsKept)
{
    const std::string folder = m_home.file("mine");
    ::mkdir(folder.c_str(), 0700);
    start("OutputFolder=" + folder + "\n");
    EXPECT_EQ(app("OutputFolder"), folder);
}

// Each step sets the option and calls applyOptions; repeating true and false twice checks that a
// second apply neither adds a second connection nor leaves one behind.
TEST_F(Options, AutoPasteToggledLeavesAtMostOneClipboardConnection)
{
    start("AutoPasteUrls=1\n");
    QClipboard* clipboard = QGuiApplication::clipboard();
    const char* signal = SIGNAL(dataChanged());
    EXPECT_EQ(ReceiverCount::of(clipboard, signal), 1);
    const bool steps[] = {false, true, true, false, false, true};
    for (bool on : steps) {
        window().appConfig().setBool("AutoPasteUrls", on);
        window().applyOptions();
        EXPECT_EQ(ReceiverCount::of(clipboard, signal), on ? 1 : 0);
    }
}

// The icon shows the setting: present with AutoDownload=1 at start, gone after one trigger, which
// also stores 0.
TEST_F(Options, AutoDownloadShowsItsMarkAndTogglesIt)
{
    start("AutoDownload=1\n");
    EXPECT_FALSE(window().form().actionAutodownload->icon().isNull());
    window().form().actionAutodownload->trigger();
    EXPECT_TRUE(window().form().actionAutodownload->icon().isNull());
    EXPECT_EQ(app("AutoDownload"), "0");
}

struct AdvCase {
    const char* type;
    int variant;
    bool autoDownloadShown;
};

class AdvType : public Options, public ::testing::WithParamInterface<AdvCase> {};

TEST_P(AdvType, SetsTheVariant)
{
    start(std::string("AdvType=") + GetParam().type + "\n");
    EXPECT_EQ(window().advVariant(), GetParam().variant);
    EXPECT_EQ(window().form().actionAutodownload->isVisible(), GetParam().autoDownloadShown);
}

// Only the exact lower-case values set a variant, and only t06a hides the action; an empty or
// upper-case value gives -1.
INSTANTIATE_TEST_SUITE_P(Table, AdvType,
                         ::testing::Values(AdvCase{"t06a", 0, false}, AdvCase{"t06b", 1, true},
                                           AdvCase{"", -1, true}, AdvCase{"T06A", -1, true}));

// The switch drawn at an earlier start stays while the probability stays. At 0 a new draw
// would turn it off, so a draw where none is due shows. The draw is made when the
// statistics settings' refresh in the background has ended.
TEST_F(Options, StatisticsForAllLinksKeepsItsDrawWhileTheProbabilityStays)
{
    // Both refreshes get up to 60000 ms, and the switch is checked only after both have ended,
    // since the draw follows them.
    start("", "StatAllUrlsProbability=0\nStatStatisticsForAllUrlsEnabled=1\n");
    ASSERT_TRUE(waitFor([&] {
        return window().statSender()->isRefreshed() && window().statManager()->isRefreshed();
    }, 60000));
    EXPECT_EQ(window().commonConfig().getString("StatStatisticsForAllUrlsEnabled", ""), "1");
    // Ending the frame before the fixture does lets the test read the file on disk after shutdown,
    // where the switch must also still be 1.
    m_start.frame.reset();
    EXPECT_EQ(readCfg(m_home.commonCfg()).at("StatStatisticsForAllUrlsEnabled"), "1");
}

struct MarkerCase {
    const char* content;
    bool withArgs;
    bool testMode;
};

class TestMarker : public Options, public ::testing::WithParamInterface<MarkerCase> {};

TEST_P(TestMarker, EnablesTestModeOnlyWithArguments)
{
    // The marker goes under the executable's directory path and is removed straight after
    // start-up, so it does not outlast its row.
    const std::string marker = QCoreApplication::applicationDirPath().toStdString() + "quarnex.cc";
    writeFile(marker, GetParam().content);
    start("", "", GetParam().withArgs ? std::vector<std::string>{"--det"} : std::vector<std::string>{});
    std::remove(marker.c_str());
    EXPECT_EQ(window().testMarkerPath(), marker);
    // The same content without --det, or other content with --det, leaves test mode off.
    EXPECT_EQ(window().testMode(), GetParam().testMode);
}

INSTANTIATE_TEST_SUITE_P(Table, TestMarker,
                         ::testing::Values(MarkerCase{"x@qmvx", true, true},
                                           MarkerCase{"x@qmvx", false, false},
                                           MarkerCase{"nothing", true, false}));

TEST_F(Options, TheUpdateCheckRunsOnlyWithAutomaticUpdates)
{
    start("AutoUpdate=0\n");
    // Queued start-up work runs here first, so an update check queued at start would already be
    // recorded.
    QCoreApplication::processEvents();
    EXPECT_TRUE(window().versionChecks().empty());
    window().form().actionCheck_for_updates->trigger();
    // The menu action records exactly one check, with the value true.
    EXPECT_EQ(window().versionChecks(), std::vector<bool>{true});
}

// Events are sent straight to the widgets, so neither a real mouse nor a shown window is needed.
TEST_F(Options, TheButtonsFollowTheMouse)
{
    start("");
    QWidget* button = window().form().addButton;
    auto state = [&] { return button->property("state").toString(); };
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(button, &enter);
    EXPECT_EQ(state(), QStringLiteral("h"));
    const QPointF at(5, 5);
    QMouseEvent press(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(button, &press);
    EXPECT_EQ(state(), QStringLiteral("p"));
    QMouseEvent release(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(button, &release);
    EXPECT_EQ(state(), QString());
    QEvent leave(QEvent::Leave);
    // The main action button goes through the same enter and leave pair and ends with an empty
    // state.
    QCoreApplication::sendEvent(window().form().mainActionButton, &enter);
    EXPECT_EQ(window().form().mainActionButton->property("state").toString(), QStringLiteral("h"));
    QCoreApplication::sendEvent(window().form().mainActionButton, &leave);
    EXPECT_EQ(window().form().mainActionButton->property("state").toString(), QString());
}

TEST_F(Options, TheHelpersAreWiredAndThePresetFollowsTheBox)
{
    start("");
    struct Wire {
        QObject* sender;
        const char* signal;
    };
    const Wire wires[] = {
        {window().getDownloadHelper(), SIGNAL(onDownloadComplete(ulong, ulong))},
        {window().getDownloadHelper(), SIGNAL(onFullComplete())},
        {window().getDetectHelper(), SIGNAL(onDetectComplete(ulong, ulong))},
        {window().getPlaylistDetectHelper(), SIGNAL(onPlaylistDetectComplete(ulong))},
        {window().getPlaylistParser(), SIGNAL(onPlaylistParsingComplete(uint, int, QString, QString))}};
    // Exactly one receiver each means start-up connected the signal once, and the getters called
    // here added none.
    for (const Wire& w : wires)
        EXPECT_EQ(ReceiverCount::of(w.sender, w.signal), 1) << w.signal;
    // Asking again makes nothing new.
    EXPECT_EQ(window().getDownloadHelper(), window().getDownloadHelper());

    EXPECT_TRUE(window().getPresetFilePath().size() > 0);
    EXPECT_NE(window().getPresetFilePath().find("/mac_Saffrel_preset.xml"), std::string::npos);
    // The initialisation fills the box; its first entry is chosen.
    Tier0::TSmartPtr<Zorvat::IPreset> preset;
    // Requiring more than one entry first makes the index checks below look at a filled box.
    ASSERT_GT(window().form().cmbPreset->count(), 1);
    EXPECT_EQ(window().form().cmbPreset->currentIndex(), 0);
    EXPECT_EQ(window().getCurrentPreset(preset), 0);
    ASSERT_TRUE(preset);
    EXPECT_STREQ(preset->getAttr()->category, "ORIGINAL");
    window().form().cmbPreset->setCurrentIndex(-1);
    // With index -1 the call returns 1 and empties the pointer it was given.
    EXPECT_EQ(window().getCurrentPreset(preset), 1);  // nothing chosen
    EXPECT_FALSE(preset);
}

// The optimisation asks isIdle on its own thread: it must look at what exists and make
// nothing, since making the helpers there would race the GUI thread.
TEST_F(Options, IsIdleOnAnotherThreadMakesNothing)
{
    // The window is built by hand instead of through start(), so init() has not run and no helpers
    // exist when isIdle is first asked.
    m_home.writeAppCfg("");
    std::unique_ptr<CBaseFrameDecorator> frame(createDummyFrameDecorator(nullptr));
    auto* window = new MainForm({}, frame.get());
    bool idle = false;
    std::thread worker([&] { idle = window->isIdle(); });
    // Joining before the checks makes idle readable without further synchronisation.
    worker.join();
    EXPECT_TRUE(idle);
    EXPECT_FALSE(window->helpersExist());

    // Asked over and over while the GUI thread makes the helpers: no race (the
    // ThreadSanitizer build checks this).
    std::atomic<bool> stop{false};
    std::atomic<int> calls{0};
    // The loop runs until stop is set after init() returns; calls > 0 shows isIdle ran at least
    // once.
    std::thread asker([&] {
        while (!stop) {
            window->isIdle();
            ++calls;
        }
    });
    window->init();
    stop = true;
    asker.join();
    EXPECT_GT(calls.load(), 0);
    EXPECT_TRUE(window->helpersExist());
    // Once init has made the helpers, with nothing downloading, isIdle still answers true.
    EXPECT_TRUE(window->isIdle());
    frame.reset();
}

} // namespace
