// The dl2_, dlutil_ and dlmgr_ calls as the online services and the main window use them.
#include "net/dl2.h"
#include "net/dlmgr.h"
#include "net/dlutil.h"

#include <gtest/gtest.h>

#include "foundation/data_buff.h"
#include "net/error_codes.h"
#include "net/transfer.h"
#include "site_fixture.h"

namespace {

using DlCallsTest = SiteFixture;

// dl2_init must succeed before the request, whose user-agent header must then carry the product's
// name.
TEST_F(DlCallsTest, InitNamesTheProductInRequests)
{
    EXPECT_EQ(dl2_init(3), 0);
    m_site.addText("country", "DE");
    sys::DataBuff buffer;
    std::vector<char> headers;
    // The empty string sends no cookie; the buffer receives the body the site was given.
    ASSERT_EQ(dl2_downloadToMemory(m_site.url("country"), &buffer, headers, ""), 0);
    EXPECT_EQ(buffer.toString(), "DE");
    EXPECT_NE(header(m_site.requests().back(), "user-agent").find("Saffrel"), std::string::npos);
}

TEST_F(DlCallsTest, MemoryDownloadsReplaceTheBufferOrFail)
{
    m_site.addText("stat.json", "{\"on\":1}", "application/json");
    sys::DataBuff buffer;
    // The buffer starts with text longer than the download, so a result written over the start
    // without trimming would keep the old tail and fail the compare.
    buffer.assign(std::string("old content that is longer"));
    std::vector<char> headers;
    // The last argument is sent as the request's cookie header.
    ASSERT_EQ(dlutil_downloadToMemory(m_site.url("stat.json"), &buffer, headers, "id=7"), 0);
    EXPECT_EQ(buffer.toString(), "{\"on\":1}");
    EXPECT_EQ(header(m_site.requests().back(), "cookie"), "id=7");

    // A path the site does not serve gives kPageNotFound, and a string with no scheme is refused
    // as kUnsupportedUrl.
    EXPECT_EQ(dlutil_downloadToMemory(m_site.url("nothing"), &buffer, headers, ""),
              net::err::kPageNotFound);
    EXPECT_EQ(dl2_downloadToMemory("notalink", &buffer, headers, ""), net::err::kUnsupportedUrl);
}

TEST_F(DlCallsTest, SyncDownloadsWriteTheWholeFile)
{
    const std::string link = serve("ads.xml.bin", 70000);
    // Both sync calls take the same link and the same checks; they differ only in their name and
    // their last argument.
    struct Case {
        const char* name;
        std::function<int(const char*, const char*)> call;
    } cases[] = {
        {"dl2", [](const char* u, const char* p) { return dl2_downloadSync(u, p, "", 1); }},
        {"dlutil", [](const char* u, const char* p) { return dlutil_downloadSync(u, p, "", 0); }},
    };
    for (const Case& c : cases) {
        const std::string target = out(std::string(c.name) + ".xml");
        ASSERT_EQ(c.call(link.c_str(), target.c_str()), 0) << c.name;
        EXPECT_TRUE(testsite::sameFileContent(target, source("ads.xml.bin"))) << c.name;
        // After a whole download no partial file may be left beside the target.
        EXPECT_FALSE(fileExists(net::partialFilePath(target))) << c.name;

        const std::string missing = out(std::string(c.name) + "-missing.xml");
        // A failed download leaves neither the target nor its partial file.
        EXPECT_EQ(c.call(m_site.url("none.xml").c_str(), missing.c_str()), net::err::kPageNotFound);
        EXPECT_FALSE(fileExists(missing)) << c.name;
        EXPECT_FALSE(fileExists(net::partialFilePath(missing))) << c.name;
    }
}

TEST_F(DlCallsTest, ManagerPostsFormBodiesWithTheirHeader)
{
    sys::DataBuff first, second;
    const std::string body = "json=%7B%22e%22%3A1%7D";
    // An OPT_POSTFIELDS option makes the request a POST with that body, and the second argument
    // supplies its header.
    ASSERT_EQ(dlmgr_download(m_site.url("services/events").c_str(),
                             "Content-Type: application/x-www-form-urlencoded",
                             ("OPT_POSTFIELDS=" + body).c_str(), &first, &second, ""),
              0);
    EXPECT_EQ(second.toString(), body);  // the site echoes a POST body
    const testsite::RequestRecord r = m_site.requests().back();
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.body, body);
    EXPECT_EQ(header(r, "content-type"), "application/x-www-form-urlencoded");

    m_site.addText("whatsnew.txt", "New: things");
    // With no headers and no options the request is a GET, and a null cookie is accepted.
    ASSERT_EQ(dlmgr_download(m_site.url("whatsnew.txt").c_str(), "", "", &first, &second, nullptr), 0);
    EXPECT_EQ(second.toString(), "New: things");
    EXPECT_EQ(m_site.requests().back().method, "GET");

    // Header lines are split on CRLF, so both must reach the site; a null first buffer is accepted
    // too.
    EXPECT_EQ(dlmgr_download(m_site.url("whatsnew.txt").c_str(), "X-A: 1\r\nX-B: 2", nullptr,
                             nullptr, &second, nullptr),
              0);
    EXPECT_EQ(header(m_site.requests().back(), "x-b"), "2");

    // An option name the manager does not know makes the call fail.
    EXPECT_NE(dlmgr_download(m_site.url("x").c_str(), "", "OPT_UNKNOWN=1", &first, &second, ""), 0);
}

} // namespace
