/*
 * Tests the file-name helpers: changing an extension, sanitising titles, cutting names to
 * kMaxFileNameBytes on UTF-8 character boundaries, making unique names on disk, splitting and
 * replacing text, and decoding HTML entities. A timing check proves that decoding and sanitising
 * stay linear on long texts. The last test covers picking streams out of an item. Files are made
 * in the temp folder.
 */
#include "foundation/file_names.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "linear_time.h"
#include "test_files.h"

namespace {

using testfiles::readFile;
using testfiles::tempFolder;
using testfiles::writeFile;

struct Case {
    std::string input;
    std::string expected;
};


void touch(const std::string& path)
{
    // Creates an empty file, or leaves an existing one, and closes it at once.
    close(open(path.c_str(), O_CREAT | O_WRONLY, 0600));
}

} // namespace

TEST(FileNames, ReplaceFileExtension)
{
    const struct {
        const char* path;
        const char* ext;
        const char* expected;
    } cases[] = {
        {"a.mp4", ".mkv", "a.mkv"},   {"a.mp4", "mkv", "a.mkv"},        {"a", ".mkv", "a"},
        {"a.", "mp3", "a."},          {"a.b", "tar.gz", "a.tar.gz"},    {"/a/b.mp4", "", "/a/b."},
        {"/x.y/z.webm", "mp4", "/x.y/z.mp4"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, replaceFileExtension(c.path, c.ext)) << c.path << " " << c.ext;
}

TEST(FileNames, ExtensionByFormat)
{
    // The bool decides whether the extension comes back with its leading dot.
    EXPECT_EQ(".mp3", getExtensionByFormat(7900, 4, true));
    EXPECT_EQ("flv", getExtensionByFormat(0, 2, false));
    EXPECT_EQ(".", getExtensionByFormat(0, 8, true));
    EXPECT_EQ("", getExtensionByFormat(0, 13, false));
    EXPECT_EQ(".m4a", getExtensionByFormat(0, 11, true));
    EXPECT_EQ("mkv", getExtensionByFormat(0, 10, false));
}

TEST(FileNames, SanitizeFileName)
{
    const Case cases[] = {
        {"AC/DC: \"Live\"?", "AC-DC- Live-"},
        {"  a....b ", "a.b "},
        {"   ", ""},
        {"a<b>c|d*e\\f", "a-b-c-d-e-f"},
        {"x..y...z", "x.y.z"},
        {"Caf\xC3\xA9 $(rm -rf) `x`", "Caf\xC3\xA9 $(rm -rf) `x`"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, sanitizeFileName(c.input)) << c.input;
}

TEST(FileNames, SafeFileTitleFallsBackAndFitsTheLimit)
{
    // Titles that are empty or only dots and spaces fall back to "video", and a leading dot is
    // stripped.
    EXPECT_EQ("video", makeSafeFileTitle("", 4));
    EXPECT_EQ("video", makeSafeFileTitle(". . .", 4));
    EXPECT_EQ("bashrc", makeSafeFileTitle(".bashrc", 4));

    // 200 two-byte characters: 400 bytes, cut on a character boundary.
    std::string longTitle;
    for (int i = 0; i < 200; ++i)
        longTitle += "\xC3\xA9";
    const std::string cut = makeSafeFileTitle(longTitle, 4);
    EXPECT_LE(cut.size() + 4, kMaxFileNameBytes);
    // Each character here is two bytes, so an even size shows that no character was split.
    EXPECT_EQ(0u, cut.size() % 2);
    EXPECT_EQ(cut, truncateUtf8(longTitle, kMaxFileNameBytes - 4));
    // "a" plus the three-byte euro sign fills exactly 4 bytes. With 3 bytes the euro sign cannot
    // fit, so only "a" is left.
    EXPECT_EQ("a\xE2\x82\xAC", truncateUtf8("a\xE2\x82\xAC" "b", 4));
    EXPECT_EQ("a", truncateUtf8("a\xE2\x82\xAC", 3));
}

// A room smaller than the title's first character used to leave an empty title, and with
// it a hidden file named only by its extension.
TEST(FileNames, SafeFileTitleIsNeverEmpty)
{
    const std::string wide = "\xE6\x97\xA5\xE6\x9C\xAC"; // two three-byte characters
    // The second argument is the room kept for the rest of the name, so the title may take at most
    // room bytes. Below 3 bytes no whole character fits, and the "video" fallback is cut instead,
    // giving "vi" for 2.
    for (size_t room = 1; room <= 7; ++room) {
        SCOPED_TRACE(room);
        const std::string title = makeSafeFileTitle(wide, kMaxFileNameBytes - room);
        EXPECT_FALSE(title.empty());
        EXPECT_LE(title.size(), room);
        EXPECT_NE('.', title[0]);
    }
    EXPECT_EQ("\xE6\x97\xA5", makeSafeFileTitle(wide, kMaxFileNameBytes - 5));
    EXPECT_EQ("vi", makeSafeFileTitle(wide, kMaxFileNameBytes - 2));
}

TEST(FileNames, TruncateUtf8CutsALongRunOfContinuationBytesWhereItLies)
{
    // Not UTF-8: stepping back over the whole run would leave nothing.
    const std::string junk = "a" + std::string(300, '\x80');
    // Continuation bytes with no lead byte are cut exactly at the limit.
    EXPECT_EQ(junk.substr(0, 250), truncateUtf8(junk, 250));
    // The four-byte character needs 5 bytes with the "a", so it is dropped whole.
    EXPECT_EQ("a", truncateUtf8("a\xF0\x9F\x98\x80", 4)); // a whole four-byte character steps back
}

TEST(FileNames, QualityNames)
{
    const std::pair<int, const char*> cases[] = {
        {22, "720p'"}, {136, "720p"}, {4, " "}, {0, ""}, {17, ""}, {251, "HQ (~160k)"}, {140, "128k"},
    };
    // Itags with no label, such as 0 and 17, give an empty string.
    for (const auto& [itag, label] : cases)
        EXPECT_EQ(label, getQualityName(itag)) << itag;
}

TEST(FileNames, TimeBasedNameIsDigits)
{
    const std::string name = makeTimeBasedName();
    EXPECT_GE(name.size(), 4u);
    EXPECT_EQ(std::string::npos, name.find_first_not_of("0123456789-"));
}

TEST(FileNames, UniqueFileNameCountsInTheLastComponentOnly)
{
    // The folder's name has a dot of its own, which must not be taken for an extension.
    const std::string folder = tempFolder() + "/john.doe";
    mkdir(folder.c_str(), 0700);
    const std::string song = folder + "/Song.mp4";
    unlink(song.c_str());
    EXPECT_EQ(song, makeUniqueFileName(song));
    touch(song);
    touch(folder + "/Song(1).mp4");
    // Song.mp4 and Song(1).mp4 both exist, so the counter goes to (2) and stays before the
    // extension.
    EXPECT_EQ(folder + "/Song(2).mp4", makeUniqueFileName(song));

    const std::string bare = folder + "/noext";
    touch(bare);
    // With no extension, the counter goes at the end.
    EXPECT_EQ(folder + "/noext(1)", makeUniqueFileName(bare));
}

TEST(FileNames, UniqueFileNameKeepsTheComponentWithinTheLimit)
{
    const std::string folder = tempFolder();
    // The stem and ".mp4" exactly fill the limit, so adding "(1)" forces the stem to be shortened.
    const std::string stem(kMaxFileNameBytes - 4, 'a');
    const std::string path = folder + "/" + stem + ".mp4";
    touch(path);
    const std::string unique = makeUniqueFileName(path);
    const std::string name = unique.substr(folder.size() + 1);
    EXPECT_LE(name.size(), kMaxFileNameBytes);
    EXPECT_EQ(".mp4", name.substr(name.size() - 4));
    EXPECT_NE(std::string::npos, name.find("(1)"));
    unlink(path.c_str());
}

TEST(FileNames, SplitString)
{
    using V = std::vector<std::string>;
    const struct {
        const char* text;
        const char* delimiter;
        V expected;
    } cases[] = {
        {"a,,b", ",", {"a", "", "b"}}, {"a,", ",", {"a", ""}}, {",", ",", {"", ""}},
        {"", ",", {}},                 {"a<>b", "<>", {"a", "b"}}, {"abc", ",", {"abc"}},
    };
    for (const auto& c : cases) {
        // The "stale" entry shows that the output is cleared before filling. The cases show that
        // each delimiter separates two pieces, even empty ones, and empty text gives none.
        V out = {"stale"};
        splitString(c.text, c.delimiter, out);
        EXPECT_EQ(c.expected, out) << c.text;
    }
    V untouched = {"stale"};
    // An empty delimiter leaves the output untouched.
    splitString("abc", "", untouched);
    EXPECT_EQ(V{"stale"}, untouched);
}

// One pass decodes one level: what a replacement forms with the text around it stays.
TEST(FileNames, ReplaceOccurrences)
{
    const struct {
        const char* text;
        const char* from;
        const char* to;
        const char* expected;
    } cases[] = {
        {"a &amp; b &amp; c", "&amp;", "&", "a & b & c"},
        {"&amp;lt;", "&amp;", "&", "&lt;"},
        {"&amp;amp;", "&amp;", "&", "&amp;"},
        {"aaa", "aa", "a", "aa"},
        {"x&lrm;y", "&lrm;", "", "xy"},
        {"no match", "&gt;", ">", "no match"},
        {"", "&gt;", ">", ""},
        {"abc", "", "-", "abc"},
    };
    for (const auto& c : cases) {
        std::string text = c.text;
        replaceOccurrences(text, c.from, c.to);
        EXPECT_EQ(c.expected, text) << c.text << " / " << c.from;
    }
}

TEST(FileNames, DecodeHtmlEntities)
{
    const Case cases[] = {
        {"  Tom &amp; Jerry   u0026  more  ", "Tom & Jerry & more"},
        {"&amp;lt;b&amp;gt;", "<b>"},
        {"&amp;&amp;", "&&"},
        {"%26amp;", "&amp;"},
        {"&#X202A;", "&#X202A;"},
        {"%3c", "%3c"},
        {"&quot;x&quot; &#39;y&#039;", "\"x\" 'y'"},
        {"   ", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        std::string text = c.input;
        decodeHtmlEntities(text);
        EXPECT_EQ(c.expected, text) << c.input;
    }
}

// Entity decoding and sanitising used to rescan the whole text per match: a 500 KB title of
// "&amp;" stalled the caller for seconds. Each case would take minutes that way.
TEST(FileNames, LongTextsOfMatchesDecodeInLinearTime)
{
    // The body builds n-sized inputs, and growsLinearly checks that its cost grows in line with n.
    EXPECT_TRUE(testtime::growsLinearly(
        [](size_t n) {
            std::string amps;
            for (size_t i = 0; i < n; ++i)
                amps += "&amp;amp;";
            std::string spaces = "a";
            for (size_t i = 0; i < n; ++i)
                spaces += "      b";
            decodeHtmlEntities(amps);
            EXPECT_EQ(std::string(n, '&'), amps);
            decodeHtmlEntities(spaces);
            // Each "      b" collapses to " b", so the text is "a" plus n copies of " b", that is
            // 2n+1 bytes.
            EXPECT_EQ(n * 2 + 1, spaces.size());
            EXPECT_EQ("a b b", spaces.substr(0, 5));
            // Every quote is dropped, leaving nothing, and a run of dots shrinks to one.
            EXPECT_EQ("", sanitizeFileName(std::string(8 * n, '"')));
            EXPECT_EQ(".", sanitizeFileName(std::string(8 * n, '.')));
        },
        1 << 20));
}

TEST(FileNames, CollectStreamsKeepsM4aInItagOrder)
{
    auto item = createSItemWithId(1);
    // Only itags 140 and 139 have format 11, the format that maps to ".m4a" above.
    for (auto [itag, format] : {std::pair{251, 4}, std::pair{18, 1}, std::pair{140, 11}, std::pair{139, 11}}) {
        auto stream = std::make_shared<StreamDef>();
        stream->itag = itag;
        stream->mediaFormat = format;
        item->streams[itag] = stream;
    }
    const auto found = collectStreams(*item);
    ASSERT_EQ(2u, found.size());
    // The two format-11 streams come back with the lower itag first.
    EXPECT_EQ(139u, found[0]->itag);
    EXPECT_EQ(140u, found[1]->itag);
}
