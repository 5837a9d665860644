// One-shot requests of the transfer core: what is sent, what is refused, what comes back.
#include "net/transfer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <future>

#include "net/download_properties.h"
#include "net/error_codes.h"
#include "site_fixture.h"

namespace {

using TransferTest = SiteFixture;

// The session's user agent, cookies, referer and extra header lines go out with the request; the
// site records header names in lower case, which header() looks up.
TEST_F(TransferTest, RequestCarriesSessionSettings)
{
    m_site.addText("hello.txt", "hello");
    net::HttpRequest request;
    request.url = m_site.url("hello.txt");
    request.session.userAgent = "TestAgent/1.0";
    request.session.cookies = "a=1; b=2";
    request.session.referer = "http://127.0.0.1/ref";
    // X-One shows that a clean extra line passes; the CRLF inside the second entry must not turn
    // X-Injected into a header of its own.
    request.session.headers = {"X-One: 1", "X-Evil: 1\r\nX-Injected: 2"};
    net::HttpResponse response;
    ASSERT_EQ(net::performRequest(request, response), 0);
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, "hello");
    EXPECT_EQ(response.contentType, "text/plain");

    // back() is the newest record, the request just made.
    const testsite::RequestRecord r = m_site.requests().back();
    EXPECT_EQ(header(r, "user-agent"), "TestAgent/1.0");
    EXPECT_EQ(header(r, "cookie"), "a=1; b=2");
    EXPECT_EQ(header(r, "referer"), "http://127.0.0.1/ref");
    EXPECT_EQ(header(r, "x-one"), "1");
    EXPECT_TRUE(header(r, "x-injected").empty()) << "a header with a line break is dropped";
}

TEST_F(TransferTest, PostSendsItsBodyAndHeadSendsNone)
{
    net::HttpRequest post;
    post.url = m_site.url("events");
    post.method = "POST";
    // The test expects the site to answer a POST on this path with the body it received, so the
    // echo shows the body went out byte for byte.
    post.body = "a=1&b=%20two";
    net::HttpResponse response;
    ASSERT_EQ(net::performRequest(post, response), 0);
    EXPECT_EQ(response.body, post.body);
    EXPECT_EQ(m_site.requests().back().method, "POST");

    serve("blob.bin", 5000);
    net::HttpRequest head;
    head.url = m_site.url("blob.bin");
    head.method = "HEAD";
    ASSERT_EQ(net::performRequest(head, response), 0);
    EXPECT_TRUE(response.body.empty());
    // headers holds the raw header text, so the length line shows the HEAD was answered for the
    // 5000-byte file while no body came.
    EXPECT_NE(response.headers.find("Content-Length: 5000"), std::string::npos);
}

TEST_F(TransferTest, ErrorStatusKeepsTheErrorPage)
{
    net::HttpRequest request;
    request.url = m_site.url("missing.txt");
    net::HttpResponse response;
    // performRequest reports the error code yet still fills in the status and the error page.
    EXPECT_EQ(net::performRequest(request, response), net::err::kPageNotFound);
    EXPECT_EQ(response.status, 404);
    EXPECT_EQ(response.body, "not found");

    std::string body = "stale";
    // downloadToMemory on the same 404 instead clears the old content and returns no page.
    EXPECT_EQ(net::downloadToMemory(request.url, body), net::err::kPageNotFound);
    EXPECT_TRUE(body.empty());
}

TEST_F(TransferTest, OnlyHttpLinksAreFollowed)
{
    // The scheme is matched without regard to case; a link needs a host free of spaces and line
    // breaks, and other schemes are refused.
    struct Case {
        const char* url;
        bool ok;
    } cases[] = {
        {"http://127.0.0.1/x", true},   {"HTTPS://example.com", true},
        {"ftp://127.0.0.1/x", false},   {"file:///etc/passwd", false},
        {"", false},                     {"http://", false},
        {"http:///etc/passwd", false},   {"javascript:alert(1)", false},
        {"http://a b/", false},          {"http://host/\n", false},
    };
    // Only the refused links are also passed to downloadToMemory, which must turn each away with
    // kUnsupportedUrl; no request goes out for the accepted ones.
    for (const Case& c : cases) {
        EXPECT_EQ(net::isHttpUrl(c.url), c.ok) << c.url;
        if (!c.ok) {
            std::string body;
            EXPECT_EQ(net::downloadToMemory(c.url, body), net::err::kUnsupportedUrl) << c.url;
        }
    }

    // A redirect may not lead out of http either.
    testsite::Fault toFile;
    toFile.redirectTo = "file:///etc/passwd";
    m_site.setFault("jump", toFile);
    std::string body;
    // A redirect to a file link is refused inside libcurl, so the result is its error number 1
    // offset by kCurlBase, not kUnsupportedUrl.
    const int unsupportedProtocol = net::err::kCurlBase + 1;
    EXPECT_EQ(net::downloadToMemory(m_site.url("jump"), body), unsupportedProtocol);;
    // No line of the local password file may reach the body.
    EXPECT_EQ(body.find("root:"), std::string::npos);
}

TEST_F(TransferTest, RedirectLoopsAndOversizedAnswersAreBounded)
{
    testsite::Fault toB, toA;
    toB.redirectTo = "b";
    toA.redirectTo = "a";
    m_site.setFault("a", toB);
    m_site.setFault("b", toA);
    std::string body;
    // a and b redirect to each other; the loop must end with kTooManyRedirects after at most 12
    // requests to the two paths.
    EXPECT_EQ(net::downloadToMemory(m_site.url("a"), body), net::err::kTooManyRedirects);
    EXPECT_LE(m_site.requestCount("a") + m_site.requestCount("b"), 12);

    const std::string big = serve("big.bin", 300000);
    // The fourth argument bounds the answer: 100000 is below the 300000-byte file and refused,
    // 300000 equals it and is accepted.
    EXPECT_EQ(net::downloadToMemory(big, body, net::defaultSession(), 100000),
              net::err::kSizeMismatch);
    EXPECT_EQ(net::downloadToMemory(big, body, net::defaultSession(), 300000), 0);
    EXPECT_EQ(body.size(), 300000u);
}

TEST_F(TransferTest, RemoteFileSize)
{
    serve("sized.bin", 123457);
    serve("unsized.bin", 5000);
    testsite::Fault noLength;
    noLength.noLength = true;
    m_site.setFault("unsized.bin", noLength);
    struct Case {
        const char* path;
        int result;
        int64_t size;
    } cases[] = {
        {"sized.bin", 0, 123457},
        {"unsized.bin", 0, -1},
        {"missing.bin", net::err::kPageNotFound, -1},
    };
    for (const Case& c : cases) {
        // size starts at 99 so each case shows it was written: -1 for an answer without a length
        // even though the call succeeds, and -1 for a missing file.
        int64_t size = 99;
        EXPECT_EQ(net::getRemoteFileSize(m_site.url(c.path), size), c.result) << c.path;
        EXPECT_EQ(size, c.size) << c.path;
    }
}

// A size request waiting for a server that does not answer ends soon after its stop.
TEST_F(TransferTest, RemoteFileSizeEndsOnStop)
{
    serve("held.bin", 1000);
    testsite::Fault held;
    held.hold = true;
    m_site.setFault("held.bin", held);
    std::atomic<bool> stop{false};
    int64_t size = 99;
    // std::launch::async runs the request on its own thread; the 300 ms wait shows it is still
    // blocked on the held answer.
    auto request = std::async(std::launch::async, [&] {
        return net::getRemoteFileSize(m_site.url("held.bin"), size, net::defaultSession(), &stop);
    });
    EXPECT_EQ(request.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout);
    const auto stoppedAt = std::chrono::steady_clock::now();
    stop = true;
    // Held, the answer would wait for the transfer's 30-second low-speed time-out.
    ASSERT_EQ(request.wait_for(std::chrono::seconds(60)), std::future_status::ready);
    EXPECT_LT(std::chrono::steady_clock::now() - stoppedAt, std::chrono::seconds(10));
    // A stopped call returns kStopped and reports size -1.
    EXPECT_EQ(request.get(), net::err::kStopped);
    EXPECT_EQ(size, -1);
    // The held connection is let go before the next call and before the fixture stops the site.
    m_site.releaseHeld();

    // A stop given before the call makes no request at all.
    EXPECT_EQ(net::getRemoteFileSize(m_site.url("held.bin"), size, net::defaultSession(), &stop),
              net::err::kStopped);
}

TEST_F(TransferTest, ProxySettingDecidesTheRoute)
{
    m_site.addText("hello.txt", "hello");
    // A proxy from the environment is not used: only the user's own setting counts.
    const int dead = testsite::unusedPort();
    ::setenv("http_proxy", ("http://127.0.0.1:" + std::to_string(dead)).c_str(), 1);
    std::string body;
    // Success with http_proxy naming a dead port shows the environment was ignored; the variable
    // is removed afterwards even if this fails, as EXPECT does not return.
    EXPECT_EQ(net::downloadToMemory(m_site.url("hello.txt"), body), 0);
    ::unsetenv("http_proxy");

    // The user's proxy is used: one where nothing listens makes the request fail.
    net::SessionOptions viaProxy;
    viaProxy.proxy = "http://127.0.0.1:" + std::to_string(dead);
    EXPECT_EQ(net::downloadToMemory(m_site.url("hello.txt"), body, viaProxy),
              net::err::kConnectionRefused);
}

TEST_F(TransferTest, SilentServerTimesOut)
{
    m_site.addText("slow.txt", "late");
    testsite::Fault slow;
    // The server waits two minutes before answering, while lowSpeedSeconds is set to 1.
    slow.startDelay = std::chrono::seconds(120);
    m_site.setFault("slow.txt", slow);
    net::SessionOptions session;
    session.lowSpeedSeconds = 1;
    std::string body;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(net::downloadToMemory(m_site.url("slow.txt"), body, session), net::err::kTimedOut);
    // The one-second time-out, not the server's two minutes.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
}

// Each set is followed by get, so the rows run in order and each sees what the earlier rows left:
// an empty value, 0 or x1 leaves 8, 500 is cut to 32, and an unknown name is refused and reads
// back empty.
TEST(DownloadPropertiesTest, ValuesAreCheckedAndCopiedIntoOptions)
{
    net::CDownloadProperties p;
    struct Case {
        const char* name;
        const char* value;
        int result;
        const char* after;
    } cases[] = {
        {"options.downloadThreadCount", "8", 0, "8"},
        {"options.downloadThreadCount", "", 0, "8"},      // unset option: unchanged
        {"options.downloadThreadCount", "0", -1, "8"},
        {"options.downloadThreadCount", "x1", -1, "8"},
        {"options.downloadThreadCount", "500", 0, "32"},  // bounded
        {"options.maxDownloadSpeed", "0", 0, "0"},
        {"options.maxDownloadSpeed", "-5", -1, "0"},
        {"options.maxDownloadSpeed", "1048576", 0, "1048576"},
        {"options.writeToFileMaxDownloadSpeed", "/tmp/speed.db", 0, "/tmp/speed.db"},
        {"options.writeToFileMaxDownloadSpeed", "", 0, ""},
        {"options.unknown", "1", -1, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(p.set(c.name, c.value), c.result) << c.name << "=" << c.value;
        EXPECT_EQ(p.get(c.name), c.after) << c.name << "=" << c.value;
    }
    // The record path is set again after the table emptied it; snapshot gives the last accepted
    // values: 32 connections, 1048576 bytes per second and that path.
    p.set("options.writeToFileMaxDownloadSpeed", "/tmp/rec");
    const net::FileDownloadOptions o = p.snapshot();
    EXPECT_EQ(o.connections, 32);
    EXPECT_EQ(o.maxBytesPerSecond, 1048576);
    EXPECT_EQ(o.speedRecordFile, "/tmp/rec");
}

} // namespace
