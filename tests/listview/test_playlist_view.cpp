// The playlist window's list and rows: how many rows a view holds, scrolling by bar, wheel
// and keys, what a row shows of its entry, ticks and right clicks, entries not yet detected.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include <QCheckBox>
#include <QLabel>
#include <QSignalSpy>
#include <QWheelEvent>

#include "locked_writer.h"
#include "playlist_fixture.h"

using namespace playlisttest;

namespace {

// Sends a vertical wheel event at (10, 10) of the target straight to it, without the event queue.
// A positive delta scrolls up: in the cases below, 240 from row 50 gives 48.
void wheel(QWidget* target, int delta)
{
    const QPoint at(10, 10);
    // The empty pixel delta leaves only the angle delta to read; the last argument means the
    // direction is not inverted.
    QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
}

QString entryTitle(int i)
{
    return QStringLiteral("Entry %1").arg(i);
}

// Inclusive at both ends: (0, 9) gives the ten titles from "Entry 0" to "Entry 9".
QStringList entryTitles(int from, int to)
{
    QStringList titles;
    for (int i = from; i <= to; ++i)
        titles << entryTitle(i);
    return titles;
}

// Counts the key presses that reach the watched widget.
class KeyWatch : public QObject {
public:
    // Returns false so that each key press still reaches its target; the filter only records.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress)
            keys << static_cast<QKeyEvent*>(event)->key();
        return false;
    }
    QList<int> keys;
};

} // namespace

// A hundred entries in a view with room for ten rows: the bar runs from 0 to 100 - 10 = 90, one
// page being ten rows.
TEST(PlaylistView, HundredEntriesInTenRowsScrolledByKeys)
{
    OpenWindow w(makePlaylist(100));
    PlayListView* view = w.view();
    EXPECT_EQ(view->visibleRows(), 10);
    // Only ten row widgets exist for a hundred entries, so rows are refilled as the view scrolls.
    EXPECT_EQ(w.form->findChildren<PlaylistViewItem*>().size(), 10);
    EXPECT_EQ(view->scrollBar()->minimum(), 0);
    EXPECT_EQ(view->scrollBar()->maximum(), 90);
    EXPECT_EQ(view->scrollBar()->pageStep(), 10);
    EXPECT_FALSE(view->scrollBar()->isHidden());
    EXPECT_EQ(w.shownTitles(), entryTitles(0, 9));
    // A line under every row but the view's last.
    EXPECT_TRUE(w.row(8)->styleSheet().contains(QStringLiteral("border-bottom")));
    EXPECT_FALSE(w.row(9)->styleSheet().contains(QStringLiteral("border-bottom")));

    // Traced: End 90, Up 89, PageUp 79, Home 0, Down 1, PageDown 11, PageUp 1. The next PageUp
    // clamps -9 to 0, Up at 0 stays, and Down and PageDown at 90 stay at the end.
    const struct {
        Qt::Key key;
        int first;
    } steps[] = {{Qt::Key_End, 90},     {Qt::Key_Up, 89},       {Qt::Key_PageUp, 79},
                 {Qt::Key_Home, 0},     {Qt::Key_Down, 1},      {Qt::Key_PageDown, 11},
                 {Qt::Key_PageUp, 1},   {Qt::Key_PageUp, 0},    {Qt::Key_Up, 0},
                 {Qt::Key_End, 90},     {Qt::Key_Down, 90},     {Qt::Key_PageDown, 90}};
    for (const auto& step : steps) {
        QTest::keyClick(view, step.key);
        // The first visible index and the bar's value must agree after every key.
        EXPECT_EQ(view->firstVisibleIndex(), step.first) << step.key;
        EXPECT_EQ(view->scrollBar()->value(), step.first) << step.key;
    }
    EXPECT_EQ(w.shownTitles(), entryTitles(90, 99));
    // Dragging the bar moves the rows too.
    view->scrollBar()->setValue(42);
    EXPECT_EQ(w.shownTitles(), entryTitles(42, 51));
    EXPECT_EQ(w.form->findChildren<PlaylistViewItem*>().size(), 10);
}

TEST(PlaylistView, FewEntriesTakeFewRowsAndNoScrollBar)
{
    // At most one view's worth of entries: one row per entry, no bar, and End has nothing to
    // scroll.
    for (const int count : {1, 5, 10}) {
        SCOPED_TRACE(count);
        OpenWindow w(makePlaylist(count));
        EXPECT_EQ(w.view()->rows().size(), static_cast<size_t>(count));
        EXPECT_TRUE(w.view()->scrollBar()->isHidden());
        EXPECT_EQ(w.shownTitles(), entryTitles(0, count - 1));
        QTest::keyClick(w.view(), Qt::Key_End);
        EXPECT_EQ(w.view()->firstVisibleIndex(), 0);
    }
}

// Scrolled to the end (first index 90), the window grows by two rows. The first index must move
// back to 100 - 12 = 88, so entry 99 stays on the last row instead of blank rows appearing below
// it.
TEST(PlaylistView, GrowingOnTheLastPageKeepsTheLastEntryOnTheLastRow)
{
    OpenWindow w(makePlaylist(100));
    QTest::keyClick(w.view(), Qt::Key_End);
    w.form->resize(715, 479 + 2 * PlaylistViewItem::kRowHeight + 10);
    ASSERT_TRUE(qttest::waitFor([&] { return w.view()->visibleRows() == 12; }));
    EXPECT_EQ(w.view()->firstVisibleIndex(), 88);
    EXPECT_EQ(w.shownTitles(), entryTitles(88, 99));
    EXPECT_EQ(w.view()->scrollBar()->maximum(), 88);

    // Shrunk back: ten rows again, the window is not held at its larger size.
    w.form->resize(715, 479);
    ASSERT_TRUE(qttest::waitFor([&] { return w.view()->visibleRows() == 10; }));
    EXPECT_EQ(w.form->height(), 479);
    EXPECT_EQ(w.view()->rows().size(), 10u);
    EXPECT_EQ(w.shownTitles(), entryTitles(88, 97));
}

// 120 units make one row. Smaller deltas are kept until they add up, and a turn in the opposite
// direction drops what was kept. Trace for 60, -60, -60: the first -60 drops the kept +60 and
// keeps -60, and the second makes -120, one row down to 51. For 180 then 60: one row and 60 kept,
// then 120, another row, giving 48. Eighty notches either way clamp at 0 or 90.
TEST(PlaylistView, WheelAddsUpSmallSteps)
{
    struct Case {
        const char* name;
        std::vector<int> deltas;
        int first;  // starting from 50
    };
    const Case cases[] = {
        {"two notches up", {240}, 48},
        {"one notch down", {-120}, 51},
        {"half a notch", {60}, 50},
        {"two halves", {60, 60}, 49},
        {"touchpad steps", {15, 15, 15, 15, 15, 15, 15, 15}, 49},
        {"turning back drops what was kept", {60, -60, -60}, 51},
        {"a notch and a half then a half", {180, 60}, 48},
        {"past the top", {120 * 80}, 0},
        {"past the end", {-120 * 80}, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh window for each case, so no kept remainder carries over from the previous case.
        OpenWindow w(makePlaylist(100));
        w.view()->scrollBar()->setValue(50);
        for (const int delta : c.deltas)
            wheel(w.view(), delta);
        EXPECT_EQ(w.view()->firstVisibleIndex(), c.first);
        EXPECT_EQ(w.shownTitles().first(), entryTitle(c.first));
    }
}

// Left and Right are not used by the list, so they pass on to the form, where the filter records
// them. Down scrolls the list to 1 and never reaches the form.
TEST(PlaylistView, KeysTheListDoesNotUseReachTheWindow)
{
    OpenWindow w(makePlaylist(20));
    KeyWatch watch;
    w.form->installEventFilter(&watch);
    for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Down})
        QTest::keyClick(w.view(), key);
    EXPECT_EQ(watch.keys, (QList<int>{Qt::Key_Left, Qt::Key_Right}));
    EXPECT_EQ(w.view()->firstVisibleIndex(), 1);
    // The window swallows what reaches it: Enter does not close it.
    QTest::keyClick(w.view(), Qt::Key_Return);
    EXPECT_TRUE(w.form->isVisible());
}

// Traces: 12 MiB plus half a MiB shows as 12.5 Mb, 65 s as 1:05, and 3725 s = 3600 + 120 + 5 as
// 1:02:05.
TEST(PlaylistView, WhatARowShowsOfItsEntry)
{
    SpSItem plain = makeChild(1, QStringLiteral("Plain title"), 12 * kMiB + kMiB / 2);
    plain->duration = 65;
    SpSItem markup = makeChild(2, QStringLiteral("<b>x</b> & 1 < 2 > 0"));
    markup->duration = 3725;
    SpSItem failed = makeChild(3, QStringLiteral("Never shown"));
    // A failed entry shows its URL and its error text in place of its title.
    failed->errorCode = 1001;
    failed->errorText = "Video <i>unavailable</i>";
    SpSItem noStream = makeChild(4, QStringLiteral("No stream"));
    // No selected stream and a negative duration: both the duration and the size texts stay empty.
    noStream->selectedItag = -1;
    noStream->duration = -1;
    SpSItem unknownLength = makeChild(5, QStringLiteral("Unknown length"), kMiB);
    // A duration of 0 counts as unknown; one MiB of size shows as 1024 Kb.
    unknownLength->duration = 0;
    OpenWindow w(makePlaylist({plain, markup, failed, noStream, unknownLength}));

    EXPECT_EQ(w.row(0)->titleText().trimmed(), QStringLiteral("Plain title"));
    EXPECT_EQ(w.row(0)->durationText(), QStringLiteral(" - 1:05"));
    EXPECT_EQ(w.row(0)->sizeText(), QStringLiteral(", 12.5 Mb"));
    // Titles and errors from a site are shown as they are, never as markup.
    EXPECT_EQ(w.row(1)->titleText().trimmed(), QStringLiteral("<b>x</b> & 1 < 2 > 0"));
    EXPECT_EQ(w.row(1)->durationText(), QStringLiteral(" - 1:02:05"));
    EXPECT_EQ(w.row(2)->titleText().simplified(),
              QStringLiteral("https://videos.example.invalid/watch?v=3 Video <i>unavailable</i>"));
    // The label's raw text carries the red colour markup for the error, while titleText gives back
    // the site's tags unchanged.
    EXPECT_TRUE(w.row(2)->ui->labelTitle->text().contains(QStringLiteral("color:#ef3c39")));
    EXPECT_TRUE(w.row(2)->durationText().isEmpty());
    EXPECT_TRUE(w.row(2)->sizeText().isEmpty());
    EXPECT_TRUE(w.row(3)->durationText().isEmpty());
    EXPECT_TRUE(w.row(3)->sizeText().isEmpty());
    // An unknown duration is no "0:00"; the size still shows.
    EXPECT_TRUE(w.row(4)->durationText().isEmpty());
    EXPECT_EQ(w.row(4)->sizeText(), QStringLiteral(", 1024 Kb"));
}

// Percentages are cut, not rounded: 37.9 shows 37%. A download at 100 shows an orange "...", a
// conversion shows its percent in orange, and a finished entry a green tick. Detected, stopped and
// failed entries show nothing.
TEST(PlaylistView, StatusTexts)
{
    const struct {
        uint32_t state;
        double progress;
        const char* html;
    } cases[] = {
        {kItemDownloading, 37.9, "<span style=\" color:#00bb7d; \">37%</span>"},
        {kItemDownloading, 100, "<span style=\" color:#FF8300; \">...</span>"},
        {kItemConverting, 12.2, "<span style=\" color:#FF8300; \">12%</span>"},
        {kItemFinished, 100, "<span style=\" color:#00bb7d; \">\u2714</span>"},
        {kItemDetected, 50, ""},
        {kItemStopped, 50, ""},
        {kItemFailed, 50, ""},
    };
    std::vector<SpSItem> children;
    for (const auto& c : cases) {
        // Ids run 1, 2, 3 in the order of the cases, so row i shows case i.
        children.push_back(makeChild(static_cast<unsigned>(children.size() + 1),
                                     QStringLiteral("Entry")));
        children.back()->state = c.state;
        children.back()->progress = c.progress;
    }
    OpenWindow w(makePlaylist(children));
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(w.row(i)->statusHtml(), QString::fromUtf8(cases[i].html)) << i;
}

// "Start-" is 6 characters; letters chosen by position fill it to 196, and "-End" makes exactly
// 200.
TEST(PlaylistView, LongTitlesAreCutInTheMiddle)
{
    QString title = QStringLiteral("Start-");
    while (title.length() < 196)
        title += QStringLiteral("abcdefghij").at(title.length() % 10);
    title += QStringLiteral("-End");
    ASSERT_EQ(title.length(), 200);
    SpSItem child = makeChild(1, title);
    // An entry with no title that failed shows its URL, here the 200-character string, followed by
    // the error text. Only the URL part is cut, so the error text stays whole at the end.
    SpSItem failed = makeChild(2, QString());
    failed->url = title.toStdString();
    failed->errorCode = 5;
    failed->errorText = "Error text";
    OpenWindow w(makePlaylist({child, failed}));
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        PlaylistViewItem* row = w.row(i);
        const QString shown = row->titleText().simplified();
        EXPECT_TRUE(shown.startsWith(QStringLiteral("Start-"))) << shown.toStdString();
        EXPECT_TRUE(shown.contains(QStringLiteral("...")));
        EXPECT_LT(shown.length(), 200);
        // The label has room for all of the shortened text.
        const QString plain = row->titleText().trimmed();
        // After cutting, the title must fit within the label's width in the label's own font.
        EXPECT_LE(QFontMetrics(row->ui->labelTitle->font()).horizontalAdvance(plain),
                  row->ui->labelTitle->width());
    }
    EXPECT_TRUE(w.row(0)->titleText().trimmed().endsWith(QStringLiteral("-End")));
    EXPECT_TRUE(w.row(1)->titleText().simplified().endsWith(QStringLiteral("-End Error text")));
}

// shortenTitle changes the title and the note in place to fit the width. An empty start or end in
// a case means only the width check matters for it. Widths of 0, or a negative width, must end the
// shortening rather than loop, and are compared as 0.
TEST(PlaylistView, TitleShorteningStopsWhenNothingIsLeftToCut)
{
    const QFontMetrics metrics(QApplication::font());
    const struct {
        const char* name;
        QString title;
        QString note;
        int width;
        QString start;  // what the shown title begins with
        QString end;    // and ends with
    } cases[] = {
        {"fits", QStringLiteral("Short"), QString(), 1000, QStringLiteral("Short"), QStringLiteral("Short")},
        {"cut", QStringLiteral("A rather long title of a video"), QString(), 80, QStringLiteral("A"),
         QStringLiteral("o")},
        {"no room at all", QStringLiteral("A rather long title"), QString(), 0, QString(), QString()},
        {"note too long", QStringLiteral("Title"), QStringLiteral("a very long error text"), 60,
         QString(), QString()},
        {"negative room", QStringLiteral("Title"), QStringLiteral("error"), -20, QString(), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QString title = c.title;
        QString note = c.note;
        PlaylistViewItem::shortenTitle(metrics, c.width, title, note);
        // The title and the note are joined with three spaces, the way the check measures the
        // combined text.
        const QString shown = note.isEmpty() ? title : title + QStringLiteral("   ") + note;
        EXPECT_LE(metrics.horizontalAdvance(shown), std::max(c.width, 0)) << shown.toStdString();
        EXPECT_TRUE(title.startsWith(c.start)) << title.toStdString();
        EXPECT_TRUE(title.endsWith(c.end)) << title.toStdString();
    }
}

// Clicking the second row's box reports id 2 and false, unticks that entry and lowers the header's
// count to 2 of 3.
TEST(PlaylistView, TicksOfTheRowsWriteTheEntries)
{
    SpSItem playlist = makePlaylist(3);
    OpenWindow w(playlist);
    QSignalSpy rowSignal(w.row(1), SIGNAL(selectionStatusOfItemChanged(uint, bool)));
    QTest::mouseClick(w.row(1)->ui->chbItemSelection, Qt::LeftButton);
    ASSERT_EQ(rowSignal.count(), 1);
    EXPECT_EQ(rowSignal.at(0).at(0).toUInt(), 2u);
    EXPECT_FALSE(rowSignal.at(0).at(1).toBool());
    EXPECT_EQ(playlist->children[1]->checked, 0);
    EXPECT_TRUE(w.header().startsWith(QStringLiteral("2 of 3 videos 2Mb")));
    // Binding a row to its entry sends nothing back.
    w.form->refreshList();
    w.row(1)->setChecked(true);
    EXPECT_EQ(rowSignal.count(), 1);
    EXPECT_EQ(playlist->children[1]->checked, 0);
}

// All five entries share id 0. Their boxes are disabled but show each entry's own tick: even
// positions are ticked. uncheckAllItems must still clear them all.
TEST(PlaylistView, EntriesNotYetDetectedShowTheirOwnTickAndAnswerByPosition)
{
    // The parsing flow makes the entries with id 0; the detector gives them ids later.
    std::vector<SpSItem> children;
    for (int i = 0; i < 5; ++i) {
        SpSItem child = createSItem(0);
        child->title = entryTitle(i);
        child->url = "https://videos.example.invalid/watch?v=" + std::to_string(i);
        child->state = kItemDetected;
        child->checked = (i % 2 == 0) ? 1 : 0;
        children.push_back(child);
    }
    SpSItem playlist = makePlaylist(children);
    OpenWindow w(playlist);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_FALSE(w.row(i)->isCheckBoxEnabled()) << i;
        EXPECT_EQ(w.row(i)->isChecked(), i % 2 == 0) << i;
    }
    w.form->uncheckAllItems();
    for (size_t i = 0; i < 5; ++i)
        EXPECT_FALSE(w.row(i)->isChecked()) << i;

    // A right click names the entry under the mouse, not another entry with the same id.
    for (size_t i : {1u, 3u, 0u}) {
        QTest::mouseClick(w.row(i), Qt::RightButton, Qt::NoModifier, QPoint(200, 10));
        EXPECT_EQ(w.menu.item, children[i]) << i;
    }
    EXPECT_TRUE(w.menu.listMode);
    // Beside the rows: a menu without an entry.
    QTest::mouseClick(w.view(), Qt::RightButton, Qt::NoModifier, QPoint(200, 300));
    EXPECT_EQ(w.menu.runs, 4);
    EXPECT_EQ(w.menu.item, nullptr);

    // Once detected, an entry's box is enabled.
    children[2]->id = 77;
    w.form->onUpdateView();
    EXPECT_TRUE(w.row(2)->isCheckBoxEnabled());
    EXPECT_FALSE(w.row(1)->isCheckBoxEnabled());
}

// A tick reported by id alone (no sending row) finds an entry whose id the detector is
// writing under its lock.
TEST(PlaylistView, ATickByIdWaitsForTheDetectorsId)
{
    SpSItem playlist = makePlaylist(3);
    SpSItem entry = playlist->children[1];
    entry->id = 0;
    OpenWindow w(playlist);
    {
        LockedWriter detector(entry, [](SItem& item) { item.id = 42; });
        w.view()->onSelectionStatusOfItemChanged(42, false);
    }
    // The untick reaches the entry only if the lookup by 42 saw the id the detector wrote.
    EXPECT_EQ(entry->checked, 0);
}

TEST(PlaylistView, RightClickAfterScrollingNamesTheShownEntry)
{
    SpSItem playlist = makePlaylist(40);
    OpenWindow w(playlist);
    w.view()->scrollBar()->setValue(25);
    // Scrolled to 25, the fifth row (index 4) shows entry 25 + 4 = 29.
    QTest::mouseClick(w.row(4), Qt::RightButton, Qt::NoModifier, QPoint(100, 10));
    EXPECT_EQ(w.menu.item, playlist->children[29]);
    // The search leaves nothing: the menu comes without an entry and not in list mode.
    w.form->ui->leSearchDownloads->setText(QStringLiteral("zzz"));
    QTest::mouseClick(w.view(), Qt::RightButton, Qt::NoModifier, QPoint(100, 100));
    EXPECT_EQ(w.menu.item, nullptr);
    EXPECT_FALSE(w.menu.listMode);
}

TEST(PlaylistView, ViewLowerThanOneRowHasNoRows)
{
    std::vector<SpSItem> entries{makeChild(1, QStringLiteral("a")), makeChild(2, QStringLiteral("b"))};
    QWidget window;
    window.resize(500, 300);
    PlayListView view(&window);
    // The view is one pixel lower than a row, so no row fits.
    view.setGeometry(0, 0, 400, PlaylistViewItem::kRowHeight - 1);
    view.setItems(&entries, true);
    view.updateView(2);
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(view.rows().empty());
    // A key, a wheel turn and an update on a view without rows must do nothing and not fail.
    QTest::keyClick(&view, Qt::Key_End);
    wheel(&view, -240);
    view.updateItem(1);
    // Room for one row later: the first entry shows.
    view.setGeometry(0, 0, 400, PlaylistViewItem::kRowHeight);
    ASSERT_TRUE(qttest::waitFor([&] { return view.rows().size() == 1; }));
    EXPECT_EQ(view.rows()[0]->index(), view.firstVisibleIndex() + 1u);
    // Before any entries were given, nothing happens.
    PlayListView empty;
    empty.updateView(2);
    empty.updateItem(1);
    empty.scrollSliderBy(3);
    EXPECT_TRUE(empty.rows().empty());
}

// A thread rewrites every entry under its lock while the window filters, pages and refreshes the
// view fifty times.
TEST(PlaylistView, DetectorWritingEntriesWhileTheWindowShowsThem)
{
    SpSItem playlist = makePlaylist(200);
    OpenWindow w(playlist);
    std::atomic<bool> stop{false};
    std::thread detector([&] {
        for (int round = 0; !stop; ++round) {
            for (const SpSItem& child : playlist->children) {
                // Each entry's title, stream and URL are written while its lock is held.
                const auto guard = child->lock();
                child->title = QStringLiteral("Entry %1 detected %2").arg(child->id).arg(round);
                child->streams[kStreamKey] = std::make_shared<StreamDef>();
                child->streams[kStreamKey]->size = round;
                child->url = "https://videos.example.invalid/" + std::to_string(round);
            }
        }
    });
    for (int i = 0; i < 50; ++i) {
        // Alternates between the pattern "*1*" and no filter on each pass.
        w.form->ui->leSearchDownloads->setText(i % 2 ? QStringLiteral("*1*") : QString());
        QTest::keyClick(w.view(), Qt::Key_PageDown);
        w.form->onUpdateView();
    }
    stop = true;
    // Joined before the last check, so no title changes while it is read. The first entry has id
    // 1, which gives the expected prefix.
    detector.join();
    w.form->ui->leSearchDownloads->setText(QString());
    EXPECT_TRUE(w.shownTitles().first().startsWith(QStringLiteral("Entry 1 detected")));
}
