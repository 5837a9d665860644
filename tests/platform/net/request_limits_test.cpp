// The optional bounds of the dlutil_ and dlmgr_ calls: time-out, answer size and the
// cancel flag, each ending the request with its own code.
#include "net/request_limits.h"

#include <gtest/gtest.h>

#include <thread>

#include "foundation/data_buff.h"
#include "net/dlmgr.h"
#include "net/dlutil.h"
#include "net/error_codes.h"
#include "site_fixture.h"

namespace {

using Clock = std::chrono::steady_clock;

// Runs each download entry point from calls() under the same RequestLimits, so every bound is
// checked against all three; each test loops over the list and tags a failed expectation with the
// call's name.
class RequestLimitsTest : public SiteFixture {
protected:
    // run takes the link and the limits and returns the call's result code; name only labels
    // failures.
    struct Call {
        const char* name;
        std::function<int(const std::string&, const net::RequestLimits&)> run;
    };
    std::vector<Call> calls()
    {
        // Every dlutil_downloadSync run shares this one target path, and its lambda removes the
        // file after each call, which the size test checks once all runs are done.
        const std::string file = out("limited.bin");
        return {
            {"dlutil_downloadToMemory",
             [](const std::string& url, const net::RequestLimits& l) {
                 sys::DataBuff b;
                 std::vector<char> h;
                 return dlutil_downloadToMemory(url, &b, h, "", l);
             }},
            {"dlutil_downloadSync",
             [file](const std::string& url, const net::RequestLimits& l) {
                 const int r = dlutil_downloadSync(url.c_str(), file.c_str(), "", 0, l);
                 std::remove(file.c_str());
                 return r;
             }},
            {"dlmgr_download",
             [](const std::string& url, const net::RequestLimits& l) {
                 sys::DataBuff h, b;
                 return dlmgr_download(url.c_str(), "", "", &h, &b, nullptr, l);
             }},
        };
    }
    // Held answers are released before the base class stops the site and deletes its folders.
    void TearDown() override
    {
        m_site.releaseHeld();
        SiteFixture::TearDown();
    }
};

TEST_F(RequestLimitsTest, SizeBoundRefusesALargerAnswer)
{
    // 70000 bytes is above the 64 KiB bound (65536) and equal to the second one, so the same file
    // is refused under one limit and accepted under the other: a bound equal to the size is
    // enough.
    const std::string link = serve("big.bin", 70000);
    for (const Call& c : calls()) {
        net::RequestLimits small;
        small.maxBytes = 64 * 1024;
        EXPECT_EQ(c.run(link, small), net::err::kSizeMismatch) << c.name;
        net::RequestLimits enough;
        enough.maxBytes = 70000;
        EXPECT_EQ(c.run(link, enough), net::err::kOk) << c.name;
    }
    EXPECT_FALSE(fileExists(out("limited.bin")));
}

TEST_F(RequestLimitsTest, TimeOutEndsAHeldAnswer)
{
    m_site.addText("slow", "late");
    testsite::Fault hold;
    hold.hold = true;
    m_site.setFault("slow", hold);
    for (const Call& c : calls()) {
        net::RequestLimits limits;
        limits.totalTimeoutMs = 300;
        const auto start = Clock::now();
        EXPECT_EQ(c.run(m_site.url("slow"), limits), net::err::kTimedOut) << c.name;
        // Ten seconds is far above the 300 ms limit, so only a call that waits on the held answer
        // fails this check.
        EXPECT_LT(Clock::now() - start, std::chrono::seconds(10)) << c.name;
    }
}

TEST_F(RequestLimitsTest, CancelFlagStopsARequestInFlight)
{
    m_site.addText("slow", "late");
    testsite::Fault hold;
    hold.hold = true;
    m_site.setFault("slow", hold);
    for (const Call& c : calls()) {
        std::atomic<bool> cancel {false};
        net::RequestLimits limits;
        limits.cancel = &cancel;
        // Counting from this call's start lets the stopper set the flag only after this request
        // has reached the site, so the stop hits a request in flight, not one still unsent.
        const int before = m_site.requestCount("slow");
        std::thread stopper([&] {
            waitFor([&] { return m_site.requestCount("slow") > before; });
            cancel = true;
        });
        const auto start = Clock::now();
        EXPECT_EQ(c.run(m_site.url("slow"), limits), net::err::kStopped) << c.name;
        EXPECT_LT(Clock::now() - start, std::chrono::seconds(10)) << c.name;
        // Joined inside the loop because the thread holds cancel and before by reference, and both
        // end with this iteration.
        stopper.join();
    }
    // A flag already set sends nothing at all.
    std::atomic<bool> cancelled {true};
    net::RequestLimits limits;
    limits.cancel = &cancelled;
    const int before = m_site.requestCount("slow");
    for (const Call& c : calls())
        EXPECT_EQ(c.run(m_site.url("slow"), limits), net::err::kStopped) << c.name;
    // An unchanged count after all three calls shows that none of them sent a request.
    EXPECT_EQ(m_site.requestCount("slow"), before);
}

} // namespace
