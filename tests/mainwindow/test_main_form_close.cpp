// The end of the window's life, against the stand-in library: the unfinished-links file at
// teardown (its content, test mode, a write that fails), the close that stops work without
// failing it, the delayed removals of the main timer, the shutdown countdown that only
// closes the application, and the optimisation's wait banner.
#include <csignal>
#include <fstream>
#include <sys/resource.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>

#include "engine/conv_helper.h"
#include "listview/playlist_form.h"
#include "main_form_fixture.h"

using namespace mwtest;

namespace {

// Reads the whole file as bytes; a missing file gives an empty string, because the failed stream
// yields an empty iterator range.
std::string readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses around the first iterator stop this from being parsed as a function
    // declaration.
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Polls the predicate and runs the event loop between checks, so signals and timers of the window
// are delivered while waiting. The predicate is checked before the clock, so one that already
// holds returns true even with ms 0. Each pass spends up to about 30 ms (20 ms of events, then a
// 10 ms wait), so a timeout is only that precise.
template <typename Pred>
bool waitFor(Pred pred, int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (!pred()) {
        if (timer.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QTest::qWait(10);
    }
    return true;
}

class CloseTest : public WindowTest {
protected:
    // The countdown length is set on the class, not the window, so a short value from one test
    // would otherwise carry into the next; it goes back to 60 before the base teardown.
    void TearDown() override
    {
        MainForm::setShutdownCountdownSeconds(60);
        WindowTest::TearDown();
    }

    // Ends the window as main does after the event loop: the frame goes, the window with it.
    void teardown()
    {
        // The prompts are detached first; destroying the frame then destroys the window, which
        // writes the unfinished-links file the tests read afterwards. The pointer is cleared so
        // that later calls cannot reach the freed window.
        m_start.window->setPrompts(nullptr);
        m_start.frame.reset();
        m_start.window = nullptr;
    }

    // The option is switched off on each new version's first start, so it is set afterwards.
    void startWithShutdownOption()
    {
        start();
        window().appConfig().setBool("ShutdownComputerWhenDone", true);
    }

    // Counts the sent hits whose action is exactly "&ea=close"; each match adds the bool as 0 or
    // 1.
    int closeHits()
    {
        int n = 0;
        for (const auto& hit : window().sentHits())
            n += hit.action == "&ea=close";
        return n;
    }
};

// ---- the unfinished-links file --------------------------------------------------------

struct ListCase {
    // Used only to name the case in a failure message; the suite names its cases by index.
    const char* name;
    std::vector<uint32_t> states;  // one top-level entry per state, ids 1, 2, ...
    // The exact file content after teardown, newest entry first.
    std::string expected;
};

class UnfinishedFile : public CloseTest, public ::testing::WithParamInterface<ListCase> {};

TEST_P(UnfinishedFile, HoldsTheUnfinishedLinksLastFirst)
{
    start();
    const ListCase& c = GetParam();
    for (size_t i = 0; i < c.states.size(); ++i)
        addDetected(static_cast<uint32_t>(i + 1), c.states[i]);
    const std::string path = window().getUserListPath();
    EXPECT_EQ(path, m_home.dataFolder() + "/saffrel_userlist.txt");
    // Old content written beforehand makes an empty expectation prove that the file is rewritten,
    // not merely left alone.
    writeFile(path, "old content\n");
    teardown();
    EXPECT_EQ(readAll(path), c.expected) << c.name;
    // Written through a temporary file that is gone afterwards.
    EXPECT_EQ(QDir(QString::fromStdString(m_home.dataFolder()))
                  .entryList(QStringList{QStringLiteral("saffrel_userlist.txt?*")}, QDir::Files)
                  .size(),
              0);
}

// In the mixed case ids 1 to 6 are downloading, failed, stopped, finished, converting and new; the
// file lists 6, 5, 3 and 1. Stopped and new entries therefore count as unfinished, while failed
// and finished ones do not. Cases are named by index because their names contain spaces.
INSTANTIATE_TEST_SUITE_P(
    Table, UnfinishedFile,
    ::testing::Values(
        ListCase{"empty list", {}, ""},
        ListCase{"only finished and failed", {kItemFinished, kItemFailed}, ""},
        ListCase{"two unfinished, last first",
                 {kItemDetected, kItemDownloading},
                 "http://a.example/v2\nhttp://a.example/v1\n"},
        ListCase{"mixed",
                 {kItemDownloading, kItemFailed, kItemStopped, kItemFinished, kItemConverting,
                  kItemNew},
                 "http://a.example/v6\nhttp://a.example/v5\nhttp://a.example/v3\n"
                 "http://a.example/v1\n"}),
    [](const auto& info) { return std::to_string(info.index); });

// The child is downloading yet its URL is absent: only the top-level entry's own URL is listed.
TEST_F(CloseTest, PlaylistChildrenAreNotListed)
{
    start();
    SpSItem playlist = addDetected(1, kItemPlaylistInProgress, 1);
    SpSItem child = createSItemWithId(2);
    child->url = "http://a.example/child";
    child->parentId = 1;
    child->state = kItemDownloading;
    playlist->children.push_back(child);
    EXPECT_EQ(window().getUnfinishedUrls(), "http://a.example/v1\n");
}

TEST_F(CloseTest, TestModeLeavesTheFileAlone)
{
    start();
    // These words put the window into test mode, under which teardown must not touch the file.
    commandWords("--dld");
    ASSERT_TRUE(window().testMode());
    addDetected(1, kItemDetected);
    const std::string path = window().getUserListPath();
    writeFile(path, "kept\n");
    teardown();
    EXPECT_EQ(readAll(path), "kept\n");
}

// A write cut short by the file-size limit (which binds root too) keeps the old file whole
// and leaves no temporary file.
TEST_F(CloseTest, FailedWriteKeepsTheOldFile)
{
    start();
    for (uint32_t id = 1; id <= 20; ++id)
        addDetected(id, kItemDetected);
    const std::string path = window().getUserListPath();
    writeFile(path, "old\n");
    {
        // The limit lives only for this block, so the reads and checks that follow are not bound
        // by it.
        FileSizeLimit limit(16);
        teardown();
    }
    EXPECT_EQ(readAll(path), "old\n");
    EXPECT_EQ(QDir(QString::fromStdString(m_home.dataFolder()))
                  .entryList(QStringList{QStringLiteral("saffrel_userlist.txt?*")}, QDir::Files)
                  .size(),
              0);
}

// ---- closing ------------------------------------------------------------------------

// A later window opens the file through the list-file intake and lists the same links.
TEST_F(CloseTest, ALaterWindowReopensTheUnfinishedLinks)
{
    start();
    addDetected(1, kItemDetected);
    // The finished entry must be dropped from the file, so the reopened list holds only ids 3 and
    // 1.
    addDetected(2, kItemFinished);
    addDetected(3, kItemDownloading);
    const std::string path = window().getUserListPath();
    window().close();
    teardown();
    ASSERT_EQ(readAll(path), "http://a.example/v3\nhttp://a.example/v1\n");
    // The new start replaces the torn-down one, and the prompts are attached again because
    // teardown cleared them.
    m_start = startApplication({});
    ASSERT_NE(m_start.window, nullptr);
    window().setPrompts(&m_prompts);
    window().loadListFile(path);
    EXPECT_EQ(urls(), (std::vector<std::string>{"http://a.example/v3", "http://a.example/v1"}));
}

TEST_F(CloseTest, CloseTakesTheOpenPlaylistWindowAlong)
{
    start();
    window().show();
    SpSItem playlist = addDetected(1, kItemDetected, 1);
    SpSItem child = createSItemWithId(2);
    child->url = "http://a.example/c";
    child->parentId = 1;
    playlist->children.push_back(child);
    window().showPlaylistForm(playlist);
    QPointer<QWidget> form = window().playlistForm();
    ASSERT_FALSE(form.isNull());
    QWidget* frame = form->window();
    // The form's frame may be shown only after events run, so the test waits for it before
    // closing.
    ASSERT_TRUE(waitFor([&] { return frame->isVisible(); }, 30000));
    window().form().actionExit->trigger();
    ASSERT_TRUE(waitFor([&] { return window().closing(); }, 30000));
    EXPECT_TRUE(waitFor([&] { return form.isNull() || !form->window()->isVisible(); }, 30000));
    // Nothing is left on screen that would keep the program running.
    int visible = 0;
    // Counts every top-level widget still shown; a single one would be the playlist frame or
    // another window outliving the close.
    for (QWidget* w : QApplication::topLevelWidgets())
        visible += w->isVisible();
    EXPECT_EQ(visible, 0);
}

TEST_F(CloseTest, CloseSendsTheCloseHitOnceWhateverComesFirst)
{
    start();
    window().form().actionExit->trigger();
    ASSERT_TRUE(waitFor([&] { return window().closing(); }, 30000));
    EXPECT_EQ(closeHits(), 1);
    // A second close after the exit action must not add a second hit.
    window().close();
    EXPECT_EQ(closeHits(), 1);
}

TEST_F(CloseTest, CloseKeepsRunningEntriesUnfinished)
{
    start();
    addDetected(1, kItemDownloading);
    addDetected(2, kItemConverting);
    addDetected(3, kItemFinished);
    const std::string path = window().getUserListPath();
    window().close();
    EXPECT_TRUE(window().closing());
    // A late report of the stopped work does not reach the closed window.
    QCoreApplication::processEvents();
    teardown();
    // Downloading and converting entries are still written as unfinished after the close, so the
    // close did not mark them failed or finished.
    EXPECT_EQ(readAll(path), "http://a.example/v2\nhttp://a.example/v1\n");
}

// The close stops the conversions without their reports: asking for the queue afterwards
// (the close's own stop does) does not connect the window to it again.
TEST_F(CloseTest, ALateConversionReportDoesNotReachTheClosedWindow)
{
    start();
    SpSItem converting = addDetected(2, kItemConverting);
    window().close();
    ASSERT_TRUE(window().closing());
    ConvHelper* queue = window().getConvHelper();
    // The signals are emitted by hand, as the queue would after stopping; the entry keeping its
    // converting state and the missing end hit show that nothing reached the window.
    emit queue->conversionError(2, 5);
    emit queue->conversionCompleted(2);
    QCoreApplication::processEvents();
    EXPECT_EQ(converting->state, kItemConverting);
    EXPECT_EQ(hitCount("&ea=conv&el=end"), 0);
}

TEST_F(CloseTest, CloseEndsTheCountdownAndTheWaitBanner)
{
    MainForm::setShutdownCountdownSeconds(30);
    startWithShutdownOption();
    window().startShutdownCountdown();
    ASSERT_NE(window().shutdownDialog(), nullptr);
    // A guarded pointer, because the dialog may be deleted during the close rather than only
    // hidden.
    QPointer<QWidget> dialog = window().shutdownDialog();
    window().onWaitOptimizationBannerRequested(true);
    ASSERT_NE(window().waitBanner(), nullptr);
    window().close();
    EXPECT_TRUE(waitFor([&] { return dialog.isNull() || !dialog->isVisible(); }, 30000));
    EXPECT_FALSE(window().waitBanner()->isVisible());
    EXPECT_EQ(window().shutdownDialog(), nullptr);
}

// ---- the main timer's delayed removals ---------------------------------------------

class RemovalQueue : public CloseTest, public ::testing::WithParamInterface<int> {};

TEST_P(RemovalQueue, AnEntryWithCountdownNGoesAtTickNPlusTwo)
{
    start();
    SpSItem keep = addDetected(1, kItemDetected);
    SpSItem gone = addDetected(2, kItemFinished);
    const int n = GetParam();
    // Countdown n removes the entry on tick n + 2. For n = 0 the loop runs two ticks, both entries
    // are present before each, and after tick 2 only the kept one remains.
    window().removalQueue().push_back({gone, n});
    // A countdown of 1000 never runs out here, so this entry stays in the list and in the queue.
    window().removalQueue().push_back({keep, 1000});
    for (int tick = 1; tick <= n + 2; ++tick) {
        EXPECT_EQ(window().items().size(), 2u) << "before tick " << tick;
        deliver("on_mainWindowTimerTimeout");
    }
    ASSERT_EQ(window().items().size(), 1u);
    EXPECT_EQ(window().items()[0], keep);
    EXPECT_EQ(window().removalQueue().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Table, RemovalQueue, ::testing::Values(0, 1, 3));

// ---- the shutdown countdown ---------------------------------------------------------

TEST_F(CloseTest, CountdownWaitsForTheLastWorkAndOpensOnce)
{
    MainForm::setShutdownCountdownSeconds(30);
    startWithShutdownOption();
    addDetected(1, kItemFinished);
    SpSItem running = addDetected(2, kItemDownloading);
    window().startShutdownCountdown();
    EXPECT_EQ(window().shutdownDialog(), nullptr) << "another entry still downloads";
    deliver("on_mainWindowTimerTimeout");
    EXPECT_EQ(window().shutdownDialog(), nullptr);

    running->state = kItemFinished;
    deliver("on_mainWindowTimerTimeout");
    QPointer<QWidget> first = window().shutdownDialog();
    ASSERT_NE(first, nullptr) << "the waiting request is tested on the tick";
    // Further requests while a dialog is open must reuse it, checked both by pointer and by
    // counting every CShutdownDialog among all widgets.
    window().startShutdownCountdown();
    window().startShutdownCountdown();
    deliver("on_mainWindowTimerTimeout");
    EXPECT_EQ(window().shutdownDialog(), first.data());
    int dialogs = 0;
    for (QWidget* w : QApplication::allWidgets())
        dialogs += w->inherits("CShutdownDialog");
    EXPECT_EQ(dialogs, 1);
    // The countdown's opening alone does not begin the close.
    EXPECT_FALSE(window().closing());
}

TEST_F(CloseTest, CountdownWaitsForAPlaylistEntryAtWork)
{
    MainForm::setShutdownCountdownSeconds(30);
    startWithShutdownOption();
    SpSItem playlist = addDetected(1, kItemFinished, 1);
    SpSItem child = createSItemWithId(2);
    child->parentId = 1;
    child->state = kItemConverting;
    playlist->children.push_back(child);
    // The playlist itself is finished, but its converting child still holds the countdown back.
    window().startShutdownCountdown();
    EXPECT_EQ(window().shutdownDialog(), nullptr);
    child->state = kItemFinished;
    deliver("on_mainWindowTimerTimeout");
    EXPECT_NE(window().shutdownDialog(), nullptr);
}

TEST_F(CloseTest, CountdownAtZeroClosesOnlyWhenAllIsIdle)
{
    MainForm::setShutdownCountdownSeconds(1);
    startWithShutdownOption();
    addDetected(1, kItemFinished);
    window().startShutdownCountdown();
    QPointer<QWidget> dialog = window().shutdownDialog();
    ASSERT_NE(dialog, nullptr);
    // With one second to count, the close comes from the dialog's end; exactly one close hit and a
    // hidden window follow.
    ASSERT_TRUE(waitFor([&] { return window().closing(); }, 30000));
    EXPECT_EQ(closeHits(), 1);
    EXPECT_FALSE(window().isVisible());
}

TEST_F(CloseTest, WorkStartedDuringTheCountKeepsTheProgramOpen)
{
    MainForm::setShutdownCountdownSeconds(1);
    startWithShutdownOption();
    SpSItem item = addDetected(1, kItemFinished);
    window().startShutdownCountdown();
    QPointer<QWidget> dialog = window().shutdownDialog();
    ASSERT_NE(dialog, nullptr);
    // Work begun while counting must make the dialog go away without closing; the short wait lets
    // a pending close show itself if there were one.
    item->state = kItemDownloading;
    ASSERT_TRUE(waitFor([&] { return window().shutdownDialog() == nullptr; }, 30000));
    QTest::qWait(100);
    EXPECT_FALSE(window().closing());
    EXPECT_EQ(closeHits(), 0);
}

TEST_F(CloseTest, CancelEndsTheCountWithoutClosing)
{
    MainForm::setShutdownCountdownSeconds(2);
    startWithShutdownOption();
    window().startShutdownCountdown();
    QWidget* dialog = window().shutdownDialog();
    ASSERT_NE(dialog, nullptr);
    auto* cancel = dialog->findChild<QPushButton*>(QStringLiteral("btnCancel"));
    ASSERT_NE(cancel, nullptr);
    QTest::mouseClick(cancel, Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return window().shutdownDialog() == nullptr; }, 30000));
    // Waiting longer than the two-second count proves that the cancelled count never fires later.
    QTest::qWait(2500);
    EXPECT_FALSE(window().closing());
}

TEST_F(CloseTest, OptionOffOpensNoCountdown)
{
    start();
    window().startShutdownCountdown();
    // Even on a tick, no dialog is opened while the option is off.
    deliver("on_mainWindowTimerTimeout");
    EXPECT_EQ(window().shutdownDialog(), nullptr);
}

// ---- the optimisation's wait banner -------------------------------------------------

TEST_F(CloseTest, WaitBannerIsCentredAndBlocksTheContent)
{
    start();
    window().show();
    window().onWaitOptimizationBannerRequested(true);
    QWidget* banner = window().waitBanner();
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(banner->isVisible());
    EXPECT_FALSE(window().form().contentWidget->isEnabled());
    const QPoint centre = window().mapToGlobal(window().rect().center());
    // The banner's centre, by whole-pixel halves of its size, must lie within one pixel of the
    // window's centre in screen coordinates.
    EXPECT_NEAR(banner->pos().x() + banner->width() / 2, centre.x(), 1);
    EXPECT_NEAR(banner->pos().y() + banner->height() / 2, centre.y(), 1);
    window().onWaitOptimizationBannerRequested(false);
    EXPECT_FALSE(banner->isVisible());
    EXPECT_TRUE(window().form().contentWidget->isEnabled());
    // A second request shows the same banner instead of building a new one.
    window().onWaitOptimizationBannerRequested(true);
    EXPECT_EQ(window().waitBanner(), banner) << "made once";
}

} // namespace
