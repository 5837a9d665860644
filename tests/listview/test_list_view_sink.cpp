// The row data sink (row data of an item, rows' commands turned into window calls) and the
// list form's own operations.
#include <fstream>

#include <gtest/gtest.h>

#include <QDesktopServices>

#include "list_fixture.h"
#include "locked_writer.h"
#include "frame/form_styles.h"
#include "listview/default_format.h"
#include "temp_dir.h"

using namespace listtest;

namespace {

class SinkTest : public ::testing::Test {
protected:
    // The form is declared before the sink, so it is constructed first and the sink is given an
    // already built form, together with the "en" language.
    SinkTest() : sink(&form, "en") {}
    // Reads the row data of one row and returns it as a map. A failed read is recorded as a test
    // failure, but the empty map is still returned, so later key checks report failures instead of
    // crashing.
    QVariantMap dataOf(int index)
    {
        QVariant data;
        EXPECT_TRUE(sink.getItemData(index, data));
        return data.toMap();
    }
    // Clears the recorded window calls first, so each check sees only the calls caused by this one
    // command. Returns the value as it stands after the sink has handled it, which is how code
    // 701's true or false answer gets back to the test.
    QVariant command(int code, unsigned long long id, QVariant value = QVariant())
    {
        form.calls.clear();
        sink.onItemAction(code, id, value);
        return value;
    }
    RecordingForm form;
    ListViewSink sink;
};

TEST_F(SinkTest, RowDataHoldsTheItemUnderFixedKeysAndTypes)
{
    // Item 7 is failed, has an HTML title that must pass through unchanged, and has type 70; the
    // fields set below each feed one key of the row data.
    SpSItem item = makeItem(7, kItemFailed, QStringLiteral("<b>Title</b>"), 0, 70);
    item->duration = 3725;
    item->downloadDuration = 12;
    // The error text is given as UTF-8 bytes and must come back as the decoded QString "Café
    // failed".
    item->errorText = "Caf\xc3\xa9 failed";
    item->imagePath = QStringLiteral("/tmp/t.jpg");
    item->channelUrl = QStringLiteral("https://videos.example.invalid/c/Café");
    item->selectedItag = 22;
    item->streams[22] = stream(22, "720p");
    form.items.push_back(item);

    const QVariantMap map = dataOf(0);
    // A QVariantMap returns its keys sorted, so this alphabetical list fixes exactly which keys
    // exist; adding or dropping a key fails here.
    EXPECT_EQ(map.keys(), (QStringList{"channelUrl", "downloadDuration", "duration", "error", "formats", "id",
                                       "imagePath", "itemKind", "itemType", "name",
                                       "selected_format", "state", "url"}));
    // Types are fixed as well as values: the id is a UInt, the duration a LongLong, and
    // selected_format a ULong, even though it is read back through toULongLong.
    EXPECT_EQ(map["id"].userType(), QMetaType::UInt);
    EXPECT_EQ(map["id"].toUInt(), 7u);
    EXPECT_EQ(map["duration"].userType(), QMetaType::LongLong);
    EXPECT_EQ(map["duration"].toLongLong(), 3725);
    // kItemFailed shows up as state 8 in the row data.
    EXPECT_EQ(map["state"].toInt(), 8);
    EXPECT_EQ(map["error"].toString(), QStringLiteral("Café failed"));
    EXPECT_EQ(map["itemType"].toInt(), 70);
    EXPECT_EQ(map["channelUrl"].toString(), QStringLiteral("https://videos.example.invalid/c/Café"));
    EXPECT_EQ(map["name"].toString(), QStringLiteral("<b>Title</b>"));
    EXPECT_EQ(map["url"].toString(), QStringLiteral("https://videos.example.invalid/watch?v=7"));
    EXPECT_EQ(map["selected_format"].userType(), QMetaType::ULong);
    EXPECT_EQ(map["selected_format"].toULongLong(), 22u);
    // getItemIdFromVariant reads the id back out of a row map and gives 0 both for an invalid
    // variant and for a map that has no id.
    EXPECT_EQ(getItemIdFromVariant(map), 7u);
    EXPECT_EQ(getItemIdFromVariant(QVariant()), 0u);
    EXPECT_EQ(getItemIdFromVariant(QVariantMap()), 0u);
}

TEST_F(SinkTest, FormatsFollowThePreferenceListThenAscendingKeys)
{
    SpSItem item = makeItem(1, kItemDetected);
    for (int key : {18, 22, 137, 999, 500, 140})
        item->streams[key] = stream(key, "f" + std::to_string(key));
    // A key whose stream pointer is null has no definition and must not produce a format pair.
    item->streams[77] = nullptr;  // no definition: left out
    form.items.push_back(item);
    const FormatList formats = dataOf(0)["formats"].value<FormatList>();
    QList<int> keys;
    for (const auto& f : formats)
        keys << f.first;
    // The inserted keys 18, 22, 137, 999, 500, 140 come out as 137, 22, 18, 140 in preference
    // order, followed by the remaining keys in ascending order, 500 then 999.
    EXPECT_EQ(keys, (QList<int>{137, 22, 18, 140, 500, 999}));
    // Each pair holds the stream key and that stream's label.
    EXPECT_EQ(formats.first().second, QStringLiteral("f137"));
}

TEST_F(SinkTest, PlaylistLabelCountsEntriesAndSizes)
{
    SpSItem noSizes = makeItem(1, kItemDetected, QStringLiteral("List"), 1);
    for (unsigned i = 0; i < 12; ++i)
        noSizes->children.push_back(makeItem(100 + i, kItemDetected));
    SpSItem sized = makeItem(2, kItemDetected, QStringLiteral("List"), 2);
    for (unsigned i = 0; i < 3; ++i) {
        SpSItem child = makeItem(200 + i, kItemDetected);
        // Child 0's stream is stored under key 18 although it is built as 22. Its 500 MiB still
        // counts toward the total, so sizes are looked up by the map key and the selected itag.
        child->streams[i == 0 ? 18 : 22] = stream(22, "x", 500LL * 1024 * 1024);
        child->selectedItag = i == 0 ? 18 : 22;
        sized->children.push_back(child);
    }
    // An entry without streams raises the video count to 4 but adds no size, so the total stays at
    // 3 × 500 MiB.
    sized->children.push_back(makeItem(299, kItemDetected));  // no streams, counted
    form.items = {noSizes, sized};

    const FormatList a = dataOf(0)["formats"].value<FormatList>();
    ASSERT_EQ(a.size(), 1);
    // A playlist with no sizes gets a single pair with key 0 and only the entry count, 12.
    EXPECT_EQ(a[0].first, 0);
    EXPECT_EQ(a[0].second, QStringLiteral("Playlist: 12 videos"));
    const FormatList b = dataOf(1)["formats"].value<FormatList>();
    ASSERT_EQ(b.size(), 1);
    // The sized playlist's single pair carries key 18 and a label made of the summed size and the
    // count of all four entries.
    EXPECT_EQ(b[0].first, 18);
    EXPECT_EQ(b[0].second,
              QStringLiteral("Playlist: ") + QString::fromStdString(formatFileSize(3ULL * 500 * 1024 * 1024, false)) +
                  QStringLiteral(" | videos: 4"));
}

TEST_F(SinkTest, ProviderBoundsAndLookups)
{
    EXPECT_EQ(sink.getItemCount(), 0);
    form.items = {makeItem(4, kItemDetected), makeItem(9, kItemDetected, QString(), 1)};
    form.items[1]->children.push_back(makeItem(11, kItemDetected));
    QVariant out;
    unsigned long long id = 0;
    // Rows are the two top-level items only, so -1 and 2 are both out of range.
    EXPECT_FALSE(sink.getItemData(-1, out));
    EXPECT_FALSE(sink.getItemData(2, out));
    EXPECT_FALSE(sink.getItemId(2, id));
    EXPECT_TRUE(sink.getItemId(1, id));
    EXPECT_EQ(id, 9u);
    EXPECT_TRUE(sink.hasItem(4));
    // hasItem and getItemDataById look only at top-level ids; findItem also searches children and
    // returns 1 for child 11, which sits under row 1. It returns -1 when no item has the id.
    EXPECT_FALSE(sink.hasItem(11));  // children are not rows
    EXPECT_TRUE(sink.getItemDataById(9, out));
    EXPECT_FALSE(sink.getItemDataById(11, out));
    SpSItem found;
    EXPECT_EQ(sink.findItem(11, found), 1);
    EXPECT_EQ(found->id, 11u);
    EXPECT_EQ(sink.findItem(12, found), -1);
}

TEST_F(SinkTest, CommandsReachTheWindow)
{
    SpSItem video = makeItem(3, kItemDetected);
    SpSItem list = makeItem(5, kItemDetected, QString(), 1);
    list->children.push_back(makeItem(6, kItemDetected));
    form.items = {video, list};

    struct Case {
        int code;
        unsigned long long id;
        std::vector<std::string> calls;
    };
    // Every handled command ends with a refresh, even for an unknown code such as 123 or an
    // unknown id such as 42. A child id (6) is accepted for removal. Code 701 on a plain video
    // makes no call at all.
    const Case cases[] = {
        {100, 3, {"remove:3", "refresh"}},  {300, 3, {"download1:3", "refresh"}},
        {301, 3, {"stop:3", "refresh"}},    {400, 3, {"play:3", "refresh"}},
        {502, 3, {"show:3", "refresh"}},    {800, 3, {"menu:3", "refresh"}},
        {900, 5, {"addPlaylist:5", "refresh"}}, {100, 6, {"remove:6", "refresh"}},
        {123, 3, {"refresh"}},              {100, 42, {"refresh"}},
        {701, 5, {"playlist:5", "refresh"}}, {701, 3, {}},
    };
    for (const Case& c : cases) {
        command(c.code, c.id);
        EXPECT_EQ(form.calls, c.calls) << c.code << " for " << c.id;
    }
    // Code 701 answers through the value: false for the video, true for the playlist.
    EXPECT_EQ(command(701, 3), QVariant(false));
    EXPECT_EQ(command(701, 5), QVariant(true));

    // Code 600 with false produces a "checked" call. Afterwards the video's tick is 0 and the
    // playlist's tick is 1.
    command(600, 3, QVariant(false));
    EXPECT_EQ(form.calls, (std::vector<std::string>{"checked", "refresh"}));
    EXPECT_EQ(video->checked, 0);
    EXPECT_EQ(list->checked, 1);

    // Code 700 sets the item's format to the value; an invalid value results in format 0.
    command(700, 3, QVariant(22));
    EXPECT_EQ(form.calls, (std::vector<std::string>{"format22:3", "refresh"}));
    command(700, 3, QVariant());
    EXPECT_EQ(form.calls, (std::vector<std::string>{"format0:3", "refresh"}));

    // The list-wide id: only a new default format is taken, without a refresh.
    command(700, kNoItemId, QVariant(140));
    EXPECT_EQ(form.calls, (std::vector<std::string>{"defaultFormat"}));
    // With the list-wide id, code 100 produces no call at all, not even a refresh.
    command(100, kNoItemId);
    EXPECT_TRUE(form.calls.empty());
}

// A playlist entry gets its id on the detector's worker, under its own lock: a command for
// that id waits for it and reaches the entry.
TEST_F(SinkTest, ACommandFindsAnEntryWhoseIdIsBeingWritten)
{
    SpSItem list = makeItem(5, kItemDetected, QString(), 1);
    SpSItem entry = makeItem(0, kItemNew);
    list->children.push_back(entry);
    form.items = {list};
    {
        // The writer holds the entry while it sets id 42. The command is sent inside this scope,
        // and the stop call recorded below names 42.
        LockedWriter detector(entry, [](SItem& item) { item.id = 42; });
        command(301, 42);
    }
    EXPECT_EQ(form.calls, (std::vector<std::string>{"stop:42", "refresh"}));
}

TEST_F(SinkTest, DefaultFormatChoosesStreamsOfDetectedItemsOnly)
{
    auto withStreams = [](unsigned id, uint32_t state, std::initializer_list<int> keys) {
        SpSItem item = makeItem(id, state);
        for (int key : keys)
            item->streams[key] = stream(key, "s");
        item->selectedItag = 18;
        return item;
    };
    SpSItem detected = withStreams(1, kItemDetected, {18, 22, 140});
    SpSItem downloading = withStreams(2, kItemDownloading, {18, 22, 140});
    SpSItem list = makeItem(3, kItemDetected, QString(), 1);
    list->selectedItag = 18;
    list->children = {withStreams(4, kItemDetected, {18, 22}), withStreams(5, kItemDetected, {18, 140})};
    form.items = {detected, downloading, list};

    // With the code set to -1, a change moves a detected item that holds 140 onto 140. The
    // downloading item keeps 18, and playlist entries are changed one by one according to their
    // own streams.
    form.m_defaultFormat.setCode(-1);
    QVariant none;
    form.onDefaultFormatChanged(700, kNoItemId, none);
    EXPECT_EQ(detected->selectedItag, 140);
    EXPECT_EQ(downloading->selectedItag, 18);
    EXPECT_EQ(list->children[1]->selectedItag, 140);

    // Sending format 22 to the playlist changes entry 0, which has stream 22. The playlist's own
    // selectedItag is not part of this.
    form.onItemAction(list, 22);
    EXPECT_EQ(list->children[0]->selectedItag, 22);
    EXPECT_EQ(list->selectedItag, 18);  // the playlist's own choice stays

    // With no list, a new default reaches no item.
    const int64_t entry = list->children[0]->selectedItag;
    form.m_defaultFormat.setCode(18);
    // With the item list set to null, the new default of 18 changes nothing, which the two checks
    // below confirm.
    form.m_pItems = nullptr;
    form.onDefaultFormatChanged(700, kNoItemId, none);
    EXPECT_EQ(detected->selectedItag, 140);
    EXPECT_EQ(list->children[0]->selectedItag, entry);
}

TEST_F(SinkTest, OpeningAndRevealingFiles)
{
    testfiles::TempDir dir;
    const std::string downloaded = dir.file("clip.part.mp4");
    const std::string final = dir.file("clip #1.mp4");
    SpSItem video = makeItem(1, kItemFinished);
    video->downloadedPath = downloaded;
    video->finalPath = final;

    // When neither file exists, opening still uses the downloaded path without checking it, while
    // revealing does nothing; this is why only two openings are recorded in total.
    form.openItemFile(video);  // neither exists: the downloaded path, unchecked
    form.showItemInFolder(video);  // neither exists: nothing
    std::ofstream(final) << "x";
    // Once the final file exists, both opening and revealing use the final path instead of the
    // downloaded one.
    form.openItemFile(video);
    form.showItemInFolder(video);
    ASSERT_EQ(form.opener.opened.size(), 2);
    EXPECT_EQ(form.opener.opened[0].toLocalFile().toStdString(), downloaded);
    EXPECT_EQ(form.opener.opened[1].toLocalFile().toStdString(), final);
    EXPECT_EQ(form.opener.revealed, QStringList{QString::fromStdString(final)});

    // openItemUrl opens the item's web address, which for id 1 ends in v=1.
    form.openItemUrl(video);
    EXPECT_EQ(form.opener.opened.last(), QUrl(QStringLiteral("https://videos.example.invalid/watch?v=1")));

    // A playlist's folder opens as that very folder, whatever characters it has.
    SpSItem list = makeItem(2, kItemFinished, QString(), 1);
    // Parsing these names as URL text would cut them at '#' or '?' or decode the '%'. The check
    // proves that each folder comes back whole through toLocalFile.
    for (const char* folder : {"/data/My #1 list", "/data/100% fun?", "/data/a b"}) {
        list->outputFolder = folder;
        form.showItemInFolder(list);
        EXPECT_EQ(form.opener.opened.last().toLocalFile(), QString::fromUtf8(folder));
    }
    list->outputFolder.clear();
    // An empty output folder falls back to /home/user/Videos.
    form.showItemInFolder(list);
    EXPECT_EQ(form.opener.opened.last().toLocalFile(), QStringLiteral("/home/user/Videos"));
}

// Takes the file addresses the desktop services would open.
class FileUrlCatcher : public QObject {
    Q_OBJECT
public:
    // Registers this object as the handler for file: URLs, so that QDesktopServices calls the
    // openUrl slot instead of starting a program. The destructor removes the handler so later
    // tests are not affected. The slot is found by name, which needs Q_OBJECT and the moc include
    // at the end of the file.
    FileUrlCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "openUrl"); }
    ~FileUrlCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QList<QUrl> urls;

public slots:
    void openUrl(const QUrl& url) { urls << url; }
};

TEST(DesktopOpener, RevealWithoutAFileManagerOpensTheFolder)
{
    // The test session has no file manager service (or no session bus at all).
    testfiles::TempDir dir;
    // The name contains both "%23" and "#"; the expected URL is the containing folder, not the
    // file.
    const std::string file = dir.file("clip %23 #1.mp4");
    std::ofstream(file) << "x";
    FileUrlCatcher catcher;
    CDesktopOpener::instance()->revealFile(QString::fromStdString(file));
    // The opening happens later, so the test polls until the catcher has received a URL, with a
    // limit of 30000.
    ASSERT_TRUE(qttest::waitFor([&] { return !catcher.urls.isEmpty(); }, 30000));
    EXPECT_EQ(catcher.urls.first().toLocalFile(), QString::fromStdString(dir.path()));
}

TEST(ListDataProvider, KeyOrderAndBounds)
{
    CListViewDataProvider provider;
    // Keys are ordered case-sensitively: "B" sorts before "a" and "b", so index 0 is "B" and index
    // 2 is "b" with value 2.
    EXPECT_EQ(provider.count(), 0);
    provider.insert(QStringLiteral("b"), 2);
    provider.insert(QStringLiteral("B"), 1);
    provider.insert(QStringLiteral("a"), 3);
    QString key;
    QVariant value;
    ASSERT_TRUE(provider.getKey(0, key));
    EXPECT_EQ(key, QStringLiteral("B"));
    ASSERT_TRUE(provider.getData(2, value));
    EXPECT_EQ(value.toInt(), 2);
    EXPECT_FALSE(provider.getData(3, value));
    EXPECT_FALSE(provider.getKey(-1, key));
    EXPECT_FALSE(provider.value(QStringLiteral("c")).isValid());
    EXPECT_TRUE(provider.contains(QStringLiteral("a")));
    // contains is case-sensitive: "a" is present, "A" is not.
    EXPECT_FALSE(provider.contains(QStringLiteral("A")));
}

} // namespace

#include "test_list_view_sink.moc"
