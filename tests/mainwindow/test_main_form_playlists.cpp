// Playlists in the main window, against the video download library's stand-in: the
// parser's texts becoming a playlist with its entries, the fall-back to a single video, and
// the playlist window opened from the row and closed again.
#include <algorithm>

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStorageInfo>
#include <QTest>

#include "foundation/playlist_folder.h"
#include "listview/playlist_form.h"
#include "listview/playlist_view.h"
#include "listview/playlist_view_item.h"
#include "main_form_fixture.h"
#include "videosite/link_types.h"
#include "window_rows.h"

using namespace mwtest;

namespace {

// One entry the parse is expected to make; position is the entry's 1-based line in the links text,
// so in EmptyLineLeavesAGap the empty second line leaves positions 1 and 3.
struct Child {
    std::string url;
    std::string title;
    int64_t duration = 0;
    std::string picture;
    uint32_t position = 0;
};

// One row of the parse table: the item type, parser code, info and links texts handed to
// onCompleteParsePlaylist, and what the playlist and its entries must hold afterwards. entryCount
// follows the lines of the links text rather than the entries made: OnlyAnEmptyLine expects 1 with
// no children.
struct ParseCase {
    const char* name;
    int itemType;
    int code;
    std::string info;
    std::string links;
    uint32_t state;
    std::string title, author, picture;
    std::vector<Child> children;
    uint64_t entryCount = 0;
    std::string failure; // the parsing-error detail; empty when the parse succeeds
};

// Lets gtest name a parameter by its case name in failure output.
void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }

// The expected full link for a bare entry id comes from videosite::serviceWatchLink, so the table
// follows that function instead of spelling the link out.
std::string watch(const std::string& id)
{
    return videosite::serviceWatchLink(id);
}

const ParseCase kCases[] = {
    {"TrailingNewlineAndPictures", 100, 0,
     "$title=My list\n$author=Someone\n$thumb=//host/p.jpg\n",
     "abcdefghijk\tFirst\t61\thttps://host/a.jpg\nbcdefghijkl\tSecond\t-5\t/a.jpg\n",
     kItemDetected, "My list", "Someone", "http://host/p.jpg",
     {{watch("abcdefghijk"), "First", 61, "https://host/a.jpg", 1},
      {watch("bcdefghijkl"), "Second", 0, "http:/a.jpg", 2}},
     2, ""},
    {"IdOnlyAndMissingDuration", 100, 0, "$title=Ids",
     "cdefghijklm\nmlkjihgfedc\tNo length\t\t//host/b.jpg",
     kItemDetected, "Ids", "", "",
     {{watch("cdefghijklm"), "", 0, "", 1}, {watch("mlkjihgfedc"), "No length", 0, "http://host/b.jpg", 2}},
     2, ""},
    {"EmptyLineLeavesAGap", 256, 0, "$title=Gap",
     "a1\tOne\t10\n\nb2\tThree\t20",
     kItemDetected, "Gap", "", "",
     {{watch("a1"), "One", 10, "", 1}, {watch("b2"), "Three", 20, "", 3}},
     3, ""},
    {"FeedKeepsWholeLinks", videosite::linktype::kSiteFeed, 0, "$title=Feed",
     "http://site.example/v/1\tOne\nhttp://site.example/v/2\tTwo",
     kItemDetected, "Feed", "", "",
     {{"http://site.example/v/1", "One", 0, "", 1}, {"http://site.example/v/2", "Two", 0, "", 2}},
     2, ""},
    {"SitePlaylistKeepsWholeLinks", videosite::linktype::kSitePlaylist, 0, "$title=Album",
     "http://site.example/v/3", kItemDetected, "Album", "", "",
     {{"http://site.example/v/3", "", 0, "", 1}}, 1, ""},
    {"SiteChannelKeepsWholeLinks", videosite::linktype::kSiteChannel, 0, "$title=Channel",
     "http://site.example/v/4\tFour\t7", kItemDetected, "Channel", "", "",
     {{"http://site.example/v/4", "Four", 7, "", 1}}, 1, ""},
    {"LaterTitleWinsAbsentKeysEmpty", 100, 0, "$title=First\n$error=ignored\n$title=Second",
     "abc", kItemDetected, "Second", "", "", {{watch("abc"), "", 0, "", 1}}, 1, ""},
    {"ParserError", 100, 105404, "$title=Never", "abc", kItemFailed, "Old", "", "", {}, 0,
     "105404"},
    {"EmptyDescription", 100, 0, "", "abc", kItemFailed, "Old", "", "", {}, 0,
     "playlist info is empty"},
    {"NoEntries", 100, 0, "$title=Empty", "", kItemFailed, "Empty", "", "", {}, 0,
     "playlist urls is empty"},
    {"OnlyAnEmptyLine", 100, 0, "$title=Blank", "\n", kItemFailed, "Blank", "", "", {}, 1,
     "playlist urls is empty"},
};

// Fixture for playlist rows in the main window, driven by calling the window's slots directly and
// by the library's fake.
class PlaylistWindowTest : public WindowTest {
protected:
    // Pastes a video link whose playlist the library lists as failed, answering yes to "may
    // be part of a playlist"; the window then holds the playlist's item alone.
    void pasteVideoOfAFailingPlaylist(const std::string& link, const std::string& list, int itemType,
                                      int linkFlag)
    {
        // The pasted link is answered with the given type and flag and names a playlist of type
        // 100, so the intake treats it as a playlist row.
        fakevs::LinkAnswer answer;
        answer.itemType = itemType;
        answer.linkFlag = linkFlag;
        answer.playlistLink = list;
        answer.playlistType = 100;
        fakevs::setLinkAnswer(link, answer);
        // The named playlist's parse fails with this code, which leads to the fall-back decision.
        fakevs::PlaylistAnswer failed;
        failed.code = 105404;
        fakevs::setPlaylist(list, failed);
        // The prompt answer is queued before the click, so it is in place when the "may be part of
        // a playlist" question comes.
        start();
        m_prompts.answers.push_back(true);
        setClipboard(link);
        // The add button takes the link from the clipboard set just before.
        QTest::mouseClick(window().form().addButton, Qt::LeftButton);
    }

    void SetUp() override
    {
        WindowTest::SetUp();
        // The entries' detections wait at their first information call, so what the parse
        // made is what the test reads.
        for (uint64_t job = 500; job < 600; ++job)
            fakevs::closeGate(job);
    }

    // A playlist row as the link intake leaves it while the parser works.
    SpSItem addParsing(uint32_t id, int itemType, uint32_t flag = 0)
    {
        // A playlist row is built by hand so the tests can feed parse results without running the
        // parser; itemKind 1 is what every test here expects of a playlist row, 0 of an entry.
        SpSItem item = createSItemWithId(id);
        item->url = "http://list.example/" + std::to_string(id);
        item->title = QStringLiteral("Old");
        item->outputFolder = m_out;
        item->itemType = itemType;
        item->itemKind = 1;
        item->playlistFlag = flag;
        item->state = kItemLinkAdded;
        // The row must be in the window's items before a result arrives, since a result for an id
        // the window does not hold changes nothing.
        window().items().push_back(item);
        window().refreshListView(1);
        return item;
    }

    void parsed(uint id, int code, const std::string& info, const std::string& links)
    {
        // Hands the parser's result to the window through its slot by name with the id, code, info
        // and links texts.
        deliver("onCompleteParsePlaylist", Q_ARG(uint, id), Q_ARG(int, code),
                Q_ARG(QString, QString::fromStdString(info)),
                Q_ARG(QString, QString::fromStdString(links)));
    }

    // A parsed playlist of n entries, and the window opened by its row's format link.
    SpSItem openedPlaylist(uint32_t id, int n)
    {
        // Each entry line reads "idN\tEntry N\t10\n", so for n = 3 the playlist gets three entries
        // of duration 10 and the title "List <id>".
        SpSItem item = addParsing(id, 100);
        std::string links;
        for (int i = 1; i <= n; ++i)
            links += "id" + std::to_string(i) + "\tEntry " + std::to_string(i) + "\t10\n";
        parsed(id, 0, "$title=List " + std::to_string(id), links);
        detectEntries(item);
        // The format link must be clicked after the entries are made, or the window would show
        // none.
        clickFormatLink(window(), id);
        return item;
    }

    // The entries as the detector leaves them: registered under ids of their own. The
    // detector itself waits at the first entry's gate.
    void detectEntries(const SpSItem& playlist)
    {
        // Waiting until the detector is held at a gate means the entries exist and no detection is
        // still changing them.
        ASSERT_TRUE(fakevs::waitFor([] { return !fakevs::enteredGates().empty(); }));
        std::vector<SpSItem> children;
        {
            auto lock = playlist->lock();
            children = playlist->children;
        }
        // Starts at the second entry, whose detector has not run yet; for playlist 750 the entries
        // from the second on get 7501, 7502.
        for (size_t i = 1; i < children.size(); ++i) {
            auto lock = children[i]->lock();
            children[i]->id = static_cast<uint32_t>(playlist->id * 10 + i);
        }
    }


    // Counts the statistics hits that report a playlist item count of n.
    int itemCountHits(int n) { return hitCount("&ea=plist&el=itmCounts&ev=" + std::to_string(n)); }
};

// Runs the parse flow once per row of kCases.
class ParseFlow : public PlaylistWindowTest, public ::testing::WithParamInterface<ParseCase> {};

TEST_P(ParseFlow, TextsBecomeThePlaylistAndItsEntries)
{
    const ParseCase& c = GetParam();
    start();
    // The id 700 is also what the expected parentId and stat url below rest on.
    const SpSItem playlist = addParsing(700, c.itemType);
    parsed(700, c.code, c.info, c.links);

    EXPECT_EQ(playlist->state, c.state);
    {
        auto lock = playlist->lock();
        EXPECT_EQ(playlist->title.toStdString(), c.title);
        EXPECT_EQ(playlist->author.toStdString(), c.author);
        EXPECT_EQ(playlist->imageUrl, c.picture);
    }
    EXPECT_EQ(playlist->entryCount, c.entryCount);
    EXPECT_EQ(playlist->childCount, c.children.size());
    // Every result, failed or not, records the number of entries made, and sends exactly one
    // matching statistics hit.
    EXPECT_EQ(window().playlistItemCounts().back(), static_cast<int>(c.children.size()));
    EXPECT_EQ(itemCountHits(static_cast<int>(c.children.size())), 1);

    // A failed parse sends one "parsing" stat with the failure detail and the playlist's link; a
    // successful one sends none.
    int parsingErrors = 0;
    for (const auto& stat : window().sentStats())
        if (stat.kind == "parsing") {
            ++parsingErrors;
            EXPECT_EQ(stat.detail, c.failure);
            EXPECT_EQ(stat.url, "http://list.example/700");
        }
    EXPECT_EQ(parsingErrors, c.failure.empty() ? 0 : 1);

    std::vector<SpSItem> children;
    {
        auto lock = playlist->lock();
        children = playlist->children;
    }
    ASSERT_EQ(children.size(), c.children.size());
    int64_t total = 0;
    // For the failing rows no entries exist, so this folder is never compared.
    const std::string folder = m_out + "/" + makePlaylistFolderName(c.title);
    for (size_t i = 0; i < children.size(); ++i) {
        const Child& want = c.children[i];
        const SpSItem& child = children[i];
        auto lock = child->lock();
        SCOPED_TRACE(want.url);
        EXPECT_EQ(child->url, want.url);
        EXPECT_EQ(child->title.toStdString(), want.title);
        EXPECT_EQ(child->duration, want.duration);
        EXPECT_EQ(child->imageUrl, want.picture);
        EXPECT_EQ(child->position, want.position);
        EXPECT_EQ(child->state, kItemDetected);
        // Each fresh entry is ticked, tied to playlist 700, marked as coming from a playlist and
        // listed, and is an entry rather than a playlist row.
        EXPECT_EQ(child->checked, 1);
        EXPECT_EQ(child->parentId, 700u);
        EXPECT_EQ(child->fromPlaylist, 1);
        EXPECT_EQ(child->listedFlag, 1);
        EXPECT_EQ(child->itemKind, 0u);
        EXPECT_EQ(child->outputFolder, folder);
        // The playlist's duration is the sum of its entries', e.g. 61 + 0 = 61 for the first row.
        total += want.duration;
    }
    if (!children.empty()) {
        EXPECT_EQ(playlist->duration, total);
        EXPECT_EQ(playlist->itemKind, 1u);
        // The playlist went to the entry detector, which reached its first entry.
        EXPECT_TRUE(fakevs::waitFor([] { return !fakevs::enteredGates().empty(); }));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ParseFlow, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlaylistWindowTest, ATitleNeverLeavesTheOutputFolder)
{
    start();
    const SpSItem playlist = addParsing(701, 100);
    // The title tries to climb out with "../" and adds a colon and a slash.
    parsed(701, 0, "$title=../../etc/x: a/b", "abc");
    std::string folder;
    {
        auto lock = playlist->children.front()->lock();
        folder = playlist->children.front()->outputFolder;
    }
    // rfind from position 0 acts as a starts-with test: the folder is inside the output folder.
    EXPECT_EQ(folder.rfind(m_out + "/", 0), 0u) << folder;
    // No further slash means the folder sits exactly one level below the output folder.
    EXPECT_EQ(folder.find('/', m_out.size() + 1), std::string::npos) << folder;
    EXPECT_EQ(folder.find(".."), std::string::npos) << folder;
}

TEST_F(PlaylistWindowTest, ThePlaylistPictureIsFetchedBesideTheWindow)
{
    start();
    const SpSItem kept = addParsing(704, 100);
    const SpSItem removed = addParsing(705, 100);
    parsed(704, 0, "$title=Kept\n$thumb=//pictures.example/k.jpg", "abc");
    parsed(705, 0, "$title=Removed\n$thumb=//pictures.example/r.jpg", "def");
    // Removed right after its result, while its picture may still be on its way.
    window().removeItem(removed);
    QString path;
    // imagePath is read under the item's lock, as the picture's store may set it from elsewhere.
    ASSERT_TRUE(waitFor([&] {
        auto lock = kept->lock();
        path = kept->imagePath;
        return !path.isEmpty();
    }, 30000));
    EXPECT_TRUE(QFileInfo::exists(path)) << path.toStdString();
    // The removed playlist's picture is dropped, not stored.
    auto lock = removed->lock();
    EXPECT_TRUE(removed->imagePath.isEmpty());
}

// The parser has removed the playlist's job before its picture is fetched: a stalled
// picture ends with the playlist's removal, and never holds the window's close.
TEST_F(PlaylistWindowTest, AStalledPlaylistPictureEndsWithItsPlaylistAndTheWindow)
{
    start();
    // Transfers of this picture stall until released or abandoned.
    fakevs::holdPicture("http://pictures.example/held.jpg");
    const SpSItem removed = addParsing(706, 100);
    parsed(706, 0, "$title=Removed\n$thumb=//pictures.example/held.jpg", "abc");
    // The stalled transfer has started before the playlist is removed.
    ASSERT_TRUE(waitFor([] { return fakevs::heldPicturesWaiting() == 1; }, 30000));
    // Removing the playlist must end its stalled transfer without waiting for it.
    window().removeItem(removed);
    EXPECT_TRUE(waitFor([] { return fakevs::heldPicturesWaiting() == 0; }, 30000));

    addParsing(707, 100);
    // A second stalled picture, this time for a playlist that stays, so only the window's close
    // can end it.
    parsed(707, 0, "$title=Kept\n$thumb=//pictures.example/held.jpg", "def");
    ASSERT_TRUE(waitFor([] { return fakevs::heldPicturesWaiting() == 1; }, 30000));
    // A generous bound against the two minutes a stalled transfer may take.
    QElapsedTimer closing;
    closing.start();
    window().close();
    // The fixture drops its prompts and window so teardown does not reach the closed window.
    m_start.window->setPrompts(nullptr);
    m_start.frame.reset();
    m_start.window = nullptr;
    // 15 seconds is the bound the close must stay under while a transfer is stalled.
    EXPECT_LT(closing.elapsed(), 15000);
    EXPECT_EQ(fakevs::heldPicturesWaiting(), 0);
}

TEST_F(PlaylistWindowTest, AResultForARemovedPlaylistChangesNothing)
{
    start();
    const SpSItem other = addParsing(702, 100);
    // Id 703 names no row: only 702 exists.
    parsed(703, 0, "$title=Gone", "abc");
    EXPECT_EQ(window().items().size(), 1u);
    EXPECT_EQ(other->state, kItemLinkAdded);
    EXPECT_TRUE(window().playlistItemCounts().empty());
    // A result for an unknown playlist records no item count, so no hit with count 0 is sent
    // either.
    EXPECT_EQ(hitCount("&ea=plist&el=itmCounts&ev=0"), 0);
}

// A failed parse of a video link that also names a playlist falls back to the video alone;
// any other failed playlist stays failed. Through the real parser, on the library's stand-in.
struct FallbackCase {
    const char* name;
    int itemType;
    int linkFlag;
    // Whether the failed playlist row is replaced by a row for the pasted video.
    bool replaced;
};

void PrintTo(const FallbackCase& c, std::ostream* os) { *os << c.name; }

class Fallback : public PlaylistWindowTest, public ::testing::WithParamInterface<FallbackCase> {};

TEST_P(Fallback, AFailedParse)
{
    const FallbackCase& c = GetParam();
    const std::string link = "http://v.example/watch/1";
    pasteVideoOfAFailingPlaylist(link, "http://v.example/list/1", c.itemType, c.linkFlag);
    ASSERT_EQ(window().items().size(), 1u);
    const SpSItem playlist = window().items().front();
    ASSERT_EQ(playlist->itemKind, 1u);

    // The recorded item count marks the end of the failed parse; it is 0 because the parse made no
    // entries.
    ASSERT_TRUE(waitFor([&] { return !window().playlistItemCounts().empty(); }, 30000));
    EXPECT_EQ(window().playlistItemCounts().back(), 0);
    ASSERT_EQ(window().items().size(), 1u);
    const SpSItem now = window().items().front();
    // Replaced means a new entry-kind row holding the pasted link; otherwise the same row stays,
    // failed.
    if (c.replaced) {
        EXPECT_NE(now, playlist);
        EXPECT_EQ(now->itemKind, 0u);
        auto lock = now->lock();
        EXPECT_EQ(now->url, link);
    } else {
        EXPECT_EQ(now, playlist);
        EXPECT_EQ(now->state, kItemFailed);
    }
}

// Type 101 with link flag 1 falls back to the video; type 100 with flag 0 stays a failed playlist.
INSTANTIATE_TEST_SUITE_P(Table, Fallback,
                         ::testing::Values(FallbackCase{"VideoInPlaylist", 101, 1, true},
                                           FallbackCase{"Playlist", 100, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The fall-back registers the video once, after the parser let the playlist's job go: the
// link never has two live jobs.
TEST_F(PlaylistWindowTest, TheFallBackVideoHoldsTheLinksOnlyLiveJob)
{
    pasteVideoOfAFailingPlaylist("http://v.example/watch/2", "http://v.example/list/2",
                                 videosite::linktype::kServiceVideoInPlaylist, 1);
    ASSERT_EQ(window().items().size(), 1u);
    const uint32_t playlistJob = window().items().front()->id;

    ASSERT_TRUE(waitFor([&] { return !window().playlistItemCounts().empty(); }, 30000));
    ASSERT_EQ(window().items().size(), 1u);
    const uint32_t videoJob = window().items().front()->id;
    // The playlist's job is among the removed ones before the video gets the next job id, and the
    // video's job is not removed.
    const std::vector<uint64_t> removed = fakevs::removedJobs();
    EXPECT_NE(std::find(removed.begin(), removed.end(), playlistJob), removed.end());
    EXPECT_EQ(videoJob, playlistJob + 1);
    EXPECT_EQ(std::find(removed.begin(), removed.end(), videoJob), removed.end());
}

TEST_F(PlaylistWindowTest, TheFormatLinkOpensTheWindowOverThePlaylist)
{
    start();
    // The main window is made smaller than the form so the form's size below cannot come from it.
    window().resize(700, 500);
    const SpSItem playlist = openedPlaylist(710, 3);
    PlaylistForm* form = window().playlistForm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(window().contextItemId(), 710);
    EXPECT_EQ(form->playlist(), playlist);
    EXPECT_EQ(form->shownChildren().size(), 3u);
    EXPECT_TRUE(waitFor([&] { return form->isVisible(); }, 30000));
    // Its own size, not the main window's.
    EXPECT_EQ(form->minimumSize(), QSize(715, 479));
    EXPECT_EQ(form->size(), QSize(715, 479));
    EXPECT_FALSE(form->isOptionChecked(0)); // entries not all detected yet
    // The frame is not modal, so the main window stays usable under it.
    EXPECT_FALSE(form->window()->isModal());

    auto* counters = form->findChild<QLabel*>(QStringLiteral("lblPlaylistHeader"));
    ASSERT_NE(counters, nullptr);
    EXPECT_TRUE(counters->text().startsWith(QStringLiteral("3 of 3 videos"))) << counters->text().toStdString();
    // The free space is the output folder's volume's.
    const qint64 free = QStorageInfo(QString::fromStdString(m_out)).bytesAvailable();
    EXPECT_GT(free, 0);
    EXPECT_FALSE(counters->text().endsWith(QStringLiteral("disk space: 0 B)")))
        << counters->text().toStdString();

    // Unticking an entry in the window is what the download will take.
    PlayListView* view = form->view();
    ASSERT_GE(view->rows().size(), 3u);
    auto* box = view->rows()[1]->findChild<QCheckBox*>(QStringLiteral("chbItemSelection"));
    ASSERT_NE(box, nullptr);
    // The click lands 4 pixels in, at mid height, where the tick box itself is.
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(4, box->height() / 2));
    EXPECT_EQ(playlist->children[1]->checked, 0);
    EXPECT_TRUE(counters->text().startsWith(QStringLiteral("2 of 3 videos")));
}

TEST_F(PlaylistWindowTest, OptionZeroFollowsTheDetectedPlaylists)
{
    start();
    const SpSItem playlist = addParsing(711, 100);
    parsed(711, 0, "$title=Done", "a\nb");
    // Putting the playlist among the pending task ids is what marks it detected for option 0; the
    // site test waits for the same before checking it.
    window().pushTaskId(711);
    clickFormatLink(window(), 711);
    ASSERT_NE(window().playlistForm(), nullptr);
    EXPECT_TRUE(window().playlistForm()->isOptionChecked(0));
}

TEST_F(PlaylistWindowTest, TheOpenWindowFollowsDetectionsAndProgress)
{
    start();
    const SpSItem playlist = openedPlaylist(750, 3);
    PlaylistForm* form = window().playlistForm();
    ASSERT_NE(form, nullptr);
    SpSItem second;
    {
        auto lock = playlist->lock();
        second = playlist->children[1];
    }
    const uint32_t id = 7501; // given by detectEntries
    {
        auto lock = second->lock();
        second->title = QStringLiteral("Detected title");
    }
    // The detection result is delivered with the playlist's id and the entry's id; the row's title
    // is read again from the entry.
    deliver("onDetectComplete", Q_ARG(ulong, 750), Q_ARG(ulong, id));
    EXPECT_EQ(form->view()->rows()[1]->titleText().trimmed(), QStringLiteral("Detected title"));

    // A progress of 40.0 for that entry shows as "40%" in its row's status.
    deliver("onDownloadProgress", Q_ARG(qulonglong, 750), Q_ARG(qulonglong, id), Q_ARG(double, 40.0));
    EXPECT_TRUE(form->view()->rows()[1]->statusHtml().contains(QStringLiteral("40%")))
        << form->view()->rows()[1]->statusHtml().toStdString();
}

// Escape and the close button both close the frame; the window is deleted and the main
// window forgets it, and the next format click opens a fresh one.
class Closing : public PlaylistWindowTest, public ::testing::WithParamInterface<bool> {};

TEST_P(Closing, TheWindowGoesAndIsForgotten)
{
    start();
    openedPlaylist(720, 2);
    QPointer<PlaylistForm> form = window().playlistForm();
    ASSERT_TRUE(form);
    ASSERT_TRUE(waitFor([&] { return form->isVisible(); }, 30000));
    QWidget* frame = form->window();
    // true closes with Escape, false with the close button.
    if (GetParam())
        QTest::keyClick(form, Qt::Key_Escape);
    else
        QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("btnPlaylistClose")),
                          Qt::LeftButton);
    // Closing clears the context item at once and forgets the form; the form's deletion follows
    // later.
    EXPECT_EQ(window().contextItemId(), -1);
    EXPECT_EQ(window().playlistForm(), nullptr);
    EXPECT_TRUE(waitFor([&] { return form.isNull(); }, 30000));
    EXPECT_FALSE(frame->isVisible());

    clickFormatLink(window(), 720);
    ASSERT_NE(window().playlistForm(), nullptr);
    EXPECT_EQ(window().contextItemId(), 720);
    EXPECT_TRUE(waitFor([&] { return window().playlistForm()->isVisible(); }, 30000));
    // The frame is made once and kept.
    EXPECT_EQ(window().playlistForm()->window(), frame);
}

INSTANTIATE_TEST_SUITE_P(Ways, Closing, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Escape" : "CloseButton"; });

TEST_F(PlaylistWindowTest, AnotherPlaylistTakesThePlaceOfTheOpenOne)
{
    start();
    openedPlaylist(730, 2);
    QPointer<PlaylistForm> first = window().playlistForm();
    ASSERT_TRUE(first);
    openedPlaylist(731, 4);
    ASSERT_NE(window().playlistForm(), nullptr);
    EXPECT_EQ(window().contextItemId(), 731);
    EXPECT_EQ(window().playlistForm()->shownChildren().size(), 4u);
    // Opening another playlist deletes the old form.
    EXPECT_TRUE(waitFor([&] { return first.isNull(); }, 30000));
    // The same playlist again keeps its window.
    QPointer<PlaylistForm> second = window().playlistForm();
    // A second click on the playlist already shown keeps the same form.
    clickFormatLink(window(), 731);
    EXPECT_EQ(window().playlistForm(), second.data());
}

TEST_F(PlaylistWindowTest, ANewParseOfTheOpenPlaylistShowsItsNewEntries)
{
    start();
    const SpSItem playlist = openedPlaylist(740, 2);
    ASSERT_NE(window().playlistForm(), nullptr);
    // Reparsing the open playlist swaps its two entries for three, and the open form shows the new
    // entries in both its list and its rows.
    parsed(740, 0, "$title=List 740", "x1\tNew one\nx2\tNew two\nx3\tNew three");
    PlaylistForm* form = window().playlistForm();
    ASSERT_EQ(form->shownChildren().size(), 3u);
    EXPECT_EQ(form->shownChildren().front()->title, QStringLiteral("New one"));
    EXPECT_EQ(form->view()->rows().front()->titleText().trimmed(), QStringLiteral("New one"));
}

} // namespace
