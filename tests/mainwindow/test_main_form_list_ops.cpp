// The main action button, the detection results and the list's operations, through the
// real main window and the video download library's stand-in.
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTest>
#include <QUrl>

#include "foundation/folders.h"
#include "main_form_fixture.h"
#include "testsupport_items.h"
#include "videosite/link_types.h"

using namespace mwtest;

namespace {

// Catches what the window opens through the desktop services.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // The constructor makes this object the handler for the "file" scheme, so a local path the
    // window opens through QDesktopServices reaches open() and no outside application starts. The
    // destructor removes the handler, so a catcher should live only inside one test.
    UrlCatcher()
    {
        QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open");
    }
    ~UrlCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    // Every URL passed to the handler, in the order it arrived; tests read it to count what the
    // window opened and to check each one.
    std::vector<QUrl> urls;
public slots:
    // Qt finds this slot by the name "open" given to setUrlHandler, so its name and its const
    // QUrl& parameter must stay as they are.
    void open(const QUrl& url) { urls.push_back(url); }
};

// Writes a solid 120x90 JPEG to serve as a thumbnail. ASSERT_TRUE inside a void helper returns
// only from this helper on failure; the calling test keeps running.
void writeJpeg(const std::string& path, QColor colour)
{
    QImage image(120, 90, QImage::Format_RGB32);
    image.fill(colour);
    ASSERT_TRUE(image.save(QString::fromStdString(path), "JPG"));
}

// --- The main action button ---------------------------------------------------------

TEST_F(WindowTest, TheMainActionOnAnEmptyListShowsTheHint)
{
    start();
    // With no items in the list, the click shows the hint dialog and starts nothing, so no preset
    // statistic and no download request is sent.
    QTest::mouseClick(window().form().mainActionButton, Qt::LeftButton);
    ASSERT_NE(window().hintDialog(), nullptr);
    EXPECT_TRUE(window().hintDialog()->isVisible());
    EXPECT_EQ(statCount("preset"), 0);
    EXPECT_TRUE(fakevs::downloads().empty());
}

TEST_F(WindowTest, TheMainActionStartsTickedReadyItemsOnly)
{
    start();
    const SpSItem a = addDetected(601);
    const SpSItem b = addDetected(602);
    const SpSItem d = addDetected(603, kItemLinkAdded);
    const SpSItem c = addDetected(604);
    const SpSItem unticked = addDetected(605);
    // Clearing checked keeps the item in the list but leaves it out of the set the main action
    // starts.
    unticked->checked = 0;
    QTest::mouseClick(window().form().mainActionButton, Qt::LeftButton);
    EXPECT_EQ(a->state, kItemDownloading);
    EXPECT_EQ(b->state, kItemDownloading);
    EXPECT_EQ(c->state, kItemDownloading);
    EXPECT_EQ(d->state, kItemLinkAdded);
    EXPECT_EQ(unticked->state, kItemDetected);
    // After A, B, D, C and the unticked one: from the first start on, one per entry.
    EXPECT_EQ(statCount("preset"), 5);
    EXPECT_EQ(row(604).value("state").toInt(), 4);
    // Each started item takes the fixture's output folder as its own.
    EXPECT_EQ(a->outputFolder, m_out);
}

TEST_F(WindowTest, TheMainActionWithNothingReadySendsNothing)
{
    start();
    const SpSItem waiting = addDetected(611, kItemLinkAdded);
    const SpSItem done = addDetected(612, kItemFinished);
    // Only items in the detected state count as ready, so the link-added and finished items stay
    // as they are and no preset statistic goes out.
    QTest::mouseClick(window().form().mainActionButton, Qt::LeftButton);
    EXPECT_EQ(waiting->state, kItemLinkAdded);
    EXPECT_EQ(done->state, kItemFinished);
    EXPECT_EQ(statCount("preset"), 0);
}

// --- Detection results ----------------------------------------------------------------

struct AutoCase {
    // Used only to label failure messages.
    const char* name;
    // Settings text handed to start().
    std::string settings;
    // When true, the "--dld" command word is given before the paste.
    bool commandDownload;
    // Whether the detected item is expected to start on its own.
    bool started;
};

class AutoDownload : public WindowTest, public ::testing::WithParamInterface<AutoCase> {};

// Per the table, AutoDownload=1 alone starts the item, adding AdvType=t06a stops that, and "--dld"
// starts it even with AutoDownload=0.
TEST_P(AutoDownload, StartsADetectedVideoOnlyWhenAsked)
{
    const AutoCase& c = GetParam();
    start(c.settings);
    if (c.commandDownload)
        commandWords("--dld");
    // Media info for id 500 is set before the paste, so detecting the pasted link gives the title
    // "one".
    fakevs::setMediaInfo(500, infoJson("one", {{18, 1}}));
    setClipboard("http://a.example/auto");
    QTest::mouseClick(window().form().addButton, Qt::LeftButton);
    ASSERT_EQ(window().items().size(), 1u);
    const SpSItem item = window().items().front();
    ASSERT_EQ(item->id, 500u);
    // Waits up to 30 seconds for the paste statistic, which shows detection has reached the
    // window, before checking whether anything started.
    ASSERT_TRUE(waitFor([&] { return statCount("paste") == 1; }, 30000)) << c.name;
    // Started: the click's statistics went out and the item left the ready state (the
    // download may already be further on).
    EXPECT_EQ(hitCount("&ea=downClick&el=auto"), c.started ? 1 : 0) << c.name;
    EXPECT_EQ(item->state != kItemDetected, c.started) << c.name << " state " << item->state;
    EXPECT_EQ(item->title, QStringLiteral("one"));
}

// Tests are named by case index, 0 to 3; the name field appears only in failure messages.
INSTANTIATE_TEST_SUITE_P(
    Table, AutoDownload,
    ::testing::Values(AutoCase{"off", "AutoDownload=0\n", false, false},
                      AutoCase{"on", "AutoDownload=1\n", false, true},
                      AutoCase{"on, t06a", "AutoDownload=1\nAdvType=t06a\n", false, false},
                      AutoCase{"command", "AutoDownload=0\n", true, true}),
    [](const auto& info) { return std::to_string(info.index); });

TEST_F(WindowTest, APlaylistStartsOnceByItsFirstEntryOrByALaterOne)
{
    start("AutoDownload=1\n");
    const SpSItem playlist = addDetected(700, kItemDetected, 1);
    playlist->itemType = videosite::linktype::kServicePlaylist;
    for (uint32_t id : {701u, 702u}) {
        SpSItem child = createSItemWithId(id);
        child->parentId = 700;
        child->state = kItemDetected;
        // Each entry lasts 40, so the first report is expected to leave the playlist with 40 + 40
        // = 80.
        child->duration = 40;
        playlist->children.push_back(child);
    }
    deliver("onDetectComplete", Q_ARG(ulong, 700), Q_ARG(ulong, 701));
    EXPECT_EQ(playlist->state, kItemDownloading);
    EXPECT_EQ(hitCount("&ea=downClick&el=auto"), 1);
    EXPECT_EQ(playlist->duration, 80);

    // A later entry while the playlist still waits: started without the click's statistics.
    playlist->state = kItemDetected;
    // Stored so the test can show that a start by a later entry sends no preset statistic.
    const int presets = statCount("preset");
    deliver("onDetectComplete", Q_ARG(ulong, 700), Q_ARG(ulong, 702));
    EXPECT_EQ(playlist->state, kItemDownloading);
    EXPECT_EQ(hitCount("&ea=downClick&el=auto"), 1);
    EXPECT_EQ(statCount("preset"), presets);

    // Downloading already: nothing more.
    const auto before = window().sentStats().size();
    // In the in-progress state a further report changes nothing and sends no statistic.
    playlist->state = kItemPlaylistInProgress;
    deliver("onDetectComplete", Q_ARG(ulong, 700), Q_ARG(ulong, 702));
    EXPECT_EQ(playlist->state, kItemPlaylistInProgress);
    EXPECT_EQ(window().sentStats().size(), before);
}

TEST_F(WindowTest, AReportForARemovedItemIsIgnored)
{
    start("AutoDownload=1\n");
    // None of these ids is in the list, so no report may add an item or send a statistic. The
    // playlist report still leaves 4243 last among the pending task ids.
    deliver("onDetectComplete", Q_ARG(ulong, 4242), Q_ARG(ulong, 4242));
    deliver("onPlaylistDetectComplete", Q_ARG(ulong, 4243));
    deliver("onDownloadProgress", Q_ARG(qulonglong, 4244), Q_ARG(qulonglong, 4244), Q_ARG(double, 50));
    EXPECT_TRUE(window().sentStats().empty());
    EXPECT_TRUE(window().items().empty());
    EXPECT_EQ(window().pendingTaskIds().back(), 4243u);
}

TEST_F(WindowTest, TheCoverGoesBesideTheDownloadedFileOnly)
{
    start("SaveCovers=1\n");
    const std::string thumbnail = m_home.file("thumb.jpg");
    writeJpeg(thumbnail, Qt::red);
    const SpSItem item = addDetected(800);
    item->imagePath = QString::fromStdString(thumbnail);

    // Not downloaded yet: nowhere to put it.
    deliver("onDetectComplete", Q_ARG(ulong, 800), Q_ARG(ulong, 800));
    EXPECT_TRUE(QDir(QString::fromStdString(m_out)).entryList(QDir::Files).isEmpty());

    item->downloadedPath = m_out + "/clip.mp4";
    // Once downloadedPath is set, the cover is copied byte for byte beside the file. Its name
    // starts with the file's stem: "clip.mp4" gives "clip_tmp_cover_…jpg".
    window().saveItemCover(item);
    const QStringList files = QDir(QString::fromStdString(m_out)).entryList(QDir::Files);
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(files[0].startsWith(QLatin1String("clip_tmp_cover_"))) << files[0].toStdString();
    EXPECT_TRUE(files[0].endsWith(QLatin1String(".jpg")));
    QFile copy(QString::fromStdString(m_out) + "/" + files[0]);
    QFile original(QString::fromStdString(thumbnail));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly) && original.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), original.readAll());
}

TEST_F(WindowTest, APlaylistPictureIsRemadeAsItsSecondToFourthPicturesArrive)
{
    start();
    const SpSItem playlist = addDetected(900, kItemDetected, 1);
    std::vector<SpSItem> children;
    for (uint32_t i = 0; i < 5; ++i) {
        SpSItem child = createSItemWithId(901 + i);
        child->parentId = 900;
        const std::string path = m_home.file("c" + std::to_string(i) + ".jpg");
        // Hues 0, 60, 120, 180 and 240 give each entry a different picture, so each new collage
        // differs from the one before it.
        writeJpeg(path, QColor::fromHsv(static_cast<int>(i) * 60, 255, 255));
        child->imagePath = QString::fromStdString(path);
        playlist->children.push_back(child);
    }
    std::vector<QString> pictures;
    for (uint32_t i = 0; i < 5; ++i) {
        // After each report the playlist's picture is recorded. The first report leaves it empty,
        // reports two to four each make a new 80x45 collage, and the fifth keeps the fourth.
        deliver("onDetectComplete", Q_ARG(ulong, 900), Q_ARG(ulong, 901 + i));
        pictures.push_back(playlist->imagePath);
        if (i >= 1 && i < 4) {
            EXPECT_EQ(QImage(pictures.back()).size(), QSize(80, 45)) << i;
        }
    }
    EXPECT_TRUE(pictures[0].isEmpty());
    for (int i = 1; i < 4; ++i) {
        EXPECT_NE(pictures[static_cast<size_t>(i)], pictures[static_cast<size_t>(i) - 1]);
        // The stored row for the playlist holds the newest collage, the fourth picture.
        EXPECT_EQ(row(900).value("imagePath").toString(), pictures[3]);
    }
    // A collage of fewer pictures goes once replaced.
    EXPECT_FALSE(QFile::exists(pictures[1]));
    EXPECT_FALSE(QFile::exists(pictures[2]));
    EXPECT_TRUE(QFile::exists(pictures[3]));
    // The fifth picture changes nothing.
    EXPECT_EQ(pictures[4], pictures[3]);
}

// The pictures the program keeps in the temporary folder (each detected item's, each
// playlist collage, a playlist's own picture) go once nothing needs them: a replaced
// collage at once, an item's pictures with the item, the rest with the window.
TEST_F(WindowTest, TheProgramsTemporaryPicturesGoWhenNothingNeedsThem)
{
    const QDir temp(QDir::tempPath());
    const QStringList before = temp.entryList(QDir::Files);
    // Lists only the temporary files that were not there when the test began, so files already in
    // the folder are not counted.
    const auto made = [&] {
        QStringList now = temp.entryList(QDir::Files);
        for (const QString& old : before)
            now.removeAll(old);
        return now;
    };
    start();
    fakevs::setMediaInfo(500, infoJson("one", {{18, 1}}));
    fakevs::setMediaInfo(501, infoJson("two", {{18, 1}}));
    setClipboard("http://a.example/one");
    QTest::mouseClick(window().form().addButton, Qt::LeftButton);
    setClipboard("http://a.example/two");
    QTest::mouseClick(window().form().addButton, Qt::LeftButton);
    ASSERT_EQ(window().items().size(), 2u);
    const SpSItem one = window().items()[0];
    // Waits until both added items have their picture in the temporary folder.
    ASSERT_TRUE(waitFor([&] { return made().size() == 2; }, 30000)) << made().join(',').toStdString();

    // A playlist whose entries' pictures arrive one by one: one collage stays.
    const SpSItem playlist = addDetected(900, kItemDetected, 1);
    for (uint32_t i = 0; i < 4; ++i) {
        SpSItem child = createSItemWithId(901 + i);
        child->parentId = 900;
        // Each entry's picture is also made in the temporary folder, so it counts toward made().
        child->imagePath = makeTempFilePath(".jpg");
        writeJpeg(child->imagePath.toStdString(), Qt::blue);
        playlist->children.push_back(child);
        deliver("onDetectComplete", Q_ARG(ulong, 900), Q_ARG(ulong, 901 + i));
    }
    // Two item pictures, four entry pictures and one surviving collage make 7; the collages it
    // replaced are already gone.
    EXPECT_EQ(made().size(), 2u + 4u + 1u) << made().join(',').toStdString();

    QString picture;
    {
        // The path is copied while the handle returned by lock() is held, and read from that copy
        // after the lock is released.
        auto lock = one->lock();
        picture = one->imagePath;
    }
    // Removing the item deletes its picture, so 7 becomes 6.
    window().removeItem(one);
    EXPECT_FALSE(QFile::exists(picture));
    EXPECT_EQ(made().size(), 1u + 4u + 1u);

    // Prompts are detached before the frame is reset, and the window pointer is cleared so the
    // fixture no longer uses the destroyed window. After that, every file the test made is
    // expected gone, the entry pictures included.
    m_start.window->setPrompts(nullptr);
    m_start.frame.reset();
    m_start.window = nullptr;
    EXPECT_TRUE(made().isEmpty()) << made().join(',').toStdString();
}

// Outside a test program the window keeps no record of what it sent or asked for: a long
// run keeps no pasted text and grows no list.
TEST_F(WindowTest, TheShippedWindowKeepsNoRecords)
{
    struct Shipped {
        // Turns record keeping off for the test body and back on when the scope ends, even after
        // an early assertion return, so later tests record again.
        Shipped() { testRecordsKept() = false; }
        ~Shipped() { testRecordsKept() = true; }
    } shipped;
    // Sounds=1 means the completion sound is really asked for; only the record of it,
    // soundRequests, must stay at zero.
    start("Sounds=1\n");
    window().sendPasteUrlStat("http://a.example/pasted", 10);
    window().sendParsingErrorStat("http://a.example/failed", "105404");
    window().sendPresetStat("MainWindow");
    window().SendEvent("event", "src", "type", "info");
    window().playCompletionSound();
    EXPECT_TRUE(window().sentStats().empty());
    EXPECT_TRUE(window().sentHits().empty());
    EXPECT_TRUE(window().sentEvents().empty());
    EXPECT_TRUE(window().versionChecks().empty());
    EXPECT_EQ(window().soundRequests(), 0);
}

TEST_F(WindowTest, PicturesWithoutAFolderMakeNoCollage)
{
    start();
    const SpSItem playlist = addDetected(950, kItemDetected, 1);
    for (uint32_t i = 0; i < 2; ++i) {
        SpSItem child = createSItemWithId(951 + i);
        // Bare file names with no folder part: the collage is not made and the playlist picture
        // stays empty.
        child->imagePath = QStringLiteral("thumb%1.jpg").arg(i);
        playlist->children.push_back(child);
    }
    deliver("onDetectComplete", Q_ARG(ulong, 950), Q_ARG(ulong, 952));
    EXPECT_TRUE(playlist->imagePath.isEmpty());
}

// --- List operations ------------------------------------------------------------------

TEST_F(WindowTest, RemovingADetectingRowStopsItsWorkAndShowsTheDropHint)
{
    start();
    // Holds job 500 inside the library, so the first link stays in work while the second waits in
    // the queue.
    fakevs::closeGate(500);
    setClipboard("http://a.example/1 http://a.example/2");
    QTest::mouseClick(window().form().addButton, Qt::LeftButton);
    ASSERT_EQ(window().items().size(), 2u);
    ASSERT_TRUE(fakevs::waitFor([] { return fakevs::enteredGates() == std::vector<uint64_t>{500}; }));

    // The queued one: its hint is withdrawn and it is never fetched.
    rowCommand(RowCommand::Remove, 501);
    EXPECT_EQ(fakevs::withdrawnHints(), std::vector<uint64_t>{501});
    // The drop hint stays hidden while any item is left in the list.
    EXPECT_FALSE(window().form().wgtDropHere->isVisible());

    // The one in work: stopped at once.
    rowCommand(RowCommand::Remove, 500);
    // Removing the running item is expected to release the gate; the test waits up to 30 seconds
    // for that.
    EXPECT_TRUE(fakevs::waitFor([] { return fakevs::enteredGates().empty(); }, 30000));
    EXPECT_TRUE(window().items().empty());
    EXPECT_TRUE(window().form().wgtDropHere->isVisible());
    // The save-list action is hidden once the list is empty.
    EXPECT_FALSE(window().form().actionSaveList->isVisible());
    // The 100 ms pause gives any late info request for 501 time to show up before the test checks
    // that none came.
    QTest::qWait(100);
    for (uint64_t job : fakevs::infoCalls())
        EXPECT_NE(job, 501u);
}

TEST_F(WindowTest, RemovingTheLastItemInTestModeWithQuitClosesTheWindow)
{
    start();
    commandWords("--quit");
    addDetected(1001);
    // With "--quit", removing the only item sends the close hit and hides the window.
    rowCommand(RowCommand::Remove, 1001);
    EXPECT_EQ(hitCount("&ea=close"), 1);
    EXPECT_FALSE(window().isVisible());
}

struct FolderCase {
    const char* name;
    // Title given to the playlist; its cleaned form names the folder.
    std::string title;
    // When false, the OutputFolder setting is cleared before the playlist starts.
    bool outputFolder;
    std::string child;  // below the output folder; "-" = no folder at all
};

class PlaylistFolders : public WindowTest, public ::testing::WithParamInterface<FolderCase> {};

TEST_P(PlaylistFolders, AreNamedAfterThePlaylist)
{
    const FolderCase& c = GetParam();
    start();
    if (!c.outputFolder)
        window().appConfig().setString("OutputFolder", "");
    // The downloading helper is kept busy with another item, so the playlist waits in its
    // queue as the window left it.
    const SpSItem busy = addDetected(1099);
    // One stream with itag 18 whose download script hangs, so the helper stays busy with this item
    // for the whole test.
    auto stream = std::make_shared<StreamDef>();
    stream->itag = 18;
    stream->streamUrl = "http://media.example/busy";
    stream->mediaFormat = 1;
    busy->streams[18] = stream;
    busy->selectedItag = 18;
    fakevs::DownloadScript hang;
    hang.hang = true;
    fakevs::setDownloadScript(stream->streamUrl, hang);
    window().StartProcessing(busy);
    // Waits until the hanging download is registered, so the playlist cannot be picked up right
    // away.
    ASSERT_TRUE(fakevs::waitFor([] { return fakevs::downloads().size() == 1; }));
    const SpSItem playlist = addDetected(1100, kItemDetected, 1);
    playlist->title = QString::fromStdString(c.title);
    for (uint32_t id : {1101u, 1102u})
        playlist->children.push_back(createSItemWithId(id));
    // Starting the playlist marks it downloading with a positive start time and gives each entry
    // the expected folder.
    window().StartProcessing(playlist);
    EXPECT_EQ(playlist->state, kItemDownloading);
    EXPECT_GT(playlist->startTime, 0);
    // "-" expects no folder, an empty child expects the output folder itself, and any other child
    // expects a subfolder, e.g. "a/b: c" gives m_out + "/a-b- c".
    const std::string expected = c.child == "-" ? "" : c.child.empty() ? m_out : m_out + "/" + c.child;
    for (const SpSItem& child : playlist->children)
        EXPECT_EQ(child->outputFolder, expected) << c.name;
}

// In the 300-byte case, 254 'a' plus the two-byte "é" plus 44 'b' make 300 bytes. A cut at 255
// would split the "é", so it is dropped along with everything after it.
INSTANTIATE_TEST_SUITE_P(
    Table, PlaylistFolders,
    ::testing::Values(FolderCase{"titled", "My list", true, "My list"},
                      FolderCase{"unsafe title", "a/b: c", true, "a-b- c"},
                      FolderCase{"empty title", "", true, ""},
                      FolderCase{"title of removed characters", "\"\"", true, ""},
                      FolderCase{"no output folder", "My list", false, "-"},
                      // Cut to 255 bytes at a character: the "é" across the limit goes.
                      FolderCase{"300-byte title", std::string(254, 'a') + "\xc3\xa9" + std::string(44, 'b'),
                                 true, std::string(254, 'a')},
                      FolderCase{"control characters", "a\tb\nc", true, "a b c"}),
    [](const auto& info) { return std::to_string(info.index); });

TEST_F(WindowTest, APausedItemStaysPausedUnderProgress)
{
    start();
    const SpSItem paused = addDetected(1200, kItemStopped);
    const SpSItem running = addDetected(1201);
    // A progress report for a stopped item leaves it stopped, while the same kind of report moves
    // the detected item 1201 to downloading.
    deliver("onDownloadProgress", Q_ARG(qulonglong, 1200), Q_ARG(qulonglong, 1200), Q_ARG(double, 42.5));
    deliver("onDownloadProgress", Q_ARG(qulonglong, 1201), Q_ARG(qulonglong, 1201), Q_ARG(double, 10));
    EXPECT_EQ(paused->state, kItemStopped);
    EXPECT_EQ(running->state, kItemDownloading);
}

struct AddLinkedCase {
    const char* name;
    // Item type given both to the row's item and to the answer for the added link.
    int type;
    // URL the command is expected to add: the item's own URL for a playlist and its channel URL
    // for a channel.
    const char* added;
    // Expected src of the last event sent.
    const char* event;
    // Expected itemKind of the inserted item.
    uint32_t kind;
};

class AddPlaylistOrChannel : public WindowTest, public ::testing::WithParamInterface<AddLinkedCase> {};

TEST_P(AddPlaylistOrChannel, InsertsRightAfterTheItem)
{
    const AddLinkedCase& c = GetParam();
    start();
    const SpSItem x = addDetected(1300);
    addDetected(1301);
    x->itemType = c.type;
    x->url = "http://a.example/list?v=1";
    x->channelUrl = QStringLiteral("http://a.example/channel");
    fakevs::LinkAnswer answer;
    answer.itemType = c.type;
    answer.linkFlag = 1;
    fakevs::setLinkAnswer(c.added, answer);
    // The new item goes directly after 1300 and before 1301, which is why urls() is checked in
    // that order. No prompt is shown.
    rowCommand(RowCommand::AddPlaylist, 1300);
    ASSERT_EQ(urls(), (std::vector<std::string>{"http://a.example/list?v=1", c.added,
                                                "http://a.example/v1301"}))
        << c.name;
    EXPECT_EQ(window().items()[1]->itemKind, c.kind);
    EXPECT_TRUE(m_prompts.asked.empty());
    ASSERT_FALSE(window().sentEvents().empty());
    EXPECT_EQ(window().sentEvents().back().src, c.event);
}

INSTANTIATE_TEST_SUITE_P(
    Table, AddPlaylistOrChannel,
    ::testing::Values(AddLinkedCase{"playlist", videosite::linktype::kServiceVideoInPlaylist,
                                    "http://a.example/list?v=1", "item_add_playlist", 1},
                      AddLinkedCase{"channel", videosite::linktype::kSiteVideo,
                                    "http://a.example/channel", "item_add_channel", 0}),
    [](const auto& info) { return std::to_string(info.index); });

struct FolderUrlCase {
    const char* name;
    // Default output folder when empty, and the setting is cleared.
    std::string folder;  // below the test's home; empty = none set
};

class OutputFolderUrl : public WindowTest, public ::testing::WithParamInterface<FolderUrlCase> {};

TEST_P(OutputFolderUrl, OpensThatVeryFolder)
{
    const FolderUrlCase& c = GetParam();
    start();
    const std::string folder = c.folder.empty() ? defaultOutputFolder() : m_home.file(c.folder);
    window().appConfig().setString("OutputFolder", c.folder.empty() ? "" : folder);
    // Created after start(), so it catches only what the action opens.
    UrlCatcher catcher;
    window().form().actionOpenOutputFolder->trigger();
    ASSERT_EQ(catcher.urls.size(), 1u) << c.name;
    const QUrl url = catcher.urls[0];
    EXPECT_TRUE(url.isLocalFile());
    EXPECT_TRUE(url.host().isEmpty());
    EXPECT_FALSE(url.hasFragment());
    EXPECT_FALSE(url.hasQuery());
    // The URL turns back into exactly the folder path, so "#", "?" and "%" in "my #1 ?videos 100%"
    // stay part of the path rather than becoming a fragment, a query or escapes.
    EXPECT_EQ(url.toLocalFile().toStdString(), folder);
}

INSTANTIATE_TEST_SUITE_P(
    Table, OutputFolderUrl,
    ::testing::Values(FolderUrlCase{"plain", "videos"},
                      FolderUrlCase{"marks and blanks", "my #1 ?videos 100%"},
                      FolderUrlCase{"none set", ""}),
    [](const auto& info) { return std::to_string(info.index); });

} // namespace

#include "test_main_form_list_ops.moc"
