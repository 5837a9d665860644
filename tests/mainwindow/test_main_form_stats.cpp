// The main window's statistics and partner banner with the services on the local test
// site: what reaches them, that no window call waits for them, and that with the default
// addresses nothing is sent at all.
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "foundation/folders.h"
#include "main_form_fixture.h"
#include "net/placeholder_guard.h"
#include "online/advertisement_banner.h"
#include "online/stat_env.h"
#include "online/stat_sender.h"
#include "testsite/test_site.h"
#include "testsupport_items.h"

using namespace mwtest;
namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

const char* const kGuid = "0f0e0d0c-1111-2222-3333-444455556666";
// Statistics on, every link reported.
const std::string kStatJson =
    R"({"downloaders":{"enable_stat":true,"send_divider":1,)"
    R"("failed_urls_stat_sending_probability":1.0,"all_urls_stat_sending_probability":1.0},)"
    R"("global":{"update_time":0}})";
// Stored parameters that say "send" without any fetch.
const std::string kSendingCommon = "StatEnabled_yd=1\nStatCaptureFreq_yd=1\nCurStatUpdateTime=1\n"
                                   "StatSettingUpdatePeriod=0\nStatFailedUrlsProbability=1\n"
                                   "StatAllUrlsProbability=1\nStatStatisticsForAllUrlsEnabled=1\n";

class StatsWindow : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        m_root = testsite::makeTempFolder("mainwindow-stats");
        ASSERT_TRUE(m_site.start(m_root));
        m_site.addText("tools/stat.json", kStatJson, "application/json");
        // Every draw with a probability above 0 comes out on.
        online::setStatRandomSource([] { return 0; });
    }
    void TearDown() override
    {
        m_site.releaseHeld();
        WindowTest::TearDown();
        online::setStatRandomSource(nullptr);
        m_site.stop();
    }

    // Every service on the test site.
    std::string siteSettings() const
    {
        return "ToolsServerBase=" + m_site.url("tools/") + "\nUrlTrackerUrl="
               + m_site.url("tracker") + "\nAnalyticsCollectUrl=" + m_site.url("collect?v=1")
               + "\nAnalyticsTidMain=UA-MAIN\nAnalyticsTidFirstStart=UA-FIRST\n";
    }

    void startWith(const std::string& app, const std::string& common)
    {
        // Each window here posts its show hit as the first of a process would.
        MainForm::resetFirstShowHit();
        m_out = m_home.file("out");
        fs::create_directories(m_out);
        m_home.writeAppCfg("OutputFolder=" + m_out + "\n" + app);
        writeFile(m_home.commonCfg(), std::string("Location=DE\nClientGuid=") + kGuid + "\n" + common);
        m_start = startApplication({});
        ASSERT_NE(m_start.window, nullptr);
        window().setPrompts(&m_prompts);
    }

    bool refreshed()
    {
        return window().statSender()->isRefreshed() && window().statManager()->isRefreshed();
    }

    // The raw queries the site received at one path, oldest first.
    std::vector<std::string> queries(const std::string& path) const
    {
        std::vector<std::string> out;
        for (const auto& r : m_site.requests())
            if (r.path == path)
                out.push_back(r.query);
        return out;
    }
    // The form bodies the URL tracker received, oldest first.
    std::vector<std::string> trackerBodies() const
    {
        std::vector<std::string> out;
        for (const auto& r : m_site.requests())
            if (r.path == "tracker" && r.method == "POST")
                out.push_back(r.body);
        return out;
    }
    int queriesWith(const std::string& path, const std::string& piece) const
    {
        int n = 0;
        for (const std::string& q : queries(path))
            n += q.find(piece) != std::string::npos;
        return n;
    }

    // Pastes one link that the stand-in detects as a single video.
    void pasteDetected(uint64_t id, const std::string& url)
    {
        fakevs::setMediaInfo(id, infoJson("clip", {{18, 1}}));
        setClipboard(url);
        QTest::mouseClick(window().form().addButton, Qt::LeftButton);
    }

    // Serves "ads.xml" whose first entry shows a 728 x 90 picture.
    void serveAds()
    {
        fs::create_directories(m_root + "/tools");
        QImage image(728, 90, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        ASSERT_TRUE(image.save(QString::fromStdString(m_root + "/tools/ad.png"), "PNG"));
        writeFile(m_root + "/tools/ads.xml",
                  "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Ads>\n<AdsParams>\n"
                  "<AdsVisible>1</AdsVisible>\n"
                  "<AdsUrl img=\"@BASE_URL@/tools/ad.png\" redirect=\"http://partner.example/\" "
                  "rot=\"true\" />\n</AdsParams>\n</Ads>\n");
    }

    std::string m_root;
    testsite::CTestSite m_site;
};

TEST_F(StatsWindow, TheSiteReceivesTheStartUpAndClosingHits)
{
    startWith(siteSettings(), "");
    ASSERT_TRUE(waitFor([&] { return refreshed(); }, 30000));
    // Both senders fetched the parameters, one after the other (the period is 0).
    EXPECT_EQ(m_site.requestCount("tools/stat.json"), 2);
    // The new probability drew the all-links switch, and the failed-links one is on.
    EXPECT_EQ(readCfg(m_home.commonCfg()).at("StatStatisticsForAllUrlsEnabled"), "1");
    EXPECT_EQ(readCfg(m_home.commonCfg()).at("StatEnabled_yd"), "1");

    // The first-start pair, the first show, then the close from the exit action.
    ASSERT_TRUE(waitFor([&] { return queriesWith("collect", "tid=UA-FIRST") == 2; }, 30000));
    EXPECT_EQ(queriesWith("collect", "&sc=start&t=event&ec=first_start&ea=mac"), 1);
    ASSERT_TRUE(waitFor([&] { return queriesWith("collect", "&ea=show") == 1; }, 30000));
    for (const std::string& q : queries("collect")) {
        if (q.find("&ea=show") == std::string::npos)
            continue;
        EXPECT_EQ(q.rfind("v=1&tid=UA-MAIN&cid=" + std::string(kGuid) + "&ds=app&", 0), 0u) << q;
        EXPECT_NE(q.find("&cd4=1&sc=start&t=event&ec=MainWindow&ea=show"), std::string::npos) << q;
    }

    // The pasted link goes to the URL tracker as one escaped form field; a link that
    // fails goes there as a parsing error.
    pasteDetected(500, "http://a.example/one");
    ASSERT_TRUE(waitFor([&] { return trackerBodies().size() == 1; }, 30000));
    std::string body = trackerBodies()[0];
    EXPECT_EQ(body.rfind("evn=%7B%22SourceType%22%3A%22app%22", 0), 0u) << body;
    EXPECT_NE(body.find("http%3A%2F%2Fa%2Eexample%2Fone"), std::string::npos) << body;
    EXPECT_NE(body.find("%22Paste%2Durl%22"), std::string::npos) << body;
    fakevs::setMediaInfoError(501, 1000);
    setClipboard("http://a.example/broken");
    QTest::mouseClick(window().form().addButton, Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return trackerBodies().size() == 3; }, 30000));
    int parsing = 0;
    for (const std::string& b : trackerBodies())
        parsing += b.find("%22Parsing%22") != std::string::npos
                   && b.find("a%2Eexample%2Fbroken") != std::string::npos;
    EXPECT_EQ(parsing, 1);
    window().form().actionExit->trigger();
    ASSERT_TRUE(waitFor([&] { return queriesWith("collect", "&ea=close") == 1; }, 30000));
    EXPECT_EQ(queriesWith("collect", "&t=event&ec=MainWindow&ea=close&sc=end"), 1);
    // The run's counters (both links) went out at the close; the close hit only once, even
    // at teardown.
    ASSERT_TRUE(waitFor([&] { return queriesWith("collect", "&ea=single&el=downCountSingle&ev=2") == 1; },
                        30000));
    EXPECT_EQ(queriesWith("collect", "&ea=total&el=downCountTotal&ev=2"), 1);
    EXPECT_EQ(queriesWith("collect", "&ea=pstlink&el=single"), 2);
    m_start.frame.reset();
    m_start.window = nullptr;
    EXPECT_EQ(queriesWith("collect", "&ea=close"), 1);
}

TEST_F(StatsWindow, ClosingSavesChangedSettingsAndSendsTheCloseOnce)
{
    startWith("", "");
    window().appConfig().setString("OutputFolder", m_out + "/changed");
    window().commonConfig().setString("Language", "de");
    window().close();
    EXPECT_EQ(readCfg(m_home.appCfg()).at("OutputFolder"), m_out + "/changed");
    EXPECT_EQ(readCfg(m_home.commonCfg()).at("Language"), "de");
    EXPECT_EQ(hitCount("&ea=close"), 1);
    window().form().actionExit->trigger();
    m_start.frame.reset();
    m_start.window = nullptr;
}

TEST_F(StatsWindow, StoredParametersWithoutSendingSendNoHit)
{
    // A 404 stores nothing: the main-window sender, without parameters, stays silent; the
    // first-start pair goes out all the same.
    testsite::Fault missing;
    missing.status = 404;
    m_site.setFault("tools/stat.json", missing);
    startWith(siteSettings(), "");
    ASSERT_TRUE(waitFor([&] { return refreshed(); }, 30000));
    EXPECT_FALSE(window().statSender()->isSending());
    ASSERT_TRUE(waitFor([&] { return queriesWith("collect", "tid=UA-FIRST") == 2; }, 30000));
    window().form().actionExit->trigger();
    m_start.frame.reset();
    m_start.window = nullptr;
    EXPECT_EQ(queriesWith("collect", "tid=UA-MAIN"), 0);
    EXPECT_EQ(readCfg(m_home.commonCfg()).count("StatEnabled_yd"), 0u);
}

TEST_F(StatsWindow, NothingWaitsForHeldServices)
{
    testsite::Fault hold;
    hold.hold = true;
    for (const char* path : {"tools/stat.json", "collect", "tracker", "tools/ads.xml"})
        m_site.setFault(path, hold);
    serveAds();

    const auto began = Clock::now();
    startWith(siteSettings(), "StatStatisticsForAllUrlsEnabled=1\n");
    EXPECT_LT(Clock::now() - began, std::chrono::seconds(15));
    ASSERT_TRUE(waitFor([&] { return m_site.requestCount("tools/stat.json") == 1; }, 30000));

    bool fired = false;
    QTimer::singleShot(0, [&] { fired = true; });
    auto quick = [](auto&& call) {
        const auto t0 = Clock::now();
        call();
        return Clock::now() - t0;
    };
    EXPECT_LT(quick([&] { pasteDetected(500, "http://a.example/held"); }),
              std::chrono::seconds(10));
    EXPECT_LT(quick([&] { QTest::mouseClick(window().form().mainActionButton, Qt::LeftButton); }),
              std::chrono::seconds(10));
    EXPECT_LT(quick([&] { window().createAdBanner(); }), std::chrono::seconds(10));
    EXPECT_TRUE(waitFor([&] { return fired; }, 30000));
    EXPECT_FALSE(refreshed());

    // Removing the banner while its configuration is held returns at once.
    ASSERT_TRUE(waitFor([&] { return m_site.requestCount("tools/ads.xml") == 1; }, 30000));
    EXPECT_LT(quick([&] { window().removeAdBanner(); }), std::chrono::seconds(10));

    // Closing with every answer held ends soon after the workers' 2 s, long before the
    // answers' 30-second time-out.
    window().form().actionExit->trigger();
    EXPECT_LT(quick([&] { m_start.frame.reset(); }), std::chrono::seconds(15));
    m_start.window = nullptr;
}

TEST_F(StatsWindow, DefaultAddressesSendNothing)
{
    const uint64_t before = net::placeholderRefusalCount();
    startWith("", kSendingCommon);
    ASSERT_TRUE(waitFor([&] { return refreshed(); }, 30000));
    ASSERT_TRUE(window().statSender()->isSending()) << "the stored keys say send";

    pasteDetected(500, "http://a.example/default");
    ASSERT_TRUE(waitFor([&] { return statCount("paste") == 1; }, 30000));
    // The detection made the partner banner; its configuration cannot come.
    QPointer<CAdvertisementBanner> banner = window().adBanner();
    ASSERT_FALSE(banner.isNull());
    QSignalSpy loaded(banner.data(), &CAdvertisementBanner::loadFinished);
    QTest::mouseClick(window().form().mainActionButton, Qt::LeftButton);
    window().form().actionExit->trigger();

    // Two parameter fetches, the update check, every hit, every URL event and the
    // banner's configuration: each refused before any lookup.
    const size_t hits = window().sentHits().size();
    const size_t urlEvents = statCount("paste") + statCount("parsing");
    const uint64_t expected = 2 + 1 + hits + urlEvents + 1;
    EXPECT_TRUE(waitFor([&] { return net::placeholderRefusalCount() - before >= expected; }, 30000));
    EXPECT_FALSE(banner->isVisible());
    EXPECT_EQ(loaded.count(), 0);
    m_start.frame.reset();
    m_start.window = nullptr;
    EXPECT_EQ(net::placeholderRefusalCount() - before, expected);
    EXPECT_GE(hits, 5u);  // the first-start pair, show, link pasted, download, close
    EXPECT_TRUE(m_site.requests().empty());
}

TEST_F(StatsWindow, ThePartnerBannerShowsHidesAndFollowsTheLanguage)
{
    serveAds();
    startWith(siteSettings(), "");
    QWidget* container = window().form().wgtBanner;
    // The first detection brings the banner, shown once its picture has come.
    pasteDetected(500, "http://a.example/one");
    ASSERT_TRUE(waitFor([&] { return window().adBanner() && window().adBanner()->isVisible(); },
                        30000));
    QPointer<CAdvertisementBanner> banner = window().adBanner();
    EXPECT_TRUE(container->isVisible());
    auto* image = banner->findChild<QLabel*>("lblAdsImage");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->size(), QSize(728, 90));
    EXPECT_TRUE(banner->isVisible());
    EXPECT_FALSE(fs::exists(getAppFolder(kFolderUserData, -1) + "/ads.xml"));

    // A second call keeps the one banner.
    window().createAdBanner();
    EXPECT_EQ(window().adBanner(), banner.data());

    // The language follows without a second fetch.
    ASSERT_TRUE(QMetaObject::invokeMethod(&window(), "onSwitchLanguage", Qt::DirectConnection,
                                          Q_ARG(QString, QStringLiteral("de"))));
    EXPECT_EQ(m_site.requestCount("tools/ads.xml"), 1);
    EXPECT_EQ(window().adBanner(), banner.data());

    // The cross hides it, and it stays hidden while this banner lives.
    auto* cross = banner->findChild<QWidget*>("wgtDelete");
    ASSERT_NE(cross, nullptr);
    QTest::mouseClick(cross, Qt::LeftButton);
    EXPECT_FALSE(container->isVisible());
    emit banner->loadFinished();
    EXPECT_FALSE(container->isVisible());

    // Removing the last item (its row's cross) hides and deletes it. A new banner shows
    // again.
    ASSERT_EQ(window().items().size(), 1u);
    rowCommand(RowCommand::Remove, 500);
    EXPECT_TRUE(window().items().empty());
    EXPECT_TRUE(banner.isNull());
    EXPECT_EQ(window().adBanner(), nullptr);
    EXPECT_FALSE(container->isVisible());
    window().createAdBanner();
    QSignalSpy loadedAgain(window().adBanner(), &CAdvertisementBanner::loadFinished);
    ASSERT_TRUE(loadedAgain.wait(30000));
    EXPECT_TRUE(container->isVisible());
    EXPECT_EQ(m_site.requestCount("tools/ads.xml"), 2);
}

} // namespace
