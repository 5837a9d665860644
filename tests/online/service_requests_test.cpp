// Service requests follow a redirect only to the server they were sent to: a statistics,
// ads, update or tracker server that answers 302 to another host reaches nothing there.
// The other host is a second test site on another loopback address. And one deadline
// bounds each request with all its attempts.
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "foundation/data_buff.h"
#include "foundation/product.h"
#include "net/dlutil.h"
#include "net/error_codes.h"
#include "online/advertisement_config.h"
#include "online/stat_env.h"
#include "online/update_check.h"
#include "online/update_check_job.h"
#include "online/update_download.h"
#include "online/url_event.h"
#include "temp_dir.h"
#include "testsite/test_site.h"
#include "../../src/online/transfer_bounds.h"

namespace {

class ServiceRequest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_asked.start(m_dir.path()));
        ASSERT_TRUE(m_other.start(m_dir.path(), 4, "127.0.0.2"));
        m_other.addText("elsewhere", "answered elsewhere");
    }
    // Every path of the asked server answers 302 to the other host.
    void redirectEverything(const std::string& path)
    {
        testsite::Fault away;
        away.redirectTo = m_other.url("elsewhere");
        m_asked.setFault(path, away);
    }
    std::string base() const { return m_asked.baseUrl() + "/"; }

    testfiles::TempDir m_dir;
    testsite::CTestSite m_asked;
    testsite::CTestSite m_other;
};

TEST_F(ServiceRequest, NoServiceRequestIsFollowedToAnotherHost)
{
    const struct {
        const char* name;
        const char* path;
        std::function<bool(const std::string& base)> fails;
    } rows[] = {
        {"statistics parameters and hits", "stat.json",
         [](const std::string& b) {
             sys::DataBuff body;
             std::vector<char> headers;
             return dlutil_downloadToMemory(b + "stat.json", &body, headers, std::string(),
                                            online::statRequestLimits(nullptr))
                 == net::err::kRedirectRefused;
         }},
        {"link events", "track",
         [](const std::string& b) {
             std::string response;
             return postUrlTrackerEvent(b + "track", "{}", response) == net::err::kRedirectRefused;
         }},
        {"ads.xml", "ads.xml",
         [this](const std::string& b) {
             std::string text;
             return downloadAdsXmlText(b + "ads.xml", m_dir.file("data"), text) == 0 && text.empty();
         }},
        {"update description", "updates/versionx.gz",
         [](const std::string& b) {
             bool newer = false;
             std::string site;
             return !checkForUpdate(kThisProductId, "4.1.50.628", newer, site, nullptr, b);
         }},
        {"what's new", "updates/whats_new/whats_new",
         [](const std::string& b) { return update::downloadWhatsNewText(b).empty(); }},
        {"update archive", "updates/Saffrel.tar.gz",
         [this](const std::string& b) {
             uint64_t task = 0;
             return downloadAppInstaller(kThisProductId, m_dir.file("archive").c_str(), task, b) == 1;
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        redirectEverything(row.path);
        const size_t before = m_other.requests().size();
        EXPECT_TRUE(row.fails(base()));
        EXPECT_GE(m_asked.requestCount(row.path), 1);
        EXPECT_EQ(m_other.requests().size(), before);
    }
}

TEST_F(ServiceRequest, ARedirectOnTheSameServerIsFollowedAndThePictureMayGoElsewhere)
{
    m_asked.addText("moved/ads.xml", "<ads/>");
    testsite::Fault moved;
    moved.redirectTo = "moved/ads.xml";
    m_asked.setFault("ads.xml", moved);
    std::string text;
    EXPECT_EQ(downloadAdsXmlText(base() + "ads.xml", m_dir.file("data"), text), 0);
    EXPECT_EQ(text, "<ads/>");

    // The banner picture's host is named by ads.xml: its request is the one exception.
    redirectEverything("picture.jpg");
    online::STransferBounds bounds;
    bounds.maxBytes = 1 << 20;
    bounds.timeoutMs = 10000;
    bounds.sameServerRedirectsOnly = false;
    EXPECT_EQ(online::downloadFileBounded(base() + "picture.jpg", m_dir.file("picture.jpg"), bounds), 0);
    EXPECT_EQ(m_other.requestCount("elsewhere"), 1);
}

// A server that trickles makes progress, so no stall check ends it and each attempt
// resumes where the last ended: the one deadline of the request ends it, with no retry.
TEST_F(ServiceRequest, ATricklingServerIsGivenUpAtTheRequestsDeadline)
{
    const long adsTimeout = ads::g_adsXmlTimeoutMs;
    const long descriptionTimeout = update::g_descriptionTimeoutMs;
    ads::g_adsXmlTimeoutMs = 2000;
    update::g_descriptionTimeoutMs = 2000;
    // Files, not texts: the site throttles files only.
    std::filesystem::create_directories(m_dir.file("updates"));
    std::ofstream(m_dir.file("ads.xml")) << std::string(40000, 'x');
    std::ofstream(m_dir.file("updates/versionx.gz")) << std::string(40000, 'x');
    testsite::Fault trickle;
    trickle.bytesPerSecond = 2048;   // a small piece every two seconds
    m_asked.setFault("ads.xml", trickle);
    m_asked.setFault("updates/versionx.gz", trickle);

    const auto start = std::chrono::steady_clock::now();
    std::string text;
    EXPECT_EQ(downloadAdsXmlText(base() + "ads.xml", m_dir.file("data"), text), 0);
    EXPECT_TRUE(text.empty());
    bool newer = false;
    std::string site;
    EXPECT_FALSE(checkForUpdate(kThisProductId, "4.1.50.628", newer, site, nullptr, base()));
    EXPECT_EQ(m_asked.requestCount("ads.xml"), 1);
    EXPECT_EQ(m_asked.requestCount("updates/versionx.gz"), 1);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(15));
    ads::g_adsXmlTimeoutMs = adsTimeout;
    update::g_descriptionTimeoutMs = descriptionTimeout;
}

} // namespace
