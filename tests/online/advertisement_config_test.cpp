// The "ads.xml" reader, the value extractor, the language filter and the rotation step,
// without network; then the fetch against the local test site.
#include "online/advertisement_config.h"

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "temp_dir.h"
#include "testsite/test_site.h"

namespace {

// One row of the extractByPattern table: the pattern holding a "*", the text searched, and the
// value the call must return.
struct ExtractCase {
    const char* pattern;
    const char* text;
    const char* expected;
};

TEST(ExtractByPattern, Table)
{
    // From the rows: the part of the pattern before the first "*" is found first, then the part
    // after it is searched for from there, and the text between them is returned. A missing part,
    // or nothing between the parts, gives "". In "a=\"*\"*x" the value ends at the quote, so the
    // second "*" and the "x" after it change nothing.
    const ExtractCase cases[] = {
        {"cs=\"*\"", "<AdsUrl cs=\"abc\" />", "abc"},
        {"no star", "no star here", ""},                          // no "*": nothing
        {"<cs>*</cs>", "<cs>one</cs><cs>two</cs>", "one"},        // the first value counts
        {"<cs>*</cs>", "<cs>open but never closed", ""},          // second part not found
        {"<cs>*</cs>", "no element", ""},                         // first part not found
        {"<cs>*</cs>", "<cs></cs>", ""},                          // empty value
        {"a=\"*\"*x", "a=\"1\" x", "1"},                          // only two parts used
        {"url=\"*\"", "url=\"http://h/p?a=1&amp;b=2\"", "http://h/p?a=1&amp;b=2"},
        {"img=\"*\"", "img=\"x.png\"\r", "x.png"},                // "\r" is no harm
    };
    // Streaming the pattern and the text names the failing row, since every row shares one EXPECT
    // line.
    for (const ExtractCase& c : cases)
        EXPECT_EQ(extractByPattern(c.pattern, c.text), c.expected) << c.pattern << " | " << c.text;
}

TEST(ParseAdsUrl, AttributesInAnyOrderAndConversions)
{
    // The attributes come in another order than the struct's fields, after leading spaces and
    // before a trailing "\r". So neither attribute position nor the characters around the element
    // change what is read.
    const SItemAdsUrlXml item = parseAdsUrl(
        "  <AdsUrl img=\"http://i/x.png\" rot=\"true\" width=\"12px\" height=\"\" m_nVar=\"-3\" cs=\"c\" "
        "url=\"http://a/b\" os=\"mac\" language=\"de\" redirect=\"http://r/?a=1&amp;b=2\" />\r");
    EXPECT_EQ(item.m_sCs, "c");
    EXPECT_EQ(item.m_nWidth, 12);     // "12px" gives 12
    EXPECT_EQ(item.m_nHeight, 0);     // empty gives 0
    // The number is read as signed: "-3" stays -3.
    EXPECT_EQ(item.m_nVar, -3);
    EXPECT_EQ(item.m_sUrl, "http://a/b");
    EXPECT_EQ(item.m_sOs, "mac");
    EXPECT_TRUE(item.m_bRot);
    EXPECT_EQ(item.m_sLanguage, "de");
    EXPECT_EQ(item.m_sRedirectUrl, "http://r/?a=1&amp;b=2");   // entities kept as they are
    EXPECT_EQ(item.m_sImgUrl, "http://i/x.png");

    EXPECT_FALSE(parseAdsUrl("<AdsUrl rot=\"True\" />").m_bRot);   // case-sensitive
    // The whole quoted value is compared, so a trailing space inside the quotes already fails the
    // "true" test.
    EXPECT_FALSE(parseAdsUrl("<AdsUrl rot=\"true \" />").m_bRot);
    const SItemAdsUrlXml none = parseAdsUrl("<Other img=\"x\" />");
    EXPECT_TRUE(none.m_sImgUrl.empty());                              // no "<AdsUrl": defaults
    // A value whose closing quote never comes leaves the field empty rather than taking the rest
    // of the line.
    const SItemAdsUrlXml cut = parseAdsUrl("<AdsUrl img=\"never closed />");
    EXPECT_TRUE(cut.m_sImgUrl.empty());
}

// Joins with "\n" between lines and none after the last, so {"a","b"} gives "a\nb". The parser
// must therefore also handle a final line with no line end.
std::string lines(const std::vector<std::string>& all)
{
    std::string text;
    for (size_t i = 0; i < all.size(); ++i)
        text += (i ? "\n" : "") + all[i];
    return text;
}

// Expected sizes of the item, white and black lists, and the three read values, after the joined
// text is parsed into a fresh SAdsConfig.
struct ParseCase {
    const char* name;
    std::vector<std::string> text;
    size_t items;
    size_t whiteList;
    size_t blackList;
    int adsVisible;
    int vpnVisible;
    const char* cs;
};

TEST(ParseAdsXml, ClassificationTable)
{
    const std::string entry = "<AdsUrl img=\"i\" />";
    // From the rows: tags are recognised one per line. AdsUrl entries count only inside an open
    // AdsParams section while AdsVisible is above 0. Every line inside WhiteList or BlackList
    // counts, even "plain line" and "nothing". Lines inside a WhiteList nested in a BlackList go
    // only to the white list. Numbers keep their leading digits, so "7x" gives 7. A later line
    // overwrites an earlier value, and only the first "<cs>" on a line is read.
    const ParseCase cases[] = {
        {"one entry", {"<?xml version=\"1.0\"?>", "<AdsParams>", "<AdsVisible>1</AdsVisible>", entry, "</AdsParams>"},
         1, 0, 0, 1, 0, ""},
        {"no AdsVisible, no entries", {"<AdsParams>", entry, entry, "</AdsParams>"}, 0, 0, 0, 0, 0, ""},
        {"AdsVisible 0", {"<AdsParams>", "<AdsVisible>0</AdsVisible>", entry, "</AdsParams>"}, 0, 0, 0, 0, 0, ""},
        {"entry on the AdsParams line not read", {"<AdsParams>" + entry, "<AdsVisible>1</AdsVisible>"},
         0, 0, 0, 1, 0, ""},
        {"entries before and after the section ignored",
         {entry, "<AdsParams>", "<AdsVisible>2</AdsVisible>", entry, "</AdsParams>", entry}, 1, 0, 0, 2, 0, ""},
        {"white list inside AdsParams",
         {"<AdsParams>", "<AdsVisible>1</AdsVisible>", "<WhiteList>", entry, "plain line", "</WhiteList>", entry,
          "</AdsParams>"},
         1, 2, 0, 1, 0, ""},
        {"black list patterns",
         {"<BlackList>", "<urlPattern>*.x.com</urlPattern>", "nothing", "</BlackList>"}, 0, 0, 2, 0, 0, ""},
        {"white list wins over black list",
         {"<BlackList>", "<WhiteList>", entry, "</WhiteList>", "<urlPattern>p</urlPattern>", "</BlackList>"},
         0, 1, 1, 0, 0, ""},
        {"section never closed stays open", {"<AdsParams>", "<AdsVisible>1</AdsVisible>", entry, entry}, 2, 0, 0,
         1, 0, ""},
        {"closing tag without opening", {"</AdsParams>", entry, "</WhiteList>", "</BlackList>"}, 0, 0, 0, 0, 0, ""},
        {"values and later overwrite",
         {"<AdsParams>", "<AdsVisible>3</AdsVisible>", "<VpnOfferVisible>7x</VpnOfferVisible>", "<cs>a</cs><cs>b</cs>",
          "<cs>c</cs>", "<AdsVisible>1</AdsVisible>", entry, "</AdsParams>"},
         1, 0, 0, 1, 7, "c"},
        {"values outside the section ignored", {"<AdsVisible>1</AdsVisible>", "<cs>z</cs>"}, 0, 0, 0, 0, 0, ""},
        {"CR before LF", {"<AdsParams>\r", "<AdsVisible>1</AdsVisible>\r", entry + "\r", "</AdsParams>\r"},
         1, 0, 0, 1, 0, ""},
    };
    // Each case gets its own config, because parse state carries over between calls on one record,
    // as the next test shows.
    for (const ParseCase& c : cases) {
        SAdsConfig config;
        parseAdsXml(config, lines(c.text));
        EXPECT_EQ(config.m_vItems.size(), c.items) << c.name;
        EXPECT_EQ(config.m_vWhiteList.size(), c.whiteList) << c.name;
        EXPECT_EQ(config.m_vBlackList.size(), c.blackList) << c.name;
        EXPECT_EQ(config.m_nAdsVisible, c.adsVisible) << c.name;
        EXPECT_EQ(config.m_nVpnOfferVisible, c.vpnVisible) << c.name;
        EXPECT_EQ(config.m_sCs, c.cs) << c.name;
    }
}

TEST(ParseAdsXml, EmptyTextLeavesTheRecordUntouchedAndStatesCarryOver)
{
    SAdsConfig config;
    config.m_vItems.push_back(parseAdsUrl("<AdsUrl img=\"kept\" />"));   // AdsVisible is still 0
    // Empty text neither adds nor removes anything. The hand-pushed entry survives even though
    // AdsVisible 0 would not have admitted it.
    parseAdsXml(config, "");
    ASSERT_EQ(config.m_vItems.size(), 1u);

    // A second parse appends and keeps the open section of the first.
    SAdsConfig twice;
    parseAdsXml(twice, "<AdsParams>\n<AdsVisible>1</AdsVisible>\n<AdsUrl img=\"a\" />");
    // This text has no "<AdsParams>" or "<AdsVisible>", yet its entry is counted. So the open
    // section and AdsVisible 1 from the first call are kept in the record.
    parseAdsXml(twice, "<AdsUrl img=\"b\" />");
    ASSERT_EQ(twice.m_vItems.size(), 2u);
    EXPECT_EQ(twice.m_vItems[1].m_sImgUrl, "b");
    EXPECT_EQ(twice.m_vBlackList.size(), 0u);
    EXPECT_EQ(twice.m_vBlackList.empty(), true);
}

// Only language, address, rotation flag and os are set. rot defaults to true, so each entry starts
// in rotation.
SItemAdsUrlXml entry(const char* language, const char* url, bool rot = true, const char* os = "")
{
    SItemAdsUrlXml item;
    item.m_sLanguage = language;
    item.m_sUrl = url;
    item.m_bRot = rot;
    item.m_sOs = os;
    return item;
}

TEST(FilterAdsByLanguage, RulesAndNoFlagIsSetBack)
{
    SAdsConfig config;
    config.m_vItems = {entry("", "http://a/"), entry("de", "http://a/"), entry("fr", "http://a/zurir/x"),
                       entry("DE", "http://a/")};
    // An entry keeps m_bRot when its language is empty, exactly equal to the interface language,
    // or its address is exempt. Otherwise the flag is cleared.
    filterAdsByLanguage(config, "de");
    EXPECT_TRUE(config.m_vItems[0].m_bRot);    // every language
    EXPECT_TRUE(config.m_vItems[1].m_bRot);    // the same language
    EXPECT_TRUE(config.m_vItems[2].m_bRot);    // exempt address
    EXPECT_FALSE(config.m_vItems[3].m_bRot);   // exact comparison

    // With an empty interface language, only entries with an empty language or an exempt address
    // stay in rotation. The "de" entry is dropped.
    filterAdsByLanguage(config, "");           // empty interface language
    EXPECT_TRUE(config.m_vItems[0].m_bRot);
    EXPECT_FALSE(config.m_vItems[1].m_bRot);
    EXPECT_TRUE(config.m_vItems[2].m_bRot);

    filterAdsByLanguage(config, "de");         // cleared flags stay cleared
    EXPECT_FALSE(config.m_vItems[1].m_bRot);
    EXPECT_FALSE(config.m_vItems[3].m_bRot);
    // adsConfigResult gives 0 for this record with entries, even though most of them are out of
    // rotation. It gives ads::kNoEntries for a default-constructed one.
    EXPECT_EQ(adsConfigResult(config), 0);
    EXPECT_EQ(adsConfigResult(SAdsConfig()), ads::kNoEntries);
}

TEST(NextRotationIndex, Table)
{
    // Rotation flags false, true, true, false; os "", "win", "mac", "".
    const std::vector<SItemAdsUrlXml> entries = {entry("", "", false), entry("", "", true, "win"),
                                                 entry("", "", true, "mac"), entry("", "", false)};
    struct Case {
        size_t from;
        size_t expected;
    };
    // The cases behave as one-based positions. From 0 or 2 the result is 3, the "mac" entry, and
    // the "win" entry at 2 is passed over. From 3 nothing follows, so the result is n + 1 = 5. A
    // start of 5 or 9, past that, searches again from the front and gives 3.
    for (const Case& c : {Case{0, 3}, Case{2, 3}, Case{3, 5}, Case{9, 3}, Case{5, 3}})
        EXPECT_EQ(nextRotationIndex(entries, c.from), c.expected) << c.from;
    // An empty list gives 0 whatever the start.
    EXPECT_EQ(nextRotationIndex({}, 4), 0u);
    const std::vector<SItemAdsUrlXml> none = {entry("", "", false), entry("", "", true, "win")};
    EXPECT_EQ(nextRotationIndex(none, 0), 3u);   // n + 1 when none is found
}

TEST(IsOpenableAdAddress, OnlyWebPagesOutsidePlaceholders)
{
    struct Case {
        const char* address;
        bool openable;
    };
    // Only http and https addresses with a host pass, and the scheme is matched regardless of
    // case. Other schemes, a missing host, the empty string and the two hosts ending in "invalid"
    // are refused.
    for (const Case& c : {Case{"http://partner.example/page", true}, Case{"HTTPS://partner.example/", true},
                          Case{"file:///etc/passwd", false}, Case{"smb://host/share", false},
                          Case{"custom-scheme:run", false}, Case{"http://tools.quarnex.invalid/x", false},
                          Case{"http://invalid./", false}, Case{"javascript:alert(1)", false},
                          Case{"http:///nohost", false}, Case{"", false}})
        EXPECT_EQ(isOpenableAdAddress(c.address), c.openable) << c.address;
}

// The fetch against the local test site: the text arrives and no copy stays behind.
class AdsFetch : public ::testing::Test {
protected:
    // An ASSERT in SetUp ends the test before its body when the site cannot serve from the
    // temporary root.
    void SetUp() override { ASSERT_TRUE(m_site.start(m_root.path())); }
    testfiles::TempDir m_root;
    testsite::CTestSite m_site;
};

TEST_F(AdsFetch, TextArrivesAndTheFileIsGone)
{
    const std::string body = "<AdsParams>\n<AdsVisible>1</AdsVisible>\n</AdsParams>\n";
    m_site.addText("ads.xml", body, "text/xml");
    testfiles::TempDir data;
    std::string text;
    // Success returns 0 and the whole body. The empty data folder shows that the downloaded copy
    // is removed once read.
    EXPECT_EQ(downloadAdsXmlText(m_site.url("ads.xml"), data.path(), text), 0);
    EXPECT_EQ(text, body);
    EXPECT_TRUE(data.names().empty());
}

TEST_F(AdsFetch, FailuresLeaveTheTextEmptyAndNothingBehind)
{
    testsite::Fault notFound;
    notFound.status = 404;
    m_site.setFault("ads.xml", notFound);
    testfiles::TempDir data;
    std::string text;
    // A 404 still returns 0. Failure shows only as empty text, so callers must check the text
    // rather than the code.
    EXPECT_EQ(downloadAdsXmlText(m_site.url("ads.xml"), data.path(), text), 0);
    EXPECT_TRUE(text.empty());
    EXPECT_TRUE(data.names().empty());

    // Larger than the bound: refused.
    m_site.clearFaults();
    // The body is ads::kMaxAdsXmlBytes plus 10 bytes. It is refused the same way as a 404, and no
    // partial file is left in the data folder.
    m_site.addText("big.xml", std::string(ads::kMaxAdsXmlBytes + 10, 'x'));
    EXPECT_EQ(downloadAdsXmlText(m_site.url("big.xml"), data.path(), text), 0);
    EXPECT_TRUE(text.empty());
    EXPECT_TRUE(data.names().empty());

    // A data folder that cannot be made.
    const std::string blocker = data.file("file");
    std::ofstream(blocker) << "x";
    EXPECT_EQ(downloadAdsXmlText(m_site.url("ads.xml"), blocker + "/sub", text), ads::kNoConfigFolder);
}

} // namespace
