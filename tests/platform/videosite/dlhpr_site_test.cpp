// The dlhpr_ calls with the real yt-dlp and libcurl against the local test site.
#include <chrono>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>
#include <jansson.h>
#include <pugixml.hpp>

#include "foundation/data_buff.h"
#include "testsite/test_site.h"
#include "videosite/dlhpr.h"
#include "videosite/error_codes.h"
#include "videosite/link_types.h"

namespace {

using testsite::TestMediaFiles;

class DlhprSite : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_folder = testsite::makeTempFolder("dlhpr_site");
        std::string error;
        ASSERT_TRUE(testsite::makeTestMedia(s_folder, &error)) << error;
    }
    void SetUp() override { ASSERT_TRUE(m_site.start(s_folder)); }

    uint64_t addJob(const std::string& link, int* type = nullptr)
    {
        sys::DataBuff buf;
        int t = 0, flag = 0;
        uint64_t id = 0;
        EXPECT_EQ(dlhpr_addJob(link.c_str(), &buf, &t, &flag, &id), 0);
        if (type)
            *type = t;
        return id;
    }

    // itag -> stream link, and the document's root.
    std::map<int, std::pair<int, std::string>> detect(const std::string& path, json_t** root = nullptr)
    {
        sys::DataBuff json;
        const int rc = dlhpr_getMediaUrlInfo(addJob(m_site.url(path)), &json);
        EXPECT_EQ(rc, 0) << path;
        std::map<int, std::pair<int, std::string>> out;
        if (rc != 0)
            return out;
        json_error_t e;
        json_t* doc = json_loads(json.toString().c_str(), 0, &e);
        json_t* streams = json_object_get(doc, "streams");
        for (size_t i = 0; i < json_array_size(streams); ++i) {
            json_t* s = json_array_get(streams, i);
            out[static_cast<int>(json_integer_value(json_object_get(s, "itag")))] = {
                static_cast<int>(json_integer_value(json_object_get(s, "mediaFormat"))),
                json_string_value(json_object_get(s, "streamUrl"))};
        }
        if (root)
            *root = doc;
        else
            json_decref(doc);
        return out;
    }

    static std::string s_folder;
    testsite::CTestSite m_site;
};

std::string DlhprSite::s_folder;

TEST_F(DlhprSite, MediaInformationForEachKindOfPage)
{
    json_t* page = nullptr;
    auto s = detect(TestMediaFiles::kVideoPage, &page);
    ASSERT_EQ(s.count(18), 1u);
    EXPECT_EQ(s[18].second, m_site.url(TestMediaFiles::kAvMp4));
    EXPECT_EQ(s[18].first, 1);
    EXPECT_FALSE(std::string(json_string_value(json_object_get(page, "title"))).empty());
    EXPECT_EQ(std::string(json_string_value(json_object_get(page, "image"))), m_site.url(TestMediaFiles::kPoster));
    json_decref(page);

    s = detect(TestMediaFiles::kAvMp4);
    EXPECT_EQ(s[18].second, m_site.url(TestMediaFiles::kAvMp4));

    s = detect(TestMediaFiles::kAudioM4a);
    EXPECT_EQ(s[140].first, 11);

    s = detect(TestMediaFiles::kHlsPlaylist);
    ASSERT_EQ(s.size(), 1u);
    EXPECT_TRUE(s.begin()->first >= 92 && s.begin()->first <= 96) << s.begin()->first;
    EXPECT_EQ(s.begin()->second.first, 1);

    s = detect(TestMediaFiles::kDashManifest);
    bool pictureOnly = false, audio = false;
    for (const auto& e : s) {
        pictureOnly |= e.second.first == 10;
        audio |= e.second.first == 11;
    }
    EXPECT_TRUE(pictureOnly);
    EXPECT_TRUE(audio);
}

TEST_F(DlhprSite, CaptionsComeBackAsTimedText)
{
    const uint64_t job = addJob(m_site.url(TestMediaFiles::kVideoPage));
    sys::DataBuff json;
    ASSERT_EQ(dlhpr_getMediaUrlInfo(job, &json), 0);
    char links[20480];
    ASSERT_EQ(dlhpr_getCcUrls(job, links, sizeof links), 0);
    const std::string link = links;
    ASSERT_NE(link.find("lang="), std::string::npos) << link;
    ASSERT_EQ(link.find('\n'), std::string::npos);

    sys::DataBuff doc;
    std::vector<char> headers;
    ASSERT_EQ(dlhpr_downloadToMemory(link, &doc, headers, ""), 0);
    pugi::xml_document xml;
    ASSERT_TRUE(xml.load_string(doc.toString().c_str())) << doc.toString();
    pugi::xml_node first = xml.child("transcript").child("text");
    ASSERT_TRUE(first);
    EXPECT_TRUE(first.attribute("start"));
    EXPECT_TRUE(first.attribute("dur"));
}

TEST_F(DlhprSite, PlaylistFromAFeedListsWholeLinks)
{
    int type = 0;
    const std::string feed = m_site.url(TestMediaFiles::kFeed);
    addJob(feed, &type);
    ASSERT_EQ(type, videosite::linktype::kSiteFeed);
    sys::DataBuff info, links;
    ASSERT_EQ(dlhpr_parsePlaylist(feed.c_str(), static_cast<uint32_t>(type), 0, &info, &links), 0);
    EXPECT_NE(info.toString().find("$title="), std::string::npos);
    std::istringstream lines(links.toString());
    std::string line;
    int count = 0;
    while (std::getline(lines, line)) {
        ++count;
        EXPECT_EQ(line.compare(0, m_site.baseUrl().size(), m_site.baseUrl()), 0) << line;
    }
    EXPECT_EQ(count, 3);
}

TEST_F(DlhprSite, AStoppedPlaylistParseReturnsEarly)
{
    testsite::Fault slow;
    slow.startDelay = std::chrono::seconds(60);
    m_site.setFault(TestMediaFiles::kFeed, slow);
    const std::string feed = m_site.url(TestMediaFiles::kFeed);
    int rc = 0;
    std::thread parser([&] {
        sys::DataBuff info, links;
        rc = dlhpr_parsePlaylist(feed.c_str(), videosite::linktype::kSiteFeed, 0, &info, &links);
    });
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < end && m_site.requestCount(TestMediaFiles::kFeed) == 0)
        std::this_thread::yield();
    ASSERT_GT(m_site.requestCount(TestMediaFiles::kFeed), 0);
    const auto stopAt = std::chrono::steady_clock::now();
    dlhpr_stopParsingPlaylist(feed.c_str());
    parser.join();
    EXPECT_EQ(rc, videosite::err::kStopped);
    EXPECT_LT(std::chrono::steady_clock::now() - stopAt, std::chrono::seconds(5));
}

TEST_F(DlhprSite, SiteFailuresBecomeNumbers)
{
    testsite::Fault missing;
    missing.status = 404;
    m_site.setFault("page/gone.html", missing);
    sys::DataBuff json;
    EXPECT_EQ(dlhpr_getMediaUrlInfo(addJob(m_site.url("page/gone.html")), &json), 105404);
    const std::string refused = "http://127.0.0.1:" + std::to_string(testsite::unusedPort()) + "/v.mp4";
    EXPECT_EQ(dlhpr_getMediaUrlInfo(addJob(refused), &json), videosite::err::kConnectionRefused);
}

TEST_F(DlhprSite, StreamDownloadAndPlaylistFile)
{
    const std::string target = testsite::makeTempFolder("dlhpr_dl") + "/out.mp4";
    const uint64_t id = dlhpr_download(0, m_site.url(TestMediaFiles::kAvMp4).c_str(), target.c_str(), "");
    ASSERT_NE(id, 0u);
    bool completed = false;
    int error = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!completed && error == 0 && std::chrono::steady_clock::now() < end) {
        double percent = 0;
        ASSERT_EQ(dlhpr_getProgress(id, &percent, &error, &completed, 0), 0);
        EXPECT_GE(percent, 0.0);
        EXPECT_LE(percent, 100.0);
        std::this_thread::yield();
    }
    ASSERT_EQ(error, 0);
    ASSERT_TRUE(completed);
    EXPECT_TRUE(testsite::sameFileContent(target, s_folder + "/" + TestMediaFiles::kAvMp4));

    // A saved HLS playlist holds absolute segment links.
    const std::string m3u8 = testsite::makeTempFolder("dlhpr_hls") + "/p.m3u8";
    ASSERT_EQ(dlhpr_downloadSync(m_site.url(TestMediaFiles::kHlsPlaylist).c_str(), m3u8.c_str(), "", 0), 0);
    std::ifstream in(m3u8);
    std::string line;
    int segments = 0;
    while (std::getline(in, line))
        if (!line.empty() && line[0] != '#') {
            ++segments;
            EXPECT_EQ(line.compare(0, m_site.baseUrl().size(), m_site.baseUrl()), 0) << line;
        }
    EXPECT_GT(segments, 0);
    // Without cookies nothing is left beside it; with cookies the segment requests get them.
    EXPECT_FALSE(std::ifstream(m3u8 + ".headers").good());
    ASSERT_EQ(dlhpr_downloadSync(m_site.url(TestMediaFiles::kHlsPlaylist).c_str(), m3u8.c_str(), "sid=42", 0), 0);
    std::ifstream headers(m3u8 + ".headers");
    std::string cookieLine;
    std::getline(headers, cookieLine);
    EXPECT_EQ("Cookie: sid=42", cookieLine);

    int error2 = 0;
    EXPECT_NE(dlhpr_getProgress(0xFFFFFFu, nullptr, &error2, nullptr, 0), 0);
    EXPECT_NE(error2, 0);
}

} // namespace
