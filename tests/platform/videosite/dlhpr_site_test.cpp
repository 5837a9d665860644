// The dlhpr_ calls with the real yt-dlp and libcurl against the local test site.
#include <chrono>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>
#include <jansson.h>
#include <pugixml.hpp>

#include "foundation/data_buff.h"
#include "media_suite.h"
#include "testsite/test_site.h"
#include "videosite/dlhpr.h"
#include "videosite/error_codes.h"
#include "videosite/link_types.h"

namespace {

using testsite::TestMediaFiles;

// Each test starts a test site serving the MediaSuite folder s_media, so its media files are
// reachable under the names in TestMediaFiles.
class DlhprSite : public testfiles::MediaSuite {
protected:
    void SetUp() override { ASSERT_TRUE(m_site.start(s_media)); }

    // Registers the link as a job and returns the job id, handing back the detected link type when
    // asked; the buffer and flag are dropped.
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
        // The path is added as a job and its media information fetched in one step; on failure the
        // map stays empty, so later count checks fail instead of reading missing fields.
        const int rc = dlhpr_getMediaUrlInfo(addJob(m_site.url(path)), &json);
        EXPECT_EQ(rc, 0) << path;
        std::map<int, std::pair<int, std::string>> out;
        if (rc != 0)
            return out;
        json_error_t e;
        json_t* doc = json_loads(json.toString().c_str(), 0, &e);
        // Each entry of streams is keyed by itag and holds mediaFormat and streamUrl; a repeated
        // itag keeps the last entry.
        json_t* streams = json_object_get(doc, "streams");
        for (size_t i = 0; i < json_array_size(streams); ++i) {
            json_t* s = json_array_get(streams, i);
            out[static_cast<int>(json_integer_value(json_object_get(s, "itag")))] = {
                static_cast<int>(json_integer_value(json_object_get(s, "mediaFormat"))),
                json_string_value(json_object_get(s, "streamUrl"))};
        }
        // With root given, the caller owns the parsed document and must json_decref it, as
        // MediaInformationForEachKindOfPage does.
        if (root)
            *root = doc;
        else
            json_decref(doc);
        return out;
    }

    // Polls a download (bounded) until it has completed or failed; its last error.
    static int finish(uint64_t id, std::chrono::seconds bound = std::chrono::seconds(60))
    {
        bool completed = false;
        int error = 0;
        const auto end = std::chrono::steady_clock::now() + bound;
        // Polling stops on completion, on a nonzero error or at the bound; every poll also checks
        // that the percent lies between 0 and 100.
        while (!completed && error == 0 && std::chrono::steady_clock::now() < end) {
            double percent = 0;
            EXPECT_EQ(dlhpr_getProgress(id, &percent, &error, &completed, 0), 0);
            EXPECT_GE(percent, 0.0);
            EXPECT_LE(percent, 100.0);
            std::this_thread::yield();
        }
        EXPECT_TRUE(completed || error != 0) << "still running after the bound";
        return error;
    }
    static double percentOf(uint64_t id)
    {
        double percent = -1;
        int error = 0;
        bool completed = false;
        // The result code is not checked, so percent stays -1 whenever the call leaves it unset.
        dlhpr_getProgress(id, &percent, &error, &completed, 0);
        return percent;
    }
    static bool exists(const std::string& path) { return std::ifstream(path).good(); }

    testsite::CTestSite m_site;
};

TEST_F(DlhprSite, MediaInformationForEachKindOfPage)
{
    json_t* page = nullptr;
    auto s = detect(TestMediaFiles::kVideoPage, &page);
    // The video page offers itag 18 in format 1 pointing at the MP4 file, with a title and the
    // poster as image.
    ASSERT_EQ(s.count(18), 1u);
    EXPECT_EQ(s[18].second, m_site.url(TestMediaFiles::kAvMp4));
    EXPECT_EQ(s[18].first, 1);
    EXPECT_FALSE(std::string(json_string_value(json_object_get(page, "title"))).empty());
    EXPECT_EQ(std::string(json_string_value(json_object_get(page, "image"))), m_site.url(TestMediaFiles::kPoster));
    json_decref(page);

    s = detect(TestMediaFiles::kAvMp4);
    EXPECT_EQ(s[18].second, m_site.url(TestMediaFiles::kAvMp4));

    s = detect(TestMediaFiles::kAudioM4a);
    // An audio file is offered as itag 140 in format 11.
    EXPECT_EQ(s[140].first, 11);

    s = detect(TestMediaFiles::kHlsPlaylist);
    ASSERT_EQ(s.size(), 1u);
    // A media playlist gives one stream whose itag lies between 92 and 96.
    EXPECT_TRUE(s.begin()->first >= 92 && s.begin()->first <= 96) << s.begin()->first;
    EXPECT_EQ(s.begin()->second.first, 1);

    s = detect(TestMediaFiles::kDashManifest);
    bool pictureOnly = false, audio = false;
    // The DASH manifest must offer both a format-10 and a format-11 stream.
    for (const auto& e : s) {
        pictureOnly |= e.second.first == 10;
        audio |= e.second.first == 11;
    }
    EXPECT_TRUE(pictureOnly);
    EXPECT_TRUE(audio);

    // A master playlist whose sound is a separate rendition: the picture variant is offered
    // as the master itself (the downloader fetches picture and sound together), the sound
    // as an HLS audio stream; both in an MP4 container.
    s = detect(TestMediaFiles::kHlsMaster);
    ASSERT_EQ(s.size(), 2u);
    ASSERT_EQ(s.count(92), 1u);
    EXPECT_EQ(s[92].second, m_site.url(TestMediaFiles::kHlsMaster));
    EXPECT_EQ(s[92].first, 1);
    ASSERT_EQ(s.count(128), 1u);
    EXPECT_EQ(s[128].first, 1);
}

TEST_F(DlhprSite, ALinkWithShellCharactersReachesYtdlpAsOneArgument)
{
    // A real file whose name is full of shell syntax: yt-dlp can only find it when the link
    // arrives whole, and nothing of it may run.
    const std::string name = "media/v;touch${IFS}pwned$(touch${IFS}pwned)`touch${IFS}pwned`&x|y'z\"w.mp4";
    const std::string cwdMarker = "pwned";
    // A marker left from an earlier run is removed first, so only this run could create it.
    std::remove(cwdMarker.c_str());
    {
        std::ifstream in(s_media + "/" + TestMediaFiles::kAvMp4, std::ios::binary);
        std::ofstream out(s_media + "/" + name, std::ios::binary);
        // The copy is byte-identical to the MP4, so detection must give the same itag 18 as for
        // that file.
        out << in.rdbuf();
    }
    const auto s = detect(name);
    ASSERT_EQ(s.count(18), 1u);
    bool seen = false;
    for (const testsite::RequestRecord& r : m_site.requests())
        seen |= r.path == name;
    EXPECT_TRUE(seen) << "yt-dlp asked for the file by its whole name";
    EXPECT_FALSE(std::ifstream(cwdMarker).good());
}

TEST_F(DlhprSite, CaptionsComeBackAsTimedText)
{
    const uint64_t job = addJob(m_site.url(TestMediaFiles::kVideoPage));
    sys::DataBuff json;
    ASSERT_EQ(dlhpr_getMediaUrlInfo(job, &json), 0);
    char links[20480];
    // The job's information is fetched first, then its caption links are read into a 20480-byte
    // buffer; the result must be one link without a line break that carries lang=.
    ASSERT_EQ(dlhpr_getCcUrls(job, links, sizeof links), 0);
    const std::string link = links;
    ASSERT_NE(link.find("lang="), std::string::npos) << link;
    ASSERT_EQ(link.find('\n'), std::string::npos);

    sys::DataBuff doc;
    std::vector<char> headers;
    // Fetching that link through dlhpr_downloadToMemory gives transcript XML whose first text
    // element has start and dur, so the captions were converted on the way.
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
    // The feed is detected as kSiteFeed, and the same type is passed on to the parse.
    ASSERT_EQ(type, videosite::linktype::kSiteFeed);
    sys::DataBuff info, links;
    ASSERT_EQ(dlhpr_parsePlaylist(feed.c_str(), static_cast<uint32_t>(type), 0, &info, &links), 0);
    EXPECT_NE(info.toString().find("$title="), std::string::npos);
    std::istringstream lines(links.toString());
    std::string line;
    int count = 0;
    while (std::getline(lines, line)) {
        ++count;
        // Each listed link must begin with the site's base, so each is absolute; the feed has
        // three entries.
        EXPECT_EQ(line.compare(0, m_site.baseUrl().size(), m_site.baseUrl()), 0) << line;
    }
    EXPECT_EQ(count, 3);
}

TEST_F(DlhprSite, PageWithEmbeddedLinksListsThemOrItself)
{
    sys::DataBuff links;
    ASSERT_EQ(parsePageWithEmbeddedLinks(m_site.url(TestMediaFiles::kFeed).c_str(), &links), 0);
    // The three item links come joined by newlines, with none after the last.
    EXPECT_EQ(links.toString(), m_site.url("page/item1.html") + "\n" + m_site.url("page/item2.html") + "\n"
                                    + m_site.url("page/item3.html"));
    const std::string gone = m_site.url("page/none.html");
    // A missing page gives 105404, and the list then holds the page's own link.
    EXPECT_EQ(parsePageWithEmbeddedLinks(gone.c_str(), &links), 105404);
    EXPECT_EQ(links.toString(), gone);
}

TEST_F(DlhprSite, RemoteSizeAndTheProxyRoute)
{
    const std::string file = m_site.url(TestMediaFiles::kAvMp4);
    // std::ios::ate opens the file at its end, so tellg gives the local size to compare.
    std::ifstream local(s_media + "/" + TestMediaFiles::kAvMp4, std::ios::binary | std::ios::ate);
    uint64_t size = 1;
    ASSERT_EQ(dlhpr_getRemoteFileSize(file.c_str(), &size, nullptr), 0);
    EXPECT_EQ(size, static_cast<uint64_t>(local.tellg()));
    EXPECT_EQ(dlhpr_getRemoteFileSize(m_site.url("none.mp4").c_str(), &size, nullptr), 105404);
    // size was set by the first call, so 0 shows that the failed call resets it.
    EXPECT_EQ(size, 0u);

    // Through a proxy that is not there, both the transfers and yt-dlp fail with a number
    // that says so; switching the proxy off restores the direct route.
    const std::string port = std::to_string(testsite::unusedPort());
    // dlhpr_init takes host, port, user and password; here the port has no listener.
    ASSERT_EQ(dlhpr_init("127.0.0.1", port.c_str(), "user", "p@ss:word"), 0);
    EXPECT_EQ(dlhpr_getRemoteFileSize(file.c_str(), &size, nullptr), videosite::err::kConnectionRefused);
    sys::DataBuff json;
    EXPECT_EQ(dlhpr_getMediaUrlInfo(addJob(file), &json), videosite::err::kConnectionRefused);
    ASSERT_EQ(dlhpr_init("", "", "", ""), 0);
    EXPECT_EQ(dlhpr_getRemoteFileSize(file.c_str(), &size, nullptr), 0);
    EXPECT_EQ(dlhpr_getMediaUrlInfo(addJob(file), &json), 0);
}

TEST_F(DlhprSite, AStoppedPlaylistParseReturnsEarly)
{
    testsite::Fault slow;
    // The feed answers only after 60 seconds, so an early return can only come from the stop.
    slow.startDelay = std::chrono::seconds(60);
    m_site.setFault(TestMediaFiles::kFeed, slow);
    const std::string feed = m_site.url(TestMediaFiles::kFeed);
    int rc = 0;
    std::thread parser([&] {
        sys::DataBuff info, links;
        rc = dlhpr_parsePlaylist(feed.c_str(), videosite::linktype::kSiteFeed, 0, &info, &links);
    });
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // Waits, at most 30 seconds, until the site has seen the feed request, so the stop hits a
    // parse in flight.
    while (std::chrono::steady_clock::now() < end && m_site.requestCount(TestMediaFiles::kFeed) == 0)
        std::this_thread::yield();
    ASSERT_GT(m_site.requestCount(TestMediaFiles::kFeed), 0);
    const auto stopAt = std::chrono::steady_clock::now();
    // The stop is keyed by the same feed link the parser was given.
    dlhpr_stopParsingPlaylist(feed.c_str());
    parser.join();
    EXPECT_EQ(rc, videosite::err::kStopped);
    // Fifteen seconds is well under the 60-second delay.
    EXPECT_LT(std::chrono::steady_clock::now() - stopAt, std::chrono::seconds(15));
}

TEST_F(DlhprSite, SiteFailuresBecomeNumbers)
{
    testsite::Fault missing;
    missing.status = 404;
    m_site.setFault("page/gone.html", missing);
    sys::DataBuff json;
    // A 404 page gives the same 105404 as a missing file in the other tests.
    EXPECT_EQ(dlhpr_getMediaUrlInfo(addJob(m_site.url("page/gone.html")), &json), 105404);
    const std::string refused = "http://127.0.0.1:" + std::to_string(testsite::unusedPort()) + "/v.mp4";
    // A port with no listener gives kConnectionRefused.
    EXPECT_EQ(dlhpr_getMediaUrlInfo(addJob(refused), &json), videosite::err::kConnectionRefused);
}

TEST_F(DlhprSite, StreamDownloadAndPlaylistFile)
{
    const std::string target = testsite::makeTempFolder("dlhpr_dl") + "/out.mp4";
    const uint64_t id = dlhpr_download(0, m_site.url(TestMediaFiles::kAvMp4).c_str(), target.c_str(), "");
    // Job 0 with an empty last argument downloads to target; the id must be nonzero before it is
    // polled.
    ASSERT_NE(id, 0u);
    ASSERT_EQ(finish(id), 0);
    EXPECT_TRUE(testsite::sameFileContent(target, s_media + "/" + TestMediaFiles::kAvMp4));

    // A saved HLS playlist holds absolute segment links.
    const std::string m3u8 = testsite::makeTempFolder("dlhpr_hls") + "/p.m3u8";
    // dlhpr_downloadSync saves the playlist; every line that is not empty and does not start with
    // # is a segment link and must begin with the site's base.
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
    // An id with no download makes dlhpr_getProgress fail and set error; null percent and
    // completed pointers are accepted.
    EXPECT_NE(dlhpr_getProgress(0xFFFFFFu, nullptr, &error2, nullptr, 0), 0);
    EXPECT_NE(error2, 0);
}

TEST_F(DlhprSite, DownloadsTakeThePropertiesAndObeyPauseResumeAndStop)
{
    // 6 MiB, so under the throttle the transfer runs long enough to be paused midway.
    const int64_t size = 6 * 1024 * 1024;
    const std::string name = "transfer.bin";
    ASSERT_TRUE(testsite::makePatternFile(s_media + "/" + name, size));
    const std::string folder = testsite::makeTempFolder("dlhpr_transfer");
    const std::string target = folder + "/out.mp4";
    const std::string partial = target + ".part";
    // The properties are the process's: put them back however the test ends.
    struct Restore {
        // A destructor, so the properties are reset even when an ASSERT ends the test early.
        ~Restore()
        {
            dlhpr_setProperty("options.downloadThreadCount", "1");
            dlhpr_setProperty("options.maxDownloadSpeed", "0");
            dlhpr_setProperty("options.writeToFileMaxDownloadSpeed", "");
        }
    } restore;
    // Four threads let the download open several connections, which peakConnections checks below.
    ASSERT_EQ(dlhpr_setProperty("options.downloadThreadCount", "4"), 0);
    ASSERT_EQ(dlhpr_setProperty("options.maxDownloadSpeed", "0"), 0);

    // Paused: the connections end, the partial file keeps what came; resumed: range requests
    // continue inside the file and the result is byte-identical.
    m_site.setThrottle(1024 * 1024);
    const uint64_t id = dlhpr_download(0, m_site.url(name).c_str(), target.c_str(), "");
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // Waits, at most 30 seconds, for 10 percent, so the pause comes mid-transfer.
    while (percentOf(id) < 10 && std::chrono::steady_clock::now() < end)
        std::this_thread::yield();
    ASSERT_GE(percentOf(id), 10.0);
    EXPECT_GE(m_site.peakConnections(), 2) << "the thread count is taken from the property";
    ASSERT_EQ(dlhpr_pauseDownload(id), 0);
    // The wait for all connections to close uses the same deadline set before the download.
    while (m_site.activeConnections() > 0 && std::chrono::steady_clock::now() < end)
        std::this_thread::yield();
    ASSERT_EQ(m_site.activeConnections(), 0);
    // Requests recorded after this point belong to the resumed download.
    const size_t requestsBefore = m_site.requests().size();
    EXPECT_TRUE(exists(partial));
    EXPECT_FALSE(exists(target));
    EXPECT_LT(percentOf(id), 100.0);
    // The throttle is lifted so the rest finishes fast.
    m_site.setThrottle(0);
    ASSERT_EQ(dlhpr_resumeDownload(id), 0);
    ASSERT_EQ(finish(id), 0);
    EXPECT_TRUE(testsite::sameFileContent(target, s_media + "/" + name));
    EXPECT_FALSE(exists(partial));
    const auto all = m_site.requests();
    // No request after the resume may ask for the file from byte 0.
    for (size_t i = requestsBefore; i < all.size(); ++i)
        EXPECT_NE(all[i].range, "bytes=0-") << "a resumed download starts over";

    // Stopped: nothing is left, and the download cannot be resumed.
    m_site.setThrottle(512 * 1024);
    const std::string stopped = folder + "/stopped.mp4";
    const uint64_t stopId = dlhpr_download(0, m_site.url(name).c_str(), stopped.c_str(), "");
    const auto stopEnd = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (percentOf(stopId) <= 0 && std::chrono::steady_clock::now() < stopEnd)
        std::this_thread::yield();
    ASSERT_EQ(dlhpr_stop(stopId), 0);
    // Waits until the .part file is gone and every connection has closed, at most 30 seconds from
    // the start of this part.
    while ((exists(stopped + ".part") || m_site.activeConnections() > 0) && std::chrono::steady_clock::now() < stopEnd)
        std::this_thread::yield();
    EXPECT_FALSE(exists(stopped + ".part"));
    EXPECT_FALSE(exists(stopped));
    EXPECT_NE(dlhpr_resumeDownload(stopId), 0);
    m_site.setThrottle(0);

    // The speed limit holds for all connections together; a test download (job 0, no file)
    // appends its speed record to the file the property names.
    const int64_t limit = 2 * 1024 * 1024;
    const std::string record = folder + "/optimizationdtm.db";
    ASSERT_EQ(dlhpr_setProperty("options.maxDownloadSpeed", std::to_string(limit).c_str()), 0);
    ASSERT_EQ(dlhpr_setProperty("options.writeToFileMaxDownloadSpeed", record.c_str()), 0);
    const auto start = std::chrono::steady_clock::now();
    const uint64_t testId = dlhpr_download(0, m_site.url(name).c_str(), "", "");
    // Later changes do not reach a running download: it took a copy when it started.
    ASSERT_EQ(dlhpr_setProperty("options.maxDownloadSpeed", "0"), 0);
    ASSERT_EQ(dlhpr_setProperty("options.writeToFileMaxDownloadSpeed", ""), 0);
    ASSERT_EQ(finish(testId), 0);
    // The rate is bytes over elapsed time: 6 MiB at 2 MiB/s takes 3 s, and the 0.7 to 1.1 band
    // accepts roughly 2.7 to 4.3 s.
    const double rate = size / std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LE(rate, limit * 1.1);
    EXPECT_GE(rate, limit * 0.7);
    std::ifstream in(record);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The record must be exactly one entry: a leading line break, a date and time, a positive
    // number, the site's host and port, 0 and a closing semicolon.
    EXPECT_TRUE(std::regex_match(text, std::regex(R"(\n\d{4}-\d\d-\d\d\.\d\d:\d\d:\d\d;[1-9]\d*;127\.0\.0\.1:\d+;0;)")))
        << text;
}

} // namespace
