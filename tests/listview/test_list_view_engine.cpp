// The pooled engine: which rows are visible where, how rows are re-bound while scrolling,
// how the per-item records follow the list, and selection by click.
#include <algorithm>

#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include "list_fixture.h"
#include "listview/list_view_base.h"
#include "ui_list_view_item.h"

using namespace listtest;

namespace {

// name labels the case; count, viewport and scroll are the inputs; first, y and rows are the
// expected first row index, its top and the number of rows.
struct RangeCase {
    const char* name;
    int count, viewport, scroll;
    int first, y, rows;
};

class VisibleRangeTest : public ::testing::TestWithParam<RangeCase> {};

TEST_P(VisibleRangeTest, RowsIntersectingTheViewport)
{
    const RangeCase& c = GetParam();
    // Content is at least as tall as the viewport, so an empty or short list still fills it.
    const int content = std::max(c.viewport, c.count * 69);
    const qel::VisibleRange r = qel::computeVisibleRange(c.count, 69, 0, c.viewport, c.scroll, content);
    EXPECT_EQ(r.first, c.first);
    EXPECT_EQ(r.y, c.y);
    EXPECT_EQ(r.count, c.rows);
}

// With 69-pixel rows, scroll 86 falls inside row 1 (69–137) and the viewport ends at 776, inside
// row 11, giving rows 1–11. In end_of_200000, scroll 13,799,200 falls in row 199,988, whose top is
// 13,799,172, and rows 199,988 to 199,999 make 12.
INSTANTIATE_TEST_SUITE_P(
    Table, VisibleRangeTest,
    ::testing::Values(RangeCase{"empty", 0, 800, 0, 0, 0, 0},
                      RangeCase{"all_fit", 5, 800, 0, 0, 0, 5},
                      RangeCase{"exact_fit", 10, 690, 0, 0, 0, 10},
                      RangeCase{"row_boundary", 100, 690, 690, 10, 690, 10},
                      RangeCase{"inside_a_row", 100, 690, 86, 1, 69, 11},
                      RangeCase{"bottom", 100, 690, 6210, 90, 6210, 10},
                      // The last of 200,000 rows starts at 13,799,931.
                      RangeCase{"end_of_200000", 200000, 800, 13800000 - 800, 199988, 13799172, 12}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(VisibleRange, EveryScrollPositionStartsAtAWholeRow)
{
    // Rounding in single precision put the first row a pixel off at some positions.
    for (int s = 0; s < 69 * 200; ++s) {
        // 100,000 rows of 69 pixels give 6,900,000 of content. Every position within the first 200
        // rows is checked: the top must be a whole multiple of 69, the first row must contain s,
        // and the rows must reach s + 800.
        const qel::VisibleRange r = qel::computeVisibleRange(100000, 69, 0, 800, s, 6900000);
        ASSERT_EQ(r.y, r.first * 69) << s;
        ASSERT_LE(r.y, s);
        ASSERT_GT(r.y + 69, s);
        ASSERT_GE((r.first + r.count) * 69, s + 800) << s;
    }
}

TEST(ListEngine, TheListGroundIsItsOwnWhenOpaqueAndWhatIsBehindWhenTransparent)
{
    ListHarness list(400, 300);
    // Green on the viewport and near-white on the content, so the sampled pixel shows which of the
    // two is visible.
    list.area->viewport()->setStyleSheet(QStringLiteral("background-color: rgb(10, 200, 30);"));
    list.content->setObjectName(QStringLiteral("content"));
    list.content->setStyleSheet(QStringLiteral("#content { background-color: rgb(250, 250, 250); }"));
    // Neither mode may leave the ground unpainted by claiming to paint every pixel itself.
    list.mgr->setAutoFillBackground(false);
    EXPECT_FALSE(list.content->testAttribute(Qt::WA_OpaquePaintEvent));
    list.window.repaint();
    // The list has no items, so the centre of the 400×300 window shows only ground.
    EXPECT_EQ(list.window.grab().toImage().pixelColor(200, 150), QColor(10, 200, 30));
    list.mgr->setAutoFillBackground(true);
    EXPECT_FALSE(list.content->testAttribute(Qt::WA_OpaquePaintEvent));
    EXPECT_TRUE(list.content->autoFillBackground());
    list.window.repaint();
    EXPECT_EQ(list.window.grab().toImage().pixelColor(200, 150), QColor(250, 250, 250));
}

TEST(ListEngine, LastOf200000RowsIsReachable)
{
    ListHarness list(1000, 800);
    // Bare items from createSItemWithId, with no state or title set.
    for (unsigned id = 1; id <= 200000; ++id)
        list.form.items.push_back(createSItemWithId(id));
    list.refresh();
    list.scrollTo(list.area->verticalScrollBar()->maximum());
    CListViewItem* last = list.rowFor(200000);
    ASSERT_NE(last, nullptr);
    // 199,999 × 69 = 13,799,931, the top of the last row.
    EXPECT_EQ(last->y(), 13799931);
    EXPECT_TRUE(last->isVisible());
}

TEST(ListEngine, OnlyThePoolExistsAndATallViewportGrowsIt)
{
    ListHarness list(1000, 800);
    list.addItems(500);
    // Scrolling to several far-apart positions and back to 0 must not add rows. The row children
    // directly under content stay at 30.
    for (int pos : {0, 5000, 17000, 30000, 0})
        list.scrollTo(pos);
    EXPECT_EQ(list.content->findChildren<CListViewItem*>(QString(), Qt::FindDirectChildrenOnly).size(), 30);

    // 40 rows of 69 pixels do not fit a pool of 30: every visible item still gets a row.
    list.window.resize(1000, 2760);
    qttest::waitFor([&] { return list.area->viewport()->height() == 2760; });
    // 69 × 400 puts row index 400, which is id 401, at the top, so ids 401–440 fill the 40-row
    // viewport.
    list.scrollTo(69 * 400);
    for (unsigned id = 401; id <= 440; ++id)
        ASSERT_NE(list.rowFor(id), nullptr) << id;
    EXPECT_EQ(list.mgr->impl()->poolSize(), 40u);
}

TEST(ListEngine, RowsSpanTheViewportWithAndWithoutScrollBar)
{
    ListHarness list(700, 400);
    list.addItems(3);
    ASSERT_NE(list.rowFor(1), nullptr);
    // With no scroll bar, the row spans the full 700-pixel width.
    EXPECT_EQ(list.rowFor(1)->width(), 700);
    list.addItems(50);
    // 53 rows of 69 pixels (3657) exceed the 400-pixel height, so a scroll bar appears and the
    // viewport narrows.
    ASSERT_TRUE(qttest::waitFor([&] { return list.area->verticalScrollBar()->isVisible(); }));
    const int viewport = list.area->viewport()->width();
    EXPECT_LT(viewport, 700);
    ASSERT_TRUE(qttest::waitFor([&] { return list.rowFor(1) && list.rowFor(1)->width() == viewport; }));
}

TEST(ListEngine, SyncKeepsSurvivingSelectionsAndDropsRemovedIds)
{
    ListHarness list(800, 600);
    list.addItems(6);
    // After these three calls the selection is {2, 4, 5}.
    list.mgr->impl()->selectItem(2, qel::SelectMode::Select, true);
    list.mgr->impl()->selectItem(4, qel::SelectMode::Toggle, false);
    list.mgr->impl()->selectItem(5, qel::SelectMode::Toggle, false);
    // Index 3 holds id 4, because addItems gave ids 1–6 in order.
    list.form.items.erase(list.form.items.begin() + 3);  // id 4
    list.refresh();
    EXPECT_EQ(list.mgr->getSelectedIds(), (std::vector<unsigned long long>{2, 5}));
    // A new item with the removed id's place starts unselected.
    list.form.items.push_back(makeItem(4, kItemDetected, QStringLiteral("again")));
    list.refresh();
    EXPECT_EQ(list.mgr->getSelectedIds(), (std::vector<unsigned long long>{2, 5}));
}

TEST(ListEngine, ValuesSetOffScreenShowOnBinding)
{
    ListHarness list(1000, 400);
    // Ids 1–100. At 400 pixels only the first few have rows, so id 90 has none.
    list.addItems(100, kItemDownloading);
    ASSERT_EQ(list.rowFor(90), nullptr);
    list.mgr->setItemValues(90, 45.67f, 0, 12);
    // 69 × 88 puts id 89 at the top, which brings id 90 into view.
    list.scrollTo(69 * 88);
    CListViewItem* row = list.rowFor(90);
    ASSERT_NE(row, nullptr);
    // The expected text shows 45.67 as 45.6.
    EXPECT_EQ(row->ui->lblStatus->text(), QStringLiteral("Downloading: 45.6 %"));
    EXPECT_EQ(row->ui->progressBar->value(), 48);
}

// A late report for an item the list does not hold (removed meanwhile) changes nothing and
// leaves no record behind.
TEST(ListEngine, ValuesForAnUnknownItemLeaveNoRecord)
{
    ListHarness list(1000, 400);
    list.addItems(10, kItemDownloading);
    const size_t before = list.mgr->impl()->recordCount();
    list.mgr->setItemValues(4242, 50, 0, 3);
    EXPECT_EQ(list.mgr->impl()->recordCount(), before);
    // A listed item's values are kept, and its shown row takes them.
    list.mgr->setItemValues(5, 50, 0, 3);
    CListViewItem* row = list.rowFor(5);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->ui->lblStatus->text(), QStringLiteral("Downloading: 50.0 %"));
    // Storing id 5's values adds at most one record.
    EXPECT_LE(list.mgr->impl()->recordCount(), before + 1);
    // A report for another unknown id must leave row 5's text as it was.
    list.mgr->setItemValues(4243, 70, 0, 3);
    EXPECT_EQ(row->ui->lblStatus->text(), QStringLiteral("Downloading: 50.0 %"));
}

TEST(ListEngine, ARowTakenBackShowsTheItemAsItIsNow)
{
    ListHarness list(1000, 400);
    list.addItems(60, kItemDownloading);
    list.mgr->setItemValues(2, 30, 0, 0);
    // Scrolling to row 40 takes id 2 out of view, and its row gets bound elsewhere.
    list.scrollTo(69 * 40);
    ASSERT_EQ(list.rowFor(2), nullptr);
    // Finished while out of sight; the window refreshes only what it sees.
    list.form.items[1]->state = kItemFinished;
    list.form.items[1]->title = QStringLiteral("Renamed");
    // Id 2 has no row at this point. The row bound to it when scrolling back must therefore read
    // the item's current state.
    list.mgr->updateItems(2);
    list.scrollTo(0);
    CListViewItem* row = list.rowFor(2);
    ASSERT_NE(row, nullptr);
    // As a finished item: progress bar hidden, play button shown, new title.
    EXPECT_TRUE(row->ui->wgtProgressBar->isHidden());
    EXPECT_FALSE(row->ui->btnPlay->isHidden());
    EXPECT_EQ(row->ui->labelTitle->text(), QStringLiteral("Renamed"));
}

// Counts the engine's scroll reports on their way through.
class CountingCallback : public qel::IViewportSizeCallback {
public:
    explicit CountingCallback(qel::IViewportSizeCallback* next) : m_next(next) {}
    // Forwards every report unchanged; only scroll reports are counted.
    void onViewportGeometryChanged(int a, int b, int c, int d, int w, int h) override
    {
        m_next->onViewportGeometryChanged(a, b, c, d, w, h);
    }
    void onViewportScrolled(int hValue, int hMax, int vValue, int vMax) override
    {
        ++scrolls;
        lastValue = vValue;
        m_next->onViewportScrolled(hValue, hMax, vValue, vMax);
    }
    int scrolls = 0;
    int lastValue = -1;

private:
    qel::IViewportSizeCallback* m_next;
};

TEST(ListScrollArea, ABurstOfStepsGivesOneRelayoutWithTheLastValues)
{
    ListHarness list(800, 600);
    list.addItems(300);
    CountingCallback counter(list.mgr);
    // The counter sits between the scroll area and the manager.
    list.area->m_pViewportCallback = &counter;
    // Ten setValue calls in a row, from 100 to 1000, with no event processing between them.
    for (int v = 100; v <= 1000; v += 100)
        list.area->verticalScrollBar()->setValue(v);
    ASSERT_TRUE(qttest::waitFor([&] { return counter.scrolls > 0; }));
    // A further 20 ms of waiting lets any later reports arrive before the count is checked.
    QTest::qWait(20);
    EXPECT_EQ(counter.scrolls, 1);
    EXPECT_EQ(counter.lastValue, 1000);
    // Restored before counter is destroyed at the end of the test, so the area never points at a
    // dead counter.
    list.area->m_pViewportCallback = list.mgr;
}

TEST(ListScrollArea, WheelNotchAndTouchpadDeltasScrollAlike)
{
    int finalValue[2] = {0, 0};
    int reports[2] = {0, 0};
    for (int mode = 0; mode < 2; ++mode) {
        ListHarness list(800, 600);
        list.addItems(300);
        CountingCallback counter(list.mgr);
        list.area->m_pViewportCallback = &counter;
        const QPoint at(100, 100);
        // Mode 0 sends one notch of -120. Mode 1 sends fifteen touchpad-sized deltas of -8, also
        // -120 in total. A negative y delta scrolls down.
        const int steps = mode == 0 ? 1 : 15;
        const int delta = mode == 0 ? -120 : -8;
        for (int i = 0; i < steps; ++i) {
            QWheelEvent wheel(at, list.area->viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(list.area->viewport(), &wheel);
        }
        ASSERT_TRUE(qttest::waitFor([&] { return counter.scrolls > 0; }));
        QTest::qWait(20);
        finalValue[mode] = list.area->verticalScrollBar()->value();
        reports[mode] = counter.scrolls;
        // Restored before this iteration's counter is destroyed.
        list.area->m_pViewportCallback = list.mgr;
    }
    EXPECT_GT(finalValue[0], 0);
    EXPECT_EQ(finalValue[0], finalValue[1]);
    EXPECT_EQ(reports[0], 1);
    EXPECT_EQ(reports[1], 1);
}

TEST(ListScrollArea, ScrollToTopArrivesThroughTheTimer)
{
    ListHarness list(800, 600);
    list.addItems(100);
    list.scrollTo(list.area->verticalScrollBar()->maximum());
    list.area->scrollToTop();
    // scrollToTop takes effect later, so the test waits until id 1 has a row again before checking
    // its position.
    ASSERT_TRUE(qttest::waitFor([&] { return list.rowFor(1) != nullptr; }));
    EXPECT_EQ(list.rowFor(1)->y(), 0);
}

// Clicks as the user makes them; QTest's events are spontaneous, so the application's
// keyboard modifiers follow them.
class ListSelection : public ::testing::Test {
protected:
    ListSelection() : list(1000, 700) {}
    void click(unsigned long long id, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        CListViewItem* row = list.rowFor(id);
        ASSERT_NE(row, nullptr) << id;
        // Clicks at (5, 30), inside the 69-pixel height of the row.
        QTest::mouseClick(row, Qt::LeftButton, mods, QPoint(5, 30));
    }
    std::vector<unsigned long long> selected() { return list.mgr->getSelectedIds(); }
    ListHarness list;
};

TEST_F(ListSelection, PlainAndCtrlClicks)
{
    list.addItems(8);
    click(3);
    click(5);
    EXPECT_EQ(selected(), (std::vector<unsigned long long>{5}));
    // A Ctrl-click on an unselected row adds it; the Ctrl-click on 5 below removes it again.
    click(2, Qt::ControlModifier);
    EXPECT_EQ(selected(), (std::vector<unsigned long long>{2, 5}));
    click(5, Qt::ControlModifier);
    EXPECT_EQ(selected(), (std::vector<unsigned long long>{2}));
    EXPECT_TRUE(list.rowFor(2)->m_selected);
    EXPECT_FALSE(list.rowFor(5)->m_selected);
    // The selected row's style sheet carries #fcfcfc.
    EXPECT_TRUE(list.rowFor(2)->styleSheet().contains(QStringLiteral("#fcfcfc")));
}

TEST_F(ListSelection, ShiftRangesFromTheSmallestSelectedId)
{
    struct Case {
        unsigned long long clicked;
        std::vector<unsigned long long> expected;
    };
    // Each case starts from the selection {3, 6} made by the clicks below. Shift-clicking 5 gives
    // 3–5, 8 gives 3–8, 3 gives 3 alone, and 1 is expected to give 1–6.
    const Case cases[] = {{1, {1, 2, 3, 4, 5, 6}}, {5, {3, 4, 5}}, {8, {3, 4, 5, 6, 7, 8}}, {3, {3}}};
    list.addItems(8);
    for (const Case& c : cases) {
        click(3);
        click(6, Qt::ControlModifier);
        click(c.clicked, Qt::ShiftModifier);
        EXPECT_EQ(selected(), c.expected) << "shift-click on " << c.clicked;
    }
    list.mgr->impl()->selectItem(1, qel::SelectMode::Deselect, false);
    click(4);
    // The Ctrl-click on 4 removes the only selected item, leaving the selection empty before the
    // Shift-click.
    click(4, Qt::ControlModifier);
    click(7, Qt::ShiftModifier);  // nothing selected: only the clicked item
    EXPECT_EQ(selected(), (std::vector<unsigned long long>{7}));
}

TEST_F(ListSelection, ShiftAfterResortFollowsIds)
{
    // Items are listed out of id order: 5, 1, 7, 3, 8, 2, 6, 4.
    for (unsigned id : {5u, 1u, 7u, 3u, 8u, 2u, 6u, 4u})
        list.form.items.push_back(makeItem(id, kItemDetected, QStringLiteral("Video %1").arg(id)));
    list.refresh();
    click(1);
    click(3, Qt::ShiftModifier);
    // The range runs by id. In list order only 7 lies between 1 and 3, yet the result is 1, 2 and
    // 3.
    EXPECT_EQ(selected(), (std::vector<unsigned long long>{1, 2, 3}));
}

TEST_F(ListSelection, AClickOnTheTitleSelectsTheRow)
{
    list.addItems(3);
    CListViewItem* row = list.rowFor(2);
    ASSERT_NE(row, nullptr);
    // The click lands on the title label, a child widget inside the row.
    QTest::mouseClick(row->ui->labelTitle, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    EXPECT_EQ(selected(), (std::vector<unsigned long long>{2}));
}

} // namespace
