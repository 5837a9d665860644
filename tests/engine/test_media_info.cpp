/*
 * Checks parseMediaUrlInfo, which fills a record from the library's JSON answer: every field, the
 * stream table keyed by itag, defaults for missing or mistyped keys, entity decoding in titles,
 * and a detected file name giving way to a listed entry's title. Each test makes a record with
 * createSItem, parses JSON into it, and checks the return code (0 when parsed, -1 when the text is
 * not JSON) and then the fields.
 */
#include "engine/media_info.h"


#include <gtest/gtest.h>

#include "fake/fake_dlhpr.h"
#include "linear_time.h"

namespace {

SpSItem parse(const std::string& json, int expectedRc = 0, bool* rtmp = nullptr)
{
    auto item = createSItem(0);
    // Starts as true, so a false result after parsing shows that the parser wrote the flag.
    bool isRtmp = true;
    EXPECT_EQ(parseMediaUrlInfo(item, json, isRtmp), expectedRc) << json;
    if (rtmp)
        *rtmp = isRtmp;
    return item;
}

TEST(MediaInfo, ReadsEveryField)
{
    bool rtmp = true;
    // "A &amp; B" decodes to "A & B", pageUploadDate fills uploadDate, and useCipherS true becomes
    // 1.
    auto item = parse(R"({"title":"A &amp; B","image":"http://h/p.jpg","duration":125,
        "user":"Ann","channel_url":"http://h/c","cookies":"k=v","pageUploadDate":20240131,
        "isRtmp":0,"useCipherS":true,"dashUrls":"a|b",
        "streams":[{"width":1280,"height":720,"itag":22,"streamUrl":"http://h/22",
                    "mediaFormat":1,"size":12345}]})",
                      0, &rtmp);
    EXPECT_FALSE(rtmp);
    EXPECT_EQ(item->title.toStdString(), "A & B");
    EXPECT_EQ(item->imageUrl, "http://h/p.jpg");
    EXPECT_EQ(item->duration, 125);
    EXPECT_EQ(item->author.toStdString(), "Ann");
    EXPECT_EQ(item->channelUrl.toStdString(), "http://h/c");
    EXPECT_EQ(item->cookies, "k=v");
    EXPECT_EQ(item->uploadDate, 20240131);
    EXPECT_EQ(item->useCipherS, 1);
    ASSERT_EQ(item->streams.size(), 1u);
    // Streams are keyed by itag. friendlyName is built from itag, width and height as "22:
    // 1280x720".
    const auto& s = item->streams.at(22);
    EXPECT_EQ(s->width, 1280u);
    EXPECT_EQ(s->height, 720u);
    EXPECT_EQ(s->streamUrl, "http://h/22");
    EXPECT_EQ(s->mediaFormat, 1u);
    EXPECT_EQ(s->size, 12345);
    EXPECT_EQ(s->friendlyName, "22: 1280x720");
}

// A feed lists its entries with titles; detection of a direct media link knows only the
// file's name, which then does not replace the listed title.
TEST(MediaInfo, AListedEntryKeepsItsTitleOverAFileName)
{
    struct Case {
        const char* what;
        bool fromPlaylist;
        const char* listed;
        const char* url;
        const char* detected;
        const char* expected;
    };
    const Case cases[] = {
        {"file name without extension", true, "First", "http://h/media/clip.mp4", "clip", "First"},
        {"file name with extension", true, "Second", "http://h/media/clip.webm?x=1#t",
         "clip.webm", "Second"},
        {"escaped file name", true, "Third", "http://h/media/my%20clip.mp4", "my clip", "Third"},
        {"a real title wins", true, "First", "http://h/watch?v=clip", "Real title",
         "Real title"},
        {"a page's own title wins", true, "First", "http://h/media/clip.mp4", "Clip, the movie",
         "Clip, the movie"},
        {"nothing listed", true, "", "http://h/media/clip.mp4", "clip", "clip"},
        {"a pasted link is no entry", false, "Old", "http://h/media/clip.mp4", "clip", "clip"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto item = createSItem(0);
        item->fromPlaylist = c.fromPlaylist ? 1 : 0;
        item->title = QString::fromUtf8(c.listed);
        item->url = c.url;
        bool rtmp = false;
        // Only the title varies; streams is empty, so only the title rule is exercised.
        const std::string json = std::string(R"({"title":")") + c.detected + R"(","streams":[]})";
        ASSERT_EQ(parseMediaUrlInfo(item, json, rtmp), 0);
        // In the "with extension" case, the query and fragment are dropped from the URL before
        // comparing, so "clip.webm" matches the file name and "Second" stays.
        EXPECT_EQ(item->title.toStdString(), c.expected);
    }
}

TEST(MediaInfo, NotJsonLeavesTheItemAlone)
{
    auto item = createSItem(0);
    item->title = "kept";
    bool rtmp = false;
    // Neither text is JSON. Both return -1 before the record is touched, so its title stays
    // "kept".
    EXPECT_EQ(parseMediaUrlInfo(item, "{not json", rtmp), -1);
    EXPECT_EQ(parseMediaUrlInfo(item, "", rtmp), -1);
    EXPECT_EQ(item->title.toStdString(), "kept");
}

TEST(MediaInfo, MissingAndMistypedKeysGiveDefaults)
{
    auto item = createSItem(0);
    item->title = "old";
    // A stream placed beforehand shows that a parse drops the old table even when the JSON has no
    // streams key.
    item->streams[5] = std::make_shared<StreamDef>();
    bool rtmp = true;
    // A numeric title gives an empty title, and a string duration gives 0. useCipherS 1 is not
    // JSON true, and isRtmp true is not the integer 1.
    ASSERT_EQ(parseMediaUrlInfo(item, R"({"title":5,"duration":"long","useCipherS":1,"isRtmp":true})", rtmp), 0);
    EXPECT_FALSE(rtmp) << "only the integer 1 marks RTMP";
    EXPECT_TRUE(item->title.isEmpty());
    EXPECT_EQ(item->duration, 0);
    EXPECT_EQ(item->useCipherS, 0) << "only JSON true sets the cipher flag";
    EXPECT_TRUE(item->streams.empty()) << "the stream table is replaced as a whole";

    parse(R"({"isRtmp":1})", 0, &rtmp);
    EXPECT_TRUE(rtmp);
}

TEST(MediaInfo, StreamsKeepTheFirstOfAnIdAndSkipNonObjects)
{
    // The values 7 and "x" are skipped. The second itag 18 is ignored, and itag 140 without
    // streamUrl gets an empty URL.
    auto item = parse(R"({"streams":[{"itag":18,"streamUrl":"first"},7,"x",
                                      {"itag":18,"streamUrl":"second"},{"itag":140}]})");
    ASSERT_EQ(item->streams.size(), 2u);
    EXPECT_EQ(item->streams.at(18)->streamUrl, "first");
    EXPECT_EQ(item->streams.at(140)->streamUrl, "");
}

TEST(MediaInfo, TitleReferencesAndUploadDate)
{
    const std::pair<const char*, const char*> titles[] = {
        {"Wow&#33;&#x21;", "Wow!!"},
        {"&#38;#39;s", "'s"},               // "&" made first, then its "'" reference
        {"a&#x40;b &#35;1", "a@b #1"},
        {"&quot;Q&quot;", "\"Q\""},
    };
    for (const auto& [raw, decoded] : titles) {
        // Each raw title is put into JSON unescaped, so none of the cases may contain a quote or
        // backslash.
        auto item = parse(std::string(R"({"title":")") + raw + "\"}");
        EXPECT_EQ(item->title.toStdString(), decoded) << raw;
    }
    // A long title of references decodes in linear time (each pass used to rescan it).
    EXPECT_TRUE(testtime::growsLinearly(
        [&](size_t n) {
            std::string longTitle;
            for (size_t i = 0; i < n; ++i)
                longTitle += "&amp;#38;";
            auto longItem = parse(R"({"title":")" + longTitle + "\"}");
            EXPECT_TRUE(longItem->title.toStdString() == std::string(n, '&'));
        },
        200000));

    auto item = parse(R"({"pageUploadDate":4294967296})");
    // 4294967296 is 2^32, whose low 32 bits are all clear.
    EXPECT_EQ(item->uploadDate, 0) << "the low 32 bits are kept";
}

} // namespace
