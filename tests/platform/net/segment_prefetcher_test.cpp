// The segment prefetcher against the test site: whole files and byte ranges arrive
// byte for byte (also from a server that ignores ranges, and a segment too large for
// memory), failures reach the reader as error codes, placeholder hosts are refused, and
// read-ahead stays within its window.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "net/error_codes.h"
#include "net/placeholder_guard.h"
#include "net/segment_prefetcher.h"
#include "site_fixture.h"

using namespace std::chrono_literals;

namespace {

// Cuts [offset, offset + length) from the whole file; a negative length runs to the end, e.g.
// offset 299000 with length 1000 of the 300000-byte a.bin gives its last 1000 bytes.
std::string fileBytes(const std::string& path, int64_t offset = 0, int64_t length = -1)
{
    std::ifstream in(path, std::ios::binary);
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return all.substr(static_cast<size_t>(offset), length < 0 ? std::string::npos : static_cast<size_t>(length));
}

// Reads a whole segment; the error code, or 0.
int readAll(net::CSegmentPrefetcher& p, net::CSegmentPrefetcher::Segment* s, std::string& out)
{
    char buf[70000];
    for (;;) {
        int error = 0;
        // A positive r is a count of bytes to append, 0 ends the segment, and a negative r is a
        // failure whose code read put into error.
        const int r = p.read(s, buf, sizeof buf, nullptr, &error);
        if (r == 0)
            return 0;
        if (r < 0)
            return error;
        out.append(buf, static_cast<size_t>(r));
    }
}

class SegmentPrefetcherTest : public SiteFixture {};

TEST_F(SegmentPrefetcherTest, SegmentsArriveByteForByte)
{
    serve("a.bin", 300000, 1);
    // (9 << 20) + 123 = 9437307 bytes; each file is made with its own seed.
    serve("big.bin", (9 << 20) + 123, 2);
    testsite::Fault noRanges;
    noRanges.noRanges = true;
    serve("plain.bin", 200000, 3);
    // plain.bin ignores ranges, so its 9000 bytes from offset 7000 have to come out of a
    // whole-file answer.
    m_site.setFault("plain.bin", noRanges);
    struct SCase {
        const char* what;
        const char* file;
        int64_t offset;
        int64_t length;
    };
    const SCase cases[] = {
        {"a whole file", "a.bin", 0, -1},
        {"a byte range", "a.bin", 1000, 5000},
        {"a range at the end", "a.bin", 299000, 1000},
        {"a range from a server without ranges", "plain.bin", 7000, 9000},
        {"a file larger than memory holds", "big.bin", 0, -1},
    };
    std::vector<net::SegmentRef> refs;
    for (const SCase& c : cases)
        refs.push_back({m_site.url(c.file), c.offset, c.length});
    net::CSegmentPrefetcher p(net::defaultSession(), 4);
    // find has to report this list id and, since refs follows the case order, index i for case i.
    const int list = p.addList(refs);
    p.setReadAhead(true);
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].what);
        int foundList = -1;
        size_t index = 0;
        ASSERT_TRUE(p.find(refs[i].url, refs[i].offset, refs[i].length, foundList, index));
        EXPECT_EQ(foundList, list);
        EXPECT_EQ(index, i);
        auto* s = p.open(list, i);
        std::string got;
        ASSERT_EQ(readAll(p, s, got), 0);
        // EXPECT_TRUE rather than EXPECT_EQ, so a mismatch does not print megabytes of both
        // strings.
        EXPECT_TRUE(got == fileBytes(source(cases[i].file), cases[i].offset, cases[i].length));
        // size must match what was read, also for the whole-file cases whose ref gave length -1.
        EXPECT_EQ(p.size(s), static_cast<int64_t>(got.size()));
        p.close(s);
    }
    int unused = 0;
    size_t unusedIndex = 0;
    // Offset 1 with length 5000 lies inside the whole-file ref of a.bin yet is not found: the
    // lookup goes by exact offset and length.
    EXPECT_FALSE(p.find(m_site.url("a.bin"), 1, 5000, unused, unusedIndex));
}

TEST_F(SegmentPrefetcherTest, FailuresReachTheReader)
{
    serve("ok.bin", 1000);
    serve("cut.bin", 100000);
    testsite::Fault missing;
    missing.status = 404;
    // ok.bin exists on disk but is answered with 404.
    m_site.setFault("ok.bin", missing);
    testsite::Fault cut;
    // Each answer for cut.bin ends after 500 bytes, and with noRanges set a range request still
    // gets the file from byte 0.
    cut.dropAfterBytes = 500;
    cut.noRanges = true;
    m_site.setFault("cut.bin", cut);
    struct SCase {
        const char* what;
        std::string url;
        int code;
    };
    const SCase cases[] = {
        {"not found", m_site.url("ok.bin"), net::err::fromHttpStatus(404)},
        {"always cut short", m_site.url("cut.bin"), net::err::kPartialTransfer},
        {"connection refused", "http://127.0.0.1:" + std::to_string(testsite::unusedPort()) + "/x",
         net::err::kConnectionRefused},
        {"a placeholder host", "http://segments.example.invalid/x.ts", net::err::kPlaceholderHost},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh prefetcher per case keeps one case's failed segment from answering for another.
        net::CSegmentPrefetcher p(net::defaultSession(), 2);
        const int list = p.addList({{c.url, 0, -1}});
        auto* s = p.open(list, 0);
        std::string got;
        EXPECT_EQ(readAll(p, s, got), c.code);
        p.close(s);
        // Asked again, a failed segment answers at once with its error.
        s = p.open(list, 0);
        EXPECT_EQ(readAll(p, s, got), c.code);
        p.close(s);
    }
}

TEST_F(SegmentPrefetcherTest, ReadAheadStaysWithinItsWindowAndStopsAtOnce)
{
    std::vector<net::SegmentRef> refs;
    for (int i = 0; i < 12; ++i)
        refs.push_back({serve("s" + std::to_string(i) + ".bin", 200000, static_cast<uint32_t>(i)), 0, -1});
    // The throttle keeps the transfers open long enough to count connections while they run.
    m_site.setThrottle(50 * 1024);
    net::CSegmentPrefetcher p(net::defaultSession(), 4);
    const int list = p.addList(refs);
    p.setReadAhead(true);
    auto* s = p.open(list, 0);
    // Opening segment 0 with read-ahead on leads to four connections: s0 to s3 once each and s4
    // not at all, so the opened segment is one of the four.
    ASSERT_TRUE(waitFor([&] { return m_site.activeConnections() == 4; }, 30s));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(m_site.requestCount("s" + std::to_string(i) + ".bin"), 1);
    EXPECT_EQ(m_site.requestCount("s4.bin"), 0);
    // cancel must end the pending read with kStopped and close every connection.
    p.cancel();
    std::string got;
    EXPECT_EQ(readAll(p, s, got), net::err::kStopped);
    EXPECT_TRUE(waitFor([&] { return m_site.activeConnections() == 0; }, 30s));
}

TEST(SegmentUrls, RelativeLinksResolveAgainstThePlaylist)
{
    // Resolving drops the base's query and file name; a link starting with // takes the base's
    // http scheme.
    const std::string base = "http://h.test:81/a/b/list.m3u8?t=1";
    const std::pair<const char*, const char*> cases[] = {
        {"seg1.ts", "http://h.test:81/a/b/seg1.ts"},
        {"../c/seg1.ts?x=2", "http://h.test:81/a/c/seg1.ts?x=2"},
        {"/root.ts", "http://h.test:81/root.ts"},
        {"https://other.test/s.ts", "https://other.test/s.ts"},
        {"//cdn.test/s.ts", "http://cdn.test/s.ts"},
    };
    for (const auto& [ref, want] : cases)
        EXPECT_EQ(net::resolveUrl(base, ref), want) << ref;
}

} // namespace
