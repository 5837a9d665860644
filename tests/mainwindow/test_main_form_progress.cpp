// Progress reports in the real main window, against the stand-in library: what a row is
// given for a video and for a playlist, the filters against tiny changes, a paused item and
// playlist left paused, the remaining time, and the open playlist window's rows.
#include <ctime>

#include <QTextDocument>

#include "listview/playlist_form.h"
#include "listview/playlist_view.h"
#include "listview/playlist_view_item.h"
#include "main_form_fixture.h"

using namespace mwtest;

namespace {

class ProgressTest : public WindowTest {
protected:
    // A playlist (id 100) with ticked children 101..100+n in the given state.
    SpSItem addPlaylist(int n, uint32_t childState, uint32_t state = kItemPlaylistInProgress)
    {
        SpSItem playlist = addDetected(100, state, 1);
        for (int i = 1; i <= n; ++i) {
            SpSItem child = createSItemWithId(static_cast<unsigned>(100 + i));
            child->url = "http://a.example/c" + std::to_string(i);
            child->parentId = 100;
            child->state = childState;
            child->checked = 1;
            child->progress = 0;
            playlist->children.push_back(child);
        }
        return playlist;
    }
    void report(unsigned long long id, double progress, int state)
    {
        window().updateTotalProgress(id, progress, state);
    }
};

TEST_F(ProgressTest, VideoReportsSetStateAndProgress)
{
    start();
    SpSItem item = addDetected(1, kItemDetected);
    report(1, 42.5, kItemDownloading);
    EXPECT_EQ(item->state, kItemDownloading);
    EXPECT_DOUBLE_EQ(item->progress, 42.5);
    EXPECT_FLOAT_EQ(window().shownProgress(1).shown, 42.5f);

    // Conversion starts at 0 after the download's 100: the new state and the 0 are shown.
    report(1, 100, kItemDownloading);
    report(1, 0, kItemConverting);
    EXPECT_EQ(item->state, kItemConverting);
    EXPECT_FLOAT_EQ(window().shownProgress(1).shown, 0.f);
}

struct DropCase {
    const char* name;
    uint32_t state;
    double progress;
};

class DroppedReports : public ProgressTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(DroppedReports, LeaveTheItemAsItWas)
{
    start();
    SpSItem item = addDetected(1, GetParam().state);
    item->progress = 30;
    report(1, GetParam().progress, kItemDownloading);
    EXPECT_EQ(item->state, GetParam().state) << GetParam().name;
    EXPECT_DOUBLE_EQ(item->progress, 30) << GetParam().name;
    EXPECT_FALSE(window().shownProgress(1).set) << GetParam().name;
    // An unknown id changes nothing either.
    report(999, 50, kItemDownloading);
    EXPECT_FALSE(window().shownProgress(999).set);
}

INSTANTIATE_TEST_SUITE_P(Table, DroppedReports,
                         ::testing::Values(DropCase{"paused", kItemStopped, 60},
                                           DropCase{"below 0", kItemDownloading, -1},
                                           DropCase{"above 100", kItemDownloading, 100.5}),
                         [](const auto& info) { return std::to_string(info.index); });

// Two conversions at nearly equal percentages both move: the filters are kept per item.
TEST_F(ProgressTest, TwoItemsWithNearValuesBothShow)
{
    start();
    addDetected(1, kItemConverting);
    addDetected(2, kItemConverting);
    for (double p = 10; p <= 20; p += 1) {
        report(1, p, kItemConverting);
        report(2, p + 0.05, kItemConverting);
        EXPECT_FLOAT_EQ(window().shownProgress(1).shown, static_cast<float>(p));
        EXPECT_FLOAT_EQ(window().shownProgress(2).shown, static_cast<float>(p + 0.05));
    }
}

TEST_F(ProgressTest, PlaylistShowsHalfForDownloadsAndAllOnceConverting)
{
    start();
    SpSItem playlist = addPlaylist(2, kItemDownloading);
    report(101, 100, kItemDownloading);
    report(102, 100, kItemDownloading);
    EXPECT_FLOAT_EQ(window().shownProgress(100).shown, 50.f);
    EXPECT_EQ(playlist->state, kItemPlaylistInProgress);
    report(101, 100, kItemConverting);
    report(102, 100, kItemConverting);
    EXPECT_FLOAT_EQ(window().shownProgress(100).shown, 100.f);
    // The children's rows are not given the values: the playlist's row is.
    EXPECT_FALSE(window().shownProgress(101).set);
}

TEST_F(ProgressTest, UntickedChildrenDoNotCount)
{
    start();
    SpSItem playlist = addPlaylist(4, kItemDownloading);
    playlist->children[2]->checked = 0;
    playlist->children[3]->checked = 0;
    report(101, 50, kItemDownloading);
    EXPECT_FLOAT_EQ(window().shownProgress(100).shown, 12.5f);
}

TEST_F(ProgressTest, LateReportKeepsAPausedPlaylistPaused)
{
    start();
    SpSItem playlist = addPlaylist(2, kItemDownloading, kItemStopped);
    report(101, 40, kItemDownloading);
    EXPECT_EQ(playlist->state, kItemStopped);
    EXPECT_FLOAT_EQ(window().shownProgress(100).shown, 10.f);
}

TEST_F(ProgressTest, RemainingTimeOfAVideoAndOfAPlaylist)
{
    start();
    SpSItem item = addDetected(1, kItemDownloading);
    item->startTime = std::time(nullptr) - 10;
    report(1, 50, kItemDownloading);
    EXPECT_NEAR(window().shownProgress(1).remaining, 10.f, 2.f);

    SpSItem playlist = addPlaylist(2, kItemDownloading);
    playlist->startTime = std::time(nullptr) - 20;
    report(101, 100, kItemDownloading);  // shown: (50 + 0) / 2 = 25 %
    EXPECT_FLOAT_EQ(window().shownProgress(100).shown, 25.f);
    EXPECT_NEAR(window().shownProgress(100).remaining, 60.f, 4.f);
}

// The open playlist window's row of an entry follows the entry's reports as the engine sends
// them to the window's slots: the download's whole percent, "..." at 100 while the download
// ends, then the conversion's percent. The other rows stay as they were.
TEST_F(ProgressTest, TheOpenPlaylistWindowsRowFollowsTheReports)
{
    start();
    window().show();
    SpSItem playlist = addPlaylist(3, kItemDownloading);
    for (const SpSItem& child : playlist->children)
        child->title = QStringLiteral("Entry %1").arg(child->id);
    window().showPlaylistForm(playlist);
    PlaylistForm* form = window().playlistForm();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(waitFor([&] { return form->view()->visibleRows() >= 3; }));
    auto status = [&](unsigned id) {
        const int shown = form->view()->visibleRows();
        for (int i = 0; i < shown && i < static_cast<int>(form->view()->rows().size()); ++i) {
            PlaylistViewItem* row = form->view()->rows()[static_cast<size_t>(i)];
            if (row->index() == id) {
                QTextDocument doc;
                doc.setHtml(row->statusHtml());
                return doc.toPlainText().toStdString();
            }
        }
        return std::string("no row");
    };
    const std::string first = status(101);
    const std::string last = status(103);
    ASSERT_NE(first, "no row");

    struct Report {
        bool conversion;
        unsigned id;
        double value;
        std::string shown;
    };
    const Report reports[] = {{false, 102, 37.6, "37%"},
                              {false, 102, 80.0, "80%"},
                              {false, 102, 100.0, "..."},
                              {true, 102, 0.0, "0%"},
                              {true, 102, 55.5, "55%"}};
    for (const Report& r : reports) {
        if (r.conversion)
            deliver("onConversionProgress", Q_ARG(ulong, r.id),
                    Q_ARG(float, static_cast<float>(r.value)));
        else
            deliver("onDownloadProgress", Q_ARG(qulonglong, 100), Q_ARG(qulonglong, r.id),
                    Q_ARG(double, r.value));
        EXPECT_EQ(status(r.id), r.shown) << r.id << " at " << r.value;
    }
    EXPECT_EQ(playlist->children[1]->state, kItemConverting);
    EXPECT_EQ(status(101), first);
    EXPECT_EQ(status(103), last);
}

TEST_F(ProgressTest, AnItemNeverStartedPromisesNoTime)
{
    start();
    addDetected(1, kItemDownloading);
    report(1, 20, kItemDownloading);
    EXPECT_FLOAT_EQ(window().shownProgress(1).remaining, 0.f);
}

} // namespace
