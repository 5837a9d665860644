// The playlist window as a user drives it: the select-all box, the counters line, the check
// actions the context menu calls, the search, progress of entries, closing.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "frame/base_frame_decorator.h"
#include "frame/frame_decorator.h"
#include "playlist_fixture.h"

using namespace playlisttest;

namespace {

// Only sets the search box text; the tests rely on this alone to refilter the rows.
void typeSearch(OpenWindow& w, const QString& text)
{
    w.form->ui->leSearchDownloads->setText(text);
}

// Ticks of every entry in the model, including entries hidden by the search.
std::vector<int> checks(const SpSItem& playlist)
{
    std::vector<int> flags;
    for (const SpSItem& child : playlist->children)
        flags.push_back(child->checked);
    return flags;
}

// Ticks as the current rows show them, so entries filtered out are missing from this list.
std::vector<int> rowChecks(const OpenWindow& w)
{
    std::vector<int> flags;
    for (PlaylistViewItem* row : w.view()->rows())
        flags.push_back(row->isChecked() ? 1 : 0);
    return flags;
}

// The main window's side of a closing playlist window: it forgets the window.
class StandInMainWindow : public QObject {
    Q_OBJECT
public:
    // Starts at 1000, the id the form is opened with in the closing test; -1 marks that the
    // closing slot has run.
    int contextItemId = 1000;
    QPointer<PlaylistForm> playlistForm;

public slots:
    bool on_playlistClosed()
    {
        // Disconnects before dropping the pointer, so a later close signal from the same form
        // cannot reach this object again.
        disconnect(playlistForm, SIGNAL(on_close()), this, SLOT(on_playlistClosed()));
        playlistForm = nullptr;
        contextItemId = -1;
        return true;
    }
};

} // namespace

TEST(PlaylistForm, SelectAllBoxFollowsTheTicksAndAClickSetsEveryEntry)
{
    SpSItem playlist = makePlaylist(3);
    playlist->children[2]->checked = 0;
    OpenWindow w(playlist);
    QCheckBox* box = w.form->ui->chbSelectAll;
    // Two of three entries are ticked, so the box is partially checked; the playlist's own tick is
    // still 1.
    EXPECT_EQ(box->checkState(), Qt::PartiallyChecked);
    EXPECT_TRUE(box->isTristate());
    EXPECT_EQ(playlist->checked, 1);

    // The user ticks the third row: all ticked, the box checked but still three-state.
    QTest::mouseClick(w.row(2)->ui->chbItemSelection, Qt::LeftButton);
    EXPECT_EQ(playlist->children[2]->checked, 1);
    EXPECT_EQ(box->checkState(), Qt::Checked);
    EXPECT_TRUE(box->isTristate());

    // A click on the box then clears every entry, hidden ones too, and ends the third state.
    typeSearch(w, QStringLiteral("Entry 0"));
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_EQ(checks(playlist), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(playlist->checked, 0);
    EXPECT_FALSE(box->isTristate());
    EXPECT_EQ(rowChecks(w), (std::vector<int>{0}));
    EXPECT_TRUE(w.header().startsWith(QStringLiteral("0 of 3 videos")));

    // A second click ticks all three entries again, and the playlist's tick follows.
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_EQ(checks(playlist), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(playlist->checked, 1);
}

TEST(PlaylistForm, CountersLine)
{
    struct Case {
        const char* name;
        std::vector<int> ticks;
        std::vector<uint32_t> states;
        const char* expected;
    };
    // Sizes 1, 2 and 4 MiB; 50 GiB free.
    const Case cases[] = {
        {"two of three", {1, 1, 0}, {2, 2, 2}, "2 of 3 videos 3Mb (disk space: 50Gb)"},
        {"all", {1, 1, 1}, {2, 2, 2}, "3 of 3 videos 7Mb (disk space: 50Gb)"},
        // Nothing with a size chosen: the size is empty and two blanks stand before "(".
        {"none", {0, 0, 0}, {2, 2, 2}, "0 of 3 videos  (disk space: 50Gb)"},
        // A failed entry is not one of the videos, but a ticked one is still chosen, size
        // and all: the chosen count can exceed the total.
        {"failed ticked", {1, 1, 1}, {2, 8, 2}, "3 of 2 videos 7Mb (disk space: 50Gb)"},
        {"failed unticked", {1, 0, 1}, {2, 8, 2}, "2 of 2 videos 5Mb (disk space: 50Gb)"},
        {"all failed", {1, 1, 1}, {8, 8, 8}, "3 of 0 videos 7Mb (disk space: 50Gb)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<SpSItem> children;
        for (int i = 0; i < 3; ++i) {
            // kMiB << i gives sizes of 1, 2 and 4 MiB for i = 0, 1, 2. Every choice of entries
            // therefore sums to a different total: ticks 1, 0, 1 give 1 + 4 = 5Mb.
            children.push_back(makeChild(i + 1, QStringLiteral("Entry %1").arg(i), kMiB << i,
                                         c.states[i]));
            children.back()->checked = static_cast<uint8_t>(c.ticks[i]);
        }
        OpenWindow w(makePlaylist(children));
        EXPECT_EQ(w.header(), QString::fromLatin1(c.expected));
    }
}

TEST(PlaylistForm, EntryWithoutStreamOrFreeSpaceAddsNoSize)
{
    SpSItem playlist = makePlaylist(2);
    // Entry 1 has no selected stream and adds no size, so only entry 0's 1 MiB is counted, shown
    // as 1024Kb. The second argument 0 to OpenWindow leaves the disk-space text empty.
    playlist->children[1]->selectedItag = -1;
    OpenWindow w(playlist, 0);
    EXPECT_EQ(w.header(), QStringLiteral("2 of 2 videos 1024Kb (disk space: )"));
}

TEST(PlaylistForm, CheckActionsThroughTheMenuInterface)
{
    // Entries 0 and 3 finished, entry 1 downloading, entry 2 failed; "Entry" titles, and
    // the search keeps entries 1 and 3 shown.
    struct Case {
        const char* name;
        int operation;
        std::vector<int> before;
        std::vector<int> after;
    };
    const Case cases[] = {
        {"select all", 0, {0, 0, 0, 0}, {1, 1, 1, 1}},
        // "Select undownloaded": finished entries keep their tick, the others are ticked.
        {"select undownloaded, finished unticked", 1, {0, 0, 0, 0}, {0, 1, 1, 0}},
        {"select undownloaded, finished ticked", 1, {1, 0, 0, 1}, {1, 1, 1, 1}},
        {"select none", 2, {1, 1, 0, 1}, {0, 0, 0, 0}},
        {"invert", 3, {1, 0, 0, 1}, {0, 1, 1, 0}},
        {"select filtered", 4, {0, 0, 0, 0}, {0, 1, 0, 1}},
        {"highlighted ones do nothing", 7, {1, 0, 1, 0}, {1, 0, 1, 0}},
        {"unhighlighted ones do nothing", 8, {1, 0, 1, 0}, {1, 0, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<SpSItem> children{
            makeChild(1, QStringLiteral("Alpha"), kMiB, kItemFinished),
            makeChild(2, QStringLiteral("Beta 1"), kMiB, kItemDownloading),
            makeChild(3, QStringLiteral("Gamma"), kMiB, kItemFailed),
            makeChild(4, QStringLiteral("Delta 1"), kMiB, kItemFinished)};
        for (size_t i = 0; i < children.size(); ++i)
            children[i]->checked = static_cast<uint8_t>(c.before[i]);
        SpSItem playlist = makePlaylist(children);
        OpenWindow w(playlist);
        typeSearch(w, QStringLiteral("*1"));
        // Guards the case table: if the search does not keep exactly two entries, the expected row
        // ticks below are meaningless.
        ASSERT_EQ(w.form->shownChildren().size(), 2u);

        // The right click on a row opens the menu with the window as its tick actions.
        QTest::mouseClick(w.row(0), Qt::RightButton);
        ASSERT_EQ(w.menu.runs, 1);
        EXPECT_EQ(w.menu.actions, &w.actions);
        ASSERT_EQ(w.menu.custom, static_cast<IContextActionCustomImplementer*>(w.form));
        IContextActionCustomImplementer* custom = w.menu.custom;
        EXPECT_TRUE(custom->areTicksEditable());
        // The operation number only chooses which tick method of the menu interface is called;
        // cases 7 and 8 expect no change to the ticks.
        switch (c.operation) {
        case 0: custom->checkAllItems(); break;
        case 1: custom->checkAllItemsExceptState7(); break;
        case 2: custom->uncheckAllItems(); break;
        case 3: custom->invertItemChecks(); break;
        case 4: custom->checkFilteredItems(); break;
        case 7: custom->checkHighlightedItems(); break;
        case 8: custom->uncheckHighlightedItems(); break;
        }
        EXPECT_EQ(checks(playlist), c.after);
        // The shown rows follow at once.
        EXPECT_EQ(rowChecks(w), (std::vector<int>{c.after[1], c.after[3]}));
    }
}

// The menu's tick actions act only where the tick boxes do: a started playlist keeps its
// ticks, also when it was started while its window was open.
TEST(PlaylistForm, TickActionsLeaveAStartedPlaylistAlone)
{
    struct Case {
        const char* name;
        uint32_t stateAtOpen;
        uint32_t stateAtAction;
    };
    const Case cases[] = {
        {"opened downloading", kItemDownloading, kItemDownloading},
        {"opened in progress", kItemPlaylistInProgress, kItemPlaylistInProgress},
        {"started while open", kItemDetected, kItemDownloading},
        {"paused while open", kItemDetected, kItemStopped},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpSItem playlist = makePlaylist(4, c.stateAtOpen);
        const std::vector<int> ticks{1, 0, 1, 1};
        for (size_t i = 0; i < ticks.size(); ++i)
            playlist->children[i]->checked = static_cast<uint8_t>(ticks[i]);
        OpenWindow w(playlist);
        // The state changes after the window opened, so whether ticks can be edited follows the
        // playlist's current state, not its state at opening.
        playlist->state = c.stateAtAction;
        IContextActionCustomImplementer* custom = w.form;
        EXPECT_FALSE(custom->areTicksEditable());
        custom->uncheckAllItems();
        custom->checkAllItems();
        custom->invertItemChecks();
        custom->checkFilteredItems();
        // None of the five tick actions changes the ticks 1, 0, 1, 1.
        custom->checkAllItemsExceptState7();
        EXPECT_EQ(checks(playlist), ticks);
    }
}

TEST(PlaylistForm, OptionZeroOnly)
{
    OpenWindow w(makePlaylist(2));
    IContextActionCustomImplementer* custom = w.form;
    EXPECT_FALSE(custom->isOptionChecked(0));
    // Any nonzero value, such as 5, checks option 0; option 1 is ignored and always reads as
    // false.
    custom->setOptionChecked(0, 5);
    custom->setOptionChecked(1, 1);
    EXPECT_TRUE(custom->isOptionChecked(0));
    EXPECT_FALSE(custom->isOptionChecked(1));
    custom->setOptionChecked(0, 0);
    EXPECT_FALSE(custom->isOptionChecked(0));
}

TEST(PlaylistForm, WildcardSearchInAnyCaseStartsAtTheTop)
{
    const QStringList titles = {QStringLiteral("Alpha Cat"), QStringLiteral("CAB"),
                                QStringLiteral("abc"),       QStringLiteral("xyz"),
                                QStringLiteral("ARC"),       QStringLiteral("a-c"),
                                QStringLiteral("c then a")};
    std::vector<SpSItem> children;
    for (int i = 0; i < 30; ++i)
        children.push_back(makeChild(i + 1, titles[i % titles.size()] + QStringLiteral(" %1").arg(i)));
    OpenWindow w(makePlaylist(children));
    // End scrolls to the last page, so the first visible index is 20 with ten rows per page. This
    // shows that the search below moves back to the top.
    QTest::keyClick(w.view(), Qt::Key_End);
    ASSERT_EQ(w.view()->firstVisibleIndex(), 20);

    // This case-insensitive wildcard search keeps exactly the entries of four title families, in
    // list order, and the first page shows ten of them.
    typeSearch(w, QStringLiteral("a*c"));
    QStringList expected;
    for (int i = 0; i < 30; ++i) {
        const QString t = titles[i % titles.size()];
        if (t == QLatin1String("Alpha Cat") || t == QLatin1String("abc")
            || t == QLatin1String("ARC") || t == QLatin1String("a-c"))
            expected << t + QStringLiteral(" %1").arg(i);
    }
    QStringList shown;
    for (const SpSItem& child : w.form->shownChildren())
        shown << child->title;
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(w.view()->firstVisibleIndex(), 0);
    EXPECT_EQ(w.shownTitles(), expected.mid(0, 10));

    // "?" stands for one character, brackets for a set.
    typeSearch(w, QStringLiteral("x?z"));
    // "x?z" matches the four "xyz" entries (indexes 3, 10, 17, 24); "[xy]yz 3" narrows the result
    // to the one titled "xyz 3".
    EXPECT_EQ(w.form->shownChildren().size(), 4u);
    typeSearch(w, QStringLiteral("[xy]yz 3"));
    EXPECT_EQ(w.shownTitles(), QStringList{QStringLiteral("xyz 3")});

    typeSearch(w, QString());
    EXPECT_EQ(w.form->shownChildren().size(), 30u);
    EXPECT_EQ(w.view()->firstVisibleIndex(), 0);
    EXPECT_EQ(w.shownTitles().first(), QStringLiteral("Alpha Cat 0"));
    // With the search cleared, 30 entries exceed one page, so the scrollbar shows again.
    EXPECT_FALSE(w.view()->scrollBar()->isHidden());
}

TEST(PlaylistForm, SearchLeavingThreeOfTenEntriesDropsTheOtherRows)
{
    OpenWindow w(makePlaylist(10));
    ASSERT_EQ(w.view()->rows().size(), 10u);
    typeSearch(w, QStringLiteral("Entry [258]"));
    // Only shown entries get row widgets: with three entries left, the form owns exactly three row
    // objects and the scrollbar is hidden.
    EXPECT_EQ(w.view()->rows().size(), 3u);
    EXPECT_EQ(w.view()->firstVisibleIndex(), 0);
    EXPECT_EQ(w.shownTitles(), (QStringList{QStringLiteral("Entry 2"), QStringLiteral("Entry 5"),
                                            QStringLiteral("Entry 8")}));
    EXPECT_TRUE(w.view()->scrollBar()->isHidden());
    EXPECT_EQ(w.form->findChildren<PlaylistViewItem*>().size(), 3);
    // Nothing found: no rows at all.
    typeSearch(w, QStringLiteral("nothing like it"));
    EXPECT_TRUE(w.view()->rows().empty());
    typeSearch(w, QString());
    EXPECT_EQ(w.view()->rows().size(), 10u);
}

TEST(PlaylistForm, ResortedEntriesShowAfterFilterAndRefresh)
{
    SpSItem playlist = makePlaylist(5);
    OpenWindow w(playlist);
    {
        // The children are reversed while the playlist's lock is held. After refiltering and
        // refreshing, the first row shows Entry 4, so the rows follow the model's current order.
        const auto guard = playlist->lock();
        std::reverse(playlist->children.begin(), playlist->children.end());
    }
    w.form->applySearchFilter();
    w.form->refreshList();
    EXPECT_EQ(w.shownTitles().first(), QStringLiteral("Entry 4"));
}

TEST(PlaylistForm, BusyPlaylistDisablesEveryBox)
{
    const struct {
        uint32_t state;
        bool enabled;
    } cases[] = {{kItemDetected, true}, {kItemNew, true},        {kItemDownloading, false},
                 {kItemStopped, false}, {kItemConverting, false}, {kItemPlaylistInProgress, false},
                 {kItemFailed, false},  {kItemFinished, false},  {kItemLinkAdded, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        OpenWindow w(makePlaylist(4, c.state));
        EXPECT_EQ(w.form->ui->chbSelectAll->isEnabled(), c.enabled);
        for (PlaylistViewItem* row : w.view()->rows())
            EXPECT_EQ(row->isCheckBoxEnabled(), c.enabled);
    }
}

TEST(PlaylistForm, ProgressAndCompletionReachTheEntrysRow)
{
    SpSItem playlist = makePlaylist(3, kItemDownloading);
    OpenWindow w(playlist);
    SpSItem second = playlist->children[1];
    second->state = kItemDownloading;
    // Progress 37.9 is shown as "37%" in a coloured span. Row 0 has no progress and shows nothing,
    // and a finished entry's status contains U+2714.
    second->progress = 37.9;
    w.form->updateItem(second->id);
    EXPECT_EQ(w.row(1)->statusHtml(), QStringLiteral("<span style=\" color:#00bb7d; \">37%</span>"));
    EXPECT_TRUE(w.row(0)->statusHtml().isEmpty());
    second->state = kItemFinished;
    w.form->updateItem(second->id);
    EXPECT_TRUE(w.row(1)->statusHtml().contains(QChar(0x2714)));
}

TEST(PlaylistForm, KindZeroItemShowsNothingAndTheActionsDoNothing)
{
    SpSItem single = makeChild(7, QStringLiteral("One video"));
    StandInActions actions;
    PlaylistForm form(&actions, nullptr);
    form.resize(715, 479);
    const QString before = form.ui->lblPlaylistHeader->text();
    // A single video given as the playlist only sets the title and creates no rows. Actions,
    // search and the box click all leave its tick at 1 and the header text unchanged.
    form.setPlaylist(single, 1000);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("One video"));
    EXPECT_TRUE(form.view()->rows().empty());
    form.checkAllItems();
    form.invertItemChecks();
    form.ui->leSearchDownloads->setText(QStringLiteral("x"));
    QTest::mouseClick(form.ui->chbSelectAll, Qt::LeftButton);
    EXPECT_EQ(single->checked, 1);
    EXPECT_EQ(form.ui->lblPlaylistHeader->text(), before);
}

TEST(PlaylistForm, FormLayoutAtTheSmallestSize)
{
    OpenWindow w(makePlaylist(100));
    PlaylistForm* f = w.form;
    EXPECT_EQ(f->objectName(), QStringLiteral("Dialog"));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Test feed"));
    EXPECT_EQ(f->size(), QSize(715, 479));
    // Fixes the child heights and sizes at 715 by 479, the hidden quality controls and the font
    // sizes of the header and controls.
    EXPECT_EQ(f->ui->widget_2->height(), 52);
    EXPECT_EQ(f->ui->controlsWidget->height(), 47);
    EXPECT_EQ(w.view()->height(), 380);
    EXPECT_EQ(f->ui->btnPlaylistClose->size(), QSize(58, 24));
    EXPECT_FALSE(f->ui->cmbQuality->isVisible());
    EXPECT_FALSE(f->ui->lblDesirableQuality->isVisible());
    EXPECT_EQ(f->ui->lblPlaylistHeader->styleSheet(), QStringLiteral("font: 10.64pt;"));
    EXPECT_EQ(f->ui->controlsWidget->styleSheet(), QStringLiteral("font: 11.97pt;"));
    EXPECT_TRUE(f->styleSheet().contains(QStringLiteral("#wgtImgFind")));
    // The tab order of the form: the named widgets follow each other in the focus chain.
    const QList<QWidget*> order = {w.view(), f->ui->leSearchDownloads, f->ui->chbSelectAll,
                                   f->ui->cmbQuality, f->ui->btnPlaylistClose};
    QList<QWidget*> chain;
    QWidget* next = w.view();
    // Walks the focus chain from the view and collects the named widgets in the order they are
    // first met. The guard stops the walk after 1000 steps if the chain cycles without reaching
    // all of them.
    for (int guard = 0; guard < 1000 && chain.size() < order.size(); ++guard) {
        if (order.contains(next) && !chain.contains(next))
            chain << next;
        next = next->nextInFocusChain();
    }
    EXPECT_EQ(chain, order);
}

TEST(PlaylistForm, EscapeAndCloseButtonCloseTheFrameAndDeleteTheWindow)
{
    for (const bool plainFrame : {true, false}) {
        SCOPED_TRACE(plainFrame ? "plain frame" : "own frame");
        // One frame serves every opening, as the main window keeps it.
        std::unique_ptr<CBaseFrameDecorator> frame(
            plainFrame ? createDummyFrameDecorator(nullptr) : new CFrameDecorator(nullptr));
        for (const bool byEscape : {true, false, true}) {
            SCOPED_TRACE(byEscape ? "Escape" : "close button");
            StandInActions actions;
            QPointer<PlaylistForm> form = new PlaylistForm(&actions, nullptr);
            // The form is shown in the shared frame, and the same frame is reused for the next
            // opening, as the main window does.
            form->m_decorator = frame.get();
            form->resize(715, 479);
            form->setPlaylist(makePlaylist(3), 1000);
            StandInMainWindow mainWindow;
            mainWindow.playlistForm = form;
            QObject::connect(form, SIGNAL(on_close()), &mainWindow, SLOT(on_playlistClosed()));
            frame->showForm(false);
            // Waits until the frame is exposed so that the key and mouse events below reach the
            // form.
            ASSERT_TRUE(QTest::qWaitForWindowExposed(frame->hostWidget()));
            if (byEscape)
                QTest::keyClick(form->view(), Qt::Key_Escape);
            else
                QTest::mouseClick(form->ui->btnPlaylistClose, Qt::LeftButton);
            // After closing, the slot has run, the frame is hidden, and the form is deleted later
            // rather than at once, so the test waits for the guarded pointer to become null.
            EXPECT_EQ(mainWindow.contextItemId, -1);
            EXPECT_TRUE(mainWindow.playlistForm.isNull());
            EXPECT_FALSE(frame->hostWidget()->isVisible());
            EXPECT_TRUE(qttest::waitFor([&] { return form.isNull(); }));
        }
    }
}

#include "test_playlist_form.moc"
