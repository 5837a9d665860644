// The download row: what it shows in each state, that a re-bound row shows only its new
// item, its texts, and its format menus as the user opens and clicks them.
#include <string>

#include <gtest/gtest.h>

#include <QActionGroup>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include "list_fixture.h"
#include "listview/default_format.h"
#include "listview/format_duration.h"
#include "row_snapshot.h"
#include "temp_dir.h"

using namespace listtest;

namespace {

// Row data as the sink makes it, with the engine's progress value.
struct RowInput {
    // Field map holds the item's properties under the keys the row reads, such as "state",
    // "itemKind", "formats" and "selected_format".
    QVariantMap map;
    // Progress percentage delivered separately from the map, through the state passed to
    // setItemData.
    float progress = 0;
};

// Builds row data where every text and number derives from id, so each item's values can be told
// apart in snapshots. For id 3 the duration is 60*3+5 = 185 seconds, the url ends in "v3" and the
// error reads "Error of 3". Kind 1 gets a single format 22 reading "Playlist: 3 videos". Any other
// kind gets "720p 3" under 22 and "360p" under 18. Format 22 is always selected, so a bound row's
// description normally names the first format.
RowInput rowInput(unsigned id, int state, unsigned kind, int type, const QString& title,
                  const QString& image = QString(), float progress = 0)
{
    RowInput in;
    // selected_format is stored as an unsigned long through fromValue, not as an int.
    in.map = {{"id", id},
              {"url", QStringLiteral("https://videos.example.invalid/v%1").arg(id)},
              {"duration", qlonglong(60 * id + 5)},
              {"imagePath", image},
              {"state", state},
              {"downloadDuration", qlonglong(0)},
              {"error", QStringLiteral("Error of %1").arg(id)},
              {"itemKind", int(kind)},
              {"itemType", type},
              {"name", title},
              {"selected_format", QVariant::fromValue(22ul)}};
    FormatList formats;
    if (kind == 1)
        formats << qMakePair(22, QStringLiteral("Playlist: %1 videos").arg(id));
    else
        formats << qMakePair(22, QStringLiteral("720p %1").arg(id)) << qMakePair(18, QStringLiteral("360p"));
    // The format list is stored as a custom QVariant type, so FormatList must be a registered
    // metatype for this to compile.
    in.map["formats"] = QVariant::fromValue(formats);
    in.progress = progress;
    return in;
}

// Binds the row the way the list does, with a single progress value in the state and a count of 1.
void bind(CListViewItem& row, const RowInput& in)
{
    ListViewItemState state;
    // Only the first slot of the state is filled, and it carries the engine's progress.
    state.values[0] = in.progress;
    row.setItemData(in.map, &state, 1);
    // The row's item id is written straight into the member after binding, taken from the map's
    // "id".
    row.m_itemId = in.map["id"].toULongLong();
}

// Every test row gets the same 1000x69 size, so the layouts and elided texts compared between rows
// match.
std::unique_ptr<CListViewItem> newRow()
{
    auto row = std::make_unique<CListViewItem>();
    row->resize(1000, 69);
    return row;
}

class RowTest : public ::testing::Test {
protected:
    // Writes two solid-colour images to disk: a 160x90 landscape JPG and a 90x160 portrait PNG.
    // Rows can then load real thumbnails of both orientations.
    void SetUp() override
    {
        imageA = QString::fromStdString(dir.file("a.jpg"));
        imageB = QString::fromStdString(dir.file("b.png"));
        QImage a(160, 90, QImage::Format_RGB32);
        a.fill(Qt::red);
        // A failed save stops the test here, because later binds would silently fall back to the
        // placeholder.
        ASSERT_TRUE(a.save(imageA, "JPG"));
        QImage b(90, 160, QImage::Format_RGB32);
        b.fill(Qt::blue);
        ASSERT_TRUE(b.save(imageB, "PNG"));
    }
    testfiles::TempDir dir;
    // Absolute paths into the temporary directory, used as the items' imagePath.
    QString imageA, imageB;
};

// Each input is bound to a fresh row, and that snapshot is the expectation. Every other input is
// then bound first to a second row, followed by the expected input. The two snapshots must match,
// so no text, visibility or image may survive from the earlier item.
TEST_F(RowTest, ARowBoundAgainShowsExactlyWhatAFreshRowShows)
{
    std::vector<RowInput> inputs;
    unsigned id = 1;
    // For each of the eight states, two items are added: a video with an image and 30% progress,
    // and a kind-1 item with type 7701, no image and 60%. Together with the three extra items
    // below, this gives 19 inputs and 19*18 = 342 rebinds.
    for (int state : {1, 2, 4, 5, 6, 7, 8, 11}) {
        inputs.push_back(rowInput(id, state, 0, 0, QStringLiteral("Video %1").arg(id), imageA, 30));
        ++id;
        inputs.push_back(rowInput(id, state, 1, 7701, QStringLiteral("List %1").arg(id), QString(), 60));
        ++id;
    }
    inputs.push_back(rowInput(id++, 7, 0, 70, QStringLiteral("Typed"), imageB, 10));
    // An item with an empty title, covering the case where a previous item's title could stay.
    inputs.push_back(rowInput(id++, 2, 0, 7701, QString(), imageB));
    inputs.push_back(rowInput(id++, 11, 0, 0, QStringLiteral("Finished"), QString(), 100));
    for (const RowInput& b : inputs) {
        auto fresh = newRow();
        bind(*fresh, b);
        const QStringList expected = rowSnapshot(*fresh);
        for (const RowInput& a : inputs) {
            // The comparison is by address, so only the identical input is skipped. Two inputs
            // with equal contents would still be paired.
            if (&a == &b)
                continue;
            auto reused = newRow();
            bind(*reused, a);
            bind(*reused, b);
            // ASSERT stops at the first differing pair and prints both ids and both snapshots
            // joined with '|'.
            ASSERT_EQ(rowSnapshot(*reused), expected)
                << "bound to " << a.map["id"].toUInt() << " then " << b.map["id"].toUInt()
                << "\n" << rowSnapshot(*reused).join(QLatin1Char('|')).toStdString() << "\n"
                << expected.join(QLatin1Char('|')).toStdString();
        }
    }
}

TEST_F(RowTest, ALanguageSwitchKeepsTheBoundItemsTexts)
{
    // Three items are covered: state 8 with no title, state 2 with type 7701 and an image, and
    // state 1 with no title.
    for (const RowInput& in : {rowInput(1, 8, 0, 0, QString()), rowInput(2, 2, 0, 7701, QStringLiteral("T"), imageA),
                               rowInput(3, 1, 0, 0, QString())}) {
        auto row = newRow();
        bind(*row, in);
        const QStringList before = rowSnapshot(*row);
        // A LanguageChange event makes the row retranslate its fixed texts. The item-specific
        // texts must be identical before and after.
        QEvent change(QEvent::LanguageChange);
        QApplication::sendEvent(row.get(), &change);
        EXPECT_EQ(rowSnapshot(*row), before);
    }
}

// Simulates a row that is rebound to another item and then back to the first after that item
// changed. The row must show the new title, image and progress, exactly as a fresh row bound to
// the changed item would.
TEST_F(RowTest, AnItemChangedOffScreenComesBackChanged)
{
    auto row = newRow();
    RowInput item = rowInput(5, 4, 0, 0, QStringLiteral("Before"), imageA, 30);
    bind(*row, item);
    bind(*row, rowInput(6, 4, 0, 0, QStringLiteral("Other"), imageB, 30));
    // The item's data changes while another item is bound, so a row that skipped rebinding an id
    // it had already seen would show "Before".
    item.map["name"] = QStringLiteral("After");
    item.map["imagePath"] = imageB;
    item.progress = 80;
    bind(*row, item);
    auto fresh = newRow();
    bind(*fresh, item);
    EXPECT_EQ(rowSnapshot(*row), rowSnapshot(*fresh));
    EXPECT_EQ(row->ui->labelTitle->text(), QStringLiteral("After"));
}

TEST_F(RowTest, StatusTextAndBarFollowProgress)
{
    // Each case gives a state and progress, together with the expected status text and progress
    // bar value.
    struct Case {
        int state;
        float progress;
        const char* status;
        int bar;
    };
    // The status truncates to one decimal rather than rounding: 45.67 shows 45.6 and 99.99 shows
    // 99.9. Exactly 100 shows "100" with no decimal. In every case the bar value is the whole part
    // of the progress plus 3, so 45.67 gives 48 and 0.05 gives 3. States 4 and 7 at 0 show
    // "Enqueued", not a percentage.
    const Case cases[] = {{4, 0, "Enqueued", 0},
                          {7, 0, "Enqueued", 0},
                          {4, 45.67f, "Downloading: 45.6 %", 48},
                          {4, 12, "Downloading: 12.0 %", 15},
                          {4, 99.99f, "Downloading: 99.9 %", 102},
                          {4, 0.05f, "Downloading: 0.0 %", 3},
                          {4, 100, "Downloading: 100 %", 103},
                          {6, 100, "Converting: 100 %", 103},
                          {6, 50.5f, "Converting: 50.5 %", 53}};
    for (const Case& c : cases) {
        auto row = newRow();
        bind(*row, rowInput(1, c.state, 0, 0, QStringLiteral("T"), QString(), c.progress));
        EXPECT_EQ(row->ui->lblStatus->text(), QString::fromLatin1(c.status)) << c.progress;
        EXPECT_EQ(row->ui->progressBar->value(), c.bar) << c.progress;
    }
    // Progress through the engine, as it arrives while downloading.
    auto row = newRow();
    bind(*row, rowInput(1, 4, 0, 0, QStringLiteral("T")));
    ListViewItemState state;
    state.values[0] = 12;
    // Progress can reach the row through paintProgress instead of a rebind. The row was bound at
    // 0%, so "12.0 %" can only come from this call.
    row->paintProgress(&state, 2);
    EXPECT_EQ(row->ui->lblStatus->text(), QStringLiteral("Downloading: 12.0 %"));
}

TEST_F(RowTest, ChunkColourByStateAndKind)
{
    struct Case {
        int state;
        unsigned kind;
        const char* colour;
    };
    // Only state 6 with kind 0 expects "#FF8900" in the bar's stylesheet. State 6 with kind 1, and
    // states 4 and 7, expect "#00bb7d". The check is a substring match on the stylesheet text.
    for (const Case& c : {Case{6, 0, "#FF8900"}, Case{6, 1, "#00bb7d"}, Case{4, 0, "#00bb7d"},
                          Case{7, 0, "#00bb7d"}}) {
        auto row = newRow();
        bind(*row, rowInput(1, c.state, c.kind, 0, QStringLiteral("T"), QString(), 40));
        EXPECT_TRUE(row->ui->progressBar->styleSheet().contains(QLatin1String(c.colour)))
            << c.state << "/" << c.kind << ": " << row->ui->progressBar->styleSheet().toStdString();
    }
}

TEST_F(RowTest, ButtonsByState)
{
    struct Case {
        int state;
        unsigned kind;
        // Each flag says whether the matching widget should be shown for that state and kind.
        bool download, pause, play, folder, progress;
    };
    // Kind changes the outcome in two places. In state 4, kind 1 hides pause. In state 11, kind 1
    // hides play but keeps the folder button.
    const Case cases[] = {{1, 0, false, false, false, false, false}, {2, 0, true, false, false, false, false},
                          {4, 0, false, true, false, false, true},   {4, 1, false, false, false, false, true},
                          {5, 0, true, false, false, false, true},   {6, 0, false, false, false, false, true},
                          {8, 0, false, false, false, false, false}, {11, 0, false, false, true, true, false},
                          {11, 1, false, false, false, true, false}};
    for (const Case& c : cases) {
        auto row = newRow();
        bind(*row, rowInput(1, c.state, c.kind, 0, QStringLiteral("T")));
        // isHidden reflects only the widget's own hide flag, so these checks hold although the row
        // is never shown.
        EXPECT_EQ(!row->ui->btnDownload->isHidden(), c.download) << c.state;
        EXPECT_EQ(!row->ui->btnPause->isHidden(), c.pause) << c.state;
        EXPECT_EQ(!row->ui->btnPlay->isHidden(), c.play) << c.state;
        EXPECT_EQ(!row->ui->btnShowInFolder->isHidden(), c.folder) << c.state;
        EXPECT_EQ(!row->ui->wgtProgressBar->isHidden(), c.progress) << c.state;
        // The remove button stays shown in every case.
        EXPECT_FALSE(row->ui->btnRemove->isHidden());
    }
}

// A failed video shows its link and its error. A playlist that ended with failed entries
// keeps its title and the link to its window, and says in red, where its progress was, how
// many failed; one that failed before it had a title looks like a failed video.
TEST_F(RowTest, AFailedRowSaysWhatFailed)
{
    // Each case gives the item kind, its title, and whether the row takes the link-and-error look
    // or the title look. It also gives the status text expected in the progress area.
    struct Case {
        const char* name;
        unsigned kind;
        QString title;
        bool urlLook, titleLook;
        const char* status;  // null: no status shown
    };
    // A kind-1 item with a title takes the title look and shows its error in the status. With an
    // empty title it looks like a failed video.
    const Case cases[] = {
        {"video", 0, QStringLiteral("A video"), true, false, nullptr},
        {"playlist with entries", 1, QStringLiteral("A list"), false, true, "Error of 1"},
        {"playlist never listed", 1, QString(), true, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto row = newRow();
        // Progress reported before the end does not cover the error.
        bind(*row, rowInput(1, kItemFailed, c.kind, 7701, c.title, imageA, 60));
        // A paint with no state and a count of 0 must not bring the 60% progress back over the
        // error.
        row->paintProgress(nullptr, 0);
        Ui::CListViewItem* ui = row->ui;
        // The link look needs both the url block and the error label shown.
        EXPECT_EQ(!ui->wgtUrl->isHidden() && !ui->lblVideoError->isHidden(), c.urlLook);
        if (c.urlLook) {
            EXPECT_EQ(ui->lblVideoError->text(), QStringLiteral("Error of 1"));
        }
        EXPECT_EQ(!ui->wgtItemDescription->isHidden(), c.titleLook);
        // The progress area is shown only in the case that has a status text, and there it holds
        // the red status instead of the bar.
        EXPECT_EQ(!ui->wgtProgressBar->isHidden(), c.status != nullptr);
        if (c.status) {
            EXPECT_EQ(ui->lblStatus->text(), QString::fromLatin1(c.status));
            EXPECT_TRUE(ui->lblStatus->styleSheet().contains(QStringLiteral("#ef3c39")));
            EXPECT_TRUE(ui->progressBar->isHidden());
            // The description still reads the playlist format text of item 1.
            EXPECT_TRUE(ui->lblDescription->text().contains(QStringLiteral("Playlist: 1 videos")));
            EXPECT_TRUE(ui->btnShowInFolder->isHidden());
        }
        // Started again, the same row shows its progress, not the error.
        bind(*row, rowInput(1, kItemPlaylistInProgress, c.kind, 7701, QStringLiteral("A list"),
                            imageA, 30));
        // The row is the same object after the rebind to the in-progress state, so the bar, status
        // text and colour must all be reset.
        EXPECT_FALSE(ui->progressBar->isHidden());
        EXPECT_EQ(ui->lblStatus->text(), QStringLiteral("Downloading: 30.0 %"));
        EXPECT_FALSE(ui->lblStatus->styleSheet().contains(QStringLiteral("#ef3c39")));
    }
}

// Whether every label of the row shows its whole text in the room the row's layout gave it,
// and no block of the row reaches into the next one.
std::string rowFits(CListViewItem& row)
{
    // Each level of the row's layouts settles in a pass of its own.
    for (int pass = 0; pass < 4; ++pass)
        QApplication::processEvents();
    // Faults accumulate into one string, so an empty result means the row fits.
    std::string faults;
    // A label counts as cut when its size hint is wider than the width it was given. Only labels
    // visible within the row are checked.
    for (QLabel* label : row.findChildren<QLabel*>())
        if (label->isVisibleTo(&row) && label->sizeHint().width() > label->width())
            faults += label->objectName().toStdString() + " " + std::to_string(label->width()) + " of "
                      + std::to_string(label->sizeHint().width()) + "; ";
    // The blocks are listed in their left-to-right order; hidden ones are skipped. The previous
    // shown block is compared with the next.
    QWidget* last = nullptr;
    for (QWidget* block : {row.ui->wgtItemImage, row.ui->wgtUrl, row.ui->wgtItemDescription,
                           row.ui->wgtProgressBar, row.ui->wgtButtons}) {
        if (block->isHidden())
            continue;
        // QRect::right() is x plus width minus 1. A block ending at 99 fits next to one starting
        // at 100; a start at 99 or less is reported.
        if (last && last->geometry().right() >= block->x())
            faults += last->objectName().toStdString() + " reaches into "
                      + block->objectName().toStdString() + "; ";
        last = block;
    }
    return faults;
}

// A status or error longer than its usual room takes the room the row has, as far as the
// title block's link and the row's buttons leave it; where even that is too little, it
// ends in "…" with the whole text in its tooltip, never cut inside a letter.
TEST_F(RowTest, LongStatusAndErrorTakeTheRoomTheRowHas)
{
    // The status is two copies of the phrase plus "end", long enough to need eliding at 700 and
    // 620 pixels but not at 1200.
    const QString status = QStringLiteral("Status words that a language makes long, ").repeated(2)
                           + QStringLiteral("end");
    struct Case {
        const char* name;
        unsigned kind;
        QString title;
        // This member pointer selects which label of the generated UI holds the long text in each
        // case.
        QLabel* Ui::CListViewItem::*label;
    };
    const Case cases[] = {
        {"failed playlist", 1, QStringLiteral("A list"), &Ui::CListViewItem::lblStatus},
        {"failed video", 0, QString(), &Ui::CListViewItem::lblVideoError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // In a list, as the list sizes its rows: their layout sets no least size.
        QWidget list;
        auto* row = new CListViewItem(&list);
        row->resize(1000, 69);
        list.show();
        RowInput in = rowInput(1, kItemFailed, c.kind, 7701, c.title, imageA);
        // The long text replaces the item's error, so it appears in lblStatus for the playlist and
        // in lblVideoError for the video.
        in.map["error"] = status;
        bind(*row, in);
        QLabel* label = row->ui->*c.label;
        // This is the full text's width at the starting size, used as the upper bound once the
        // label is elided.
        const int whole = label->sizeHint().width();
        // Wide enough for all of it: all of it shows.
        row->resize(1200, 69);
        EXPECT_EQ(rowFits(*row), "");
        EXPECT_EQ(label->text(), status);
        // The label must have grown past 250 pixels to show the whole text.
        EXPECT_GT(label->width(), 250);
        EXPECT_TRUE(label->toolTip().isEmpty());
        // Too narrow: shortened at its end.
        for (int width : {700, 620}) {
            row->resize(width, 69);
            EXPECT_EQ(rowFits(*row), "") << width;
            // U+2026 is the single-character ellipsis. Removing it with chopped(1) must leave a
            // prefix of the full text, so the cut fell between characters.
            EXPECT_TRUE(label->text().endsWith(QChar(0x2026))) << label->text().toStdString();
            EXPECT_TRUE(status.startsWith(label->text().chopped(1)));
            EXPECT_LT(label->width(), whole);
            EXPECT_EQ(label->toolTip().toStdString(), status.toStdString());
        }
        // Wide again: whole again.
        row->resize(1200, 69);
        // The full text must return after widening, so eliding has to start from the stored text
        // and not from the last shortened one.
        EXPECT_EQ(label->text(), status);
    }
}

TEST_F(RowTest, TypeSeventyShowsADisabledPlainLabel)
{
    auto row = newRow();
    // Type 70 turns the description into the fixed "Default format" text and disables both it and
    // the pause button.
    bind(*row, rowInput(1, 7, 0, 70, QStringLiteral("T")));
    EXPECT_FALSE(row->ui->lblDescription->isEnabled());
    EXPECT_EQ(row->ui->lblDescription->text(), QStringLiteral("Default format"));
    EXPECT_FALSE(row->ui->btnPause->isEnabled());
    // Rebinding to type 0 must enable both again and restore the format text of item 2.
    bind(*row, rowInput(2, 7, 0, 0, QStringLiteral("T")));
    EXPECT_TRUE(row->ui->lblDescription->isEnabled());
    EXPECT_TRUE(row->ui->btnPause->isEnabled());
    EXPECT_TRUE(row->ui->lblDescription->text().contains(QStringLiteral("720p 2")));
}

// A row re-bound to an item whose selected format it does not offer shows the row's own
// text, never the previous item's format.
TEST_F(RowTest, ARowReboundWithoutAMatchingFormatForgetsThePreviousOne)
{
    auto row = newRow();
    bind(*row, rowInput(1, 2, 0, 0, QStringLiteral("T")));
    EXPECT_TRUE(row->ui->lblDescription->text().contains(QStringLiteral("720p 1")));
    RowInput other = rowInput(2, 2, 0, 0, QStringLiteral("U"));
    // Format 140 is not among the item's formats 22 and 18, so no format name can be shown.
    other.map["selected_format"] = QVariant::fromValue(140ul);
    bind(*row, other);
    EXPECT_FALSE(row->ui->lblDescription->text().contains(QStringLiteral("720p")));
    // With no matching format, the description falls back to its own link text.
    EXPECT_TRUE(row->ui->lblDescription->text().contains(QStringLiteral("Open video on YouTube")));
    // Item 3 is a kind-1 item with an empty format list. It is bound right after the kind-1 item
    // 4, so leftover text would read "Playlist: 4".
    RowInput empty = rowInput(3, 2, 1, 0, QStringLiteral("V"));
    empty.map["formats"] = QVariant::fromValue(FormatList());
    bind(*row, rowInput(4, 2, 1, 0, QStringLiteral("W")));
    bind(*row, empty);
    EXPECT_FALSE(row->ui->lblDescription->text().contains(QStringLiteral("Playlist: 4")));
}

// The badge offers only what a click on it adds: the playlist a video's own link names, or
// the channel the site gave. Each row is bound after another, so nothing stays from the row
// before; a shown badge, clicked where the user clicks (its text), reaches the window.
TEST(PlaylistBadge, ShownOnlyWithSomethingToAddAndAClickAddsIt)
{
    const QString channel = QStringLiteral("https://videos.example.invalid/c/garden");
    struct Case {
        unsigned kind;
        int type;
        QString channel;
        const char* badge;  // null: hidden
    };
    // Each case gives the item kind, its type, an optional channel link and the expected badge
    // text. The expectations show that a type-7701 row offers the playlist only at kind 0. A
    // type-7700 row offers the channel only when a link is set.
    const Case cases[] = {{0, 7701, QString(), "Download entire playlist"},
                          {0, 7700, channel, "Download entire channel"},
                          {0, 7700, QString(), nullptr},  // a site video without a channel link
                          {1, 7701, channel, nullptr},
                          {1, 7700, channel, "Download entire channel"},
                          {0, 2, QString(), nullptr},
                          {2, 7700, QString(), nullptr},
                          {0, 101, QString(), "Download entire playlist"}};
    // The harness builds a list 1000x200 pixels in size and records the calls it receives as
    // strings.
    ListHarness list(1000, 200);
    unsigned id = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", type " << c.type << ", channel "
                                        << !c.channel.isEmpty());
        ++id;
        SpSItem item = makeItem(id, kItemDetected, QStringLiteral("Video %1").arg(id), c.kind, c.type);
        item->channelUrl = c.channel;
        // Each case replaces the whole item list, so the single row is rebound from the previous
        // case's item.
        list.form.items = {item};
        list.refresh();
        CListViewItem* row = list.rowFor(id);
        ASSERT_NE(row, nullptr);
        QWidget* badge = row->ui->wgtDownloadPlaylistInItem;
        // isVisible needs the badge and all its ancestors shown, so hidden here means either the
        // row hides it or the row is not shown.
        ASSERT_EQ(badge->isVisible(), c.badge != nullptr);
        if (!c.badge)
            continue;
        EXPECT_EQ(row->ui->lblDownloadPlaylistInItem->text(), QString::fromLatin1(c.badge));
        // Calls are cleared right before the click, so only the click's calls are compared.
        list.form.calls.clear();
        QTest::mouseClick(row->ui->lblDownloadPlaylistInItem, Qt::LeftButton);
        // A click must first report addPlaylist with the row's id and then a refresh, in that
        // order.
        EXPECT_EQ(list.form.calls, (std::vector<std::string>{"addPlaylist:" + std::to_string(id), "refresh"}));
    }
}

// The thumbnail's duration box: a known duration in it, an unknown one (the item's 0, or
// less) shows no box, also on a row that showed another item's duration before.
TEST_F(RowTest, UnknownDurationsShowNoBox)
{
    // A duration of 0 appears twice. The second 0 follows 3725, so the box must also hide on a row
    // that showed a duration. 3725 seconds is 1 hour, 2 minutes and 5 seconds.
    const std::pair<qlonglong, const char*> cases[] = {
        {65, "1:05"}, {0, nullptr}, {1, "0:01"}, {-1, nullptr}, {3725, "1:02:05"}, {0, nullptr}};
    auto row = newRow();
    // The row is shown so that isVisible reports the renderer's actual visibility.
    row->show();
    unsigned id = 0;
    for (const auto& [seconds, text] : cases) {
        ++id;
        RowInput in = rowInput(id, 2, 0, 0, QStringLiteral("T"), imageA);
        // The generated duration 60*id+5 is overwritten with the case's value.
        in.map["duration"] = seconds;
        bind(*row, in);
        const ThumbnailRenderer* renderer = row->thumbnailRenderer();
        ASSERT_TRUE(renderer->isVisible());
        EXPECT_EQ(renderer->ui->wgtDuration->isVisible(), text != nullptr) << seconds;
        if (text) {
            EXPECT_EQ(renderer->ui->labelDuration->text(), QString::fromLatin1(text)) << seconds;
        }
    }
}

TEST(FormatDuration, Table)
{
    // Minutes have no leading zero, while seconds, and minutes under hours, are padded to two
    // digits. 90061 seconds is one day, one hour, one minute and one second, giving "1:01:01:01".
    const std::pair<int64_t, const char*> cases[] = {{0, "0:00"},     {5, "0:05"},       {35, "0:35"},
                                                     {65, "1:05"},    {600, "10:00"},    {3725, "1:02:05"},
                                                     {90061, "1:01:01:01"}, {86400, "1:00:00:00"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(formatDuration(seconds), QString::fromLatin1(text)) << seconds;
}

TEST_F(RowTest, WebTextsStayPlainText)
{
    auto row = newRow();
    // The title holds markup and an ampersand, and it must be shown as written.
    RowInput in = rowInput(1, 2, 0, 0, QStringLiteral("<b>bold</b> & <i>x</i>"));
    FormatList formats{qMakePair(22, QStringLiteral("<img src=x> 720p"))};
    in.map["formats"] = QVariant::fromValue(formats);
    bind(*row, in);
    // The title label is set to plain text, so Qt does not interpret the tags.
    EXPECT_EQ(row->ui->labelTitle->textFormat(), Qt::PlainText);
    EXPECT_EQ(row->ui->labelTitle->text(), QStringLiteral("<b>bold</b> & <i>x</i>"));
    // The description is rich text, so the format name inside it appears with its angle brackets
    // escaped.
    EXPECT_TRUE(row->ui->lblDescription->text().contains(QStringLiteral("&lt;img src=x&gt; 720p")));
    // A state-8 item with no title brings up the error and url labels, which must also be plain
    // text.
    bind(*row, rowInput(2, 8, 0, 0, QString()));
    EXPECT_EQ(row->ui->lblVideoError->textFormat(), Qt::PlainText);
    EXPECT_EQ(row->ui->labelUrlText->textFormat(), Qt::PlainText);
}

TEST_F(RowTest, LongTitlesAreShortenedInTheMiddle)
{
    auto row = newRow();
    // At 700 pixels the roughly 180-character title cannot fit and must be shortened.
    row->resize(700, 69);
    row->show();
    const QString title = QStringLiteral("A very long title ").repeated(10) + QStringLiteral("END");
    bind(*row, rowInput(1, 2, 0, 0, title));
    const QString shown = row->ui->labelTitle->text();
    // The title keeps its start and its "END" with "..." between them, so the cut is in the
    // middle.
    EXPECT_TRUE(shown.contains(QStringLiteral("...")));
    EXPECT_TRUE(shown.startsWith(QStringLiteral("A very")));
    EXPECT_TRUE(shown.endsWith(QStringLiteral("END")));
    EXPECT_LT(shown.size(), title.size());
    // Too narrow for even "...": the shortening ends instead of looping.
    row->resize(60, 69);
    EXPECT_FALSE(row->ui->labelTitle->text().isEmpty());
    // At 3000 pixels the whole title fits again, so the full stored title must come back.
    row->resize(3000, 69);
    EXPECT_EQ(row->ui->labelTitle->text(), title);
}

TEST_F(RowTest, DetectionAnimationRunsWhileAShownRowDetects)
{
    // Two rows both bound in state 1 and shown start the shared animation.
    auto a = newRow();
    auto b = newRow();
    bind(*a, rowInput(1, 1, 0, 0, QString()));
    bind(*b, rowInput(2, 1, 0, 0, QString()));
    a->show();
    b->show();
    // The animation state is static and is shared by every row.
    EXPECT_TRUE(CListViewItem::detectionAnimationRunning());
    bind(*a, rowInput(1, 4, 0, 0, QStringLiteral("Now downloading")));
    EXPECT_TRUE(CListViewItem::detectionAnimationRunning());  // b still detects
    b->hide();
    // Once no shown row remains in state 1, the animation stops.
    EXPECT_FALSE(CListViewItem::detectionAnimationRunning());
}

TEST_F(RowTest, ThumbnailsLoadOrFallBackToThePlaceholder)
{
    // The images cover a WebP, a PNG saved under a .jpg name, and a file holding text under a .jpg
    // name. They check that loading goes by content and not by extension.
    const QString webp = QString::fromStdString(dir.file("c.webp"));
    const QString pngNamedJpg = QString::fromStdString(dir.file("d.jpg"));
    const QString broken = QString::fromStdString(dir.file("e.jpg"));
    QImage img(320, 180, QImage::Format_RGB32);
    img.fill(Qt::green);
    ASSERT_TRUE(img.save(webp, "WEBP"));
    ASSERT_TRUE(img.save(pngNamedJpg, "PNG"));
    QFile bad(broken);
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a picture");
    bad.close();
    // Each image, the portrait 90x160 one included, must come out exactly 80x45.
    for (const QString& path : {imageA, imageB, webp, pngNamedJpg}) {
        const QPixmap pm = CListViewItem::makeThumbnailPixmap(path, 80, 45);
        EXPECT_EQ(pm.size(), QSize(80, 45)) << path.toStdString();
    }
    // Unreadable data gives a null pixmap instead of a placeholder.
    EXPECT_TRUE(CListViewItem::makeThumbnailPixmap(broken, 80, 45).isNull());

    auto row = newRow();
    bind(*row, rowInput(1, 2, 0, 0, QStringLiteral("T"), broken));
    // With a broken image the row holds no thumbnail of its own; the waiting label shows an 80x45
    // placeholder instead.
    EXPECT_EQ(row->currentThumbnail(), nullptr);
    const QPixmap shownPm = row->thumbnailRenderer()->ui->labelWaiting->pixmap(Qt::ReturnByValue);
    EXPECT_EQ(shownPm.size(), QSize(80, 45));  // the placeholder
    // Id 1 gives a duration of 60*1+5 = 65 seconds, shown as "1:05" even without a picture.
    EXPECT_EQ(row->thumbnailRenderer()->ui->labelDuration->text(), QStringLiteral("1:05"));
    bind(*row, rowInput(1, 4, 0, 0, QStringLiteral("T"), imageA));
    ASSERT_NE(row->currentThumbnail(), nullptr);
    // The red JPG is lossy, so its centre pixel is checked against thresholds and not an exact
    // colour.
    const QColor centre = row->currentThumbnail()->toImage().pixelColor(40, 22);
    EXPECT_GT(centre.red(), 240);
    EXPECT_LT(centre.green(), 16);
}

TEST(ListImages, EachImageHasItsSizeAndTheSpinnerAnimates)
{
    // Constructing a row is needed before the resource images can be opened.
    CListViewItem row;  // registers the images
    const std::pair<const char*, QSize> images[] = {
        {":/brenlo/pause.png", {24, 24}},         {":/brenlo/pause_hover.png", {24, 24}},
        {":/brenlo/down.png", {24, 24}},          {":/brenlo/down_hover.png", {24, 24}},
        {":/brenlo/play.png", {24, 24}},          {":/brenlo/play_hover.png", {24, 24}},
        {":/brenlo/open_in_folder.png", {24, 24}}, {":/brenlo/open_in_folder_hover.png", {24, 24}},
        {":/brenlo/close_item.png", {18, 18}},    {":/brenlo/close_item_hover.png", {18, 18}},
        {":/brenlo/res/doc.png", {1, 16}},        {":/brenlo/video_no_image.png", {80, 45}},
        {":/brenlo/search.png", {9, 9}},          {":brenlo/detection.gif", {16, 16}}};
    // Each resource must load with its listed size. An image that fails to load has a null size
    // and would fail here.
    for (const auto& [path, size] : images)
        EXPECT_EQ(QImage(QString::fromLatin1(path)).size(), size) << path;
    // The detection spinner must be a valid movie with more than one frame. Its first frame needs
    // an alpha channel with a transparent top-left pixel.
    QMovie spinner(QStringLiteral(":brenlo/detection.gif"));
    ASSERT_TRUE(spinner.isValid());
    EXPECT_GT(spinner.frameCount(), 1);
    ASSERT_TRUE(spinner.jumpToFrame(0));
    EXPECT_TRUE(spinner.currentImage().hasAlphaChannel());
    EXPECT_EQ(spinner.currentImage().pixelColor(0, 0).alpha(), 0);
}

// Format menus, opened by a click on the format link and answered from a timer, as a user
// picks an entry while the menu runs.
class FormatMenuTest : public ::testing::Test {
protected:
    // Every test in this class gets a 1000x400 list.
    FormatMenuTest() : list(1000, 400) {}

    // Adds a video with the given formats and a selected format, then refreshes so that its row
    // exists.
    SpSItem addVideo(unsigned id, uint32_t state, std::initializer_list<std::pair<int, const char*>> streams,
                     int selected)
    {
        // Each pair in streams becomes one entry, stored under its key in the item's streams.
        SpSItem item = makeItem(id, state, QStringLiteral("Video %1").arg(id));
        for (const auto& [key, name] : streams)
            item->streams[key] = stream(key, name);
        item->selectedItag = selected;
        list.form.items.push_back(item);
        list.refresh();
        return item;
    }
    // Clicks the format link; while the menu runs, whileOpen gets it.
    void openMenu(unsigned long long id, const std::function<void(QMenu*)>& whileOpen)
    {
        // The row is looked up by item id, since the harness decides which row shows which item.
        CListViewItem* row = list.rowFor(id);
        ASSERT_NE(row, nullptr);
        bool ran = false;
        // The format link opens a menu that runs its own event loop. The timer fires inside that
        // loop, 50 ms later, and finds the menu as the active popup.
        QTimer::singleShot(50, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            // This is set before the menu check, so the wait below ends even when no menu opened.
            // whileOpen is then not called, and the test's later checks fail.
            ran = true;
            if (!menu)
                return;
            whileOpen(menu);
            // whileOpen may already have closed the menu by clicking an entry. Only a menu still
            // open is closed here, so the loop always returns.
            if (menu->isVisible())
                menu->close();
        });
        // Invoking the signal by name emits linkActivated with "#format", as a click on the link
        // would.
        QMetaObject::invokeMethod(row->ui->lblDescription, "linkActivated", Q_ARG(QString, QStringLiteral("#format")));
        ASSERT_TRUE(qttest::waitFor([&] { return ran; }));
    }
    static QAction* entry(QMenu* menu, const QString& text)
    {
        // Returns the first action whose text matches exactly, or null if there is none.
        for (QAction* a : menu->actions())
            if (a->text() == text)
                return a;
        return nullptr;
    }
    static void click(QMenu* menu, QAction* action)
    {
        ASSERT_NE(action, nullptr);
        // The click lands at the centre of the action's rectangle, as a user's click would.
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(action).center());
    }
    ListHarness list;
};

TEST_F(FormatMenuTest, AChoiceSelectsTheStreamAndUpdatesTheLink)
{
    // Three formats are offered with 18 selected; 140 is the one named "M4A".
    SpSItem item = addVideo(1, kItemDetected, {{18, "360p"}, {22, "720p"}, {140, "M4A"}}, 18);
    QStringList texts;
    openMenu(1, [&](QMenu* menu) {
        for (QAction* a : menu->actions())
            texts << a->text();
        click(menu, entry(menu, QStringLiteral("720p")));
    });
    // The menu shows "MP3 audio" and not the item's "M4A" name. It also ends with a "Set default
    // format" entry.
    EXPECT_TRUE(texts.contains(QStringLiteral("MP3 audio")));
    EXPECT_FALSE(texts.contains(QStringLiteral("M4A")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Set default format")));
    EXPECT_EQ(item->selectedItag, 22);
    // The first recorded call pairs the chosen format with the item id, as "format22:1".
    EXPECT_EQ(list.form.calls.front(), "format22:1");
    // The link text updates after the menu closes, so the test waits for it instead of checking at
    // once.
    ASSERT_TRUE(qttest::waitFor([&] { return list.rowFor(1)->ui->lblDescription->text().contains("720p"); }));
    EXPECT_EQ(list.rowFor(1)->formatGroup()->actions().size(), 3);
}

// Each case names the default-format entry to choose, the item's formats in order, and the format
// expected to be picked.
struct DefaultCase {
    const char* entry;
    std::vector<std::pair<int, const char*>> streams;
    int picked;
};

TEST_F(FormatMenuTest, ADefaultFormatPicksTheRowsEntryAndReselectsDetectedItems)
{
    // Choosing "audio" picks 140. Choosing "1080p HD" from 720p and 360p picks 22. Choosing "720p
    // HD" picks 22 even though 136 is also named "720p v".
    const DefaultCase cases[] = {{"audio", {{22, "720p"}, {140, "audio"}, {18, "360p"}}, 140},
                                 {"1080p HD", {{22, "720p"}, {18, "360p"}}, 22},
                                 {"720p HD", {{18, "360p"}, {22, "720p"}, {136, "720p v"}}, 22}};
    for (const DefaultCase& c : cases) {
        list.form.items.clear();
        list.form.calls.clear();
        SpSItem item = makeItem(1, kItemDetected, QStringLiteral("Video"));
        for (const auto& [key, name] : c.streams)
            item->streams[key] = stream(key, name);
        // The item starts on its first listed format, so a pick of a different format shows a
        // change.
        item->selectedItag = c.streams.front().first;
        SpSItem other = makeItem(2, kItemDetected, QStringLiteral("Other"));
        // The downloading item must keep its selection when the default changes, while the
        // detected item follows the default.
        SpSItem busy = makeItem(3, kItemDownloading, QStringLiteral("Busy"));
        for (SpSItem* s : {&other, &busy}) {
            for (int key : {18, 22, 140})
                (*s)->streams[key] = stream(key, "s");
            (*s)->selectedItag = 18;
        }
        list.form.items = {item, other, busy};
        list.refresh();
        openMenu(1, [&](QMenu* menu) {
            // The default-format submenu is taken from the row and not from the open menu.
            QMenu* sub = list.rowFor(1)->defaultFormatMenu();
            QAction* choice = entry(sub, QString::fromLatin1(c.entry));
            ASSERT_NE(choice, nullptr);
            choice->trigger();
            // The open menu keeps its entries although its row was refilled meanwhile.
            EXPECT_EQ(menu->actions().size(), static_cast<int>(c.streams.size()) + 2);
        });
        EXPECT_EQ(item->selectedItag, c.picked) << c.entry;
        EXPECT_EQ(list.form.calls.front(), "format" + std::to_string(c.picked) + ":1") << c.entry;
        // Setting a default is reported as a "defaultFormat" call anywhere after the format call.
        EXPECT_NE(std::find(list.form.calls.begin(), list.form.calls.end(), "defaultFormat"), list.form.calls.end());
        EXPECT_EQ(busy->selectedItag, 18);
        if (std::string(c.entry) == "audio") {
            // Only in the audio case are the default's code of -1 and the move of the other
            // detected item to 140 checked.
            EXPECT_EQ(list.form.m_defaultFormat.code(), -1);
            EXPECT_EQ(other->selectedItag, 140);
        }
    }
}

TEST_F(FormatMenuTest, ARefreshOrRebindKeepsTheOpenMenuAndItsItem)
{
    SpSItem first = addVideo(1, kItemDetected, {{18, "360p"}, {22, "720p"}}, 18);
    QStringList texts;
    openMenu(1, [&](QMenu* menu) {
        // Detection results arrive: the window refills every visible row, and this row is
        // now bound to another item.
        list.form.items.insert(list.form.items.begin(), makeItem(9, kItemDetected, QStringLiteral("New")));
        list.form.items.front()->streams[137] = stream(137, "1080p");
        list.refresh();
        for (QAction* a : menu->actions())
            texts << a->text();
        click(menu, entry(menu, QStringLiteral("720p")));
    });
    // The menu still lists item 1's "360p" and not item 9's "1080p".
    EXPECT_TRUE(texts.contains(QStringLiteral("360p")));
    EXPECT_EQ(list.form.calls.front(), "format22:1");
    // The choice reaches the item that opened the menu, not the one now bound to its row.
    EXPECT_EQ(first->selectedItag, 22);
}

// At the keyboard a row's buttons take Enter as they take Space, and its format link opens
// its menu on Enter or Space, as a click does.
TEST_F(FormatMenuTest, EnterPressesTheRowsButtonsAndEnterOrSpaceOpensItsMenu)
{
    addVideo(1, kItemDetected, {{18, "360p"}, {22, "720p"}}, 18);
    CListViewItem* row = list.rowFor(1);
    ASSERT_NE(row, nullptr);
    // Each entry gives a widget, a key and the call name that the key press must produce.
    const struct {
        QWidget* stop;
        Qt::Key key;
        const char* call;
    } buttons[] = {{row->ui->btnDownload, Qt::Key_Return, "download"},
                   {row->ui->btnDownload, Qt::Key_Enter, "download"},
                   {row->ui->btnRemove, Qt::Key_Return, "remove"}};
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.call);
        list.form.calls.clear();
        QTest::keyClick(b.stop, b.key);
        ASSERT_TRUE(qttest::waitFor([&] { return !list.form.calls.empty(); }));
        // Prefix check: rfind at position 0 returns 0 only when the call starts with the expected
        // name.
        EXPECT_EQ(list.form.calls.front().rfind(b.call, 0), 0u) << list.form.calls.front();
    }
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
        bool menuSeen = false;
        // Each key gets its own timer, which closes the menu so that keyClick returns before the
        // next key.
        QTimer::singleShot(50, [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                menuSeen = true;
                menu->close();
            }
        });
        QTest::keyClick(row->ui->lblDescription, key);
        ASSERT_TRUE(qttest::waitFor([&] { return menuSeen; })) << key;
    }
}

TEST_F(FormatMenuTest, PlaylistsHaveOneEntryAndAHandledClickOpensNoMenu)
{
    // A kind-1 item has a single child, which has one format.
    SpSItem listItem = makeItem(4, kItemDetected, QStringLiteral("A list"), 1);
    SpSItem child = makeItem(5, kItemDetected);
    child->streams[137] = stream(137, "1080p", 1000);
    child->selectedItag = 137;
    listItem->children.push_back(child);
    list.form.items.push_back(listItem);
    list.refresh();
    CListViewItem* row = list.rowFor(4);
    ASSERT_NE(row, nullptr);
    // A playlist row offers exactly one format entry, with data 0 and a "Playlist: " text.
    ASSERT_EQ(row->formatGroup()->actions().size(), 1);
    QAction* only = row->formatGroup()->actions().first();
    EXPECT_EQ(only->data().toInt(), 0);
    EXPECT_TRUE(only->text().startsWith(QStringLiteral("Playlist: ")));
    EXPECT_TRUE(row->ui->lblDescription->text().contains(QStringLiteral("Playlist: ")));

    bool menuSeen = false;
    QTimer::singleShot(50, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            menuSeen = true;
            menu->close();
        }
    });
    // With the link handled for the playlist, no menu opens. Within 100 ms the timer finds no
    // popup and the list receives "playlist:4".
    QMetaObject::invokeMethod(row->ui->lblDescription, "linkActivated", Q_ARG(QString, QStringLiteral("#format")));
    QTest::qWait(100);
    EXPECT_FALSE(menuSeen);
    EXPECT_EQ(list.form.calls.front(), "playlist:4");
}

} // namespace
