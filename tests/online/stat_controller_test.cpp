// The statistics of one window without a window, against the local test site: the
// start-up refreshes and the switches drawn from them, the URL events those switches let
// through, the first-show hit once per process, and the end.
#include "online/stat_controller.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "foundation/config_file.h"
#include "foundation/product.h"
#include "online/stat_env.h"
#include "online/stat_sender.h"
#include "online_fixture.h"

namespace {

const char* const kGuid = "0f8fad5b-d9cb-469f-a165-70867728950e";

std::string statJson(double probability)
{
    const std::string p = probability > 0 ? "1.0" : "0.0";
    return R"({"downloaders":{"enable_stat":true,"send_divider":1,"failed_urls_stat_sending_probability":)" + p
           + R"(,"all_urls_stat_sending_probability":)" + p + R"(},"global":{"update_time":0}})";
}

class StatControllerTest : public OnlineFixture {
protected:
    void SetUp() override
    {
        OnlineFixture::SetUp();
        // Every draw with a probability above 0 comes out on.
        online::setStatRandomSource([] { return 0; });
        writeCommon({{"ClientGuid", kGuid}});
        m_common.setPath(StatManager::commonConfigPath());
        ASSERT_EQ(m_common.load(), kCfgOk);
        const online::ServiceAddresses a = siteAddresses();
        m_app.setString("ToolsServerBase", a.toolsServerBase);
        m_app.setString("UrlTrackerUrl", a.urlTrackerUrl);
        m_app.setString("AnalyticsCollectUrl", a.analyticsCollectUrl);
        m_app.setString("AnalyticsTidMain", a.tidMain);
        m_app.setString("AnalyticsTidFirstStart", a.tidFirstStart);
    }

    int trackerPosts() const
    {
        int n = 0;
        for (const auto& r : m_site.requests())
            n += r.path == "services/qeltracker.asmx/AddEventJSONString" && r.method == "POST";
        return n;
    }

    // Opens the controller and waits for both refreshes.
    void startUp(CStatController& stats, QSignalSpy& started)
    {
        stats.open();
        stats.startSenders(0);
        ASSERT_TRUE(qttest::waitUntil([&] { return started.count() > 0; }, 30000));
    }

    ConfigFile m_app;
    ConfigFile m_common;
};

TEST_F(StatControllerTest, TheStartUpRefreshesBothSendersAndDrawsTheSwitches)
{
    m_site.addText("tools/stat.json", statJson(1), "application/json");
    CStatController stats(kThisProductId, m_app, m_common);
    QSignalSpy started(&stats, &CStatController::started);
    QSignalSpy changed(&stats, &CStatController::commonConfigChanged);
    stats.open();
    stats.startSenders(0);
    // A key the window sets while the refreshes run is kept.
    m_common.setString("Language", "fr");
    ASSERT_TRUE(qttest::waitUntil([&] { return started.count() > 0; }, 30000));
    EXPECT_EQ(started.count(), 1);
    EXPECT_EQ(m_site.requestCount("tools/stat.json"), 2);
    ASSERT_NE(stats.sender(), nullptr);
    ASSERT_NE(stats.firstStartSender(), nullptr);
    EXPECT_TRUE(stats.sender()->isSending());
    // The new probability drew the all-links switch: the window is asked to save.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(m_common.getString("StatStatisticsForAllUrlsEnabled", ""), "1");
    EXPECT_EQ(m_common.getString("StatEnabled_yd", ""), "1");
    EXPECT_EQ(m_common.getString("Language", ""), "fr");

    // Both switches are on: a failed link and a pasted link each post one event.
    stats.postParsingError("http://127.0.0.1:1/clip", "no formats");
    stats.postPastedUrl("http://127.0.0.1:1/clip", 12);
    EXPECT_TRUE(qttest::waitUntil([&] { return trackerPosts() == 2; }, 30000));
}

TEST_F(StatControllerTest, SwitchesOffLetOnlyDirectEventsThrough)
{
    m_site.addText("tools/stat.json", statJson(0), "application/json");
    CStatController stats(kThisProductId, m_app, m_common);
    QSignalSpy started(&stats, &CStatController::started);
    QSignalSpy changed(&stats, &CStatController::commonConfigChanged);
    startUp(stats, started);
    // The probability stayed as it was stored: nothing to save.
    EXPECT_EQ(changed.count(), 0);

    stats.postParsingError("http://127.0.0.1:1/clip", "no formats");
    stats.postPastedUrl("http://127.0.0.1:1/clip", 12);
    // Events go out in order on one worker: once this one is there, nothing went before.
    stats.postUrlEvent("{\"e\":\"direct\"}");
    ASSERT_TRUE(qttest::waitUntil([&] { return trackerPosts() >= 1; }, 30000));
    EXPECT_EQ(trackerPosts(), 1);
}

TEST_F(StatControllerTest, TheFirstShowHitIsTakenOncePerProcess)
{
    CStatController::resetFirstShowHit();
    EXPECT_TRUE(CStatController::takeFirstShowHit());
    EXPECT_FALSE(CStatController::takeFirstShowHit());
    CStatController::resetFirstShowHit();
    EXPECT_TRUE(CStatController::takeFirstShowHit());
}

TEST_F(StatControllerTest, CloseEndsTheSendersAndDropsLaterEvents)
{
    m_site.addText("tools/stat.json", statJson(1), "application/json");
    CStatController stats(kThisProductId, m_app, m_common);
    QSignalSpy started(&stats, &CStatController::started);
    startUp(stats, started);
    EXPECT_FALSE(stats.closeHitSent());
    stats.markCloseHitSent();
    EXPECT_TRUE(stats.closeHitSent());
    stats.close();
    EXPECT_EQ(stats.sender(), nullptr);
    EXPECT_EQ(stats.firstStartSender(), nullptr);
    stats.postUrlEvent("{\"e\":\"late\"}");
    stats.close();
    EXPECT_EQ(trackerPosts(), 0);
}

} // namespace
