// The statistics parameters: parsing "stat.json", when it is fetched again, what is
// stored in "common.cfg", the sending decision and the client identifier.
#include "online/stat_params.h"

#include <gtest/gtest.h>

#include "foundation/product.h"
#include "online/client_guid.h"
#include "online/stat_config.h"
#include "online/stat_manager.h"
#include "online/stat_sender.h"
#include "online_fixture.h"

namespace {

// Every member the parser reads, with values that differ from the defaults, and a converters
// section whose values differ from the downloaders, so a mix-up between the sections would show.
const std::string kFullDoc = R"({"downloaders":{"enable_stat":true,"send_divider":4,
  "disabled_releases":"1.0.0.1","duration_limit":600,
  "failed_urls_stat_sending_probability":0.5,"all_urls_stat_sending_probability":0.25},
  "converters":{"enable_stat":false,"send_divider":9,"disabled_releases":"2.0"},
  "global":{"update_time":7}})";

// parse reports whether the body is a JSON object, and fills whichever members have the exact
// expected type; the cases that are not objects have no check.
TEST(StatParamsParser, ReadsEveryMemberWithStrictTypes)
{
    const struct {
        const char* name;
        std::string doc;
        bool isObject;
        std::function<void(const StatParams&)> check;
    } cases[] = {
        {"full", kFullDoc, true, [](const StatParams& p) {
             EXPECT_TRUE(p.enabledYd);
             EXPECT_EQ(p.captureFreqYd, 4);
             EXPECT_EQ(p.disabledReleasesYd, "1.0.0.1");
             EXPECT_EQ(p.durationLimit, 600);
             EXPECT_DOUBLE_EQ(p.failedUrlsProbability, 0.5);
             EXPECT_DOUBLE_EQ(p.allUrlsProbability, 0.25);
             EXPECT_FALSE(p.enabledCvt);
             EXPECT_EQ(p.captureFreqCvt, 9);
             EXPECT_EQ(p.disabledReleasesCvt, "2.0");
             EXPECT_EQ(p.updatePeriod, 7);
         }},
        {"enable_stat only false turns it off",
         R"({"downloaders":{"enable_stat":0},"converters":{"enable_stat":"no"}})", true,
         [](const StatParams& p) {
             // Only a JSON boolean false turns statistics off; the integer 0 and the string "no"
             // are the wrong type, so the default of on stays.
             EXPECT_TRUE(p.enabledYd);
             EXPECT_TRUE(p.enabledCvt);
         }},
        {"probabilities clamped, an integer is the wrong type",
         R"({"downloaders":{"failed_urls_stat_sending_probability":1.7,
             "all_urls_stat_sending_probability":-0.2}})", true,
         [](const StatParams& p) {
             // Out-of-range doubles are clamped into 0 to 1: 1.7 becomes 1.0 and -0.2 becomes 0.0.
             EXPECT_DOUBLE_EQ(p.failedUrlsProbability, 1.0);
             EXPECT_DOUBLE_EQ(p.allUrlsProbability, 0.0);
         }},
        {"integer probability", R"({"downloaders":{"failed_urls_stat_sending_probability":1}})",
         true, [](const StatParams& p) { EXPECT_DOUBLE_EQ(p.failedUrlsProbability, 0.0); }},
        {"wrong types keep the fresh values",
         R"({"downloaders":{"send_divider":"5","disabled_releases":3,"duration_limit":1.5},
             "global":{"update_time":7.0}})", true,
         [](const StatParams& p) {
             // The string "5", the number 3 for a string, 1.5 for an integer and 7.0 for
             // update_time are all the wrong type, so each member keeps its fresh value.
             EXPECT_EQ(p.captureFreqYd, 0);
             EXPECT_EQ(p.disabledReleasesYd, "");
             EXPECT_EQ(p.durationLimit, 0);
             EXPECT_EQ(p.updatePeriod, 0);
         }},
        {"send_divider keeps its low 32 bits", R"({"downloaders":{"send_divider":4294967301}})",
         true, [](const StatParams& p) { EXPECT_EQ(p.captureFreqYd, 5); }},
        {"sections that are not objects", R"({"downloaders":[1],"converters":null,"global":1})",
         true, [](const StatParams& p) { EXPECT_EQ(p.updatePeriod, 0); }},
        {"duplicate keys", R"({"global":{"update_time":1,"update_time":2}})", false, nullptr},
        {"HTML page", "<html><body>Please log in</body></html>", false, nullptr},
        {"JSON array", "[1,2]", false, nullptr},
        {"empty body", "", false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StatParams p;
        EXPECT_EQ(StatParamsParser::parse(p, c.doc), c.isObject);
        if (c.check)
            c.check(p);
    }
}

class StatRefreshTest : public OnlineFixture {
protected:
    // Refreshes one sender of kind and waits for its end.
    void refresh(StatSender& sender)
    {
        // The handler is connected before refreshSettings is called, so a finish signalled during
        // the call itself is not missed.
        bool done = false;
        QObject::connect(&sender, &StatSender::refreshFinished, &sender, [&] { done = true; });
        sender.refreshSettings();
        ASSERT_TRUE(qttest::waitUntil([&] { return done; }, 30000));
    }
    std::unique_ptr<StatSender> makeSender(int kind)
    {
        return std::make_unique<StatSender>(kThisProductId, kind, "4.1.50.628", siteAddresses());
    }
    void serveStat(const std::string& body)
    {
        m_site.addText("tools/stat.json", body, "application/json");
    }
    // Noon of the given day counted from 1 January 2000 in local time; starting at noon means a
    // one-hour daylight-saving shift across the added days cannot move the time into a
    // neighbouring day.
    void fixDay(int day)
    {
        std::tm t {};
        t.tm_year = 100;
        t.tm_mday = 1;
        t.tm_hour = 12;
        t.tm_isdst = -1;
        const std::time_t noon = std::mktime(&t) + static_cast<std::time_t>(day) * 86400;
        // The stat clock is replaced globally, so both the sender and any StatManager built later
        // see the same fixed day.
        online::setStatClock([noon] { return noon; });
    }
};

TEST_F(StatRefreshTest, StoresAnObjectAndKeepsOtherKeysButNeverAForeignBody)
{
    const struct {
        const char* name;
        std::string body;
        int status;
        bool stored;
    } cases[] = {
        {"document", kFullDoc, 0, true},
        {"missing sections store the fresh values", R"({"global":{"update_time":3}})", 0, true},
        {"duplicate keys", R"({"global":{"update_time":1,"update_time":2}})", 0, false},
        {"login page", "<html><body>Sign in to the network</body></html>", 0, false},
        {"not JSON", "enable_stat=1", 0, false},
        {"server error", kFullDoc, 500, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // common.cfg is rewritten for each case, and the stat values 0 and 77 act as markers that
        // show whether a refresh overwrote them.
        writeCommon({{"ClientGuid", "0f8fad5b-d9cb-469f-a165-70867728950e"},
                     {"Location", "DE"},
                     {"StatEnabled_yd", "0"},
                     {"StatCaptureFreq_yd", "77"}});
        serveStat(c.body);
        // Only the server-error case sets a non-zero status; the others are answered with their
        // body as added above.
        testsite::Fault fault;
        fault.status = c.status;
        m_site.setFault("tools/stat.json", fault);
        // Day 9000 is the value the test expects to find as CurStatUpdateTime after a stored
        // refresh.
        fixDay(9000);
        auto sender = makeSender(0);
        refresh(*sender);

        ConfigFile disk = commonOnDisk();
        // The identifier and location survive every case, whether or not the body was stored.
        EXPECT_EQ(readSetting(disk, "ClientGuid"), "0f8fad5b-d9cb-469f-a165-70867728950e");
        EXPECT_EQ(readSetting(disk, "Location"), "DE");
        if (!c.stored) {
            EXPECT_EQ(readSetting(disk, "StatEnabled_yd"), "0");
            EXPECT_EQ(readSetting(disk, "StatCaptureFreq_yd"), "77");
            // A rejected body writes nothing, not even the update time, so the next start fetches
            // again, and the sender does not send.
            EXPECT_FALSE(disk.contains("CurStatUpdateTime"));
            EXPECT_FALSE(sender->isSending());
            continue;
        }
        EXPECT_EQ(readSetting(disk, "CurStatUpdateTime"), "9000");
        // Even the body with no downloaders section stores StatEnabled_yd as 1, because the fresh
        // value of enabled is on.
        EXPECT_EQ(readSetting(disk, "StatEnabled_yd"), "1");
        if (c.body == kFullDoc) {
            EXPECT_EQ(readSetting(disk, "StatCaptureFreq_yd"), "4");
            EXPECT_EQ(readSetting(disk, "StatDisabledReleases_yd"), "1.0.0.1");
            EXPECT_EQ(readSetting(disk, "StatFailedUrlsProbability"), "0.5");
            EXPECT_EQ(readSetting(disk, "StatAllUrlsProbability"), "0.25");
            // The converters' false is written as "0".
            EXPECT_EQ(readSetting(disk, "StatEnabled_cvt"), "0");
            EXPECT_EQ(readSetting(disk, "StatCaptureFreq_cvt"), "9");
            EXPECT_EQ(readSetting(disk, "StatSettingUpdatePeriod"), "7");
        } else {
            EXPECT_EQ(readSetting(disk, "StatCaptureFreq_yd"), "0");
            // Empty strings are skipped when writing, so StatDisabledReleases_yd does not appear
            // at all.
            EXPECT_FALSE(disk.contains("StatDisabledReleases_yd")) << "empty values are not written";
            EXPECT_EQ(readSetting(disk, "StatFailedUrlsProbability"), "0");
            EXPECT_EQ(readSetting(disk, "StatSettingUpdatePeriod"), "3");
        }
    }
}

// A fetch is due only when more days than the period have passed since the stored day: with period
// 7 stored on day D, days D+1 to D+7 are not due and D+8 and D+9 are; period 0 makes every later
// day due.
TEST_F(StatRefreshTest, FetchesAgainOnlyWhenThePeriodHasPassed)
{
    const struct {
        int period;
        std::vector<int> dueDays;  // of days D+1 .. D+9
    } cases[] = {
        {0, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {7, {8, 9}},
        {1, {2, 3, 4, 5, 6, 7, 8, 9}},
    };
    const int d = 9100;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.period);
        // Removing the file makes each case start with no stored update time, so the first refresh
        // always fetches.
        std::remove(StatManager::commonConfigPath().c_str());
        serveStat(R"({"global":{"update_time":)" + std::to_string(c.period) + "}}");
        fixDay(d);
        auto first = makeSender(0);
        refresh(*first);
        ASSERT_EQ(readSetting(commonOnDisk(), "CurStatUpdateTime"), std::to_string(d));
        std::vector<int> due;
        for (int day = d + 1; day <= d + 9; ++day) {
            fixDay(day);
            // A fresh StatManager is built for every day, so each check reads what is stored
            // together with the clock as fixed at that moment.
            if (StatManager().isUpdateTimeDue())
                due.push_back(day - d);
        }
        EXPECT_EQ(due, c.dueDays);
    }
}

TEST_F(StatRefreshTest, SecondSenderSeesWhatTheFirstStored)
{
    // With period 0 both senders fetch; with period 7 the second finds the update time the first
    // just stored and skips its fetch, giving 2 and 1 requests.
    for (int period : {0, 7}) {
        SCOPED_TRACE(period);
        std::remove(StatManager::commonConfigPath().c_str());
        serveStat(R"({"downloaders":{"enable_stat":true},"global":{"update_time":)" +
                  std::to_string(period) + "}}");
        const int before = m_site.requestCount("tools/stat.json");
        auto main = makeSender(0);
        auto firstStart = makeSender(1);
        bool bothDone = false;
        // Only the first-start sender's finish is waited for, and the test then expects the main
        // sender to be refreshed as well.
        QObject::connect(firstStart.get(), &StatSender::refreshFinished, firstStart.get(),
                         [&] { bothDone = true; });
        main->refreshSettings();
        firstStart->refreshSettings();
        ASSERT_TRUE(qttest::waitUntil([&] { return bothDone; }, 30000));
        EXPECT_TRUE(main->isRefreshed());
        EXPECT_EQ(m_site.requestCount("tools/stat.json") - before, period == 0 ? 2 : 1);
    }
}

TEST_F(StatRefreshTest, DecisionFollowsTheStoredKeys)
{
    const struct {
        const char* name;
        ConfigFile::Map keys;
        int productId;
        int random;
        bool sends;
    } cases[] = {
        {"no parameters ever stored", {}, kThisProductId, 0, false},
        {"disabled", {{"StatEnabled_yd", "0"}}, kThisProductId, 0, false},
        {"divider 1", {{"StatEnabled_yd", "1"}, {"StatCaptureFreq_yd", "1"}}, kThisProductId, 7, true},
        {"divider 0", {{"StatEnabled_yd", "1"}, {"StatCaptureFreq_yd", "0"}}, kThisProductId, 7, true},
        {"divider -3", {{"StatEnabled_yd", "1"}, {"StatCaptureFreq_yd", "-3"}}, kThisProductId, 7, true},
        {"divider 5 hit", {{"StatEnabled_yd", "1"}, {"StatCaptureFreq_yd", "5"}}, kThisProductId, 10, true},
        {"divider 5 miss", {{"StatEnabled_yd", "1"}, {"StatCaptureFreq_yd", "5"}}, kThisProductId, 11, false},
        {"release disabled inside a list",
         {{"StatEnabled_yd", "1"}, {"StatDisabledReleases_yd", "4.1.49.1;4.1.50.628;5.0"}},
         kThisProductId, 0, false},
        {"another release disabled",
         {{"StatEnabled_yd", "1"}, {"StatDisabledReleases_yd", "4.1.49.1"}}, kThisProductId, 0, true},
        {"a converter reads _cvt", {{"StatEnabled_yd", "1"}, {"StatEnabled_cvt", "0"}}, 2, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ConfigFile cfg;
        for (const auto& [k, v] : c.keys)
            cfg.setString(k, v);
        const int r = c.random;
        online::setStatRandomSource([r] { return r; });
        EXPECT_EQ(StatManager::decideSending(c.productId, "4.1.50.628", cfg), c.sends);
    }
    // With divider 5, one run in five sends.
    ConfigFile cfg;
    cfg.setString("StatEnabled_yd", "1");
    cfg.setString("StatCaptureFreq_yd", "5");
    int next = 0;
    // The random values 0 to 4 are each drawn once, and only one of those five runs sends.
    online::setStatRandomSource([&next] { return next++; });
    int sent = 0;
    for (int run = 0; run < 5; ++run)
        sent += StatManager::decideSending(kThisProductId, "4.1.50.628", cfg) ? 1 : 0;
    EXPECT_EQ(sent, 1);
}

TEST_F(StatRefreshTest, ProbabilityDraws)
{
    const struct {
        double p;
        int random;
        bool on;
    } cases[] = {{0, 0, false}, {0.5, 49, true}, {0.5, 50, false}, {1, 99, true}, {0.01, 0, true},
                 {0.01, 1, false}};
    for (const auto& c : cases) {
        const int r = c.random;
        online::setStatRandomSource([r] { return r; });
        EXPECT_EQ(online::drawFromProbability(c.p), c.on) << c.p << " " << c.random;
    }
}

TEST_F(StatRefreshTest, ClientIdIsMadeOnceAndKept)
{
    ConfigFile cfg;
    cfg.setPath(StatManager::commonConfigPath());
    cfg.setString("Location", "FR");
    // With no identifier stored, a new 36-character one is made and written to common.cfg, and the
    // Location already in the file is kept.
    const std::string id = StatManager::getOrCreateClientGuid(cfg);
    EXPECT_TRUE(isWellFormedClientGuid(id)) << id;
    EXPECT_EQ(id.size(), 36u);
    EXPECT_EQ(readSetting(commonOnDisk(), "ClientGuid"), id);
    EXPECT_EQ(readSetting(commonOnDisk(), "Location"), "FR");
    ConfigFile again = commonOnDisk();
    // Read back from disk, the stored identifier is returned unchanged rather than a new one being
    // made.
    EXPECT_EQ(StatManager::getOrCreateClientGuid(again), id);

    writeCommon({{"ClientGuid", "kept-as-stored"}});
    ConfigFile stored = commonOnDisk();
    // A stored value is returned as it is, even when it is not in the well-formed form.
    EXPECT_EQ(StatManager::getOrCreateClientGuid(stored), "kept-as-stored");
}

} // namespace
