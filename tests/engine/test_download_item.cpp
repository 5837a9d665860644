// Downloading one item: the output name from the naming options, skipping, unique names,
// folders and streams with nothing to download, against the stand-in library.
#include "engine/download_helper.h"
#include "foundation/folders.h"

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <map>
#include <regex>

#include <QString>

#include <gtest/gtest.h>

#include "engine/engine_errors.h"
#include "engine_test_support.h"
#include "fake/fake_dlhpr.h"
#include "foundation/config_file.h"
#include "foundation/constants.h"
#include "temp_dir.h"
#include "testsupport_items.h"

namespace {

using enginetest::Event;
using enginetest::SignalRecorder;

std::string baseName(const std::string& path)
{
    return path.substr(path.rfind('/') + 1);
}

bool exists(const std::string& path)
{
    return ::access(path.c_str(), F_OK) == 0;
}

void touch(const std::string& path, const std::string& content = "old")
{
    std::ofstream(path, std::ios::binary) << content;
}

std::string readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A preset that only tells its extension, as the conversion presets do.
class FakePreset final : public Zorvat::IPreset {
public:
    explicit FakePreset(const char* ext) { std::snprintf(m_attr.extension, sizeof m_attr.extension, "%s", ext); }
    int64_t addRef() override { return ++m_refs; }
    int32_t release() override
    {
        const int64_t left = --m_refs;
        if (left == 0)
            delete this;
        return static_cast<int32_t>(left);
    }
    const Zorvat::TPresetAttr* getAttr() override { return &m_attr; }
    void setAttr(Zorvat::TPresetAttr* attr) override { m_attr = *attr; }
    int getContDict(Tier0::IDictionary**) override { return 1; }
    int getADict(Tier0::IDictionary**) override { return 1; }
    int getVDict(Tier0::IDictionary**) override { return 1; }

private:
    ~FakePreset() = default;
    int64_t m_refs = 1;
    Zorvat::TPresetAttr m_attr{};
};

class DownloadItemTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        enginetest::ensureApp();
        fakevs::reset();
        fakevs::DownloadScript quick;
        quick.pollsToComplete = 1;
        for (const char* url : {"http://media/18", "http://media/22", "http://media/43"})
            fakevs::setDownloadScript(url, quick);
    }

    // Downloads the item and waits for its end: true when it completed.
    bool run(CDownloadHelper& helper, SignalRecorder& rec, SpSItem& item)
    {
        const int before = rec.count(Event::Full);
        helper.download(item);
        EXPECT_TRUE(rec.waitFor(Event::Full, before + 1));
        return !rec.events.empty() && rec.count(Event::Downloaded) > 0 &&
               rec.of(Event::Downloaded).back().childId == item->id;
    }

    testfiles::TempDir m_tmp;
    const std::string folder = m_tmp.path();
};

struct NamingCase {
    const char* what;
    std::map<std::string, std::string> settings;
    std::string title;
    int itag;
    uint32_t format;
    int32_t uploadDate;
    const char* expected; // a pattern for the file name
};

TEST_F(DownloadItemTest, NamesFollowTheNamingOptions)
{
    const NamingCase cases[] = {
        {"title only, real extension", {{"OriginalTitleInOutFN", "1"}}, "A/B: c", 43, 4, 0,
         R"(A-B- c\.webm)"},
        {"stored EMPTY separator runs the parts together",
         {{"SeparatorForOutFN", "EMPTY"}, {"NamePrefix", "pre"}, {"NumberingInOutFN", "1"},
          {"OriginalTitleInOutFN", "1"}, {"NamePostfix", "post"}},
         "T", 18, 1, 0, R"(pre\d{3,}Tpost\.mp4)"},
        {"title flag off and nothing else: the title", {{"SeparatorForOutFN", "_"}}, "Only Title",
         18, 1, 0, R"(Only Title\.mp4)"},
        {"a title of dots gives no hidden file", {{"OriginalTitleInOutFN", "1"}}, "....", 18, 1, 0,
         R"(video\.mp4)"},
        {"control characters become blanks", {{"OriginalTitleInOutFN", "1"}}, "a\nb\tc", 18, 1, 0,
         R"(a b c\.mp4)"},
        {"upload date in the date format",
         {{"SeparatorForOutFN", "_"}, {"OriginalTitleInOutFN", "1"}, {"UploadDateOutputName", "1"},
          {"DateFormatForOutFN", "yyyy.MM"}},
         "T", 18, 1, 20200105, R"(T_2020\.01\.mp4)"},
        {"resolution label of the stream",
         {{"SeparatorForOutFN", " "}, {"OriginalTitleInOutFN", "1"},
          {"ResolutionStandartOutputName", "1"}},
         "T", 22, 1, 0, R"(T 720p'\.mp4)"},
    };
    uint32_t id = 100;
    for (const NamingCase& c : cases) {
        ConfigFile settings;
        for (const auto& [key, value] : c.settings)
            settings.setString(key, value);
        CDownloadHelper helper(&settings, 1);
        SignalRecorder rec(helper);
        auto item = makeDownloadItem(++id, folder, c.title, c.itag, c.format);
        item->uploadDate = c.uploadDate;
        ASSERT_TRUE(run(helper, rec, item)) << c.what;
        const std::string name = baseName(item->downloadedPath);
        EXPECT_TRUE(std::regex_match(name, std::regex(c.expected))) << c.what << ": " << name;
        EXPECT_EQ(readAll(item->downloadedPath), "media bytes") << c.what;
        EXPECT_EQ(item->downloadedPath.substr(0, folder.size() + 1), folder + "/") << c.what;
        ::unlink(item->downloadedPath.c_str());
    }
}

TEST_F(DownloadItemTest, TheNameCounterAdvancesForEveryName)
{
    ConfigFile settings;
    settings.setString("NumberingInOutFN", "1");
    CDownloadHelper helper(&settings, 1);
    SignalRecorder rec(helper);
    auto first = makeDownloadItem(1, folder, "t");
    auto middle = makeDownloadItem(2, folder, "t");
    auto last = makeDownloadItem(3, folder, "t");
    ASSERT_TRUE(run(helper, rec, first));
    settings.setString("NumberingInOutFN", "0");
    ASSERT_TRUE(run(helper, rec, middle));
    settings.setString("NumberingInOutFN", "1");
    ASSERT_TRUE(run(helper, rec, last));
    const int a = std::stoi(baseName(first->downloadedPath));
    const int c = std::stoi(baseName(last->downloadedPath));
    EXPECT_EQ(c - a, 2);
    EXPECT_EQ(baseName(middle->downloadedPath), "t.mp4");
}

TEST_F(DownloadItemTest, LongUtf8TitlesGiveValidNames)
{
    std::string title;
    for (int i = 0; i < 200; ++i)
        title += "\xc3\xa9"; // two bytes each
    title += " end";
    // The length limit is the user's, for the whole name with its ".mp4"; 100 is the
    // options' default.
    for (int limit : {0, 41, 100}) {
        ConfigFile settings;
        settings.setString("SeparatorForOutFN", "_");
        settings.setString("NamePrefix", "P");
        settings.setString("OriginalTitleInOutFN", "1");
        settings.setString("NamePostfix", "tail");
        settings.setInt("OutFileNameLengthLimit", limit);
        CDownloadHelper helper(&settings, 1);
        SignalRecorder rec(helper);
        auto item = makeDownloadItem(static_cast<uint32_t>(7 + limit), folder, title);
        ASSERT_TRUE(run(helper, rec, item));
        const std::string name = baseName(item->downloadedPath);
        const std::string stem = name.substr(0, name.size() - 4);
        EXPECT_EQ(name.substr(name.size() - 4), ".mp4");
        EXPECT_LE(name.size() + 5 /* ".part" */ + 5 /* "(999)" */, 255u);
        if (limit > 0) {
            EXPECT_LE(name.size(), static_cast<size_t>(limit)) << name;
            EXPECT_GE(name.size(), static_cast<size_t>(limit - 1)) << "cut no more than a character";
        }
        EXPECT_EQ(QString::fromUtf8(stem.c_str()).toUtf8().toStdString(), stem)
            << "cut at a character boundary";
        EXPECT_EQ(stem.substr(0, 2), "P_");
        EXPECT_EQ(stem.substr(stem.size() - 5), "_tail") << "the title gives way, not the parts";
        EXPECT_TRUE(exists(item->downloadedPath));
    }
}

// A playlist's folder inside the output folder is made as any other folder is: a media
// server or another user may read it as the umask allows.
TEST_F(DownloadItemTest, NewFoldersFollowTheUmask)
{
    ConfigFile settings;
    settings.setString("OriginalTitleInOutFN", "1");
    CDownloadHelper helper(&settings, 1);
    SignalRecorder rec(helper);
    const mode_t before = ::umask(022);
    const std::string playlistFolder = folder + "/My list/Part one";
    auto entry = makeDownloadItem(1, playlistFolder, "Clip");
    const bool ran = run(helper, rec, entry);
    ::umask(before);
    ASSERT_TRUE(ran);
    for (const std::string& made : {folder + "/My list", playlistFolder}) {
        struct stat info {};
        ASSERT_EQ(::stat(made.c_str(), &info), 0) << made;
        EXPECT_EQ(info.st_mode & 07777, 0755u) << made;
    }
}

TEST_F(DownloadItemTest, SkipExistingTestsTheFinalName)
{
    ConfigFile settings;
    settings.setString("OriginalTitleInOutFN", "1");
    CDownloadHelper helper(&settings, 1);
    helper.setSkipExisting(true);
    SignalRecorder rec(helper);

    // The stream is WebM: an .mp4 of the same title is another file.
    touch(folder + "/Clip.mp4");
    auto webm = makeDownloadItem(1, folder, "Clip", 43, 4);
    ASSERT_TRUE(run(helper, rec, webm));
    EXPECT_EQ(fakevs::downloads().size(), 1u);
    EXPECT_EQ(webm->downloadedPath, folder + "/Clip.webm");
    EXPECT_FALSE(webm->skippedExisting) << "a download is not a file found there";

    // Now Clip.webm exists: skipped, reported complete, nothing downloaded.
    auto again = makeDownloadItem(2, folder, "Clip", 43, 4);
    ASSERT_TRUE(run(helper, rec, again));
    EXPECT_EQ(fakevs::downloads().size(), 1u);
    EXPECT_EQ(readAll(folder + "/Clip.mp4"), "old");
    EXPECT_TRUE(again->skippedExisting);

    // With a conversion preset the converted file's name counts.
    Tier0::TSmartPtr<Zorvat::IPreset> mp3(new FakePreset("mp3"));
    helper.setConversionPreset(mp3);
    touch(folder + "/Song.mp3");
    auto song = makeDownloadItem(3, folder, "Song");
    ASSERT_TRUE(run(helper, rec, song));
    EXPECT_EQ(fakevs::downloads().size(), 1u);
    EXPECT_EQ(song->finalPath, folder + "/Song.mp3");
    EXPECT_TRUE(song->skippedExisting);
}

TEST_F(DownloadItemTest, AnExistingFileIsNeverOverwritten)
{
    ConfigFile settings;
    settings.setString("OriginalTitleInOutFN", "1");
    CDownloadHelper helper(&settings, 1);
    SignalRecorder rec(helper);
    touch(folder + "/Clip.webm", "precious");
    auto item = makeDownloadItem(1, folder, "Clip", 43, 4);
    ASSERT_TRUE(run(helper, rec, item));
    EXPECT_EQ(item->downloadedPath, folder + "/Clip(1).webm");
    EXPECT_EQ(item->finalPath, item->downloadedPath) << "the file the user keeps is the new one";
    EXPECT_EQ(readAll(folder + "/Clip.webm"), "precious");
}

// A file under a name the download would write on its way (its partial file; a picture
// waiting for its sound, and that picture's partial file) may be the user's: the download
// takes the next free name and leaves that file alone.
TEST_F(DownloadItemTest, ANameTheDownloadWritesOnItsWayIsNeverTakenFromTheUser)
{
    ConfigFile settings;
    settings.setString("OriginalTitleInOutFN", "1");
    CDownloadHelper helper(&settings, 1);
    SignalRecorder rec(helper);
    uint32_t id = 0;
    for (const char* suffix : {".part", ".vid.part", ".vid.part.part"}) {
        SCOPED_TRACE(suffix);
        const std::string title = "Clip " + std::to_string(++id);
        const std::string users = folder + "/" + title + ".webm" + suffix;
        touch(users, "the user's bytes");
        auto item = makeDownloadItem(id, folder, title, 43, 4);
        ASSERT_TRUE(run(helper, rec, item));
        EXPECT_EQ(item->downloadedPath, folder + "/" + title + "(1).webm");
        EXPECT_EQ(item->finalPath, item->downloadedPath);
        EXPECT_EQ(fakevs::downloads().back().path, item->downloadedPath);
        EXPECT_EQ(readAll(users), "the user's bytes");
    }
}

TEST_F(DownloadItemTest, OutputFolderIsMadeWithItsParents)
{
    ConfigFile settings;
    settings.setString("OriginalTitleInOutFN", "1");
    CDownloadHelper helper(&settings, 1);
    SignalRecorder rec(helper);
    auto deep = makeDownloadItem(1, folder + "/a/b/c", "Deep");
    ASSERT_TRUE(run(helper, rec, deep));
    EXPECT_EQ(readAll(folder + "/a/b/c/Deep.mp4"), "media bytes");

    touch(folder + "/blocker");
    auto blocked = makeDownloadItem(2, folder + "/blocker/sub", "X");
    EXPECT_FALSE(run(helper, rec, blocked));
    ASSERT_EQ(rec.count(Event::Error), 1);
    EXPECT_EQ(rec.of(Event::Error).front().code, engine::err::kCannotCreateOutput);

    // No folder given: the desktop's videos folder in the user's home.
    auto plain = makeDownloadItem(3, "", "Home");
    ASSERT_TRUE(run(helper, rec, plain));
    const std::string movies = defaultOutputFolder();
    EXPECT_EQ(0u, movies.rfind(std::string(std::getenv("HOME")) + "/", 0));
    EXPECT_EQ(plain->outputFolder, movies);
    EXPECT_TRUE(exists(movies + "/Home.mp4"));
}

TEST_F(DownloadItemTest, StreamsWithNothingToDownloadFailClearly)
{
    struct RouteCase {
        const char* what;
        int itag;
        uint32_t format;
        int selected;
        int code;
    };
    const RouteCase cases[] = {
        {"selected stream missing", 18, 1, 999, engine::err::kNoStream},
        {"placeholder stream", 22222, 1, 22222, engine::err::kNoStream},
    };
    ConfigFile settings;
    CDownloadHelper helper(&settings, 1);
    SignalRecorder rec(helper);
    uint32_t id = 0;
    for (const RouteCase& c : cases) {
        auto item = makeDownloadItem(++id, folder, "r", c.itag, c.format);
        item->selectedItag = c.selected;
        EXPECT_FALSE(run(helper, rec, item)) << c.what;
        ASSERT_EQ(rec.count(Event::Error), static_cast<int>(id)) << c.what;
        EXPECT_EQ(rec.of(Event::Error).back().code, c.code) << c.what;
        EXPECT_EQ(helper.state(), CDownloadHelper::kFailed) << c.what;
    }
    EXPECT_TRUE(fakevs::downloads().empty());
}

TEST_F(DownloadItemTest, ConnectionCountsFollowTheOptions)
{
    ConfigFile settings;
    CDownloadHelper helper(&settings, 1);
    SignalRecorder rec(helper);
    auto lastThreadCount = [] {
        std::string value;
        for (const std::string& entry : fakevs::setPropertyLog()) {
            if (entry.rfind("options.downloadThreadCount=", 0) == 0)
                value = entry.substr(entry.find('=') + 1);
        }
        return value;
    };
    auto first = makeDownloadItem(1, folder, "a");
    ASSERT_TRUE(run(helper, rec, first));
    EXPECT_EQ(lastThreadCount(), "10");
    EXPECT_EQ(fakevs::properties()["options.maxDownloadSpeed"], "0");

    CDownloadHelper::setOption("OptionOptNumOfConNS", "4");
    CDownloadHelper::setOption("NoSuchOption", "99");
    auto second = makeDownloadItem(2, folder, "b");
    ASSERT_TRUE(run(helper, rec, second));
    EXPECT_EQ(lastThreadCount(), "4");

    // Streams of a ciphered item take their own count, when one is set.
    CDownloadHelper::setOption("OptionOptNumOfConS", "6");
    auto ciphered = makeDownloadItem(3, folder, "c");
    ciphered->useCipherS = 1;
    ASSERT_TRUE(run(helper, rec, ciphered));
    EXPECT_EQ(lastThreadCount(), "6");
    CDownloadHelper::setOption("OptionOptNumOfConS", "");
    CDownloadHelper::setOption("OptionOptNumOfConNS", "");
}

TEST_F(DownloadItemTest, ALargeDownloadMeasuresTheConnectionSpeedNowAndThen)
{
    ConfigFile settings;
    CDownloadHelper helper(&settings, 1);
    SignalRecorder rec(helper);
    auto lastValue = [](const std::string& property) {
        std::string value = "<unset>";
        for (const std::string& entry : fakevs::setPropertyLog()) {
            if (entry.rfind(property + "=", 0) == 0)
                value = entry.substr(property.size() + 1);
        }
        return value;
    };
    const int64_t hoursNow = std::chrono::duration_cast<std::chrono::hours>(
                                 std::chrono::system_clock::now().time_since_epoch())
                                 .count();
    struct MeasureCase {
        const char* what;
        int64_t size;
        int64_t lastMeasured; // hours since the epoch
        bool measures;
    };
    const MeasureCase cases[] = {
        {"large and never measured", 200 * 1024 * 1024, 0, true},
        {"large, measured three days and more ago", 200 * 1024 * 1024, hoursNow - 73, true},
        {"large, measured lately", 200 * 1024 * 1024, hoursNow - 1, false},
        {"small", 1024 * 1024, 0, false},
    };
    uint32_t id = 0;
    for (const MeasureCase& c : cases) {
        settings.setInt64("OptionOptNumOfConTimeM", c.lastMeasured);
        ++id;
        auto item = makeDownloadItem(id, folder, "m" + std::to_string(id));
        item->streams[18]->size = c.size;
        ASSERT_TRUE(run(helper, rec, item)) << c.what;
        EXPECT_EQ(lastValue("options.writeToFileMaxDownloadSpeed"), c.measures ? kOptimizationDbPath : "")
            << c.what;
        EXPECT_EQ(lastValue("options.downloadThreadCount"), c.measures ? "20" : "10") << c.what;
    }
}

} // namespace
