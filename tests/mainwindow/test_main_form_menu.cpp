// The list's context menu in the real main window, against the stand-in library: which
// entries it shows, what each does, the sorts' comparators, and both save commands.
#include <csignal>
#include <fstream>
#include <random>
#include <sys/resource.h>

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include "listview/app_ctx_menu.h"
#include "listview/list_view_item_base.h"
#include "listview/playlist_form.h"
#include "listview/playlist_view.h"
#include "listview/playlist_view_item.h"
#include "locked_writer.h"
#include "main_form_fixture.h"
#include "window_rows.h"
#include "testsupport_items.h"

using namespace mwtest;

namespace {

// Reads the file as raw bytes, so the save tests compare the exact output, every newline included.
// A file that cannot be opened gives an empty string, because the iterator over a failed stream
// already equals the end iterator.
std::string readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Catches the web pages the window opens through the desktop services.
class WebCatcher : public QObject {
    Q_OBJECT
public:
    WebCatcher()
    {
        // Registers this object as the handler for each listed scheme, so
        // QDesktopServices::openUrl hands those links to open() and launches nothing. The tests
        // then read urls to see which links the window tried to open.
        for (const char* scheme : {"http", "https", "file", "ftp", "javascript"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
    }
    ~WebCatcher() override
    {
        // Removes the handlers again, so a later test never routes its links to an object that no
        // longer exists.
        for (const char* scheme : {"http", "https", "file", "ftp", "javascript"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
    // The links received, in the order open() was called.
    std::vector<QUrl> urls;
public slots:
    // Qt calls this by the name "open" given to setUrlHandler, so it must stay a slot taking a
    // const QUrl&.
    void open(const QUrl& url) { urls.push_back(url); }
};

// The playlist window's tick actions, recorded.
class FakeCustom : public IContextActionCustomImplementer {
public:
    // Each override records a number, 200 to 206. The hidden-id test triggers ids 205, 206 and 200
    // and expects exactly those numbers back, so the recorded values must equal the menu ids of
    // the same actions.
    void checkAllItems() override { calls.push_back(200); }
    void checkAllItemsExceptState7() override { calls.push_back(201); }
    void uncheckAllItems() override { calls.push_back(202); }
    void invertItemChecks() override { calls.push_back(203); }
    void checkFilteredItems() override { calls.push_back(204); }
    // Only option 0 can report checked, and only when option0 is set. The entry table uses this to
    // switch the submenu's entries 102 to 104 between enabled and disabled.
    bool isOptionChecked(const int& option) override { return option == 0 && option0; }
    void setOptionChecked(const int&, const int&) override {}
    void checkHighlightedItems() override { calls.push_back(205); }
    void uncheckHighlightedItems() override { calls.push_back(206); }
    // When ticksEditable is false, the menu must disable the tick entries 200 to 204.
    bool areTicksEditable() override { return ticksEditable; }
    bool option0 = false;
    bool ticksEditable = true;
    std::vector<int> calls;
};

// The list's commands, recorded by the id the menu gives them.
class FakeActions : public IListViewActionImplementer {
public:
    // Each override records the menu id of its entry, so calls reads as the ids that reached a
    // command. sortItems records the sort type itself, which is why choosing 100 records 100.
    void doCopyTitle(SpSItem&) override { calls.push_back(5); }
    void doCopyUrl(SpSItem&) override { calls.push_back(6); }
    int doDownload(const std::string&) override
    {
        calls.push_back(8);
        return 0;
    }
    void doJumpToCurrentItem() override { calls.push_back(10); }
    void doOpenUrl(const std::string&) override { calls.push_back(7); }
    void openOutputFolder() override { calls.push_back(2); }
    void pasteUrl() override { calls.push_back(1); }
    void redownloadFailedVideo() override { calls.push_back(9); }
    void removeAll() override { calls.push_back(3); }
    void doRemoveItem(SpSItem&) override { calls.push_back(4); }
    void doSaveCurrentList() override { calls.push_back(11); }
    void sortItems(int type) override { calls.push_back(type); }
    std::vector<int> calls;
};

// Every entry's id, the submenu's included, "-" marking a disabled one.
std::string entryIds(QMenu* menu)
{
    std::string out;
    // Separators are skipped, and a submenu is written in brackets by recursion. For example,
    // "[100 101 102- ] 2 " is a submenu of three entries whose last is disabled, followed by entry
    // 2.
    for (QAction* action : menu->actions()) {
        if (action->isSeparator())
            continue;
        if (action->menu()) {
            out += "[" + entryIds(action->menu()) + "] ";
            continue;
        }
        // The id comes from the action's data(). Every id, even a lone one, is followed by a
        // space, so each expected string ends in " ".
        out += std::to_string(action->data().toInt()) + (action->isEnabled() ? "" : "-") + " ";
    }
    return out;
}

// Base fixture for the menu tests. The timer returned by mwtest::chooseInNextMenu is kept in
// m_menuTimer, so it lives until the next popup menu opens and receives its choice.
class MenuTest : public WindowTest {
protected:
    void TearDown() override
    {
        // Clears any save dialog a SaveTest installed before the window is torn down, so the
        // installed lambda, which captures the fixture, is not left behind.
        MainForm::setSaveDialog(nullptr);
        WindowTest::TearDown();
    }

    // Assigning to the unique_ptr destroys the previous timer, so only the latest requested choice
    // stays pending.
    void chooseInNextMenu(int id) { m_menuTimer = mwtest::chooseInNextMenu(id); }

    std::unique_ptr<QTimer> m_menuTimer;
};

// ---- the entries shown ------------------------------------------------------------

struct EntryCase {
    // name labels a failure. The flags choose, in order: whether an item is passed, list mode,
    // whether the tick implementer is passed, its option 0, and whether the clipboard holds text.
    // expected is the output of entryIds.
    const char* name;
    bool item, listMode, custom, option0, clipboard;
    std::string expected;
};

class MenuEntries : public MenuTest, public ::testing::WithParamInterface<EntryCase> {};

// Builds the menu directly rather than through a click, so each combination of flags is checked
// without delivering window events.
TEST_P(MenuEntries, ShowsTheEntriesOfItsCase)
{
    start();
    const EntryCase& c = GetParam();
    setClipboard(c.clipboard ? "some text" : "");
    // In the empty case the clipboard is also cleared outright, so no text is left that could
    // bring in the paste entry, id 1.
    if (!c.clipboard)
        QApplication::clipboard()->clear();
    // A null SpSItem is how the menu is opened outside the rows.
    SpSItem item = c.item ? addDetected(1) : SpSItem();
    FakeCustom custom;
    custom.option0 = c.option0;
    // The window is passed as both the parent and the action implementer. The tick implementer is
    // passed only when the case asks for it.
    CAppCtxMenu menu(&window(), &window(), item, c.listMode, c.custom ? &custom : nullptr);
    EXPECT_EQ(entryIds(menu.menu()), c.expected) << c.name;
}

// While the playlist runs its tick boxes are disabled, and so are the tick actions.
TEST_F(MenuTest, TheTickActionsAreDisabledWhereTheTicksAre)
{
    start();
    FakeCustom custom;
    custom.ticksEditable = false;
    CAppCtxMenu menu(&window(), &window(), SpSItem(), false, &custom);
    // With ticks not editable, entries 200 to 204 all carry "-". In the submenu, 100 and 101 stay
    // enabled, and 102 to 104 are disabled because option 0 is off.
    EXPECT_EQ(entryIds(menu.menu()), "[100 101 102- 103- 104- ] 2 200- 204- 201- 202- 203- ");
}

// Tests are named by index. For example, case 2, an item in list mode with clipboard text, shows 5
// 6 7 8 9 4 3 1 2 11. Case 3, list mode with no item and an empty clipboard, keeps only 9 3 2 11.
INSTANTIATE_TEST_SUITE_P(
    Table, MenuEntries,
    ::testing::Values(
        EntryCase{"empty list, empty clipboard", false, false, false, false, false, "2 "},
        EntryCase{"empty list, text on the clipboard", false, false, false, false, true, "1 2 "},
        EntryCase{"an item in the list", true, true, false, false, true,
                  "5 6 7 8 9 4 3 1 2 11 "},
        EntryCase{"the list without an item", false, true, false, false, false, "9 3 2 11 "},
        EntryCase{"playlist window, option 0 off", true, true, true, false, false,
                  "5 6 7 [100 101 102- 103- 104- ] 8 9 2 11 200 204 201 202 203 "},
        EntryCase{"playlist window, option 0 on", true, true, true, true, false,
                  "5 6 7 [100 101 102 103 104 ] 8 9 2 11 200 204 201 202 203 "},
        EntryCase{"playlist window, no entries shown", false, false, true, false, false,
                  "[100 101 102- 103- 104- ] 2 200 204 201 202 203 "}),
    [](const auto& info) { return std::to_string(info.index); });

// Ids that no entry carries still reach their call; ids without their object do nothing.
TEST_F(MenuTest, HiddenIdsAndMissingObjects)
{
    start();
    FakeCustom custom;
    // Passing no action implementer leaves the list ids 4, 8 and 11 with nothing to call, and 999
    // matches no id. Only the three tick ids reach FakeCustom, in the order they were triggered.
    CAppCtxMenu withCustom(&window(), nullptr, SpSItem(), false, &custom);
    for (int id : {205, 206, 200, 4, 8, 11, 999}) {
        // A bare QAction carrying only the id in its data is enough to drive
        // onContextMenuTriggered.
        QAction action;
        action.setData(id);
        withCustom.onContextMenuTriggered(&action);
    }
    EXPECT_EQ(custom.calls, (std::vector<int>{205, 206, 200}));

    // Opened outside the rows: the commands on a row do nothing, the list's own still run,
    // and no action at all is nothing.
    FakeActions actions;
    CAppCtxMenu noItem(&window(), &actions, SpSItem(), true, nullptr);
    // The row commands 4 to 8 and 10 need an item, so none of them is recorded. The list's own ids
    // 1, 3, 9 and 11 are recorded, and the sort id 100 is recorded through sortItems.
    for (int id : {4, 5, 6, 7, 8, 10, 1, 3, 9, 11, 100}) {
        QAction action;
        action.setData(id);
        noItem.onContextMenuTriggered(&action);
    }
    EXPECT_EQ(actions.calls, (std::vector<int>{1, 3, 9, 11, 100}));
    // A null action must be ignored, so the count stays at five.
    noItem.onContextMenuTriggered(nullptr);
    EXPECT_EQ(actions.calls.size(), 5u);
}

// ---- right clicks and the open menu -----------------------------------------------

TEST_F(MenuTest, RightPressOutsideTheRowsRunsTheMenu)
{
    start();
    window().show();
    QApplication::clipboard()->clear();
    WebCatcher catcher;
    // Entry 2 opens the output folder. The window opens it through the desktop services as a
    // local-file link, which WebCatcher receives.
    chooseInNextMenu(2);
    // Point (5, 5) lies outside the rows. The menu runs and is answered inside the press, so the
    // link can be checked as soon as mousePress returns.
    QTest::mousePress(&window(), Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    ASSERT_EQ(catcher.urls.size(), 1u);
    EXPECT_TRUE(catcher.urls[0].isLocalFile());
}

// Counts the popup menus that open while it lives, keeping each one's entries, and closes
// each without choosing anything.
class MenuCounter {
public:
    MenuCounter()
    {
        // Polls every 5 ms. A modal menu runs its own event loop and this timer still fires inside
        // it, so each popup is recorded and then closed without a choice, which ends that loop.
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            // activePopupWidget() is null while no popup is open, so most ticks do nothing.
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            entries.push_back(entryIds(menu));
            menu->close();
        });
        m_timer.start();
    }
    std::vector<std::string> entries;

private:
    QTimer m_timer;
};

// A right click as the window system delivers it (a press, then the context-menu request
// that follows it) on the window outside the rows: one menu without item entries, and no
// paste, even with a link on the clipboard.
TEST_F(MenuTest, ARightClickOnTheWindowOpensOneMenuAndPastesNothing)
{
    start();
    window().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
    setClipboard("http://a.example/v9");
    // The drop-here widget fills the window while the list is empty, so its centre is a point
    // outside any row.
    QWidget* empty = window().form().wgtDropHere;
    ASSERT_TRUE(empty->isVisible());
    const QPoint inWindow = empty->mapTo(&window(), empty->rect().center());
    MenuCounter menus;
    // The click is sent to the QWindow rather than the widget, so it passes through Qt's
    // window-system path. That path delivers the press and then the context-menu event, as a real
    // right click does.
    QTest::mouseClick(window().windowHandle(), Qt::RightButton, Qt::NoModifier, inWindow);
    QCoreApplication::processEvents();
    // Exactly one menu opens, with paste (1) and folder (2) only. The clipboard link was not
    // pasted, so the list stays empty and no message appeared.
    EXPECT_EQ(menus.entries, std::vector<std::string>{"1 2 "});
    EXPECT_TRUE(window().items().empty());
    EXPECT_TRUE(m_prompts.informed.empty());

    // With entries listed, the same click still gives one menu, in list mode.
    addDetected(1);
    // Lets the window swap the drop-here widget for the list after the entry was added directly.
    window().onListEmptyChanged();
    QWidget* menuBar = window().form().menuBar;
    // Half the window's width, four pixels below the menu bar. The next assertion makes sure no
    // row is under this point, so the menu opens in list mode without an item.
    const QPoint beside = QPoint(window().width() / 2, menuBar->mapTo(&window(), QPoint()).y()
                                                           + menuBar->height() + 4);
    QWidget* under = window().childAt(beside);
    ASSERT_TRUE(under == nullptr || !qobject_cast<qel::CListViewItemBase*>(under));
    menus.entries.clear();
    QTest::mouseClick(window().windowHandle(), Qt::RightButton, Qt::NoModifier, beside);
    QCoreApplication::processEvents();
    // List mode without an item shows retry 9, remove all 3, paste 1, folder 2 and save 11, and
    // the count of entries is unchanged.
    EXPECT_EQ(menus.entries, std::vector<std::string>{"9 3 1 2 11 "});
    EXPECT_EQ(window().items().size(), 1u);
}

// The window's own context-menu request pastes like the Paste button and opens no menu;
// the context-menu slot opens the menu without item entries.
TEST_F(MenuTest, TheContextMenuRequestPastesAndTheSlotOpensTheMenu)
{
    start();
    window().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
    setClipboard("http://a.example/v9");
    MenuCounter menus;
    // Emitting the signal runs the window's handler for it, which pastes the clipboard link as the
    // single entry.
    emit window().customContextMenuRequested(QPoint(5, 5));
    QCoreApplication::processEvents();
    EXPECT_TRUE(menus.entries.empty());
    EXPECT_EQ(urls(), std::vector<std::string>{"http://a.example/v9"});

    // Invoked by name with a direct connection, so the slot's menu runs and is closed by
    // MenuCounter. Because of the pasted entry, it shows the list-mode entries.
    ASSERT_TRUE(QMetaObject::invokeMethod(&window(), "on_ContextMenuRequested",
                                          Qt::DirectConnection, Q_ARG(QPoint, QPoint(5, 5))));
    QCoreApplication::processEvents();
    EXPECT_EQ(menus.entries, std::vector<std::string>{"9 3 1 2 11 "});
    EXPECT_EQ(window().items().size(), 1u);
}

TEST_F(MenuTest, ARowsMenuCopiesItsLink)
{
    start();
    window().show();
    SpSItem item = addDetected(7);
    // Entry 6 copies the link. showItemContextMenu returns only after the timer has chosen it.
    chooseInNextMenu(6);
    window().showItemContextMenu(item);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "http://a.example/v7");
}

// ---- what the entries do ------------------------------------------------------------

// With links taken from the clipboard on, the window's own copies are no pastes.
TEST_F(MenuTest, CopiesAreNotTakenAsPastes)
{
    start();
    // With AutoPasteUrls on, the window takes links from the clipboard. applyOptions makes the
    // setting take effect before the copies.
    window().appConfig().setBool("AutoPasteUrls", true);
    window().applyOptions();
    SpSItem item = addDetected(3);
    item->title = QStringLiteral("A title, no link");
    window().doCopyUrl(item);
    // The waits give clipboard-change notifications time to arrive. If a copy had been taken as a
    // paste, a second entry or a prompt would appear.
    QTest::qWait(100);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "http://a.example/v3");
    window().doCopyTitle(item);
    QTest::qWait(100);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("A title, no link"));
    QCoreApplication::processEvents();
    EXPECT_EQ(window().items().size(), 1u);
    EXPECT_TRUE(m_prompts.informed.empty());
    EXPECT_TRUE(m_prompts.asked.empty());
}

TEST_F(MenuTest, OpenInBrowserOpensOnlyWebPages)
{
    start();
    WebCatcher catcher;
    // Every one of these must be refused: the file, javascript and ftp schemes, an empty string,
    // text that is no link, and an http link with no host.
    for (const char* link : {"file:///etc/passwd", "javascript:alert(1)", "ftp://a.example/x",
                             "", "not a link", "http://"})
        window().doOpenUrl(link);
    EXPECT_TRUE(catcher.urls.empty());
    window().doOpenUrl("https://a.example/watch?v=1");
    window().doOpenUrl("http://a.example/v2");
    // Only the two web links reach the handler, in the order they were opened.
    ASSERT_EQ(catcher.urls.size(), 2u);
    EXPECT_EQ(catcher.urls[0].toString().toStdString(), "https://a.example/watch?v=1");
}

TEST_F(MenuTest, RedownloadAddsATopEntryForAListedLink)
{
    start();
    addDetected(1);
    addDetected(2);
    // An empty link adds nothing and returns 0.
    EXPECT_EQ(window().doDownload(""), 0);
    // A link already listed is added again as a new entry at the top, giving three rows with v2
    // first.
    window().doDownload("http://a.example/v2");
    ASSERT_EQ(window().items().size(), 3u);
    EXPECT_EQ(urls().front(), "http://a.example/v2");
}

// "Re-download failed videos only", chosen in the list's menu, takes each failed entry again
// in its own row: every link is listed once, where it was, detected anew without its error;
// the other entries keep theirs.
TEST_F(MenuTest, RetryTakesTheFailedEntriesAgainInTheirRows)
{
    start();
    window().show();
    const SpSItem first = addDetected(1, kItemFailed);
    const SpSItem done = addDetected(2, kItemFinished);
    const SpSItem third = addDetected(3, kItemFailed);
    // Both failed entries get an error text and partial progress, which the retry must clear.
    for (const SpSItem& entry : {first, third}) {
        entry->errorText = "Unsupported URL (100001)";
        entry->progress = 40;
    }
    // The detection answers the retried entries receive. The titles "one" and "three" let the loop
    // below tell the two rows apart.
    fakevs::setMediaInfo(500, infoJson("one", {{18, 1}}));
    fakevs::setMediaInfo(501, infoJson("three", {{18, 1}}));

    chooseInNextMenu(9);
    // Outside the rows, choosing 9 runs the retry. The press returns after the retry has been
    // started.
    QTest::mousePress(&window(), Qt::RightButton, Qt::NoModifier, QPoint(5, 5));

    // Still three links, each listed once, in their old positions.
    EXPECT_EQ(urls(), (std::vector<std::string>{"http://a.example/v1", "http://a.example/v2",
                                                "http://a.example/v3"}));
    ASSERT_EQ(window().items().size(), 3u);
    // The finished entry is the same object as before and keeps its state.
    EXPECT_EQ(window().items()[1], done);
    EXPECT_EQ(done->state, kItemFinished);
    // The retried entries are read back from the list rather than taken from first and third.
    const SpSItem retried[] = {window().items()[0], window().items()[2]};
    // Waits up to 30 seconds for detection to finish on both entries.
    ASSERT_TRUE(waitFor([&] {
        return retried[0]->state == kItemDetected && retried[1]->state == kItemDetected;
    }, 30000)) << retried[0]->state << " " << retried[1]->state;
    const char* titles[] = {"one", "three"};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(titles[i]);
        const SpSItem& entry = retried[i];
        EXPECT_EQ(entry->title, QString::fromLatin1(titles[i]));
        EXPECT_EQ(entry->progress, 0.0);
        // row(id) gives what the view shows for the entry. Its state must be detected and its
        // error empty.
        const QVariantMap shown = row(entry->id);
        EXPECT_EQ(shown["state"].toUInt(), static_cast<uint32_t>(kItemDetected));
        EXPECT_TRUE(shown["error"].toString().isEmpty());
    }
    // Nothing failed is left to retry: the same choice again changes nothing.
    chooseInNextMenu(9);
    QTest::mousePress(&window(), Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(window().items().size(), 3u);
    EXPECT_EQ(window().items()[0], retried[0]);
}

// A playlist that ended with failed entries is retried in place from the list's menu: its
// failed entries are ticked and ready again, its finished ones stay, and the row shows the
// playlist ready to be started, no longer failed.
TEST_F(MenuTest, RetryResetsAFinishedPlaylistsFailedEntries)
{
    start();
    window().show();
    const SpSItem playlist = addDetected(1, kItemFailed, 1);
    playlist->title = QStringLiteral("Three");
    playlist->errorText = "2 of 3 videos failed";
    // Two failed children and one finished. The third child is also unticked, to show that the
    // retry ticks it again.
    const uint32_t states[] = {kItemFailed, kItemFinished, kItemFailed};
    for (uint32_t i = 0; i < 3; ++i) {
        SpSItem child = createSItemWithId(10 + i);
        child->url = "http://a.example/c" + std::to_string(i);
        child->parentId = 1;
        child->state = states[i];
        child->checked = i == 2 ? 0 : 1;
        child->progress = 30;
        child->errorText = states[i] == kItemFailed ? "Error 7" : "";
        playlist->children.push_back(child);
    }

    chooseInNextMenu(9);
    QTest::mousePress(&window(), Qt::RightButton, Qt::NoModifier, QPoint(5, 5));

    ASSERT_EQ(window().items().size(), 1u);
    EXPECT_EQ(window().items()[0], playlist);
    ASSERT_EQ(playlist->children.size(), 3u);
    // Children 0 and 2, the failed ones, come back detected, ticked, at zero progress and with no
    // error.
    for (size_t i : {0u, 2u}) {
        const SpSItem& child = playlist->children[i];
        EXPECT_EQ(child->state, kItemDetected) << i;
        EXPECT_EQ(child->checked, 1) << i;
        EXPECT_EQ(child->progress, 0.0) << i;
        EXPECT_TRUE(child->errorText.empty()) << i;
    }
    // The finished child is not reset, and the playlist itself moves from failed to detected.
    EXPECT_EQ(playlist->children[1]->state, kItemFinished);
    EXPECT_EQ(playlist->state, kItemDetected);
    const QVariantMap shown = row(1);
    EXPECT_EQ(shown["state"].toUInt(), static_cast<uint32_t>(kItemDetected));
    EXPECT_TRUE(shown["error"].toString().isEmpty());
}

TEST_F(MenuTest, RemoveAndRemoveAll)
{
    start();
    window().show();
    SpSItem first = addDetected(1);
    addDetected(2);
    addDetected(3);
    window().onListEmptyChanged();
    // Removing the first entry leaves v2 and v3 in their order.
    window().doRemoveItem(first);
    EXPECT_EQ(urls(), (std::vector<std::string>{"http://a.example/v2", "http://a.example/v3"}));
    window().removeAll();
    EXPECT_TRUE(window().items().empty());
    // Once the list is empty, the drop-here widget shows again and no work is reported running.
    EXPECT_TRUE(window().form().wgtDropHere->isVisible());
    EXPECT_FALSE(window().isWorkRunning());
}

// ---- sorting ----------------------------------------------------------------------

SpSItem sortEntry(uint32_t id, int64_t size, bool hasStream, int64_t duration, int32_t uploaded,
                  const QString& title)
{
    // With hasStream, the entry gets a stream of the given size under key 18 and selects it.
    // Without it, the entry has no selected stream, and the size sort must put it last.
    SpSItem item = createSItemWithId(id);
    item->title = title;
    item->duration = duration;
    item->uploadDate = uploaded;
    if (hasStream) {
        auto stream = std::make_shared<StreamDef>();
        stream->size = size;
        item->streams[18] = stream;
        item->selectedItag = 18;
    }
    return item;
}

std::vector<SpSItem> mixedEntries(int n)
{
    // The fixed seed 7 rebuilds the same entries on each run of a build. The narrow ranges (five
    // sizes, seven durations, dates -4 to 4, six titles) make ties common, and about a third of
    // the entries have no stream.
    std::mt19937 random(7);
    std::vector<SpSItem> items;
    for (int i = 0; i < n; ++i)
        items.push_back(sortEntry(static_cast<uint32_t>(i + 1),
                                  static_cast<int64_t>(random() % 5) * 1000, random() % 3 != 0,
                                  static_cast<int64_t>(random() % 7),
                                  static_cast<int32_t>(random() % 9) - 4,
                                  QStringLiteral("t%1").arg(random() % 6)));
    return items;
}

TEST(SortComparators, AreStrictWeakOrderings)
{
    std::vector<CItemList::SortKey> keys;
    // The keys are taken once per entry, so the comparators are checked on these keys and not on
    // the entries.
    for (const SpSItem& item : mixedEntries(30))
        keys.push_back(CItemList::sortKey(*item));
    // For each sort type, checks the rules std::sort relies on, over all 30 × 30 × 30 triples: no
    // key is less than itself, less is transitive, and equivalence is transitive.
    for (int type : {101, 102, 103, 104}) {
        const CItemList::KeyLess less = CItemList::sortComparator(type);
        ASSERT_NE(less, nullptr) << type;
        auto equiv = [less](const CItemList::SortKey& a, const CItemList::SortKey& b) {
            return !less(a, b) && !less(b, a);
        };
        for (const CItemList::SortKey& a : keys) {
            EXPECT_FALSE(less(a, a)) << type;
            for (const CItemList::SortKey& b : keys)
                for (const CItemList::SortKey& c : keys) {
                    if (less(a, b) && less(b, c)) {
                        EXPECT_TRUE(less(a, c)) << type;
                    }
                    if (equiv(a, b) && equiv(b, c)) {
                        EXPECT_TRUE(equiv(a, c)) << type;
                    }
                }
        }
    }
    // Type 100, the original order, has no comparator.
    EXPECT_EQ(CItemList::sortComparator(100), nullptr);
}

TEST(SortComparators, SizeSortPutsEntriesWithoutAStreamLast)
{
    std::vector<SpSItem> items = mixedEntries(200);
    // Walks the sorted result. It fails if a sized entry follows any unsized one, or if a size is
    // smaller than the one before.
    CItemList::sortByKeys(items, CItemList::sortComparator(103));
    bool unsized = false;
    int64_t last = -1;
    std::shared_ptr<StreamDef> stream;
    for (const SpSItem& item : items) {
        const bool has = getSelectedStreamDef(*item, stream) && stream;
        if (!has) {
            unsized = true;
            continue;
        }
        EXPECT_FALSE(unsized) << "a sized entry after an unsized one";
        EXPECT_GE(stream->size, last);
        last = stream->size;
    }
    // Makes sure the 200 entries did include unsized ones, so the check above was exercised.
    EXPECT_TRUE(unsized);
}

TEST(SortComparators, TheSortReadsEachEntryUnderItsLock)
{
    for (int type : {101, 103}) {
        SCOPED_TRACE(type);
        std::vector<SpSItem> items{sortEntry(1, 2000, true, 0, 0, QStringLiteral("b")),
                                   sortEntry(2, 3000, true, 0, 0, QStringLiteral("c")),
                                   sortEntry(3, 9000, true, 0, 0, QStringLiteral("z"))};
        // The writer holds entry 3 while changing it to title "a" and size 1000. Entry 3 can come
        // first, by title (101) and by size (103), only if the sort reads it after that change.
        LockedWriter writer(items[2], [](SItem& entry) {
            entry.title = QStringLiteral("a");
            entry.streams[18]->size = 1000;
        });
        CItemList::sortByKeys(items, CItemList::sortComparator(type));
        EXPECT_EQ(items[0]->lockedId(), 3u);
    }
}

TEST_F(MenuTest, SortingTheListByTitleAndUploadDate)
{
    start();
    addDetected(1)->title = QStringLiteral("b");
    addDetected(2)->title = QStringLiteral("C");
    addDetected(3)->title = QStringLiteral("a");
    // Upload dates 5, -3 and 9 for v1, v2 and v3.
    window().items()[0]->uploadDate = 5;
    window().items()[1]->uploadDate = -3;
    window().items()[2]->uploadDate = 9;
    // By UTF-16 code units: capitals first.
    window().sortItems(101);
    EXPECT_EQ(urls(), (std::vector<std::string>{"http://a.example/v2", "http://a.example/v3",
                                                "http://a.example/v1"}));
    // The date sort gives v3, v1, v2, that is dates 9, 5, -3: newest first.
    window().sortItems(104);
    EXPECT_EQ(urls(), (std::vector<std::string>{"http://a.example/v3", "http://a.example/v1",
                                                "http://a.example/v2"}));
    // Type 100 leaves the main list in the order the date sort left it.
    window().sortItems(100);
    EXPECT_EQ(urls(), (std::vector<std::string>{"http://a.example/v3", "http://a.example/v1",
                                                "http://a.example/v2"}));
}

// In the open playlist window the sorts reorder the playlist's entries, "Original order"
// brings back the order they had before the first sort, and the retry takes the playlist's
// failed entries.
TEST_F(MenuTest, PlaylistWindowSortsRestoresAndRetries)
{
    start();
    window().show();
    SpSItem playlist = addDetected(1, kItemDetected, 1);
    const char* titles[] = {"b", "c", "a"};
    for (uint32_t i = 0; i < 3; ++i) {
        SpSItem child = createSItemWithId(10 + i);
        child->url = "http://a.example/c" + std::to_string(i);
        child->title = QString::fromLatin1(titles[i]);
        child->parentId = 1;
        child->state = i == 1 ? kItemFailed : kItemDetected;
        playlist->children.push_back(child);
    }
    // A copy of the shared pointers in their order before any sort, so the later comparisons check
    // identity, not titles.
    const std::vector<SpSItem> original = playlist->children;
    window().showPlaylistForm(playlist);
    ASSERT_NE(window().playlistForm(), nullptr);
    window().sortItems(101);
    EXPECT_EQ(playlist->children[0]->title, QStringLiteral("a"));
    EXPECT_EQ(playlist->children[2]->title, QStringLiteral("c"));
    // The date sort in between makes sure type 100 restores the order from before the first sort,
    // not the one before the last sort.
    window().sortItems(104);
    window().sortItems(100);
    EXPECT_EQ(playlist->children, original);
    // The download list keeps its order meanwhile.
    EXPECT_EQ(window().items().size(), 1u);

    // The retry chosen in the window's own menu resets the failed entry where it is; no row
    // is added to the list.
    playlist->children[1]->errorText = "Error 7";
    PlaylistForm* form = window().playlistForm();
    ASSERT_FALSE(form->view()->rows().empty());
    chooseInNextMenu(9);
    // A right click on the first row opens the playlist view's own menu, where 9 retries.
    QTest::mouseClick(form->view()->rows()[0], Qt::RightButton);
    EXPECT_EQ(window().items().size(), 1u);
    EXPECT_EQ(playlist->children, original);
    EXPECT_EQ(playlist->children[1]->state, kItemDetected);
    EXPECT_TRUE(playlist->children[1]->errorText.empty());
    // The header label is found by its object name.
    auto* counters = form->findChild<QLabel*>(QStringLiteral("lblPlaylistHeader"));
    ASSERT_NE(counters, nullptr);
    EXPECT_TRUE(counters->text().startsWith(QStringLiteral("3 of 3 videos")))
        << counters->text().toStdString();
}

// The retry in the window of a playlist still downloading: the run has passed the failed
// entry, so the playlist is gone over again, the retried entry fetched anew and the finished
// one skipped.
TEST_F(MenuTest, RetryInARunningPlaylistGoesOverItAgain)
{
    start();
    window().show();
    const SpSItem playlist = addDetected(1, kItemPlaylistInProgress, 1);
    const uint32_t states[] = {kItemFinished, kItemFailed};
    for (uint32_t i = 0; i < 2; ++i) {
        SpSItem child = createSItemWithId(10 + i);
        child->url = "http://a.example/c" + std::to_string(i);
        child->parentId = 1;
        child->state = states[i];
        playlist->children.push_back(child);
    }
    // Gate 11 holds the run when it reaches the failed child, id 11. This lets the test see the
    // run arrive there and then check that child 10 was never fetched.
    fakevs::closeGate(11);
    window().showPlaylistForm(playlist);
    PlaylistForm* form = window().playlistForm();
    ASSERT_NE(form, nullptr);
    ASSERT_FALSE(form->view()->rows().empty());
    chooseInNextMenu(9);
    QTest::mouseClick(form->view()->rows()[0], Qt::RightButton);

    // The retry restarts the run at once, so the playlist is downloading by the time the click
    // returns.
    EXPECT_EQ(playlist->state, kItemDownloading);
    ASSERT_TRUE(waitFor([] {
        const auto gates = fakevs::enteredGates();
        return std::find(gates.begin(), gates.end(), 11u) != gates.end();
    }, 30000));
    const auto asked = fakevs::infoCalls();
    // No info call was made for the finished child, id 10, so it was skipped.
    EXPECT_EQ(std::count(asked.begin(), asked.end(), 10u), 0);
    EXPECT_EQ(window().items().size(), 1u);
    // Opening the gate lets the blocked fetch finish before the fixture ends.
    fakevs::openGate(11);
}

// A sort of the list or of the open playlist window while detection writes an entry waits
// for that entry.
TEST_F(MenuTest, ASortWaitsForAnEntryBeingWritten)
{
    start();
    window().show();
    addDetected(2)->title = QStringLiteral("m");
    addDetected(3)->title = QStringLiteral("n");
    {
        // While the writer holds v2 and renames it "z", the sort must wait for it, so v2 ends
        // last.
        LockedWriter writer(window().items()[0],
                            [](SItem& entry) { entry.title = QStringLiteral("z"); });
        window().sortItems(101);
    }
    EXPECT_EQ(urls().back(), "http://a.example/v2");

    SpSItem playlist = addDetected(1, kItemDetected, 1);
    for (uint32_t i = 0; i < 3; ++i) {
        SpSItem child = createSItemWithId(10 + i);
        child->title = QStringLiteral("entry %1").arg(i);
        child->parentId = 1;
        playlist->children.push_back(child);
    }
    window().showPlaylistForm(playlist);
    ASSERT_NE(window().playlistForm(), nullptr);
    {
        LockedWriter writer(playlist->children[0],
                            [](SItem& entry) { entry.title = QStringLiteral("z"); });
        // The same inside the open playlist window: child 10, renamed "z", must end third.
        window().sortItems(101);
    }
    EXPECT_EQ(playlist->children[2]->lockedId(), 10u);
}

// ---- saving the list ---------------------------------------------------------------

class SaveTest : public MenuTest {
protected:
    void fill()
    {
        // One entry in each of five states, so the two save commands differ: all five links, or
        // only the unfinished ones.
        addDetected(1, kItemDetected);
        addDetected(2, kItemFailed);
        addDetected(3, kItemDownloading);
        addDetected(4, kItemFinished);
        addDetected(5, kItemStopped);
    }
    void answer(const std::string& path)
    {
        // Replaces the save dialog. It records the path the window proposes and answers with path;
        // an empty answer is how the cancel case is given.
        MainForm::setSaveDialog([this, path](QWidget*, const std::string& proposed) {
            proposedPaths.push_back(proposed);
            return path;
        });
    }
    std::vector<std::string> proposedPaths;
};

TEST_F(SaveTest, BothCommandsWriteTheirExactBytes)
{
    start();
    fill();
    const std::string all = m_home.file("all.txt");
    answer(all);
    // Saving the current list writes every entry's link in list order, one per line, each ending
    // in a newline.
    window().doSaveCurrentList();
    EXPECT_EQ(readAll(all), "http://a.example/v1\nhttp://a.example/v2\nhttp://a.example/v3\n"
                            "http://a.example/v4\nhttp://a.example/v5\n");
    const std::string unfinished = m_home.file("unfinished.txt");
    answer(unfinished);
    // Save List writes only stopped v5, downloading v3 and detected v1, in that order. Failed v2
    // and finished v4 are left out.
    window().form().actionSaveList->trigger();
    EXPECT_EQ(readAll(unfinished),
              "http://a.example/v5\nhttp://a.example/v3\nhttp://a.example/v1\n");
    ASSERT_EQ(proposedPaths.size(), 2u);
    // The output folder, one "/", a date made safe for a file name, ".txt".
    const std::string& proposed = proposedPaths[0];
    // rfind at position 0 checks that the proposal starts with the output folder and a "/".
    EXPECT_EQ(proposed.rfind(m_out + "/", 0), 0u) << proposed;
    const std::string name = proposed.substr(m_out.size() + 1);
    EXPECT_EQ(name.find('/'), std::string::npos);
    EXPECT_EQ(name.find(':'), std::string::npos);
    EXPECT_EQ(name.substr(name.size() - 4), ".txt");
    EXPECT_TRUE(m_prompts.informed.empty());
}

TEST_F(SaveTest, CancelledDialogWritesNothing)
{
    start();
    fill();
    answer("");
    window().doSaveCurrentList();
    window().form().actionSaveList->trigger();
    // The dialog is still asked twice, but an empty answer leads to no file and no message.
    EXPECT_EQ(proposedPaths.size(), 2u);
    EXPECT_TRUE(m_prompts.informed.empty());
}

TEST_F(SaveTest, FailedWriteShowsTheErrorAndKeepsTheOldFile)
{
    start();
    fill();
    const std::string path = m_home.file("old.txt");
    writeFile(path, "old\n");
    answer(path);
    {
        // While limit is alive, writing the full list fails. Afterwards the old contents must
        // still be there, and exactly one message must name the path.
        FileSizeLimit limit(8);
        window().doSaveCurrentList();
    }
    EXPECT_EQ(readAll(path), "old\n");
    ASSERT_EQ(m_prompts.informed.size(), 1u);
    EXPECT_TRUE(m_prompts.informed[0].text.contains(QString::fromStdString(path)));
}

} // namespace

#include "test_main_form_menu.moc"
