// The statistics escaping and the URL events: their JSON text, the form post as the
// tracker service reads it, and the worker that carries them.
#include "online/url_event.h"

#include <gtest/gtest.h>

#include <jansson.h>

#include "online/stat_escape.h"
#include "net/error_codes.h"
#include "net/placeholder_guard.h"
#include "online_fixture.h"

namespace {

// The table pins the escaping rules: ASCII letters, digits and "-_~" pass through, and every other
// byte becomes %XX in uppercase hex, including '.', control bytes, NUL and each byte of a UTF-8
// sequence. A space becomes %2D rather than %20. The NUL and control rows use the length
// constructor so the embedded zero byte is kept.
TEST(EscapeStatString, KeepsTheServicesTableAndEncodesEveryOtherUnsafeByte)
{
    const struct {
        std::string in;
        std::string out;
    } cases[] = {
        {"a b.c", "a%2Db%2Ec"},
        {"%", "%25"},
        {"&", "%26"},
        {"%26", "%2526"},  // an escaped text is escaped again, never decoded
        {"!*'();:@&=+$,/?#[]{}|", "%21%2A%27%28%29%3B%3A%40%26%3D%2B%24%2C%2F%3F%23%5B%5D%7B%7D%7C"},
        {"Az09-_~", "Az09-_~"},
        {"\"\\<>", "%22%5C%3C%3E"},
        {std::string("\t\n\r\x01\x7f", 5), "%09%0A%0D%01%7F"},
        {std::string("a\0b", 3), "a%00b"},
        {"\xc3\xa9\xe2\x82\xac", "%C3%A9%E2%82%AC"},
        {"", ""},
    };
    // Streaming c.in names the failing row, because EXPECT_EQ alone would show only the two
    // outputs.
    for (const auto& c : cases)
        EXPECT_EQ(escapeStatString(c.in), c.out) << c.in;
}

// Undoes escapeStatString as the tracker service does: "%2D" is a space, "%XX" a byte.
std::string serviceDecode(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // The test i + 2 < size() requires both hex digits to exist. A '%' near the end with fewer
        // than two bytes after it is copied as it is. For "a%2Db": at i=1 the hex is "2D", which
        // gives ' '. i then jumps to 3, the loop's ++ brings it to 4, and 'b' is copied.
        if (text[i] == '%' && i + 2 < text.size()) {
            const std::string hex = text.substr(i + 1, 2);
            // Only "2D" is read as a space, so a literal '-', which escapeStatString leaves
            // unescaped, comes back as '-'. Any other pair is parsed as base 16, so "C3" gives
            // byte 195.
            out += hex == "2D" ? ' ' : static_cast<char>(std::stoi(hex, nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Only GUID, APPID and VER show up in the JSON checked below, as "GUID", "appid" and "ver".
// APPNAME is not among the eight members.
const StatConfig kConfig = {{"GUID", "0f8fad5b-d9cb-469f-a165-70867728950e"},
                            {"APPID", "kwob_mac"},
                            {"VER", "4.1.50.628"},
                            {"APPNAME", "Saffrel"}};

TEST(UrlEventJson, HoldsTheEightMembersInOrderAsStrings)
{
    // The arguments come as page, info, category, action, but the text orders them Page, Category,
    // Action, Info. The config values then follow.
    EXPECT_EQ(makeUrlEventJson(kConfig, "u", "i", "c", "a"),
              "{\"SourceType\":\"app\",\"Page\":\"u\",\"Category\":\"c\",\"Action\":\"a\","
              "\"Info\":\"i\",\"GUID\":\"0f8fad5b-d9cb-469f-a165-70867728950e\","
              "\"appid\":\"kwob_mac\",\"ver\":\"4.1.50.628\"}");
    // An empty config still emits all three config members, as empty strings.
    EXPECT_EQ(makeUrlEventJson({}, "u", "i", "c", "a"),
              "{\"SourceType\":\"app\",\"Page\":\"u\",\"Category\":\"c\",\"Action\":\"a\","
              "\"Info\":\"i\",\"GUID\":\"\",\"appid\":\"\",\"ver\":\"\"}");
}

TEST(UrlEventJson, QuotesControlsAndBadUtf8StayValidJson)
{
    const std::string page = "http://h/a\"b\\c\td\x01\xff";
    const std::string text = makeUrlEventJson(kConfig, page, "", "Error", "Parsing");
    json_error_t error;
    // JSON_REJECT_DUPLICATES makes the parse fail if any member is written twice.
    json_t* doc = json_loads(text.c_str(), JSON_REJECT_DUPLICATES, &error);
    ASSERT_NE(doc, nullptr) << text;
    // The quote, backslash, tab and 0x01 round-trip exactly. The stray byte 0xFF comes back as
    // U+FFFD (EF BF BD), so the text stays valid UTF-8 for the parser.
    EXPECT_STREQ(json_string_value(json_object_get(doc, "Page")),
                 "http://h/a\"b\\c\td\x01\xef\xbf\xbd");
    json_decref(doc);
}

// A paste that finds no link reports the clipboard text, which may be anything the user
// copied: only its first 2 KiB leave the machine, cut between characters.
TEST(UrlEventJson, PageAndInfoAreBounded)
{
    const struct {
        const char* name;
        std::string text;
    } rows[] = {{"plain", std::string(1 << 20, 'a')},
                {"two-byte letters", [] {
                     std::string s;
                     for (int i = 0; i < 100000; ++i)
                         s += "a\xc3\xa9";   // "a" then e acute: a letter ends on an odd byte
                     return s;
                 }()},
                {"short", "http://127.0.0.1/watch?v=1"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string text = makeUrlEventJson(kConfig, row.text, row.text, "Item", "Paste url");
        json_error_t error;
        json_t* doc = json_loads(text.c_str(), JSON_REJECT_DUPLICATES, &error);
        ASSERT_NE(doc, nullptr);
        for (const char* key : {"Page", "Info"}) {
            const std::string value = json_string_value(json_object_get(doc, key));
            EXPECT_LE(value.size(), kMaxUrlEventTextBytes) << key;
            // Cutting between characters may drop up to 3 bytes, since a UTF-8 character is at
            // most 4. With a 2048-byte limit, the "two-byte letters" row has 682 three-byte groups
            // filling 2046 bytes, then 'a' at 2046 and 0xC3 at 2047. Cutting at 2048 would split
            // the letter, so 2047 bytes are kept.
            EXPECT_GE(value.size() + 3, std::min(row.text.size(), kMaxUrlEventTextBytes)) << key;
            // The decoded value must be an unaltered prefix of the input, with nothing replaced or
            // re-escaped.
            EXPECT_EQ(row.text.compare(0, value.size(), value), 0) << key;   // its start, unchanged
        }
        json_decref(doc);
    }
}

TEST(UrlEvents, InfoAndGates)
{
    // A negative count is reported as "-1", whatever its size.
    EXPECT_NE(makePasteUrlEvent(kConfig, "u", -5).find("\"Info\":\"-1\""), std::string::npos);
    EXPECT_NE(makePasteUrlEvent(kConfig, "u", 0).find("\"Info\":\"0\""), std::string::npos);
    // 4000000000 exceeds 32 bits, so the count must travel as a 64-bit value.
    EXPECT_NE(makePasteUrlEvent(kConfig, "u", 4000000000LL).find("\"Info\":\"4000000000\""),
              std::string::npos);
    // For a parsing error, the code goes in Info, with Category "Error" and Action "Parsing".
    EXPECT_EQ(makeParsingErrorEvent(kConfig, "u", "105404"),
              "{\"SourceType\":\"app\",\"Page\":\"u\",\"Category\":\"Error\","
              "\"Action\":\"Parsing\",\"Info\":\"105404\","
              "\"GUID\":\"0f8fad5b-d9cb-469f-a165-70867728950e\",\"appid\":\"kwob_mac\","
              "\"ver\":\"4.1.50.628\"}");

    ConfigFile common;
    // A missing key reads as disabled, and the next line checks that the lookup did not create the
    // key.
    EXPECT_FALSE(pasteUrlEventsEnabled(common));
    EXPECT_FALSE(common.contains("StatStatisticsForAllUrlsEnabled")) << "the gate added a key";
    common.setString("StatStatisticsForAllUrlsEnabled", "0");
    // Only "1" enables the gate; "0" does not.
    EXPECT_FALSE(pasteUrlEventsEnabled(common));
    common.setString("StatStatisticsForAllUrlsEnabled", "1");
    EXPECT_TRUE(pasteUrlEventsEnabled(common));
}

using UrlEventPostTest = OnlineFixture;

TEST_F(UrlEventPostTest, TheTrackerReadsTheLinkBackByteForByte)
{
    // The link mixes a quote, a backslash, a space, a tab, a literal "%41", two- and three-byte
    // UTF-8 and a '-'. "%41" must come back as "%41", not "A", so the percent itself has to be
    // escaped.
    const std::string link = "http://127.0.0.1/v?a=1&b=\"q\"\\ \t%41 \xc3\xa9\xe6\x97\xa5-x.y";
    const std::string tracker = siteAddresses().urlTrackerUrl;
    std::string response;
    ASSERT_EQ(postUrlTrackerEvent(tracker, makePasteUrlEvent(kConfig, link, 12), response), 0);

    const testsite::RequestRecord r = m_site.requests().back();
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.path, "services/qeltracker.asmx/AddEventJSONString");
    EXPECT_EQ(r.headers.find("content-type")->second, "application/x-www-form-urlencoded");
    // rfind with position 0 tests that the body starts with "evn=".
    ASSERT_EQ(r.body.rfind("evn=", 0), 0u);
    EXPECT_EQ(r.body.find_first_not_of(
                  "evn=ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_~%"),
              std::string::npos)
        << "only unreserved bytes and escapes travel: " << r.body;
    EXPECT_EQ(response, r.body) << "the site echoes the form; the answer comes back";

    json_error_t error;
    // substr(4) drops "evn=" before decoding.
    json_t* doc = json_loads(serviceDecode(r.body.substr(4)).c_str(), 0, &error);
    ASSERT_NE(doc, nullptr) << error.text;
    const char* keys[] = {"SourceType", "Page", "Category", "Action", "Info", "GUID", "appid", "ver"};
    const char* key = nullptr;
    json_t* value = nullptr;
    size_t i = 0;
    json_object_foreach(doc, key, value)
    {
        // Asserting before indexing keeps keys[i] inside its eight entries if the document has
        // extra members.
        ASSERT_LT(i, 8u);
        // Comparing against keys[i] checks member order as well as names.
        EXPECT_STREQ(key, keys[i++]);
        EXPECT_TRUE(json_is_string(value)) << key;
    }
    EXPECT_EQ(i, 8u);
    EXPECT_EQ(json_string_value(json_object_get(doc, "Page")), link);
    EXPECT_STREQ(json_string_value(json_object_get(doc, "Info")), "12");
    EXPECT_STREQ(json_string_value(json_object_get(doc, "Action")), "Paste url");
    json_decref(doc);
}

TEST_F(UrlEventPostTest, SenderReturnsAtOnceAndPostsInOrder)
{
    testsite::Fault hold;
    hold.hold = true;
    // A held answer is kept back by the site until releaseHeld is called.
    m_site.setFault("services/qeltracker.asmx/AddEventJSONString", hold);
    const auto start = std::chrono::steady_clock::now();
    {
        CUrlEventSender sender(siteAddresses().urlTrackerUrl);
        for (int i = 0; i < 3; ++i)
            sender.post(makePasteUrlEvent(kConfig, "http://x/" + std::to_string(i), i));
        // post only queues the event, so the three calls return well before any answer.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10))
            << "the held answer's 30-second time-out is not waited for";
        // Each wait then release shows the next request is sent only after the previous answer
        // arrives, so posts are serial and in order.
        ASSERT_TRUE(qttest::waitUntil([&] { return m_site.requests().size() == 1; }, 30000));
        m_site.releaseHeld();
        ASSERT_TRUE(qttest::waitUntil([&] { return m_site.requests().size() == 2; }, 30000));
        m_site.releaseHeld();
        ASSERT_TRUE(qttest::waitUntil([&] { return m_site.requests().size() == 3; }, 30000));
        m_site.releaseHeld();
    }
    const auto requests = m_site.requests();
    for (int i = 0; i < 3; ++i)
        EXPECT_NE(serviceDecode(requests[i].body).find("http://x/" + std::to_string(i)),
                  std::string::npos);
}

TEST_F(UrlEventPostTest, ClosingWithAnswersHeldEndsWithinTheGracePeriod)
{
    testsite::Fault hold;
    hold.hold = true;
    m_site.setFault("services/qeltracker.asmx/AddEventJSONString", hold);
    auto sender = std::make_unique<CUrlEventSender>(siteAddresses().urlTrackerUrl);
    for (int i = 0; i < 5; ++i)
        sender->post(makePasteUrlEvent(kConfig, "http://x/", i));
    // One request is held at the site and four more are still queued in the sender.
    ASSERT_TRUE(qttest::waitUntil([&] { return m_site.requests().size() == 1; }, 30000));
    const auto start = std::chrono::steady_clock::now();
    // Destroying the sender waits about two seconds for pending work, then gives up. It neither
    // waits for the held answer nor sends the queue.
    sender.reset();
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_GE(took, std::chrono::milliseconds(1900)) << "pending work gets its grace period";
    EXPECT_LT(took, std::chrono::seconds(15)) << "nor the held answer's 30-second time-out";
    m_site.releaseHeld();
    // The release comes after the sender is gone, so only the first request ever reaches the site.
    EXPECT_EQ(m_site.requests().size(), 1u) << "the rest was dropped";
}

TEST_F(UrlEventPostTest, DefaultAddressSendsNothing)
{
    const uint64_t before = net::placeholderRefusalCount();
    // The default-constructed ServiceAddresses tracker address is refused before any connection,
    // and kPlaceholderHost is returned.
    EXPECT_EQ(sendUrlEventTask(online::ServiceAddresses().urlTrackerUrl,
                               makePasteUrlEvent(kConfig, "http://x/", 1)),
              net::err::kPlaceholderHost);
    // Each refusal raises the counter by exactly one.
    EXPECT_EQ(net::placeholderRefusalCount(), before + 1);
    EXPECT_TRUE(m_site.requests().empty());
}

} // namespace
