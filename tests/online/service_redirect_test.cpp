// Service requests follow a redirect only to the server they were sent to: a statistics,
// ads, update or tracker server that answers 302 to another host reaches nothing there.
// The other host is a second test site on another loopback address.
#include <atomic>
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

class ServiceRedirect : public ::testing::Test {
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
        // The 302 is placed on the one path given. Each table row passes its own path.
        away.redirectTo = m_other.url("elsewhere");
        m_asked.setFault(path, away);
    }
    // The trailing "/" lets each row append a relative path.
    std::string base() const { return m_asked.baseUrl() + "/"; }

    testfiles::TempDir m_dir;
    testsite::CTestSite m_asked;
    testsite::CTestSite m_other;
};

TEST_F(ServiceRedirect, NoServiceRequestIsFollowedToAnotherHost)
{
    // Each service shows failure its own way: kRedirectRefused for statistics and the tracker, 0
    // with empty text for ads.xml, false from checkForUpdate, empty text for what's new, and 1
    // from downloadAppInstaller.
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
    // Counting the other site's requests before each row isolates that row. An unchanged count
    // proves the redirect target was never asked, while requestCount shows the asked server was
    // reached.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        redirectEverything(row.path);
        const size_t before = m_other.requests().size();
        EXPECT_TRUE(row.fails(base()));
        EXPECT_GE(m_asked.requestCount(row.path), 1);
        EXPECT_EQ(m_other.requests().size(), before);
    }
}

TEST_F(ServiceRedirect, ARedirectOnTheSameServerIsFollowedAndThePictureMayGoElsewhere)
{
    // A relative redirect target stays on the asked server, so it is followed and the text comes
    // from the moved path.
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
    // Turning off the same-server rule lets this transfer follow the 302 to 127.0.0.2. The single
    // request for "elsewhere" there proves it. 1 << 20 caps it at 1048576 bytes.
    bounds.sameServerRedirectsOnly = false;
    EXPECT_EQ(online::downloadFileBounded(base() + "picture.jpg", m_dir.file("picture.jpg"), bounds), 0);
    EXPECT_EQ(m_other.requestCount("elsewhere"), 1);
}

} // namespace
