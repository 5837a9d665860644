// The local test site: a small HTTP server on 127.0.0.1 (a free port) that tests start
// themselves, and the test media it serves, made at test time with the ffmpeg program.
//
//   testsite::CTestSite site;
//   ASSERT_TRUE(site.start(folder));              // serves the files under folder
//   std::string link = site.url("media/av.mp4");  // http://127.0.0.1:PORT/media/av.mp4
//
// The site answers GET and HEAD, echoes the body of a POST back as text/plain, serves
// byte ranges (Accept-Ranges, 206, Content-Range, 416), can throttle each connection,
// and can be told per path to fail: an HTTP status, a connection dropped mid-body, a slow
// start, no ranges, no length, or a required request header. Text files (.html .rss
// .xml .m3u8 .mpd .vtt .txt .json) have every "@BASE_URL@" replaced by baseUrl(), so
// pages and feeds can carry absolute links.
// Files are streamed from disk, so files of any size cost little memory.
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace testsite {

// What the site does to the answers for one path. The default changes nothing.
struct Fault {
    int status = 0;                       // answer with this status (404, 500 ...) instead
    int64_t dropAfterBytes = -1;          // close the connection after this many body bytes
    int dropCount = -1;                   // how many answers are dropped; -1 = all of them
    std::chrono::milliseconds startDelay{0}; // wait this long before answering
    int64_t bytesPerSecond = 0;           // per-connection throttle for this path; 0 = site's
    bool noRanges = false;                // ignore Range, no Accept-Ranges (a plain 200)
    bool noLength = false;                // chunked answer without Content-Length
    std::string requireHeader;            // "Name: value": answer 403 unless a request
                                          // header of that name contains the value
    std::string redirectTo;               // answer 302 to this path or absolute link
                                          // (also "//host/path")
    bool hold = false;                    // keep the answer back until releaseHeld()
    int64_t holdAfterBytes = -1;          // send this many body bytes, then keep the rest
                                          // back until releaseHeld()
};

// One request as the site saw it.
struct RequestRecord {
    std::string method;
    std::string path;
    std::string query;                    // the raw query string, without "?"
    std::string range;                    // the Range header, or empty
    int remotePort = 0;                   // the client's port: one per connection
    std::multimap<std::string, std::string> headers;  // lower-case names
    std::string body;                     // of a POST
};

class CTestSite {
public:
    CTestSite();
    ~CTestSite();                         // stops the server
    CTestSite(const CTestSite&) = delete;
    CTestSite& operator=(const CTestSite&) = delete;

    // Starts serving rootFolder on 127.0.0.1 at a free port; returns when the server
    // accepts connections. false when it could not bind. threads: connections served at
    // once. host: another loopback address (such as 127.0.0.2) stands for another host.
    bool start(const std::string& rootFolder, int threads = 32, const std::string& host = "127.0.0.1");
    void stop();

    int port() const;
    std::string baseUrl() const;          // "http://127.0.0.1:PORT" (or the host started on)
    std::string url(const std::string& path) const;  // baseUrl() + "/" + path

    // Throttle for every connection, in bytes per second; 0 = none.
    void setThrottle(int64_t bytesPerSecond);
    // Faults for one path ("media/av.mp4", no leading "/"); replaces earlier ones.
    void setFault(const std::string& path, const Fault& fault);
    void clearFaults();
    // Serves text at path from memory (overrides a file of that path).
    void addText(const std::string& path, const std::string& body,
                 const std::string& contentType = "text/plain");

    // Lets every answer held so far (Fault::hold, Fault::holdAfterBytes) go out.
    void releaseHeld();
    // Answers stopped part-way by Fault::holdAfterBytes right now.
    int heldMidBody() const;

    // Requests seen so far (oldest first), and how many went to one path.
    std::vector<RequestRecord> requests() const;
    int requestCount(const std::string& path) const;
    // Connections whose answer is being sent right now, and the most at once so far.
    int activeConnections() const;
    int peakConnections() const;
    // The connection log: how many client connections sent a request since the start
    // or the last resetConnectionLog().
    int connectionCount() const;
    void resetConnectionLog();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

// A port on 127.0.0.1 where nothing listens (for "connection refused").
int unusedPort();

// Writes a file of exactly size bytes with content that differs at every offset
// (a counter pattern seeded by seed), so a misplaced range shows in a comparison.
bool makePatternFile(const std::string& path, int64_t size, uint32_t seed = 1);
// True when both files exist and hold the same bytes.
bool sameFileContent(const std::string& a, const std::string& b);

// The media that makeTestMedia writes, relative to its folder.
struct TestMediaFiles {
    static constexpr const char* kAvMp4 = "media/av.mp4";          // picture and sound, 3 s
    static constexpr const char* kVideoMp4 = "media/video.mp4";    // picture only
    static constexpr const char* kAudioM4a = "media/audio.m4a";    // sound only (AAC)
    static constexpr const char* kPoster = "media/poster.jpg";
    static constexpr const char* kCaptionsVtt = "media/captions.vtt";
    static constexpr const char* kHlsPlaylist = "hls/index.m3u8";  // one stream, segments
    static constexpr const char* kHlsMaster = "hlsmaster/master.m3u8"; // video variant
                                                                   // + separate audio
    static constexpr const char* kDashManifest = "dash/manifest.mpd";  // BaseURL files
    static constexpr const char* kVideoPage = "page/video.html";   // <video> with poster
                                                                   // and <track>
    static constexpr const char* kFeed = "feed/feed.rss";          // three items, each a
                                                                   // page like kVideoPage
};

// Makes the test media in folder with the ffmpeg program (a few seconds of work; done
// once per folder, later calls find the files). false with a message in error when
// ffmpeg is missing or fails.
bool makeTestMedia(const std::string& folder, std::string* error = nullptr);

// A fresh empty folder under TMPDIR (or /tmp) for one test.
std::string makeTempFolder(const std::string& prefix);

// Removes a folder and everything in it when it goes; for the programs that make their
// folders with makeTempFolder and may end at any of their steps.
class CFolderRemover {
public:
    explicit CFolderRemover(std::string folder) : m_folder(std::move(folder)) {}
    ~CFolderRemover();
    CFolderRemover(const CFolderRemover&) = delete;
    CFolderRemover& operator=(const CFolderRemover&) = delete;

private:
    std::string m_folder;
};

} // namespace testsite
