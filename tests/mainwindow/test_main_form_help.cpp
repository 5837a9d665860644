// Help: the logs packed on the desktop with the real tar and gzip, the guide and social
// pages, the About box; and the window's signal and slot table as moc built it.
#include <atomic>
#include <thread>

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QMetaMethod>
#include <QPushButton>
#include <QThread>
#include <QTimer>

#include "foundation/constants.h"
#include "foundation/process.h"
#include "foundation/product.h"
#include "frame/about_dialog.h"
#include "listview/list_view_form.h"
#include "main_form_fixture.h"
#include "recording_opener.h"
#include "url_catcher.h"

using namespace mwtest;

namespace {

using testfiles::RecordingOpener;

// Closes every modal box that appears and keeps its text.
class BoxCloser : public QObject {
public:
    // Polls every 20 ms, and only while an event loop runs, such as the one a modal box's exec()
    // starts. Each tick looks at the active modal widget, records what it can read, then closes
    // it, so the code under test goes on as if the user dismissed the box.
    BoxCloser()
    {
        m_timer.setInterval(20);
        // The timer is a member with the connection bound to it, so it is destroyed with the
        // BoxCloser and the lambda never runs after its captured this is gone.
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            // With no modal widget on this tick there is nothing to record, and the timer keeps
            // polling.
            if (!modal)
                return;
            // A message box gives its text, its title and every button caption. Captions from all
            // boxes pile into one list, so a test expecting exactly {"OK"} also shows that a
            // single one-button box appeared.
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                texts << box->text();
                titles << box->windowTitle();
                for (QAbstractButton* b : box->buttons())
                    buttons << b->text();
            } else if (auto* label = modal->findChild<QLabel*>(QStringLiteral("lblVersion"))) {
                texts << label->text();
            }
            // Closing the box lets its exec() return, so the slot that opened it can finish.
            modal->close();
        });
        m_timer.start();
    }
    // Filled in the order the boxes appear; tests read them after the action they trigger has
    // finished.
    QStringList texts, titles, buttons;

private:
    QTimer m_timer;
};

class Help : public WindowTest {
protected:
    // The base SetUp runs first, then the first-show hit is reset before start() builds the
    // window, so this window's show hit counts as the process's first. Only then is the opener
    // swapped, because it needs the window.
    void SetUp() override
    {
        WindowTest::SetUp();
        // Each window here posts its show hit as the first of a process would.
        MainForm::resetFirstShowHit();
        start();
        // Reveals and opens go to the recorder instead of the desktop; every check on
        // m_opener.revealed depends on this swap.
        window().m_pOpener = &m_opener;
    }
    void TearDown() override
    {
        // Restores the process-wide opener while the window still exists. This is skipped when a
        // test has already dropped the window, as the waiting test does.
        if (m_start.window)
            window().m_pOpener = CDesktopOpener::instance();
        WindowTest::TearDown();
    }

    // A logs folder with a few files under home; returns their names and contents.
    std::map<std::string, std::string> makeLogs(const std::string& home)
    {
        // Tests pass either the fixture's home or a home with an odd name; the logs always live
        // under .Quarnex/logs inside it.
        const std::string logs = home + "/.Quarnex/logs";
        QDir().mkpath(QString::fromStdString(logs));
        // Three awkward contents: 20000 'x' plus "\nend\n" (20005 bytes), so a cut-off copy shows;
        // a name with spaces, quotes and $(x) that a shell would misread; and 9 bytes starting
        // with NUL. The (pointer, 9) constructor keeps bytes that a C string would drop at the
        // first NUL.
        std::map<std::string, std::string> files = {
            {"saffrel.log", std::string(20000, 'x') + "\nend\n"},
            {"a \"quoted\" 'name' $(x).log", "quoted\n"},
            {"old.log", std::string("\0\1\2binary", 9)}};
        for (const auto& [name, text] : files)
            writeFile(logs + "/" + name, text);
        return files;
    }

    // trigger() returns while the collection is still running, so the disabled action and the wait
    // cursor can be checked right away. It then waits up to 30000 ms for collectingLogs() to clear
    // and expects the cursor to be gone. It returns whether the wait ended in time, so callers can
    // ASSERT on it.
    bool collect()
    {
        window().form().actionCollectLogs->trigger();
        EXPECT_FALSE(window().form().actionCollectLogs->isEnabled());
        EXPECT_TRUE(QApplication::overrideCursor()
                    && QApplication::overrideCursor()->shape() == Qt::WaitCursor);
        const bool done = waitFor([&] { return !window().collectingLogs(); }, 30000);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        return done;
    }

    // Unpacks the archive with the system's tar and compares every file.
    void expectArchiveHolds(const std::string& archive,
                            const std::map<std::string, std::string>& files)
    {
        // Each call unpacks into a fresh folder (unpacked-1, unpacked-2, ...), so nothing left
        // from an earlier unpack can satisfy the comparison.
        const std::string out = m_home.file("unpacked-" + std::to_string(++m_unpacks));
        QDir().mkpath(QString::fromStdString(out));
        // tar gets an argument vector, not a command line. --force-local makes it read a name
        // containing a colon as a local file, not as host:path. Files are expected under logs/, so
        // the archive must keep the folder's own name.
        const ProcessResult r = runProgram({"tar", "--force-local", "-xzf", archive, "-C", out});
        ASSERT_EQ(r.exitCode, 0) << r.output;
        // Only the listed files are compared; any other entry in the archive is not checked.
        for (const auto& [name, text] : files)
            EXPECT_EQ(readFile(out + "/logs/" + name), text) << name;
    }

    RecordingOpener m_opener;
    int m_unpacks = 0;
};

TEST_F(Help, CollectLogsPacksTheLogsOntoTheDesktopAndRevealsTheArchive)
{
    const auto files = makeLogs(m_home.home());
    const std::string desktop = m_home.home() + "/Desktop";
    QDir().mkpath(QString::fromStdString(desktop));
    const std::string archive = desktop + "/_logs_to_send.tar.gz";
    // A stale archive with the same name must be replaced. The listing check below shows it is the
    // only file left on the desktop.
    writeFile(archive, "an earlier archive");
    // The archive path comes from the home folder, here the fixture's home plus
    // /Desktop/_logs_to_send.tar.gz.
    EXPECT_EQ(MainForm::logsArchivePath(), archive);

    BoxCloser boxes;
    ASSERT_TRUE(collect());
    expectArchiveHolds(archive, files);
    // The uncompressed .tar made on the way to .tar.gz must not be left behind.
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(desktop + "/_logs_to_send.tar")));
    EXPECT_EQ(QDir(QString::fromStdString(desktop)).entryList(QDir::Files),
              QStringList{"_logs_to_send.tar.gz"});
    // Exactly one box, titled Information with a single OK button, names the archive by its quoted
    // base name.
    ASSERT_EQ(boxes.texts.size(), 1);
    EXPECT_TRUE(boxes.texts[0].contains(QStringLiteral("'_logs_to_send'")));
    EXPECT_EQ(boxes.titles[0], QStringLiteral("Information"));
    EXPECT_EQ(boxes.buttons, QStringList{QStringLiteral("OK")});
    EXPECT_EQ(m_opener.revealed, QStringList{QString::fromStdString(archive)});
    EXPECT_TRUE(window().form().actionCollectLogs->isEnabled());
    EXPECT_NE(logText().find("Collect logs succeeded"), std::string::npos);
}

// A collection still packing when the window goes is waited for: its thread never
// outlives the window (and with it the program).
TEST_F(Help, TheWindowWaitsForALogCollectionStillPacking)
{
    const std::string logs = m_home.home() + "/.Quarnex/logs";
    QDir().mkpath(QString::fromStdString(logs));
    // Enough to keep gzip busy for a while after the window has gone.
    std::string noise(32u << 20, '\0');
    // 32u << 20 is 33554432 bytes. Each byte is the top 8 bits of a 32-bit state that wraps on
    // every multiply-add step, so the data hardly compresses and gzip stays busy.
    uint32_t x = 12345;
    for (char& c : noise) {
        x = x * 1103515245u + 12345u;
        c = static_cast<char>(x >> 24);
    }
    writeFile(logs + "/big.log", noise);
    QDir().mkpath(QString::fromStdString(m_home.home() + "/Desktop"));
    window().form().actionCollectLogs->trigger();
    // Read right after trigger() while packing is still going. The QPointer turns null if the
    // thread object is deleted, so the later check cannot touch a freed thread.
    const QPointer<QThread> worker = window().logCollectionWorker();
    ASSERT_FALSE(worker.isNull());
    // Hands back the process-wide opener and clears the prompts here, since TearDown skips its
    // restore once m_start.window is null.
    window().m_pOpener = CDesktopOpener::instance();
    window().setPrompts(nullptr);
    // Destroying the frame destroys the window. It must block until the worker ends, so right
    // after this the worker is either gone or finished.
    m_start.frame.reset();
    m_start.window = nullptr;
    EXPECT_TRUE(worker.isNull() || worker->isFinished());
    // The cursor comes back all the same.
    EXPECT_TRUE(waitFor([] { return QApplication::overrideCursor() == nullptr; }, 30000));
}

TEST_F(Help, CollectLogsRunsNoShellOnAHostileHomeAndToleratesALiveLog)
{
    // The folder name holds a double quote, $(...) and backticks; if any command line were run
    // through a shell, touch would leave a file named pwned, which the last loop looks for.
    const std::string hostile = m_home.file("we\"ird $(touch pwned) `touch pwned`");
    QDir().mkpath(QString::fromStdString(hostile + "/Desktop"));
    auto files = makeLogs(hostile);
    // The old HOME is copied into a std::string before setenv replaces it, and it is restored
    // before any ASSERT, since a failed ASSERT returns from the test.
    const std::string oldHome = std::getenv("HOME");
    setenv("HOME", hostile.c_str(), 1);

    // A thread keeps appending to a large log while it is packed, so tar sees it change.
    const std::string live = hostile + "/.Quarnex/logs/live.log";
    writeFile(live, std::string(32u << 20, 'l'));
    std::atomic<bool> stop{false};
    // Appends and flushes one line at a time, up to 10,000,000 lines or until stop is set, so the
    // file keeps growing while tar reads it.
    std::thread writer([&] {
        std::ofstream out(live, std::ios::binary | std::ios::app);
        for (int i = 0; i < 10000000 && !stop; ++i)
            out << "a line the log writes meanwhile\n" << std::flush;
    });
    BoxCloser boxes;
    const bool done = collect();
    // Stop and join before any ASSERT: a std::thread destroyed while still joinable calls
    // std::terminate.
    stop = true;
    writer.join();
    setenv("HOME", oldHome.c_str(), 1);
    ASSERT_TRUE(done);

    EXPECT_EQ(boxes.texts.size(), 1);
    const std::string archive = hostile + "/Desktop/_logs_to_send.tar.gz";
    // The live log's packed contents depend on timing, so it is left out; the other three files
    // must still match byte for byte.
    files.erase("live.log");
    expectArchiveHolds(archive, files);
    EXPECT_EQ(m_opener.revealed, QStringList{QString::fromStdString(archive)});
    // Four places a stray touch could land: the working folder, the odd home, the test home's root
    // and Qt's home path.
    for (const QString& where : {QDir::currentPath(), QString::fromStdString(hostile),
                                 QString::fromStdString(m_home.file("")), QDir::homePath()})
        EXPECT_FALSE(QFileInfo::exists(where + QStringLiteral("/pwned"))) << where.toStdString();
}

TEST_F(Help, CollectLogsWithoutADesktopFailsQuietly)
{
    makeLogs(m_home.home());
    // With no Desktop folder the collection must not create one, show a box or reveal anything; it
    // only logs the failure and re-enables the action.
    QDir(QString::fromStdString(m_home.home() + "/Desktop")).removeRecursively();
    BoxCloser boxes;
    ASSERT_TRUE(collect());
    EXPECT_TRUE(boxes.texts.isEmpty());
    EXPECT_TRUE(m_opener.revealed.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(m_home.home() + "/Desktop")));
    EXPECT_NE(logText().find("Collect logs failed"), std::string::npos);
    EXPECT_TRUE(window().form().actionCollectLogs->isEnabled());
}

TEST_F(Help, GuidePageFollowsTheLanguage)
{
    const std::string guide = getGuidePageUrl(kThisProductId);
    // afterHost is everything past kSiteBase. The de case, for example, is kSiteBase + "de/" +
    // afterHost.
    const std::string afterHost = guide.substr(kSiteBase.size());
    struct Case {
        const char* language;
        std::string expected;
    };
    // Only de and ru get a language folder; en, ja and br keep the plain guide address.
    const Case cases[] = {{"en", guide},
                          {"de", kSiteBase + "de/" + afterHost},
                          {"ru", kSiteBase + "ru/" + afterHost},
                          {"ja", guide},
                          {"br", guide}};
    for (const Case& c : cases) {
        window().commonConfig().setString("Language", c.language);
        frametest::UrlCatcher catcher;
        // Counts refusals of this exact address before the trigger, so exactly one new refusal
        // proves the right address was built.
        const int before = frametest::refusalsOf(c.expected);
        window().form().actionLearn_how_to_use->trigger();
        // The guide is on a placeholder site: F1 opens nothing, and the guard names it.
        EXPECT_TRUE(catcher.urls.isEmpty()) << c.language;
        EXPECT_EQ(frametest::refusalsOf(c.expected), before + 1) << c.language;
        EXPECT_EQ(c.expected.substr(8).find("//"), std::string::npos) << c.language;
    }
}

TEST_F(Help, SocialPagesAppendTheLanguageEscaped)
{
    struct Case {
        const char* slot;
        // A reference is enough, since it binds to the named URL constants, which outlive the
        // table.
        const std::string& base;
        const char* language;
        const char* tail;
    };
    // An empty language adds nothing; in the last case "x&y=1" must arrive percent-encoded as
    // "x%26y%3D1".
    const Case cases[] = {{"on_facebookClicked", kFacebookUrl, "", ""},
                          {"on_twitterClicked", kTwitterUrl, "de", "de"},
                          {"on_googleClicked", kGooglePlusUrl, "pt", "pt"},
                          {"on_facebookClicked", kFacebookUrl, "x&y=1", "x%26y%3D1"}};
    for (const Case& c : cases) {
        window().commonConfig().setString("Language", c.language);
        frametest::UrlCatcher catcher;
        const int before = frametest::refusalsOf(c.base + c.tail);
        deliver(c.slot);
        EXPECT_TRUE(catcher.urls.isEmpty()) << c.slot;
        EXPECT_EQ(frametest::refusalsOf(c.base + c.tail), before + 1) << c.slot;
    }
}

TEST_F(Help, AboutIsMadeOnceAndShowsTheVersion)
{
    BoxCloser boxes;
    window().form().actionAbout->trigger();
    window().form().actionAbout->trigger();
    // Two triggers leave one AboutDialog child, and BoxCloser reads its lblVersion once per
    // showing.
    EXPECT_EQ(window().findChildren<AboutDialog*>().size(), 1);
    EXPECT_EQ(boxes.texts, (QStringList{QStringLiteral("Version 4.1.50.628"),
                                        QStringLiteral("Version 4.1.50.628")}));
    EXPECT_NE(window().aboutDialog(), nullptr);
}

// Every row of the window's signal and slot table: name with parameter types, kind,
// access and return type, as moc built them.
TEST(SignalSlotTable, EveryRowHolds)
{
    struct Row {
        const char* signature;
        QMetaMethod::MethodType kind;
        QMetaMethod::Access access;
        const char* returns;
    };
    using M = QMetaMethod;
    // Short aliases keep each table row on one line.
    const M::MethodType S = M::Signal, L = M::Slot;
    const M::Access pub = M::Public, priv = M::Private;
    const Row rows[] = {
        {"firstShow()", S, pub, "void"},
        {"window_loaded()", S, pub, "void"},
        {"downloadInstComplete()", S, pub, "void"},
        {"downloadInstProgress(int,qulonglong)", S, pub, "void"},
        {"downloadInstError()", S, pub, "void"},
        {"waitOptimizationBannerRequested(bool)", S, pub, "void"},
        {"onUiItemCountChanged(int)", L, pub, "void"},
        {"onUiDelayToUpdateViewChanged(int)", L, pub, "void"},
        {"onUiAutoFillBackgroundStateChanged(int)", L, pub, "void"},
        {"dragEnterEvent(QDragEnterEvent*)", L, pub, "void"},
        {"dropEvent(QDropEvent*)", L, pub, "void"},
        {"onCloseOptionsForm()", L, pub, "void"},
        {"onClipboardChanged()", L, pub, "void"},
        {"onWaitOptimizationBannerRequested(bool)", L, pub, "void"},
        {"onFirstShow()", L, priv, "void"},
        {"onAssistantTimerTick()", L, priv, "void"},
        {"recieveData(int)", L, pub, "void"},
        {"on_openOutputFolder()", L, priv, "void"},
        {"on_actionRemoveAllTriggered()", L, priv, "void"},
        {"onSwitchLanguage(QString)", L, priv, "void"},
        {"onDownloadError(qulonglong,qulonglong,int)", L, priv, "void"},
        {"onDownloadProgress(qulonglong,qulonglong,double)", L, priv, "void"},
        {"onDetectComplete(ulong,ulong)", L, priv, "void"},
        {"onDownloadComplete(ulong,ulong)", L, priv, "void"},
        {"onDownloadFullComplete()", L, priv, "void"},
        {"onPlaylistDetectComplete(ulong)", L, priv, "void"},
        {"onPlaylistDownloadComplete(ulong)", L, priv, "void"},
        {"onCalcDownloadSpeed()", L, priv, "void"},
        {"onConversionStart(ulong)", L, priv, "void"},
        {"onConversionComplete(ulong)", L, priv, "void"},
        {"onConversionError(ulong,int)", L, priv, "void"},
        {"onConversionProgress(ulong,float)", L, priv, "void"},
        {"onConversionFullComplete()", L, priv, "void"},
        {"onRedownloadPlItem(std::string)", L, priv, "void"},
        {"on_windowLoaded()", L, priv, "void"},
        {"on_ContextMenuRequested(QPoint)", L, priv, "void"},
        {"on_addButtonClicked(bool)", L, priv, "void"},
        {"on_addButtonClicked()", L, priv, "void"},
        {"on_mainActionButtonClicked()", L, priv, "void"},
        {"on_addButtonMouseMove()", L, priv, "void"},
        {"on_addButtonMouseLeft()", L, priv, "void"},
        {"on_mainActionButtonMouseMove()", L, priv, "void"},
        {"on_mainActionButtonMouseLeft()", L, priv, "void"},
        {"on_addButtonPressed()", L, priv, "void"},
        {"on_addButtonReleased()", L, priv, "void"},
        {"on_mainActionButtonPressed()", L, priv, "void"},
        {"on_mainActionButtonReleased()", L, priv, "void"},
        {"on_actionOptionsTriggered()", L, priv, "void"},
        {"on_actionPasteTtestURLTriggered()", L, priv, "void"},
        {"on_actionExitClicked()", L, priv, "void"},
        {"on_menuFileAboutToShow()", L, priv, "void"},
        {"on_menuFileAboutToHide()", L, priv, "void"},
        {"on_actionAutodownloadTriggered()", L, priv, "void"},
        {"on_actionMoreFreeSoftwareTriggered()", L, priv, "void"},
        {"on_actionCheckForUpdatesTriggered()", L, priv, "void"},
        {"on_actionChangeDefaultOutputFolderTriggered()", L, priv, "void"},
        {"on_actionLearnHowToUseTriggered()", L, priv, "int"},
        {"on_actionCollectLogsTriggered()", L, priv, "int"},
        {"on_actionAboutTriggered()", L, priv, "int"},
        {"onCompleteParsePlaylist(uint,int,QString,QString)", L, priv, "void"},
        {"on_actionOpenListTriggered()", L, priv, "void"},
        {"on_actionSaveListTriggered()", L, priv, "void"},
        {"on_cmbPresetCurrentIndexChanged(int)", L, priv, "void"},
        {"on_actionChangeAccountTriggered()", L, priv, "void"},
        {"on_downloadInstComplete()", L, priv, "void"},
        {"on_downloadInstError()", L, priv, "void"},
        {"on_downloadInstProgress(int,qulonglong)", L, priv, "void"},
        {"on_downloadnSeveralSecondsTick()", L, priv, "void"},
        {"on_btnCloseNewVerClicked()", L, priv, "void"},
        {"on_RestartNowClicked()", L, priv, "void"},
        {"on_whatsNewClicked()", L, priv, "void"},
        {"on_actionLogReportTriggered()", L, priv, "void"},
        {"on_mainWindowTimerTimeout()", L, priv, "void"},
        {"setDefaultFormatInConfig()", L, priv, "void"},
        {"switchOptionsLanguage(QString)", L, priv, "int"},
        {"on_facebookClicked()", L, priv, "void"},
        {"on_twitterClicked()", L, priv, "void"},
        {"on_googleClicked()", L, priv, "void"},
        {"on_lblPasteItFromClipboardFilterClicked()", L, priv, "void"},
        {"on_playlistClosed()", L, priv, "bool"},
        {"on_shutdownRequested()", L, priv, "void"},
    };
    const QMetaObject& meta = MainForm::staticMetaObject;
    EXPECT_STREQ(meta.className(), "MainForm");
    // The direct base is checked by name, so inherited methods start at methodOffset().
    EXPECT_STREQ(meta.superClass()->className(), "CInterprocessCommunicationApp");
    for (const Row& row : rows) {
        // indexOfMethod needs the normalized form that moc stores; it returns -1 for a missing
        // method.
        const QByteArray normalized = QMetaObject::normalizedSignature(row.signature);
        const int index = meta.indexOfMethod(normalized.constData());
        // An index at or above methodOffset() means MainForm declares the method itself; -1 fails
        // this too.
        ASSERT_GE(index, meta.methodOffset()) << row.signature;
        const QMetaMethod m = meta.method(index);
        EXPECT_EQ(m.methodType(), row.kind) << row.signature;
        EXPECT_EQ(m.access(), row.access) << row.signature;
        // typeName() is the declared return type, e.g. "int" for on_actionAboutTriggered.
        EXPECT_STREQ(m.typeName(), row.returns) << row.signature;
    }
    // The default argument gives the second, argument-less entry, right after the first.
    const int withArg = meta.indexOfMethod("on_addButtonClicked(bool)");
    // moc adds the argument-less form of a method with a default argument right after the full
    // one.
    EXPECT_EQ(meta.method(withArg + 1).methodSignature(), QByteArray("on_addButtonClicked()"));
    EXPECT_EQ(meta.method(withArg + 1).attributes() & QMetaMethod::Cloned, QMetaMethod::Cloned);
}

TEST_F(Help, MetacastAnswersTheThreeBasesAndTheWindow)
{
    MainForm* w = m_start.window;
    // For each interface, static_cast gives the base subobject's address, which can differ from w
    // under multiple inheritance; qt_metacast must return that same address.
    EXPECT_EQ(w->qt_metacast("MainForm"), static_cast<void*>(w));
    EXPECT_EQ(w->qt_metacast("IListViewForm"), static_cast<void*>(static_cast<IListViewForm*>(w)));
    EXPECT_EQ(w->qt_metacast("IListViewActionImplementer"),
              static_cast<void*>(static_cast<IListViewActionImplementer*>(w)));
    EXPECT_EQ(w->qt_metacast("IOptimizationHelper"),
              static_cast<void*>(static_cast<IOptimizationHelper*>(w)));
    EXPECT_EQ(w->qt_metacast("CInterprocessCommunicationApp"),
              static_cast<void*>(static_cast<CInterprocessCommunicationApp*>(w)));
    // Unknown names and a null name both give nullptr.
    EXPECT_EQ(w->qt_metacast("NoSuchClass"), nullptr);
    EXPECT_EQ(w->qt_metacast(nullptr), nullptr);
}

TEST_F(Help, SlotsInvokedByName)
{
    // An int slot with no return slot runs and its value is dropped.
    {
        frametest::UrlCatcher catcher;
        const std::string guide = getGuidePageUrl(kThisProductId);
        const int before = frametest::refusalsOf(guide);
        // Invoked with no return argument; the int result is dropped, and the one new refusal of
        // the guide address shows the slot ran.
        deliver("on_actionLearnHowToUseTriggered");
        EXPECT_EQ(frametest::refusalsOf(guide), before + 1);
    }
    // The argument-less entry acts as with true: the invalid clipboard text is reported.
    setClipboard("no link here");
    // By name with no argument, the cloned entry runs; one report of the bad clipboard text is
    // expected.
    deliver("on_addButtonClicked");
    const size_t byName = m_prompts.informed.size();
    EXPECT_EQ(byName, 1u);
    // Passing true gives a second, identical report, so both forms behave the same.
    deliver("on_addButtonClicked", Q_ARG(bool, true));
    EXPECT_EQ(m_prompts.informed.size(), byName + 1);
    EXPECT_EQ(m_prompts.informed.back().text, m_prompts.informed.front().text);

    // The do-nothing slots change nothing.
    const auto app = window().appConfig().snapshot();
    const auto common = window().commonConfig().snapshot();
    deliver("onCalcDownloadSpeed");
    deliver("recieveData", Q_ARG(int, 5));
    deliver("on_actionLogReportTriggered");
    window().form().actionLogReport->trigger();
    EXPECT_EQ(window().appConfig().snapshot(), app);
    EXPECT_EQ(window().commonConfig().snapshot(), common);
    EXPECT_TRUE(window().items().empty());
}

TEST_F(Help, FirstShowActsOnceAndWindowLoadedArrivesOnce)
{
    // Waits for the first version check, which arrives once the first show has been handled.
    ASSERT_TRUE(waitFor([&] { return window().versionChecks().size() == 1; }, 30000));
    window().hide();
    window().show();
    window().hide();
    window().show();
    // qWait runs events for 100 ms, so any extra first-show handling would have run before the
    // counts are checked.
    QTest::qWait(100);
    EXPECT_EQ(hitCount("&ea=show"), 1);
    EXPECT_EQ(window().versionChecks(), std::vector<bool>{false});
}

// No connection fails while the window is made, initialised and used, and none is made
// twice: a toggle connected twice would undo itself. The engine's reports are checked
// through their connections in test_main_form_wires.
TEST(SignalSlotConnections, NoneFailsAndNoneIsMadeTwice)
{
    // Has no fixture: it builds its own home and warning catcher and starts the application
    // directly.
    TestHome home;
    QtWarnings warnings;
    home.writeAppCfg("");
    writeFile(home.commonCfg(), "Location=DE\nClientGuid=0f0e0d0c-1111-2222-3333-444455556666\n");
    fakevs::reset();
    SAppStart start = startApplication({});
    ASSERT_NE(start.window, nullptr);
    // Each step makes connections: a preset change, a language switch there and back, and the two
    // lazily built helpers.
    start.window->form().cmbPreset->setCurrentIndex(1);
    start.window->form().menuLanguage->actions().at(1)->trigger();
    start.window->form().menuLanguage->actions().at(0)->trigger();
    start.window->getConvHelper();
    start.window->getPlaylistParser();
    QCoreApplication::processEvents();
    // Any failed connection prints a QObject::connect warning, which fails the test.
    for (const std::string& text : warnings.texts())
        EXPECT_EQ(text.find("QObject::connect"), std::string::npos) << text;

    ConfigFile& app = start.window->appConfig();
    // A toggle connected twice would flip AutoDownload twice and leave it unchanged; one trigger
    // must change it.
    const bool before = app.getBool("AutoDownload", false);
    start.window->form().actionAutodownload->trigger();
    EXPECT_NE(app.getBool("AutoDownload", false), before);
    // Destroys the window before home and warnings go out of scope.
    start.frame.reset();
}

} // namespace
