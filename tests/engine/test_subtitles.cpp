/*
 * Tests the conversion of a timed-text transcript into subtitles: time formatting, start and end
 * times from the start and dur attributes, one level of entity decoding in captions, rejection of
 * unusable documents, and saveToSrt. saveToSrt appends numbered blocks to a file and returns false
 * when it cannot write, leaving the file as it was. Helpers build transcripts, make fresh paths
 * under TMPDIR or /tmp, and read files back. The last test lowers the file size limit inside a
 * death-test child process so that a write stops part way.
 */
#include "engine/subtitles.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "linear_time.h"

namespace {

std::string tempPath(const std::string& name)
{
    const char* dir = getenv("TMPDIR");
    // Uses TMPDIR only if it is set and non-empty. An empty name yields the folder path with a
    // trailing '/', which a later test uses as a path that cannot be written.
    return std::string(dir && *dir ? dir : "/tmp") + "/" + name;
}

bool exists(const std::string& path)
{
    struct stat st{};
    // Any kind of entry counts, folders included.
    return stat(path.c_str(), &st) == 0;
}

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// getline yields no entry after a final newline, so each trailing "" in an expected list stands
// for one extra newline in the file.
std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> out;
    std::string line;
    std::istringstream in(text);
    while (std::getline(in, line))
        out.push_back(line);
    return out;
}

std::string transcript(const std::string& body)
{
    // transcript is the only root converted; the timedtext root gives nothing.
    return "<?xml version=\"1.0\" encoding=\"utf-8\" ?><transcript>" + body + "</transcript>";
}

// A fresh path under the test's temporary folder.
std::string freshPath(const std::string& name)
{
    const std::string path = tempPath(name);
    // Removes a file left by an earlier run. A failure to remove a missing file is ignored.
    std::remove(path.c_str());
    return path;
}

TEST(Subtitles, FormatsTimes)
{
    const struct {
        int64_t ms;
        const char* text;
    } cases[] = {
        {0, "00:00:00.000"},          {9, "00:00:00.009"},           {10, "00:00:00.010"},
        {999, "00:00:00.999"},        {59999, "00:00:59.999"},       {3599999, "00:59:59.999"},
        {3723004, "01:02:03.004"},    {36000000, "10:00:00.000"},    {360000000, "100:00:00.000"},
        {-5, "00:00:00.000"},
    };
    // Negative times clamp to zero, and hours keep counting past 24 and 99 without wrapping.
    for (const auto& c : cases)
        EXPECT_EQ(formatSubtitleTime(c.ms), c.text) << c.ms;
}

TEST(Subtitles, TimesFromStartAndDuration)
{
    const struct {
        const char* attributes;
        const char* start;
        const char* end;
    } cases[] = {
        {"start=\"1.23\" dur=\"2.5\"", "00:00:01.230", "00:00:03.730"},
        {"start=\"3.5\"", "00:00:03.500", "00:00:08.500"},
        {"dur=\"2\" start=\"0\"", "00:00:00.000", "00:00:02.000"},
        // The end is kept to six significant figures.
        {"start=\"12345.678\" dur=\"1\"", "03:25:45.678", "03:25:46.700"},
        {"start=\"360000.25\" dur=\"2\"", "100:00:00.250", "100:00:02.000"},
        // That rounding may not move the end before the start, nor may a negative duration.
        {"start=\"12345.61\" dur=\"0.02\"", "03:25:45.610", "03:25:45.610"},
        {"start=\"10\" dur=\"-4\"", "00:00:10.000", "00:00:10.000"},
        // What is not a number counts as 0; what is not a time does not break the arithmetic.
        {"start=\"abc\" dur=\"x\"", "00:00:00.000", "00:00:00.000"},
        {"start=\"-2\"", "00:00:00.000", "00:00:03.000"},
        {"start=\"nan\" dur=\"1\"", "00:00:00.000", "00:00:00.000"},
        {"start=\"1e300\" dur=\"1\"", "2500000000:00:00.000", "2500000000:00:00.000"},
        // Whole milliseconds as written, below them truncated.
        {"start=\"1.001\" dur=\"1.003\"", "00:00:01.001", "00:00:02.004"},
        {"start=\"4.35\" dur=\"0.0009\"", "00:00:04.350", "00:00:04.350"},
    };
    // With no dur the end is start + 5, as in 3.5 → 8.5. That is why start -2 clamps to 0 while
    // its end is -2 + 5 = 3. In the six-figure case, 12346.678 becomes 12346.7, which is
    // 03:25:46.700.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attributes);
        const auto entries =
            convertTimedTextToSubtitles(transcript(std::string("<text ") + c.attributes + ">x</text>"));
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries.front().start, c.start);
        EXPECT_EQ(entries.front().end, c.end);
    }
}

TEST(Subtitles, DecodesCaptionEntitiesOneLevel)
{
    // Left: the caption as it stands in the document; right: the subtitle text.
    const struct {
        const char* xml;
        const char* text;
    } cases[] = {
        {"I&amp;#39;m here", "I'm here"},
        {"Tom &amp; Jerry", "Tom & Jerry"},
        {"&amp;quot;a&amp;quot; &amp;#39;b&amp;#39; &amp;lt;c&amp;gt; &amp;lt;d&amp;gt;",
         "\"a\" 'b' <c> <d>"},
        {"&amp;amp;amp;", "&amp;"},
        {"&amp;amp;lt;", "<"},
        {"&amp;amp;quot;", "&quot;"},
        {"&amp;amp;&amp;amp;", "&&"},
        {"two\nlines", "two\nlines"},
        {"", ""},
    };
    // The XML parser undoes one level of escaping and the conversion undoes one more. For example,
    // "&amp;amp;amp;" becomes "&amp;amp;" and then "&amp;".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xml);
        const auto entries =
            convertTimedTextToSubtitles(transcript(std::string("<text start=\"1\">") + c.xml + "</text>"));
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries.front().text, c.text);
    }
}

// One pass per entity over a new string: a 6 MB caption of escaped ampersands used to take
// minutes, stalling the conversion that writes the subtitles.
TEST(Subtitles, ACaptionFullOfEntitiesDecodesInLinearTime)
{
    EXPECT_TRUE(testtime::growsLinearly(
        [&](size_t n) {
            std::string caption;
            std::string expected;
            for (size_t i = 0; i < n; ++i) {
                caption += "&amp;amp;amp;";
                expected += "&amp;";
            }
            const auto entries =
                convertTimedTextToSubtitles(transcript("<text start=\"1\">" + caption + "</text>"));
            ASSERT_EQ(entries.size(), 1u);
            EXPECT_TRUE(entries.front().text == expected);
        },
        1 << 19));
}

TEST(Subtitles, NoCaptionsFromUnusableDocuments)
{
    const std::string cases[] = {
        "",
        "not xml at all",
        "<transcript><text start=\"1\">cut",
        transcript(""),
        transcript("<text dur=\"1\">no start</text>"),
        "<timedtext><text start=\"1\">other root</text></timedtext>",
        transcript("<p start=\"1\">other element</p>"),
    };
    const std::string path = freshPath("none.srt");
    // Each document must give no entries and make saveToSrt return false without creating the
    // file.
    for (const std::string& xml : cases) {
        SCOPED_TRACE(xml);
        EXPECT_TRUE(convertTimedTextToSubtitles(xml).empty());
        EXPECT_FALSE(saveToSrt(xml, path));
        EXPECT_FALSE(exists(path));
    }

    // A file that already exists is kept as it is when the document has nothing to write.
    const std::string kept = freshPath("kept.srt");
    std::ofstream(kept) << "old content\n";
    EXPECT_FALSE(saveToSrt(transcript(""), kept));
    EXPECT_EQ(readFile(kept), "old content\n");
}

TEST(Subtitles, WritesNumberedBlocks)
{
    // The caption with no start is skipped and numbering has no gap. The caption starting at 2
    // gets the default 5 seconds (ending at 7), and 3723.004 + 0.996 ends at 01:02:04.000.
    const std::string xml = transcript("<text start=\"0.5\" dur=\"1.5\">Hello &amp;amp; welcome</text>"
                                       "<text dur=\"3\">skipped: no start</text>"
                                       "<text start=\"2\">It&amp;#39;s\nme</text>"
                                       "<text start=\"3723.004\" dur=\"0.996\">&amp;lt;music&amp;gt;</text>");
    const std::string path = freshPath("video_en.srt");
    ASSERT_TRUE(saveToSrt(xml, path));
    // The written file begins with an empty line, and every block is followed by one.
    const std::vector<std::string> expected = {
        "",
        "1",
        "00:00:00.500 --> 00:00:02.000",
        "Hello & welcome",
        "",
        "2",
        "00:00:02.000 --> 00:00:07.000",
        "It's",
        "me",
        "",
        "3",
        "01:02:03.004 --> 01:02:04.000",
        "<music>",
        "",
        "",
    };
    EXPECT_EQ(lines(readFile(path)), expected);

    // A second document is appended after the first, numbered from 1 again.
    ASSERT_TRUE(saveToSrt(transcript("<text start=\"9\" dur=\"1\">again</text>"), path));
    std::vector<std::string> both = expected;
    for (const char* line : {"", "1", "00:00:09.000 --> 00:00:10.000", "again", "", ""})
        both.push_back(line);
    EXPECT_EQ(lines(readFile(path)), both);
}

TEST(Subtitles, ReportsAPathThatCannotBeWritten)
{
    const std::string xml = transcript("<text start=\"1\">x</text>");
    const std::string folder = tempPath("");
    // A path under a missing folder, the temporary folder itself, and the empty path all fail.
    const std::string cases[] = {
        tempPath("missing-folder/video_en.srt"),
        folder,
        "",
    };
    for (const std::string& path : cases) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(saveToSrt(xml, path));
    }
    // saveToSrt does not create the missing folder.
    EXPECT_FALSE(exists(tempPath("missing-folder")));
}

bool saveWithFileSizeLimit(const std::string& xml, const std::string& path, size_t limitBytes)
{
    // Ignoring SIGXFSZ makes a write past the limit fail with an error instead of killing the
    // process. Only the soft limit is lowered.
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    limit.rlim_cur = static_cast<rlim_t>(limitBytes);
    limit.rlim_max = RLIM_INFINITY;
    // Returning true makes the child exit with 1, which fails the test.
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
        return true; // reported as a failure of the test
    return saveToSrt(xml, path);
}

TEST(Subtitles, FailedWriteLeavesTheFileAsItWas)
{
    const std::string path = freshPath("full.srt");
    const std::string old = "1\n00:00:00.000 --> 00:00:01.000\nkept\n\n";
    std::ofstream(path) << old;
    std::string body;
    for (int i = 0; i < 200; ++i)
        body += "<text start=\"" + std::to_string(i) + "\">caption number " + std::to_string(i) + "</text>";
    const std::string xml = transcript(body);

    // In a child process, a file size limit makes the write stop part way.
    EXPECT_EXIT(std::_Exit(saveWithFileSizeLimit(xml, path, old.size() + 100) ? 1 : 0),
                testing::ExitedWithCode(0), "");
    // The parent reads the file after the child has ended and finds the old content unchanged.
    EXPECT_EQ(readFile(path), old);
}

} // namespace
