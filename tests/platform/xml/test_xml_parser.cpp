/*
 * Tests the XML reader through its public calls. Documents are loaded from a buffer or a file, and
 * elements are reached by slash paths that start at the root element. An index counts matches in
 * document order across every parent. The tests cover entity decoding, refusal of malformed,
 * cut-off or oversized input, the bounds of what is read, how long returned strings live, deep
 * nesting and conversion from other encodings. Each test holds its document in an XMLParserPtr
 * built by load or from a direct loader call.
 */
#include "xml/xml_parser.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

namespace {

XMLParserPtr load(const std::string& xml)
{
    // The string's bytes are passed with their exact length, so the reader never relies on a
    // terminating zero.
    return XMLParserPtr(loadXMLFromBuffer(xml.data(), xml.size()));
}

std::string tempPath(const std::string& name)
{
    const char* dir = getenv("TMPDIR");
    // An unset or empty TMPDIR falls back to /tmp. With an empty name the result is the folder
    // itself with a trailing slash, which LoadsFiles uses as a path that is not a file.
    return std::string(dir && *dir ? dir : "/tmp") + "/" + name;
}

// The first text holds doubly escaped entities and the second has no start. The other element is
// off the text path, and the last text mixes character data with a child element, so index 3 on
// transcript/text is that last text.
const char* const kTimedText =
    "<?xml version=\"1.0\" encoding=\"utf-8\" ?>"
    "<transcript>"
    "<text start=\"1.23\" dur=\"2.5\">first &amp;amp; &amp;#39;one&amp;#39;</text>"
    "<text dur=\"1\">no start</text>"
    "<text start=\"7\">I&#39;m &lt;here&gt;</text>"
    "<other start=\"9\">not a caption</other>"
    "<text start=\"8\"><![CDATA[a <raw> part]]> and <b>bold</b> text</text>"
    "</transcript>";

TEST(XmlParser, ReachesElementsByPathInDocumentOrder)
{
    const XMLParserPtr doc = load(kTimedText);
    ASSERT_TRUE(doc);
    // Only the four text elements match; the other element shifts no index, and a leading slash
    // gives the same count.
    ASSERT_EQ(doc->getCount("transcript/text"), 4);
    EXPECT_EQ(doc->getCount("/transcript/text"), 4);
    EXPECT_EQ(doc->getCount("transcript"), 1);
    EXPECT_EQ(doc->getCount("text"), 0); // paths start at the root element

    EXPECT_STREQ(doc->getAttribute("transcript/text", "start", 0), "1.23");
    EXPECT_STREQ(doc->getAttribute("transcript/text", "dur", 0), "2.5");
    // Index 1 is the second text, which has dur but no start, so the missing attribute answers
    // null rather than an empty string.
    EXPECT_EQ(doc->getAttribute("transcript/text", "start", 1), nullptr);
    EXPECT_STREQ(doc->getAttribute("transcript/text", "start", 2), "7");
    EXPECT_EQ(doc->getAttribute("transcript/text", "dur", 2), nullptr);
    EXPECT_STREQ(doc->getAttribute("transcript/text", "start", 3), "8");
}

TEST(XmlParser, DecodesEntitiesExactlyOnce)
{
    const XMLParserPtr doc = load(kTimedText);
    ASSERT_TRUE(doc);
    // Escaped entities come out one level lower, ready for a second decoding by the caller.
    EXPECT_EQ(doc->getText("transcript/text", 0), "first &amp; &#39;one&#39;");
    EXPECT_EQ(doc->getText("transcript/text", 2), "I'm <here>");
    // Character data sections and text inside child elements belong to the text.
    EXPECT_EQ(doc->getText("transcript/text", 3), "a <raw> part and bold text");
}

TEST(XmlParser, IndexCountsMatchesAcrossParents)
{
    // The update description shape: the product's row is the match at its index.
    const XMLParserPtr doc = load("<qel><ver><v>1.0.0.1</v><v>1.0.0.2</v></ver>"
                                  "<x/><ver><v>2.0.0.3</v><v>4.1.50.628</v></ver></qel>");
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->getCount("/qel/ver/v"), 4);
    EXPECT_EQ(doc->getText("/qel/ver/v", 3), "4.1.50.628");
    EXPECT_EQ(doc->getText("/qel/ver/v", 2), "2.0.0.3");
}

TEST(XmlParser, MissingMatchesAnswerEmpty)
{
    const XMLParserPtr doc = load(kTimedText);
    ASSERT_TRUE(doc);
    struct Case {
        const char* path;
        int index;
    };
    // Each path is past the last match, negative, unknown, empty, or written as an expression
    // (bracket, function, attribute step). Every one must answer an empty text and a null
    // attribute instead of failing.
    const Case cases[] = {
        {"transcript/text", 4}, {"transcript/text", -1}, {"transcript/none", 0},
        {"", 0},                {"transcript/[", 0},     {"count(transcript/text)", 0},
        {"transcript/text/@start", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " #" + std::to_string(c.index));
        EXPECT_EQ(doc->getText(c.path, c.index), "");
        EXPECT_EQ(doc->getAttribute(c.path, "start", c.index), nullptr);
    }
    EXPECT_EQ(doc->getCount(""), 0);
    EXPECT_EQ(doc->getCount("transcript/["), 0);
    EXPECT_EQ(doc->getCount("count(transcript/text)"), 0);
    EXPECT_EQ(doc->getCount("transcript/text/@start"), 0);
}

TEST(XmlParser, RefusesWhatIsNotADocument)
{
    // Empty and blank input, bare text, mismatched tags, a document cut off inside an element, and
    // one with no root element must all be refused.
    const std::string cases[] = {
        "",
        "   ",
        "plain text",
        "<a><b></a>",
        "<transcript><text start=\"1\">cut",
        "<!-- only a comment -->",
    };
    for (const std::string& xml : cases) {
        SCOPED_TRACE(xml);
        EXPECT_EQ(loadXMLFromBuffer(xml.data(), xml.size()), nullptr);
    }
    // A null buffer with a nonzero length is refused, and unloading null must return normally.
    EXPECT_EQ(loadXMLFromBuffer(nullptr, 10), nullptr);
    unLoadXML(nullptr);
}

TEST(XmlParser, ReadsOnlyTheGivenBytes)
{
    const std::string xml = "<r a=\"1\"/>trailing garbage that must not be read";
    // Only the first 10 bytes, exactly the self-closing element, are given; reading on into the
    // trailing text would break the parse.
    const XMLParserPtr doc(loadXMLFromBuffer(xml.data(), 10));
    ASSERT_TRUE(doc);
    EXPECT_STREQ(doc->getAttribute("r", "a", 0), "1");
}

TEST(XmlParser, TextsOutliveTheCallersBufferAndLaterQueries)
{
    std::string xml = "<r><i v=\"alpha\">one</i><i v=\"beta\">two</i></r>";
    const XMLParserPtr doc = load(xml);
    ASSERT_TRUE(doc);
    // Overwriting the source after loading shows that the document does not point into the
    // caller's buffer.
    std::fill(xml.begin(), xml.end(), 'x'); // the document keeps its own copy

    const char* alpha = doc->getAttribute("r/i", "v", 0);
    const char* beta = doc->getAttribute("/r/i", "v", 1);
    // Many queries with paths padded by 0 to 6 spaces must leave the attribute strings fetched
    // earlier intact.
    for (int i = 0; i < 100; ++i)
        doc->getCount("r/i" + std::string(static_cast<size_t>(i % 7), ' '));
    EXPECT_STREQ(alpha, "alpha");
    EXPECT_STREQ(beta, "beta");
    EXPECT_EQ(doc->getText("r/i", 1), "two");
}

TEST(XmlParser, DoesNotExpandDeclaredEntities)
{
    // A document type may not make the reader build texts the document does not hold.
    const XMLParserPtr doc = load("<!DOCTYPE r [<!ENTITY a \"aaaaaaaaaa\">"
                                  "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">]>"
                                  "<r>&b;</r>");
    ASSERT_TRUE(doc);
    // The reference stays as written; expanding it would yield 100 copies of the letter.
    EXPECT_EQ(doc->getText("r", 0), "&b;");
}

TEST(XmlParser, ReadsDeeplyNestedDocuments)
{
    // Nesting far beyond any real document must not exhaust the stack.
    const int depth = 200000;
    std::string xml;
    for (int i = 0; i < depth; ++i)
        xml += "<a>";
    xml += "deep";
    for (int i = 0; i < depth; ++i)
        xml += "</a>";
    const XMLParserPtr doc = load(xml);
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->getText("a", 0), "deep");
    // The path a/a/a matches only the third level, once, because paths start at the root.
    EXPECT_EQ(doc->getCount("a/a/a"), 1);
}

TEST(XmlParser, ConvertsOtherEncodingsToUtf8)
{
    // "<r>é€</r>" in UTF-16 little endian with a byte order mark.
    const std::u16string text = u"<r>\u00e9\u20ac</r>";
    // The byte order mark comes first, then each 16-bit unit low byte first.
    std::string bytes = "\xff\xfe";
    for (char16_t c : text) {
        bytes += static_cast<char>(c & 0xff);
        bytes += static_cast<char>(c >> 8);
    }
    const XMLParserPtr utf16 = load(bytes);
    ASSERT_TRUE(utf16);
    EXPECT_EQ(utf16->getText("r", 0), "\xc3\xa9\xe2\x82\xac");

    const XMLParserPtr latin1 = load("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r>\xe9</r>");
    ASSERT_TRUE(latin1);
    EXPECT_EQ(latin1->getText("r", 0), "\xc3\xa9");
}

TEST(XmlParser, LoadsFiles)
{
    const std::string path = tempPath("versionx.xml");
    {
        std::ofstream out(path, std::ios::binary);
        out << "<?xml version=\"1.0\"?>\n<qel><ver><v>0</v><v>1</v><v>2</v><v>4.1.51.0</v></ver></qel>\n";
    }
    const XMLParserPtr doc(loadXMLFromFile(path.c_str()));
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->getText("/qel/ver/v", 3), "4.1.51.0");

    EXPECT_EQ(loadXMLFromFile(tempPath("missing.xml").c_str()), nullptr);
    EXPECT_EQ(loadXMLFromFile(tempPath("").c_str()), nullptr); // a folder
    EXPECT_EQ(loadXMLFromFile(nullptr), nullptr);

    const std::string empty = tempPath("empty.xml");
    std::ofstream(empty).close();
    // A file of zero bytes is refused just as an empty buffer is.
    EXPECT_EQ(loadXMLFromFile(empty.c_str()), nullptr);

    const std::string broken = tempPath("broken.xml");
    std::ofstream(broken) << "<qel><ver>";
    EXPECT_EQ(loadXMLFromFile(broken.c_str()), nullptr);
    std::remove(path.c_str());
    std::remove(empty.c_str());
    std::remove(broken.c_str());
}

TEST(XmlParser, RefusesOversizedDocuments)
{
    // A sparse file costs no disk space; the reader must stop at the limit, not read it all.
    const std::string path = tempPath("huge.xml");
    {
        std::ofstream out(path, std::ios::binary);
        out << "<r>";
    }
    // Extending the file one byte past kMaxXMLDocumentSize makes it just too large, and truncate
    // fills the gap without writing it.
    ASSERT_EQ(truncate(path.c_str(), static_cast<off_t>(kMaxXMLDocumentSize) + 1), 0);
    EXPECT_EQ(loadXMLFromFile(path.c_str()), nullptr);
    std::remove(path.c_str());

    const char tiny[] = "<r/>";
    // tiny holds 5 bytes, so the oversized length must be refused by its value alone; reading that
    // many bytes would run far past the array.
    EXPECT_EQ(loadXMLFromBuffer(tiny, static_cast<unsigned long>(kMaxXMLDocumentSize) + 1), nullptr);
}

} // namespace
