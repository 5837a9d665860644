// Placeholder addresses never reach the network: every entry point refuses a host under
// ".invalid", first or as a redirect target, before libcurl is asked.
#include "net/placeholder_guard.h"

#include <gtest/gtest.h>

#include "foundation/data_buff.h"
#include "net/dl2.h"
#include "net/dlmgr.h"
#include "net/dlutil.h"
#include "net/download_manager.h"
#include "net/error_codes.h"
#include "net/transfer.h"
#include "site_fixture.h"

namespace {

// A host counts as a placeholder when its last label, ignoring any trailing dots, is "invalid" in
// any letter case; names that only contain those letters, or carry them in a middle label, do not,
// and neither do the empty string, an address or a lone dot.
TEST(PlaceholderHost, RecognisesTheReservedDomainOnly)
{
    const struct {
        const char* host;
        bool placeholder;
    } cases[] = {
        {"invalid", true},          {"INVALID", true},           {"invalid.", true},
        {"tools.quarnex.invalid", true}, {"A.B.Invalid.", true}, {"x.invalid..", true},
        {"invalidx", false},        {"notinvalid", false},       {"a.invalid.com", false},
        {"", false},                {"127.0.0.1", false},        {".", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(net::isPlaceholderHost(c.host), c.placeholder) << c.host;
}

// Only the host decides: it is read after any user info and before any port, and "invalid" in a
// path or query does not count. Text that is not a link gives false.
TEST(PlaceholderHost, ReadsTheHostOfALink)
{
    const struct {
        const char* url;
        bool placeholder;
    } cases[] = {
        {"http://tools.quarnex.invalid/stat.json", true},
        {"HTTPS://X.INVALID:8443/a?b=c", true},
        {"http://user:pw@a.invalid./x", true},
        {"http://invalid/", true},
        {"http://a.\xef\xbd\x89\xef\xbd\x8e\xef\xbd\x96\xef\xbd\x81\xef\xbd\x8c\xef\xbd\x89\xef\xbd\x84/",
         true},  // full-width letters, looked up as plain ones
        {"http://a\xe3\x80\x82invalid/", true},  // an ideographic full stop
        {"http://b\xc3\xbc" "cher.example/", false},
        {"http://127.0.0.1:8080/a.invalid", false},
        {"http://example.test/?u=http://a.invalid/", false},
        {"not a link", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(net::isPlaceholderUrl(c.url), c.placeholder) << c.url;
}

class PlaceholderGuardTest : public SiteFixture {
protected:
    // The site as the process proxy: a request that got as far as libcurl would reach it.
    void SetUp() override
    {
        SiteFixture::SetUp();
        // The proxy is the local site, so any request that got as far as libcurl would arrive
        // there and show up in m_site.requests(), which the test checks is empty at the end.
        net::setDefaultProxy(m_site.baseUrl());
    }
    void TearDown() override
    {
        net::setDefaultProxy("");
        SiteFixture::TearDown();
    }
};

TEST_F(PlaceholderGuardTest, EveryEntryPointRefusesBeforeAnyConnection)
{
    const std::string url = "http://stats.quarnex.invalid/collect?v=1";
    const std::string file = out("refused.bin");
    const struct {
        const char* name;
        std::function<int()> call;
    } cases[] = {
        {"performRequest", [&] {
             net::HttpRequest r;
             r.url = url;
             net::HttpResponse response;
             return net::performRequest(r, response);
         }},
        {"downloadToMemory", [&] {
             std::string body;
             return net::downloadToMemory(url, body);
         }},
        {"getRemoteFileSize", [&] {
             int64_t size = 0;
             return net::getRemoteFileSize(url, size);
         }},
        {"downloadToFile", [&] { return net::downloadToFile(url, file); }},
        {"dl2_downloadToMemory", [&] {
             sys::DataBuff b;
             std::vector<char> h;
             return dl2_downloadToMemory(url, &b, h, "");
         }},
        {"dlutil_downloadToMemory", [&] {
             sys::DataBuff b;
             std::vector<char> h;
             return dlutil_downloadToMemory(url, &b, h, "");
         }},
        {"dlutil_downloadSync", [&] { return dlutil_downloadSync(url.c_str(), file.c_str(), "", 0); }},
        {"dlmgr_download", [&] {
             sys::DataBuff h, b;
             return dlmgr_download(url.c_str(), "", "OPT_POSTFIELDS=evn=x", &h, &b, nullptr);
         }},
        {"download manager", [&] {
             net::CDownloadManager manager;
             // The manager works in the background, so the test waits up to 30 seconds for this id
             // and then reads the error from its status.
             const uint32_t id = manager.start(url, file, net::FileDownloadOptions());
             manager.wait(id, std::chrono::seconds(30));
             net::DownloadStatus status;
             manager.status(id, status);
             return status.error;
         }},
    };
    for (const auto& c : cases) {
        // The refusal counter only grows, so each call is measured against its own snapshot; at
        // least one more is required, not exactly one.
        const uint64_t before = net::placeholderRefusalCount();
        EXPECT_EQ(c.call(), net::err::kPlaceholderHost) << c.name;
        EXPECT_GE(net::placeholderRefusalCount(), before + 1) << c.name;
    }
    // A name libcurl would look up as a placeholder host after its IDN conversion.
    std::string body;
    EXPECT_EQ(net::downloadToMemory("http://a.\xef\xbd\x89nvalid/x", body),
              net::err::kPlaceholderHost);
    // All of the calls above went through the proxy set in SetUp, so an empty request log shows
    // that none of them reached the network.
    EXPECT_TRUE(m_site.requests().empty()) << "a refused request reached the proxy";
    EXPECT_FALSE(fileExists(file));
    EXPECT_FALSE(fileExists(net::partialFilePath(file)));
}

TEST_F(SiteFixture, RedirectToAPlaceholderHostIsRefusedBeforeItIsFollowed)
{
    m_site.addText("fine.txt", "fine");
    const std::string port = std::to_string(m_site.port());
    const struct {
        const char* target;
        int expected;
    } cases[] = {
        {"http://evil.invalid/x", net::err::kPlaceholderHost},
        {"http://EVIL.Invalid.:80/x", net::err::kPlaceholderHost},
        {"//invalid/x", net::err::kPlaceholderHost},  // scheme-relative
        {"fine.txt", net::err::kOk},                  // an ordinary redirect still works
    };
    for (const auto& c : cases) {
        testsite::Fault redirect;
        redirect.redirectTo = c.target;
        m_site.setFault("go", redirect);
        const uint64_t before = net::placeholderRefusalCount();
        const int seenBefore = m_site.requestCount("go");

        std::string body;
        EXPECT_EQ(net::downloadToMemory(m_site.url("go"), body), c.expected) << c.target;
        const std::string file = out("redirected.bin");
        EXPECT_EQ(net::downloadToFile(m_site.url("go"), file), c.expected) << c.target;
        int64_t size = 0;
        EXPECT_EQ(net::getRemoteFileSize(m_site.url("go"), size), c.expected) << c.target;

        const bool refused = c.expected == net::err::kPlaceholderHost;
        // Three calls are made per case, and a refused redirect must add exactly one refusal for
        // each of them; an ordinary redirect adds none.
        EXPECT_EQ(net::placeholderRefusalCount() - before, refused ? 3u : 0u) << c.target;
        // The "go" link is on the site itself and is requested by each of the three calls, refused
        // or not, so the refusal happens at the redirect target, after the first answer.
        EXPECT_EQ(m_site.requestCount("go") - seenBefore, 3) << c.target;
        // The file exists only when the redirect was followed to fine.txt.
        EXPECT_EQ(fileExists(file), !refused) << c.target;
        EXPECT_FALSE(fileExists(net::partialFilePath(file))) << c.target;
        // The file is removed so that the next case starts without it.
        std::remove(file.c_str());
    }
}

} // namespace
