// The statistics configuration map, the day number and the client identifier maker.
#include "online/stat_config.h"

#include <gtest/gtest.h>

#include <set>

#include "foundation/config_file.h"
#include "foundation/product.h"
#include "net/placeholder_guard.h"
#include "online/client_guid.h"
#include "online/service_addresses.h"

namespace {

// Together the two fills produce seven keys: five from the product, version and common settings,
// and two from the program settings.
TEST(StatConfig, FillsFromBothSettingsWithoutAddingKeysToThem)
{
    ConfigFile common;
    common.setString("Location", "DE");
    ConfigFile program;
    program.setString("AdvType", "2");
    StatConfig config;
    fillStatConfig(config, kThisProductId, "4.1.50.628", common);
    fillAdvConfig(config, program);

    EXPECT_EQ(config.at("APPNAME"), getProductIdentifier(kThisProductId));
    EXPECT_EQ(config.at("APPID"), getProductCode(kThisProductId));
    EXPECT_EQ(config.at("VER"), "4.1.50.628");
    EXPECT_EQ(config.at("COUNTRY_ID"), "DE");
    // Common has no ClientGuid, and the fill leaves GUID empty rather than creating one.
    EXPECT_EQ(config.at("GUID"), "");
    EXPECT_EQ(config.at("ADVTYPE"), "2");
    EXPECT_EQ(config.at("CAMPTYPE"), "");
    EXPECT_EQ(config.size(), 7u);
    // Missing keys must be read without being inserted; otherwise saving either file later would
    // write empty entries into it.
    EXPECT_FALSE(common.contains("ClientGuid")) << "the lookup added a key";
    EXPECT_FALSE(program.contains("CampType")) << "the lookup added a key";
}

TEST(StatConfig, KeepsEntriesAlreadyInTheMap)
{
    ConfigFile common;
    common.setString("ClientGuid", "from-file");
    // Entries already in the map win over the settings: the file's ClientGuid and the given
    // version are both ignored.
    StatConfig config{{"GUID", "earlier"}, {"VER", "1.2.3"}};
    fillStatConfig(config, kThisProductId, "4.1.50.628", common);
    EXPECT_EQ(config.at("GUID"), "earlier");
    EXPECT_EQ(config.at("VER"), "1.2.3");
}

TEST(StatConfig, DayNumberCountsWholeLocalDaysFrom2000)
{
    // tm_year 100 is 2000, and the zeroed fields make it 1 January at local midnight; tm_isdst -1
    // lets mktime decide whether daylight saving applies.
    std::tm t {};
    t.tm_year = 100;
    t.tm_mday = 1;
    t.tm_isdst = -1;
    const std::time_t start = std::mktime(&t);
    EXPECT_EQ(statDayNumber(start), 0);
    // 86399 seconds is the last second of day 0, and 86400 is the first second of day 1.
    EXPECT_EQ(statDayNumber(start + 86399), 0);
    EXPECT_EQ(statDayNumber(start + 86400), 1);
    EXPECT_EQ(statDayNumber(start + 10 * 86400 + 5), 10);
    // Start minus 86399 seconds is -0.99999 days, which truncates to 0 rather than flooring to -1.
    EXPECT_EQ(statDayNumber(start - 86400 + 1), 0) << "truncated toward zero";
}

TEST(ServiceAddresses, DefaultsArePlaceholdersAndSettingsOverrideWithoutInserting)
{
    ConfigFile program;
    // Empty program settings give the built-in defaults, and the test expects every one of them to
    // be a placeholder address.
    const online::ServiceAddresses defaults = online::ServiceAddresses::fromSettings(program);
    for (const std::string& url : {defaults.toolsServerBase, defaults.downloadServerBase,
                                   defaults.urlTrackerUrl, defaults.analyticsCollectUrl})
        EXPECT_TRUE(net::isPlaceholderUrl(url)) << url;
    EXPECT_NE(defaults.urlTrackerUrl.find("/services/qeltracker.asmx/AddEventJSONString"),
              std::string::npos);
    EXPECT_NE(defaults.analyticsCollectUrl.find("/collect?v=1"), std::string::npos);
    // An empty snapshot shows that reading the four addresses inserted no keys into the settings.
    EXPECT_TRUE(program.snapshot().empty()) << "reading the addresses added keys";

    program.setString("ToolsServerBase", "http://127.0.0.1:8080/tools");
    program.setString("AnalyticsCollectUrl", "http://127.0.0.1:8080/collect?v=1");
    program.setString("AnalyticsTidFirstStart", "UA-1");
    const online::ServiceAddresses set = online::ServiceAddresses::fromSettings(program);
    // A trailing slash is appended to the tools base, while the collection URL is kept exactly as
    // written.
    EXPECT_EQ(set.toolsServerBase, "http://127.0.0.1:8080/tools/");
    EXPECT_EQ(set.analyticsCollectUrl, "http://127.0.0.1:8080/collect?v=1");
    // Only the first-start tracking id is overridden: tid(1) picks it up and tid(0) keeps the
    // default main id.
    EXPECT_EQ(set.tid(1), "UA-1");
    EXPECT_EQ(set.tid(0), defaults.tidMain);
    EXPECT_EQ(set.urlTrackerUrl, defaults.urlTrackerUrl);
}

TEST(ClientGuid, MakesDistinctIdsInUuidgenForm)
{
    std::set<std::string> seen;
    for (int i = 0; i < 50; ++i) {
        const std::string id = makeClientGuid();
        ASSERT_TRUE(isWellFormedClientGuid(id)) << id;
        // Generated ids are lowercase and unbraced, although the checker below also accepts
        // uppercase.
        EXPECT_EQ(id.find_first_of("{}ABCDEF"), std::string::npos) << id;
        seen.insert(id);
    }
    // All 50 ids must be distinct, so the set grows on every insert.
    EXPECT_EQ(seen.size(), 50u);
}

TEST(ClientGuid, RecognisesOnlyTheUuidForm)
{
    // Only the bare 8-4-4-4-12 form is accepted: braces, missing dashes, a trailing newline, shell
    // error text, an empty string and a non-hex letter are all rejected.
    const struct {
        const char* text;
        bool ok;
    } cases[] = {
        {"0f8fad5b-d9cb-469f-a165-70867728950e", true},
        {"0F8FAD5B-D9CB-469F-A165-70867728950E", true},
        {"{0f8fad5b-d9cb-469f-a165-70867728950e}", false},
        {"0f8fad5bd9cb469fa16570867728950e", false},
        {"0f8fad5b-d9cb-469f-a165-70867728950e\n", false},
        {"sh: 1: uuidgen: not found\n exit code = 32512", false},
        {"", false},
        {"0f8fad5b-d9cb-469f-a165-70867728950g", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isWellFormedClientGuid(c.text), c.ok) << c.text;
}

} // namespace
