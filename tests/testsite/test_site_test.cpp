// The test site itself: what the transfer and video-site tests rely on it to do.
#include "testsite/test_site.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <jansson.h>

#include "foundation/process.h"
#include "net/error_codes.h"
#include "net/transfer.h"

namespace {

// Whole file as bytes; empty when the file cannot be opened.
std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Each test gets a fresh folder holding a 100000-byte pattern file and a running site. TearDown
// stops the site before it removes the folder.
class TestSiteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_root = testsite::makeTempFolder("site");
        ASSERT_FALSE(m_root.empty());
        ASSERT_TRUE(testsite::makePatternFile(m_root + "/blob.bin", 100000, 7));
        ASSERT_TRUE(m_site.start(m_root));
    }
    void TearDown() override
    {
        m_site.stop();
        std::error_code ignored;
        std::filesystem::remove_all(m_root, ignored);
    }
    // Keeps performRequest's result in m_lastResult, so tests can check failures even where they
    // ignore the response.
    net::HttpResponse get(const std::string& path, const std::string& range = "")
    {
        net::HttpRequest request;
        request.url = m_site.url(path);
        if (!range.empty())
            request.session.headers.push_back("Range: bytes=" + range);
        net::HttpResponse response;
        m_lastResult = net::performRequest(request, response);
        return response;
    }
    std::string m_root;
    testsite::CTestSite m_site;
    int m_lastResult = 0;
};

TEST_F(TestSiteTest, ServesWholeFilesAndRanges)
{
    const std::string whole = readFile(m_root + "/blob.bin");
    net::HttpResponse r = get("blob.bin");
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, whole);
    EXPECT_NE(r.headers.find("Accept-Ranges: bytes"), std::string::npos);

    struct Case {
        const char* range;
        size_t from, count;
    } cases[] = {{"0-9", 0, 10}, {"99990-", 99990, 10}, {"500-1499", 500, 1000}};
    for (const Case& c : cases) {
        r = get("blob.bin", c.range);
        EXPECT_EQ(r.status, 206) << c.range;
        EXPECT_EQ(r.body, whole.substr(c.from, c.count)) << c.range;
        EXPECT_NE(r.headers.find("/100000"), std::string::npos) << c.range;
    }
    // A start beyond the end gets 416 from serveFile.
    r = get("blob.bin", "200000-");
    EXPECT_EQ(r.status, 416);

    int64_t size = 0;
    EXPECT_EQ(net::getRemoteFileSize(m_site.url("blob.bin"), size), 0);
    EXPECT_EQ(size, 100000);
    // The size query is answered from a HEAD request, which the site logs like any other.
    EXPECT_EQ(m_site.requests().back().method, "HEAD");
}

TEST_F(TestSiteTest, FaultsChangeTheAnswer)
{
    testsite::Fault missing;
    missing.status = 404;
    m_site.setFault("blob.bin", missing);
    get("blob.bin");
    EXPECT_EQ(m_lastResult, net::err::kPageNotFound);

    testsite::Fault plain;
    plain.noRanges = true;
    // With noRanges the Range header is ignored, and the whole file comes back with 200.
    m_site.setFault("blob.bin", plain);
    net::HttpResponse r = get("blob.bin", "0-9");
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body.size(), 100000u);

    testsite::Fault drop;
    drop.dropAfterBytes = 1000;
    // Only the first answer is cut after 1000 bytes; the client reports it as a partial transfer.
    drop.dropCount = 1;
    m_site.setFault("blob.bin", drop);
    get("blob.bin");
    EXPECT_EQ(m_lastResult, net::err::kPartialTransfer);
    r = get("blob.bin");
    EXPECT_EQ(m_lastResult, 0) << "only the first answer is dropped";
    EXPECT_EQ(r.body.size(), 100000u);

    testsite::Fault cookie;
    cookie.requireHeader = "Cookie: session=abc";
    m_site.setFault("blob.bin", cookie);
    get("blob.bin");
    // Without the cookie the site answers 403, which the client maps through fromHttpStatus.
    EXPECT_EQ(m_lastResult, net::err::fromHttpStatus(403));
    net::HttpRequest withCookie;
    withCookie.url = m_site.url("blob.bin");
    // The header requirement is met by the Cookie header the client builds from session.cookies.
    withCookie.session.cookies = "session=abc";
    net::HttpResponse answer;
    EXPECT_EQ(net::performRequest(withCookie, answer), 0);

    testsite::Fault moved;
    moved.redirectTo = "other.txt";
    m_site.setFault("blob.bin", moved);
    m_site.addText("other.txt", "moved here");
    r = get("blob.bin");
    EXPECT_EQ(r.body, "moved here");
    // The relative redirect is followed, and effectiveUrl names the final address on the site.
    EXPECT_EQ(r.effectiveUrl, m_site.url("other.txt"));
}

TEST_F(TestSiteTest, RefusesPathsOutsideTheRoot)
{
    get("../etc/passwd");
    // A literal ".." step is refused.
    EXPECT_NE(m_lastResult, 0);
    get("%2e%2e/%2e%2e/etc/passwd");
    // The percent-encoded form of ".." must be refused as well.
    EXPECT_NE(m_lastResult, 0);
}

TEST(TestMediaTest, MakesEveryKindOfMediaWithLinksToTheSite)
{
    const std::string root = testsite::makeTempFolder("media");
    std::string error;
    ASSERT_TRUE(testsite::makeTestMedia(root, &error)) << error;
    using F = testsite::TestMediaFiles;
    for (const char* f : {F::kAvMp4, F::kVideoMp4, F::kAudioM4a, F::kPoster, F::kCaptionsVtt,
                          F::kHlsPlaylist, F::kHlsMaster, F::kDashManifest, F::kVideoPage, F::kFeed})
        EXPECT_GT(readFile(root + "/" + f).size(), 20u) << f;

    testsite::CTestSite site;
    ASSERT_TRUE(site.start(root));
    std::string feed;
    ASSERT_EQ(net::downloadToMemory(site.url(F::kFeed), feed), 0);
    // The feed is served as a template, so its @BASE_URL@ markers are replaced by the running
    // site's address and its links lead back to it.
    EXPECT_EQ(feed.find("@BASE_URL@"), std::string::npos);
    EXPECT_NE(feed.find(site.url("page/item2.html")), std::string::npos);
    std::string page;
    ASSERT_EQ(net::downloadToMemory(site.url("page/item2.html"), page), 0);
    EXPECT_NE(page.find("<video"), std::string::npos);
    site.stop();
    std::filesystem::remove_all(root);
}

// The version of yt-dlp that Debian ships reads every kind of page of the site through
// its generic extractor; the video-site layer's tests depend on that.
TEST(TestMediaTest, YtDlpReadsEveryKindOfPage)
{
    const std::string root = testsite::makeTempFolder("ytdlp");
    std::string error;
    ASSERT_TRUE(testsite::makeTestMedia(root, &error)) << error;
    testsite::CTestSite site;
    ASSERT_TRUE(site.start(root));
    using F = testsite::TestMediaFiles;
    struct Case {
        const char* path;
        const char* type;
        size_t formats;   // formats of a video, entries of a playlist
        bool subtitles;
    } cases[] = {
        {F::kAvMp4, "video", 1, false},        {F::kVideoPage, "video", 1, true},
        {F::kHlsPlaylist, "video", 1, false},  {F::kHlsMaster, "video", 2, false},
        {F::kDashManifest, "video", 2, false}, {F::kFeed, "playlist", 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Warnings go to standard error; the JSON document alone is on standard output.
        const SRunResult r = runProcess({"yt-dlp", "-J", "--flat-playlist", "--", site.url(c.path)}, SRunLimits());
        ASSERT_EQ(r.exitCode, 0) << r.err;
        json_error_t jsonError;
        json_t* doc = json_loads(r.out.c_str(), 0, &jsonError);
        ASSERT_TRUE(doc) << jsonError.text;
        EXPECT_STREQ(json_string_value(json_object_get(doc, "_type")), c.type);
        // A playlist's count is its entries; a video's count is its formats.
        const char* list = std::string(c.type) == "playlist" ? "entries" : "formats";
        EXPECT_EQ(json_array_size(json_object_get(doc, list)), c.formats);
        // Of these pages, only the video page must report subtitles.
        EXPECT_EQ(json_object_size(json_object_get(doc, "subtitles")) > 0, c.subtitles);
        if (std::string(c.type) == "playlist") {
            const char* first = json_string_value(
                json_object_get(json_array_get(json_object_get(doc, "entries"), 0), "url"));
            // yt-dlp appends its own "#__youtubedl_smuggle=" fragment to entry links.
            EXPECT_EQ(std::string(first ? first : "").rfind(site.url("page/item1.html"), 0), 0u);
        }
        // Frees the document parsed for this case before the next one.
        json_decref(doc);
    }
    site.stop();
    std::filesystem::remove_all(root);
}

} // namespace
