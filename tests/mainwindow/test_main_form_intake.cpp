// Link intake through the real main window and the video download library's stand-in:
// every road a link takes into the list, the duplicate and playlist questions, refused
// links, pages split into their videos, automatic pasting and long pastes.
#include <QDropEvent>
#include <QMimeData>
#include <QTest>
#include <QUrl>

#include "listview/list_view_item_base.h"
#include "listview/list_view_mgr.h"
#include "main_form_fixture.h"
#include "videosite/link_types.h"

using namespace mwtest;

namespace {

// Two links in free text with a trailing full stop; the expected rows show the stop is not taken
// as part of the second link.
const std::string kText = "see http://a.example/1 and http://a.example/2.";

// One value for each way a link can enter the list; the table below has exactly one case for each
// value.
enum class Road { Paste, CtrlV, AutoPaste, DropUrls, DropText, ListFile, TestLink, Words };

// One row of the table; name is printed when the list differs, so a failure shows which road
// broke.
struct RoadCase {
    const char* name;
    Road road;
    std::vector<std::string> expected;  // the list afterwards, first row first
};

class Roads : public WindowTest, public ::testing::WithParamInterface<RoadCase> {};

TEST_P(Roads, BringTheirLinksInAsWaitingVideos)
{
    const RoadCase& c = GetParam();
    // Automatic pasting is switched on only for its own road, so on every other road the clipboard
    // set below is read only when that road's action runs.
    start(c.road == Road::AutoPaste ? "AutoPasteUrls=1\n" : "");
    switch (c.road) {
    case Road::Paste:
        setClipboard(kText);
        QTest::mouseClick(window().form().addButton, Qt::LeftButton);
        break;
    case Road::CtrlV:
        setClipboard(kText);
        // A key shortcut reaches the window only when it is active; the assert stops the case here
        // instead of reporting an empty list.
        window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
        QTest::keyClick(&window(), Qt::Key_V, Qt::ControlModifier);
        break;
    case Road::AutoPaste:
        // The leading word is not a link, so only the two links of kText are expected.
        setClipboard("auto: " + kText);
        // Automatic pasting reacts to the clipboard later, so the test waits until both rows exist
        // before checking them.
        ASSERT_TRUE(waitFor([&] { return window().items().size() == 2; }));
        break;
    case Road::DropUrls:
    case Road::DropText: {
        QMimeData data;
        if (c.road == Road::DropUrls)
            data.setUrls({QUrl("http://a.example/1"), QUrl("http://a.example/2")});
        else
            data.setText(QStringLiteral("http://a.example/1 http://a.example/2"));
        // The window must accept the drag before its drop is delivered; the check after it
        // confirms the mime data passes that test.
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        window().dragEnterEvent(&enter);
        EXPECT_TRUE(enter.isAccepted());
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        window().dropEvent(&drop);
        break;
    }
    case Road::ListFile: {
        const std::string list = m_home.file("links.txt");
        // CRLF endings, runs of blank lines and a stray "\r" before the line end, which the
        // expected rows show are all stripped.
        writeFile(list, "http://a.example/1\r\n\r\n\r\nhttp://a.example/2\r\r\n\r\n");
        window().loadListFile(list);
        break;
    }
    case Road::TestLink:
        // The test link is set statically on MainForm before the action that pastes it is
        // triggered.
        MainForm::setTestUrl("http://a.example/test");
        window().form().actionPasteTestURL->trigger();
        break;
    case Road::Words:
        // The words starting with "--" are options, not links; only the two links become rows.
        commandWords("--hwnd=77 http://a.example/1 --det http://a.example/2");
        break;
    }
    // urls() lists rows first row first; the roads that use kPastedOrder put each new link above
    // the earlier ones.
    EXPECT_EQ(urls(), c.expected) << c.name;
    // Each new row is waiting: state kItemLinkAdded, kind 0, and state 1 in its stored row.
    for (const SpSItem& item : window().items()) {
        EXPECT_EQ(item->state, kItemLinkAdded);
        EXPECT_EQ(item->itemKind, 0u);
        EXPECT_EQ(row(item->id).value("state").toInt(), 1);
    }
    // No road asks a question or shows a message; once the list holds rows the drop hint hides and
    // Save List shows.
    EXPECT_TRUE(m_prompts.asked.empty());
    EXPECT_TRUE(m_prompts.informed.empty());
    EXPECT_TRUE(window().form().wgtDropHere->isHidden());
    EXPECT_TRUE(window().form().actionSaveList->isVisible());
}

// Reversed from kText: /1 is added first, /2 lands above it, so /2 is the first row.
const std::vector<std::string> kPastedOrder = {"http://a.example/2", "http://a.example/1"};

// Each test is named by its index because gtest names may not hold the spaces in the case names.
INSTANTIATE_TEST_SUITE_P(
    Table, Roads,
    ::testing::Values(
        RoadCase{"paste button", Road::Paste, kPastedOrder},
        RoadCase{"Ctrl+V", Road::CtrlV, kPastedOrder},
        RoadCase{"automatic paste", Road::AutoPaste, kPastedOrder},
        RoadCase{"dropped links", Road::DropUrls, kPastedOrder},
        // A dropped text is one link, whatever it holds.
        RoadCase{"dropped text", Road::DropText, {"http://a.example/1 http://a.example/2"}},
        // Appended in file order; "\r" and blank lines dropped.
        RoadCase{"list file", Road::ListFile, {"http://a.example/1", "http://a.example/2"}},
        RoadCase{"test link", Road::TestLink, {"http://a.example/test"}},
        RoadCase{"command words", Road::Words, kPastedOrder}),
    [](const auto& info) { return std::to_string(info.index); });

struct RefusedCase {
    const char* name;
    std::vector<std::string> refused;
    std::string text;
    std::vector<std::string> found;  // the library's answer for the text; empty = its own
    size_t items;
    size_t messages;
};

class RefusedLinks : public WindowTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedLinks, GiveOneMessageOnlyWhenNothingWasTaken)
{
    const RefusedCase& c = GetParam();
    start();
    // Each listed link's job is refused with error 100001.
    for (const std::string& link : c.refused)
        fakevs::setAddJobError(link, 100001);
    if (!c.found.empty())
        fakevs::setFoundLinks(c.text, c.found);
    setClipboard(c.text);
    QTest::mouseClick(window().form().addButton, Qt::LeftButton);
    EXPECT_EQ(window().items().size(), c.items) << c.name;
    ASSERT_EQ(m_prompts.informed.size(), c.messages) << c.name;
    // The "parsing" stat counter is expected to move exactly as often as the message is shown.
    EXPECT_EQ(statCount("parsing"), static_cast<int>(c.messages));
    // A message appears only when no link was taken: one refused of two gives 1 row and 0
    // messages, two refused give 0 rows and 1 message.
    if (c.messages) {
        EXPECT_EQ(m_prompts.informed[0].title, QStringLiteral("Download"));
        EXPECT_EQ(m_prompts.informed[0].text,
                  QStringLiteral("No valid URL in the Clipboard:\n") + QString::fromStdString(c.text));
        const auto& stats = window().sentStats();
        ASSERT_FALSE(stats.empty());
        // The first stat sent is a "paste" carrying the whole clipboard text and a duration of -1.
        EXPECT_EQ(stats.front().kind, "paste");
        EXPECT_EQ(stats.front().url, c.text);
        EXPECT_EQ(stats.front().duration, -1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, RefusedLinks,
    ::testing::Values(
        RefusedCase{"refused first", {"http://r.example/1"}, "http://r.example/1 http://ok.example/2", {}, 1, 0},
        RefusedCase{"refused second", {"http://r.example/2"}, "http://ok.example/1 http://r.example/2", {}, 1, 0},
        RefusedCase{"both refused", {"http://r.example/1", "http://r.example/2"},
                    "http://r.example/1 http://r.example/2", {}, 0, 1},
        RefusedCase{"no link", {}, "nothing to see here", {}, 0, 1},
        RefusedCase{"no slash", {}, "weird:link", {"weird:link"}, 0, 1}),
    [](const auto& info) { return std::to_string(info.index); });

// With nothing to paste, no row is made and no message is shown; the hint dialog appears instead.
TEST_F(WindowTest, AnEmptyClipboardShowsTheHintAndNoMessage)
{
    start();
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(window().form().addButton, Qt::LeftButton);
    EXPECT_TRUE(window().items().empty());
    EXPECT_TRUE(m_prompts.informed.empty());
    ASSERT_NE(window().hintDialog(), nullptr);
    EXPECT_TRUE(window().hintDialog()->isVisible());
}

// firstState is forced onto the first row before the same link is pasted again; answer is the
// reply to the duplicate question; questions and items are the expected counts.
struct DuplicateCase {
    const char* name;
    uint32_t firstState;
    bool answer;
    size_t questions;
    size_t items;
};

class Duplicates : public WindowTest, public ::testing::WithParamInterface<DuplicateCase> {};

TEST_P(Duplicates, AreAskedAboutUnlessTheFirstFailed)
{
    const DuplicateCase& c = GetParam();
    start();
    setClipboard("http://a.example/1");
    QTest::mouseClick(window().form().addButton, Qt::LeftButton);
    ASSERT_EQ(window().items().size(), 1u);
    // Setting the state directly puts the first row in the case's state without running a
    // download.
    window().items().front()->state = c.firstState;
    // The queued answers are consumed in order by the questions asked.
    m_prompts.answers = {c.answer};
    QTest::mouseClick(window().form().addButton, Qt::LeftButton);
    ASSERT_EQ(m_prompts.asked.size(), c.questions) << c.name;
    EXPECT_EQ(window().items().size(), c.items) << c.name;
    if (c.questions) {
        EXPECT_EQ(m_prompts.asked[0].title, QStringLiteral("Paste URL"));
        EXPECT_EQ(m_prompts.asked[0].text,
                  QStringLiteral("http://a.example/1 is already in the list. Download it again?"));
    }
}

// Added and No gives one question and still one row; detected and Yes gives two rows; a failed
// first row is pasted again without a question.
INSTANTIATE_TEST_SUITE_P(
    Table, Duplicates,
    ::testing::Values(DuplicateCase{"No", kItemLinkAdded, false, 1, 1},
                      DuplicateCase{"Yes", kItemDetected, true, 1, 2},
                      DuplicateCase{"failed first", kItemFailed, false, 0, 2}),
    [](const auto& info) { return std::to_string(info.index); });

TEST_F(WindowTest, ADeclinedDuplicateFetchesNothing)
{
    start();
    setClipboard("http://a.example/dup");
    QTest::mouseClick(window().form().addButton, Qt::LeftButton);
    const auto hintsBefore = fakevs::hints().size();
    m_prompts.answers = {false};
    QTest::mouseClick(window().form().addButton, Qt::LeftButton);
    EXPECT_EQ(window().items().size(), 1u);
    // Declining the question requests no information, so the hint count stays the same.
    EXPECT_EQ(fakevs::hints().size(), hintsBefore);
}

TEST_F(WindowTest, ALinkTheLibraryRewritesIsNotItsOwnDuplicate)
{
    start();
    fakevs::LinkAnswer rewritten;
    rewritten.link = "https://a.example/clean";
    fakevs::setLinkAnswer("http://a.example/raw?x=1", rewritten);
    setClipboard("http://a.example/raw?x=1");
    QTest::mouseClick(window().form().addButton, Qt::LeftButton);
    QTest::mouseClick(window().form().addButton, Qt::LeftButton);
    EXPECT_TRUE(m_prompts.asked.empty());
    // The second paste's raw link does not match the listed clean link, so no question is asked
    // and both rows carry the clean link.
    EXPECT_EQ(urls(), (std::vector<std::string>{"https://a.example/clean", "https://a.example/clean"}));
}

TEST_F(WindowTest, AutomaticPasteTakesATextCopiedTwiceOnceAndAThirdTimeAgain)
{
    start("AutoPasteUrls=1\n");
    const std::string text = "http://a.example/auto-twice";
    setClipboard(text);
    ASSERT_TRUE(waitFor([&] { return window().items().size() == 1; }));
    setClipboard(text);
    // Waiting and processing events give a repeated copy time to be taken; the row count must
    // still be one.
    QTest::qWait(50);
    QCoreApplication::processEvents();
    EXPECT_EQ(window().items().size(), 1u);
    setClipboard(text);
    // Taken again, and without the duplicate question.
    ASSERT_TRUE(waitFor([&] { return window().items().size() == 2; }));
    EXPECT_TRUE(m_prompts.asked.empty());
}

TEST_F(WindowTest, AListFileSkipsListedLinksWithoutAsking)
{
    // The listed link is pasted first, so the list file meets it as a duplicate.
    start();
    setClipboard("http://a.example/listed");
    QTest::mouseClick(window().form().addButton, Qt::LeftButton);
    const std::string list = m_home.file("list.txt");
    writeFile(list, "http://a.example/new1\r\nhttp://a.example/listed\r\n\r\nhttp://a.example/new2");
    // The file's new links are appended in file order after the existing row; its already-listed
    // link is skipped without a question.
    window().loadListFile(list);
    // A missing list file adds nothing and asks nothing.
    window().loadListFile(m_home.file("missing.txt"));
    EXPECT_TRUE(m_prompts.asked.empty());
    EXPECT_EQ(urls(), (std::vector<std::string>{"http://a.example/listed", "http://a.example/new1",
                                                "http://a.example/new2"}));
}

// answer is the reply to the "Information" question; kind, url and type are what the single row
// must hold afterwards.
struct PlaylistCase {
    const char* name;
    bool answer;
    uint32_t kind;
    const char* url;
    int type;
};

class VideoInPlaylist : public WindowTest, public ::testing::WithParamInterface<PlaylistCase> {};

TEST_P(VideoInPlaylist, FollowsTheAnswer)
{
    const PlaylistCase& c = GetParam();
    start();
    fakevs::LinkAnswer answer;
    answer.itemType = videosite::linktype::kServiceVideoInPlaylist;
    answer.linkFlag = 1;
    answer.playlistLink = "http://a.example/list";
    answer.playlistType = videosite::linktype::kServicePlaylist;
    fakevs::setLinkAnswer("http://a.example/watch", answer);
    m_prompts.answers = {c.answer};
    setClipboard("http://a.example/watch");
    QTest::mouseClick(window().form().addButton, Qt::LeftButton);
    ASSERT_EQ(m_prompts.asked.size(), 1u);
    EXPECT_EQ(m_prompts.asked[0].title, QStringLiteral("Information"));
    ASSERT_EQ(window().items().size(), 1u);
    const SpSItem item = window().items().front();
    // No keeps the video link with kind 0; Yes replaces it with the playlist link, kind 1 and the
    // playlist type.
    EXPECT_EQ(item->itemKind, c.kind) << c.name;
    EXPECT_EQ(urls().front(), c.url);
    EXPECT_EQ(item->itemType, c.type);
    EXPECT_EQ(item->state, kItemLinkAdded);
    if (c.kind == 0) {
        // Detected as a video: its information is asked for, ahead through the hint.
        EXPECT_EQ(fakevs::hints(), std::vector<uint64_t>{item->id});
    } else {
        EXPECT_EQ(item->playlistFlag, 1u);
        EXPECT_EQ(item->playlistParam, 1u);
        ASSERT_TRUE(fakevs::waitFor([] { return !fakevs::playlistCalls().empty(); }));
        EXPECT_EQ(fakevs::playlistCalls().front(), "http://a.example/list");
        // A playlist's own job is listed, never fetched.
        EXPECT_TRUE(fakevs::hints().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, VideoInPlaylist,
    ::testing::Values(PlaylistCase{"No", false, 0, "http://a.example/watch", videosite::linktype::kServiceVideoInPlaylist},
                      PlaylistCase{"Yes", true, 1, "http://a.example/list", videosite::linktype::kServicePlaylist}),
    [](const auto& info) { return std::to_string(info.index); });

struct PageCase {
    const char* name;
    std::string embedded;
    std::vector<std::string> expected;
};

class EmbeddingPages : public WindowTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(EmbeddingPages, AreSplitIntoTheirVideos)
{
    const PageCase& c = GetParam();
    start();
    // A first row is pasted so the list shows where the page or its videos are placed relative to
    // it.
    setClipboard("http://a.example/first");
    QTest::mouseClick(window().form().addButton, Qt::LeftButton);
    fakevs::LinkAnswer page;
    page.itemType = videosite::linktype::kPageWithEmbeddedLinks;
    fakevs::setLinkAnswer("http://a.example/page", page);
    fakevs::setEmbeddedLinks("http://a.example/page", c.embedded);
    setClipboard("http://a.example/page");
    QTest::mouseClick(window().form().addButton, Qt::LeftButton);
    EXPECT_EQ(urls(), c.expected) << c.name;
    EXPECT_EQ(fakevs::embeddedCalls(), std::vector<std::string>{"http://a.example/page"});
}

// Two videos replace the page and are appended after the first row, blank lines skipped; a
// one-character answer or the page itself leaves the page as an ordinary row on top.
INSTANTIATE_TEST_SUITE_P(
    Table, EmbeddingPages,
    ::testing::Values(
        PageCase{"two videos", "http://v.example/1\n\nhttp://v.example/2\n",
                 {"http://a.example/first", "http://v.example/1", "http://v.example/2"}},
        PageCase{"one character", "x", {"http://a.example/page", "http://a.example/first"}},
        PageCase{"itself", "http://a.example/page", {"http://a.example/page", "http://a.example/first"}}),
    [](const auto& info) { return std::to_string(info.index); });

TEST_F(WindowTest, APastedRowIsSelectableAtOnce)
{
    start();
    setClipboard("http://a.example/old");
    QTest::mouseClick(window().form().addButton, Qt::LeftButton);
    setClipboard("http://a.example/new");
    QTest::mouseClick(window().form().addButton, Qt::LeftButton);
    // The newest row is at the front, so this is the id of the row pasted second.
    const unsigned long long id = window().items().front()->id;
    qel::CListViewItemBase* newRow = nullptr;
    // The scroll area may hold hidden row widgets, so only a visible row with the new id counts.
    for (auto* row : window().form().scrollAreaWidgetContents->findChildren<qel::CListViewItemBase*>()) {
        if (row->isVisible() && row->m_itemId == id)
            newRow = row;
    }
    ASSERT_NE(newRow, nullptr);
    // A click just inside the row's corner must select it at once, with no layout pass needed
    // first.
    QTest::mouseClick(newRow, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    EXPECT_EQ(window().m_pListView->getSelectedIds(), std::vector<unsigned long long>{id});
    EXPECT_TRUE(newRow->m_selected);
}

TEST_F(WindowTest, TwoThousandPastedLinksLoseNone)
{
    start();
    std::string text;
    // Each link is 29 characters plus a space, so 2000 links make 60000 characters and the
    // expected buffer is 60001 with its terminating byte.
    for (int i = 0; i < 2000; ++i)
        text += "http://a.example/video/" + std::to_string(100000 + i) + " ";
    setClipboard(text);
    QTest::mouseClick(window().form().addButton, Qt::LeftButton);
    ASSERT_EQ(window().items().size(), 2000u);
    // The links' buffer is sized from the text, not fixed.
    EXPECT_EQ(fakevs::parseTextBufferSizes().back(), text.size() + 1);
    // Newest first: the last link, 101999, is on top and the first, 100000, at the bottom.
    EXPECT_EQ(urls().front(), "http://a.example/video/101999");
    EXPECT_EQ(urls().back(), "http://a.example/video/100000");
    EXPECT_TRUE(m_prompts.informed.empty());
}

TEST_F(WindowTest, AnItemWhoseReferenceIsGoneIsDropped)
{
    start();
    // The test keeps x alive after removing it from the list, so the item still exists while the
    // window no longer holds it.
    const SpSItem x = addDetected(7001);
    x->channelUrl = QStringLiteral("http://a.example/channel");
    window().removeItem(x);
    ASSERT_TRUE(window().items().empty());
    uint64_t id = 0;
    // Passing the removed item as the reference makes addItem return 0 and leaves the list empty.
    EXPECT_EQ(window().addItem("http://a.example/channel", &id, false, false, x, 1), 0);
    EXPECT_TRUE(window().items().empty());
}

} // namespace
