/*
 * A fake of the video download library's C interface for the engine tests. Tests script answers
 * through the fakevs setters; the C entry points read those answers and log their calls into one
 * process-wide State guarded by one mutex, and the getters hand tests copies of that log.
 * Media-info and playlist calls can block at gates that tests close and open; setters and most
 * logging calls notify the condition variable, which waitFor and the gates wait on. A download is
 * only a record until getProgress polls it; the poll that ends it writes the file from its script.
 */
#include "fake_dlhpr.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <mutex>
#include <set>
#include <thread>

#include "net/dl2.h"
#include "videosite/dlhpr.h"
#include "videosite/link_types.h"

namespace fakevs {
namespace {

// Everything the fake scripts or logs; each read or write happens with lock held, and changed is
// notified after updates so that gated calls and waitFor re-check their conditions.
struct State {
    std::mutex lock;
    std::condition_variable changed;
    // Job ids handed out by dlhpr_addJob start here, so the first added link of a test gets 500.
    uint64_t nextJob = 500;
    // Download ids start at 1000 and reset leaves this counter alone, so ids keep rising across
    // tests in one process.
    uint32_t nextDownload = 1000;
    std::map<std::string, int> addJobErrors;
    std::map<uint64_t, std::string> info;
    std::map<uint64_t, int> infoErrors;
    // Jobs whose media-info call must block; inGate holds the ones currently blocked there, for
    // enteredGates to report.
    std::set<uint64_t> gates;
    std::set<uint64_t> inGate;
    // Membership releases and fails a gated media-info call; removedOrder keeps every removal in
    // call order, repeats included.
    std::set<uint64_t> removed;
    std::vector<uint64_t> removedOrder;
    std::map<uint64_t, std::string> ccUrls;
    int thumbnailResult = 0;
    std::map<std::string, DownloadScript> scripts;
    std::vector<uint64_t> infoCalls;
    std::vector<DownloadRecord> downloads;
    std::map<std::string, std::string> properties;
    std::vector<std::string> propertyLog;
    std::vector<std::string> initLog;
    int progressCalls = 0;
    std::map<std::string, std::string> syncContent;
    std::set<std::string> heldPictures;
    // Count of dlhpr_downloadPicture calls now sleeping on a held URL; reset does not clear it.
    int heldWaiting = 0;
    std::map<std::string, PlaylistAnswer> playlists;
    std::set<std::string> playlistGates;
    std::set<std::string> inPlaylistGate;
    std::set<std::string> stoppedPlaylists;
    // While true, dlhpr_stopParsingPlaylist has no effect, so a gated parse stays blocked until
    // its gate opens.
    bool slowPlaylistStops = false;
    std::vector<std::string> playlistCalls;
    std::map<std::string, LinkAnswer> linkAnswers;
    std::map<std::string, std::pair<std::string, int>> embedded;
    std::map<std::string, std::vector<std::string>> foundLinks;
    std::vector<uint64_t> hints;
    std::vector<uint64_t> withdrawn;
    // Jobs with a prefetch hint that no media-info call, removal or withdrawal has closed yet;
    // each job appears at most once.
    std::vector<uint64_t> openHints;
    std::vector<std::string> embeddedCalls;
    std::vector<size_t> parseTextSizes;
};

State& state()
{
    // Function-local static, built on first use with thread-safe initialisation, shared by the
    // fake's C entry points and the test-side setters.
    static State s;
    return s;
}

void closeHint(State& s, uint64_t jobId)
{
    // Removes every occurrence of the job, so closing a job that has no open hint changes nothing.
    s.openHints.erase(std::remove(s.openHints.begin(), s.openHints.end(), jobId), s.openHints.end());
}

// The library's rule in short: http(s) links between blanks, quotes and angle brackets,
// sentence punctuation at the end left off.
std::vector<std::string> findLinks(const std::string& text)
{
    std::vector<std::string> links;
    std::set<std::string> seen;
    size_t pos = 0;
    while ((pos = text.find("http", pos)) != std::string::npos) {
        if (text.compare(pos, 7, "http://") != 0 && text.compare(pos, 8, "https://") != 0) {
            // A bare "http" that is not a scheme, as in "httpx", is skipped by its four letters
            // and the search goes on.
            pos += 4;
            continue;
        }
        size_t end = pos;
        // Bytes at or below 0x20 (blanks and control characters) end a link, as do quotes and
        // angle brackets; bytes above 0x7F are kept.
        while (end < text.size() && static_cast<unsigned char>(text[end]) > 0x20
               && std::string("\"'<>").find(text[end]) == std::string::npos)
            ++end;
        std::string link = text.substr(pos, end - pos);
        while (!link.empty() && std::string(".,;:!?").find(link.back()) != std::string::npos)
            link.pop_back();
        // A repeated link is dropped, so the result keeps only the first occurrence of each link,
        // in text order.
        if (seen.insert(link).second)
            links.push_back(link);
        pos = end;
    }
    return links;
}

DownloadRecord* findDownload(State& s, uint64_t id)
{
    for (auto& d : s.downloads) {
        if (d.id == id)
            return &d;
    }
    return nullptr;
}

} // namespace

// nextDownload and heldWaiting are left as they are; waiters are notified so a blocked gate sees
// its gate gone.
void reset()
{
    State& s = state();
    std::lock_guard<std::mutex> g(s.lock);
    s.nextJob = 500;
    s.addJobErrors.clear();
    s.info.clear();
    s.infoErrors.clear();
    s.gates.clear();
    s.inGate.clear();
    s.removed.clear();
    s.removedOrder.clear();
    s.ccUrls.clear();
    s.thumbnailResult = 0;
    s.scripts.clear();
    s.infoCalls.clear();
    s.downloads.clear();
    s.properties.clear();
    s.propertyLog.clear();
    s.initLog.clear();
    s.progressCalls = 0;
    s.syncContent.clear();
    s.heldPictures.clear();
    s.playlists.clear();
    s.playlistGates.clear();
    s.inPlaylistGate.clear();
    s.stoppedPlaylists.clear();
    s.slowPlaylistStops = false;
    s.playlistCalls.clear();
    s.linkAnswers.clear();
    s.embedded.clear();
    s.foundLinks.clear();
    s.hints.clear();
    s.withdrawn.clear();
    s.openHints.clear();
    s.embeddedCalls.clear();
    s.parseTextSizes.clear();
    s.changed.notify_all();
}

// Runs body under the lock and notifies after unlocking. Body may hold several statements
// separated by semicolons, but a comma outside parentheses would split it into a second macro
// argument.
#define FAKE_SET(body)                               \
    State& s = state();                              \
    {                                                \
        std::lock_guard<std::mutex> g(s.lock);       \
        body;                                        \
    }                                                \
    s.changed.notify_all()

void setAddJobError(const std::string& url, int code) { FAKE_SET(s.addJobErrors[url] = code); }
void setLinkAnswer(const std::string& url, const LinkAnswer& answer) { FAKE_SET(s.linkAnswers[url] = answer); }
void setEmbeddedLinks(const std::string& url, const std::string& lines, int code)
{
    FAKE_SET(s.embedded[url] = std::make_pair(lines, code));
}
void setFoundLinks(const std::string& text, const std::vector<std::string>& links)
{
    FAKE_SET(s.foundLinks[text] = links);
}
void setMediaInfo(uint64_t jobId, const std::string& json) { FAKE_SET(s.info[jobId] = json); }
void setMediaInfoError(uint64_t jobId, int code) { FAKE_SET(s.infoErrors[jobId] = code); }
void closeGate(uint64_t jobId) { FAKE_SET(s.gates.insert(jobId)); }
void openGate(uint64_t jobId) { FAKE_SET(s.gates.erase(jobId)); }
void setCcUrls(uint64_t jobId, const std::string& lines) { FAKE_SET(s.ccUrls[jobId] = lines); }
void setThumbnailResult(int rc) { FAKE_SET(s.thumbnailResult = rc); }
void setDownloadScript(const std::string& url, const DownloadScript& script)
{
    FAKE_SET(s.scripts[url] = script);
}

void holdPicture(const std::string& url) { FAKE_SET(s.heldPictures.insert(url)); }

int heldPicturesWaiting()
{
    State& s = state();
    std::lock_guard<std::mutex> g(s.lock);
    return s.heldWaiting;
}

void setSyncContent(const std::string& url, const std::string& content)
{
    FAKE_SET(s.syncContent[url] = content);
}
void setPlaylist(const std::string& url, const PlaylistAnswer& answer) { FAKE_SET(s.playlists[url] = answer); }
void closePlaylistGate(const std::string& url) { FAKE_SET(s.playlistGates.insert(url)); }
void openPlaylistGate(const std::string& url) { FAKE_SET(s.playlistGates.erase(url)); }
void setSlowPlaylistStops(bool slow) { FAKE_SET(s.slowPlaylistStops = slow); }

// The lock guard outlives the copy of expr made for the return value, so callers get a consistent
// snapshot.
#define FAKE_GET(expr)                         \
    State& s = state();                        \
    std::lock_guard<std::mutex> g(s.lock);     \
    return expr

std::vector<uint64_t> infoCalls() { FAKE_GET(s.infoCalls); }
std::vector<uint64_t> hints() { FAKE_GET(s.hints); }
std::vector<uint64_t> withdrawnHints() { FAKE_GET(s.withdrawn); }
std::vector<uint64_t> openHints() { FAKE_GET(s.openHints); }
std::vector<std::string> embeddedCalls() { FAKE_GET(s.embeddedCalls); }
std::vector<size_t> parseTextBufferSizes() { FAKE_GET(s.parseTextSizes); }
std::vector<uint64_t> enteredGates() { FAKE_GET(std::vector<uint64_t>(s.inGate.begin(), s.inGate.end())); }
std::vector<uint64_t> removedJobs() { FAKE_GET(s.removedOrder); }
std::vector<DownloadRecord> downloads() { FAKE_GET(s.downloads); }
std::map<std::string, std::string> properties() { FAKE_GET(s.properties); }
std::vector<std::string> setPropertyLog() { FAKE_GET(s.propertyLog); }
std::vector<std::string> initLog() { FAKE_GET(s.initLog); }
int getProgressCalls() { FAKE_GET(s.progressCalls); }
std::vector<std::string> playlistCalls() { FAKE_GET(s.playlistCalls); }
std::vector<std::string> enteredPlaylistGates()
{
    FAKE_GET(std::vector<std::string>(s.inPlaylistGate.begin(), s.inPlaylistGate.end()));
}

bool waitFor(const std::function<bool()>& pred, int timeoutMs)
{
    State& s = state();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        // pred is called without the lock held, so it may use the FAKE_GET getters without
        // deadlocking.
        if (pred())
            return true;
        std::unique_lock<std::mutex> g(s.lock);
        // A wakeup before the deadline just loops to test pred again; at the deadline pred gets
        // one last check.
        if (s.changed.wait_until(g, deadline) == std::cv_status::timeout) {
            g.unlock();
            return pred();
        }
    }
}

} // namespace fakevs

using fakevs::State;
using fakevs::state;

extern "C" {

int dlhpr_init(const char* address, const char* port, const char* user, const char* password)
{
    // Each init is logged as address|port|user|password for tests to compare against the settings
    // passed in.
    FAKE_SET(s.initLog.push_back(std::string(address) + "|" + port + "|" + user + "|" + password));
    return 0;
}

int dlhpr_setProperty(const char* name, const char* value)
{
    FAKE_SET(s.properties[name] = value; s.propertyLog.push_back(std::string(name) + "=" + value));
    return 0;
}

int dlhpr_addJob(const char* url, sys::IDataBuff* outLink, int* outItemType, int* outLinkFlag,
                 uint64_t* outJobId)
{
    State& s = state();
    std::lock_guard<std::mutex> g(s.lock);
    // A scripted error wins over any link answer, and no job id is used up by the failed call.
    const auto it = s.addJobErrors.find(url);
    if (it != s.addJobErrors.end())
        return it->second;
    const auto answer = s.linkAnswers.find(url);
    const fakevs::LinkAnswer scripted = answer != s.linkAnswers.end() ? answer->second : fakevs::LinkAnswer();
    if (outLink)
        outLink->assign(scripted.link.empty() ? std::string(url) : scripted.link);
    if (outItemType)
        *outItemType = scripted.itemType;
    if (outLinkFlag)
        *outLinkFlag = scripted.linkFlag;
    if (outJobId)
        *outJobId = s.nextJob++;
    return 0;
}

int dlhpr_removeJob(uint64_t jobId)
{
    FAKE_SET(s.removed.insert(jobId); s.removedOrder.push_back(jobId); fakevs::closeHint(s, jobId));
    return 0;
}

int dlhpr_prefetchMediaUrlInfo(uint64_t jobId)
{
    // The hint log keeps every call, while openHints moves the job to the end without duplicating
    // it.
    FAKE_SET(s.hints.push_back(jobId); fakevs::closeHint(s, jobId); s.openHints.push_back(jobId));
    return 0;
}

int dlhpr_withdrawPrefetch(uint64_t jobId)
{
    FAKE_SET(s.withdrawn.push_back(jobId); fakevs::closeHint(s, jobId));
    return 0;
}

int dlhpr_parseUrlsFromText(const char* text, char* out, size_t outSize)
{
    // Checked before anything is logged, so a call with no buffer leaves parseTextSizes unchanged.
    if (!out || outSize == 0)
        return 100023;
    out[0] = '\0';
    State& s = state();
    std::lock_guard<std::mutex> g(s.lock);
    s.parseTextSizes.push_back(outSize);
    if (!text)
        return 0;
    const auto scripted = s.foundLinks.find(text);
    const std::vector<std::string> links = scripted != s.foundLinks.end() ? scripted->second : fakevs::findLinks(text);
    std::string lines;
    for (const std::string& link : links) {
        const std::string next = lines.empty() ? link : lines + "\n" + link;
        if (next.size() + 1 > outSize)
            break;
        lines = next;
    }
    std::memcpy(out, lines.c_str(), lines.size() + 1);
    return 0;
}

int dlhpr_normalizePlaylistUrls(uint64_t, const char* url, int* itemType, int* linkFlag, sys::IDataBuff* outLink)
{
    if (!url)
        return 100001;
    State& s = state();
    std::lock_guard<std::mutex> g(s.lock);
    const auto it = s.linkAnswers.find(url);
    // Only a scripted answer with a nonzero playlist type counts; any other URL gets 100001.
    if (it == s.linkAnswers.end() || it->second.playlistType == 0)
        return 100001;
    const fakevs::LinkAnswer& a = it->second;
    if (outLink)
        outLink->assign(!a.playlistLink.empty() ? a.playlistLink : !a.link.empty() ? a.link : std::string(url));
    if (itemType)
        *itemType = a.playlistType;
    if (linkFlag)
        *linkFlag = a.linkFlag;
    return 0;
}

int parsePageWithEmbeddedLinks(const char* url, sys::IDataBuff* links)
{
    if (!url || !links)
        return 100001;
    int rc = 0;
    std::string found = url;
    // Without a scripted answer the page itself is the only link found and the call succeeds; the
    // buffer is filled after the lock is released.
    FAKE_SET(s.embeddedCalls.push_back(url); const auto it = s.embedded.find(url); if (it != s.embedded.end()) {
        found = it->second.first;
        rc = it->second.second;
    });
    links->assign(found);
    return rc;
}

int dlhpr_getMediaUrlInfo(uint64_t jobId, sys::IDataBuff* outJson)
{
    State& s = state();
    std::unique_lock<std::mutex> g(s.lock);
    s.infoCalls.push_back(jobId);
    fakevs::closeHint(s, jobId);
    // The call blocks, with the lock released while it waits, until the test opens the gate or the
    // job is removed. Entering and leaving are notified so tests can wait for a worker to reach
    // the gate.
    if (s.gates.count(jobId)) {
        s.inGate.insert(jobId);
        s.changed.notify_all();
        s.changed.wait(g, [&] { return !s.gates.count(jobId) || s.removed.count(jobId); });
        s.inGate.erase(jobId);
        s.changed.notify_all();
    }
    // Removal is checked whether or not the call was gated, so a removed job always fails here
    // before scripted errors or info.
    if (s.removed.count(jobId))
        return 100010;
    const auto err = s.infoErrors.find(jobId);
    if (err != s.infoErrors.end())
        return err->second;
    const auto it = s.info.find(jobId);
    if (it == s.info.end())
        return 1000;
    outJson->assign(it->second);
    return 0;
}

int dlhpr_getCcUrls(uint64_t jobId, char* out, size_t outSize)
{
    State& s = state();
    std::lock_guard<std::mutex> g(s.lock);
    const auto it = s.ccUrls.find(jobId);
    // A job without caption URLs, or a zero-size buffer, gets 1000; longer text is cut to fit
    // outSize.
    if (it == s.ccUrls.end() || outSize == 0)
        return 1000;
    std::snprintf(out, outSize, "%s", it->second.c_str());
    return 0;
}

int dlhpr_makeStreamFriendlyName(uint32_t itag, uint32_t width, uint32_t height, int64_t,
                                 char* out, size_t outSize)
{
    // Example: itag 22, width 1280, height 720 gives "22: 1280x720"; the size argument is ignored.
    std::snprintf(out, outSize, "%u: %ux%u", itag, width, height);
    return 0;
}

uint64_t dlhpr_download(uint64_t jobId, const char* url, const char* path, const char*)
{
    State& s = state();
    uint32_t id;
    {
        std::lock_guard<std::mutex> g(s.lock);
        fakevs::DownloadRecord record;
        // The file is not created here; only the poll of dlhpr_getProgress that ends the download
        // writes it.
        record.id = id = s.nextDownload++;
        record.jobId = jobId;
        record.url = url;
        record.path = path;
        s.downloads.push_back(record);
    }
    s.changed.notify_all();
    return id;
}

int dlhpr_getProgress(uint64_t downloadId, double* percent, int* error, bool* completed, uint64_t)
{
    State& s = state();
    std::lock_guard<std::mutex> g(s.lock);
    ++s.progressCalls;
    s.changed.notify_all();
    fakevs::DownloadRecord* d = fakevs::findDownload(s, downloadId);
    // Unknown or stopped downloads report their error through *error while the call itself returns
    // 0.
    if (!d || d->stopped) {
        *error = 100010;
        return 0;
    }
    if (d->completed) {
        *percent = 100.0;
        *completed = true;
        return 0;
    }
    // A paused download writes none of the outputs and its poll is not counted, so pausing delays
    // the finishing poll.
    if (d->paused)
        return 0;
    // Checked with count first, so an unscripted URL is not inserted into scripts and runs with a
    // default DownloadScript.
    const fakevs::DownloadScript script = s.scripts.count(d->url) ? s.scripts[d->url] : fakevs::DownloadScript();
    ++d->polls;
    if (script.errorAtPoll > 0 && d->polls >= script.errorAtPoll) {
        *error = script.errorCode;
        return 0;
    }
    // The file is written under the lock on the poll that ends the download, from the script's
    // content or a copy of contentFile.
    if (!script.hang && d->polls >= script.pollsToComplete) {
        std::ofstream out(d->path, std::ios::binary | std::ios::trunc);
        if (script.contentFile.empty())
            out << script.content;
        else
            out << std::ifstream(script.contentFile, std::ios::binary).rdbuf();
        d->completed = true;
        *percent = 100.0;
        *completed = true;
        return 0;
    }
    *percent = script.percent >= 0 ? script.percent : 100.0 * d->polls / script.pollsToComplete;
    return 0;
}

int dlhpr_getRemoteFileSize(const char*, uint64_t* size, int*)
{
    *size = 0;
    return 0;
}

int dlhpr_pauseDownload(uint64_t downloadId)
{
    FAKE_SET(if (auto* d = fakevs::findDownload(s, downloadId)) d->paused = true);
    return 0;
}

int dlhpr_resumeDownload(uint64_t downloadId)
{
    // Unknown or stopped downloads cannot be resumed; resumed stays set so tests can see a resume
    // happened.
    int rc = 100010;
    FAKE_SET(if (auto* d = fakevs::findDownload(s, downloadId)) {
        if (!d->stopped) {
            d->paused = false;
            d->resumed = true;
            rc = 0;
        }
    });
    return rc;
}

int dlhpr_stop(uint64_t downloadId)
{
    // The stop is seen on the next getProgress poll, which reports error 100010.
    FAKE_SET(if (auto* d = fakevs::findDownload(s, downloadId)) d->stopped = true);
    return 0;
}

int dlhpr_downloadSync(const char* url, const char* path, const char*, int)
{
    int rc;
    std::string content = "picture";
    {
        State& s = state();
        std::lock_guard<std::mutex> g(s.lock);
        // The scripted result applies to every URL; a nonzero result writes no file.
        rc = s.thumbnailResult;
        const auto it = s.syncContent.find(url);
        if (it != s.syncContent.end())
            content = it->second;
    }
    if (rc == 0)
        std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
    return rc;
}

int dlhpr_parsePlaylist(const char* url, uint32_t, uint32_t, sys::IDataBuff* outInfo, sys::IDataBuff* outLinks)
{
    State& s = state();
    std::unique_lock<std::mutex> g(s.lock);
    s.playlistCalls.push_back(url);
    // A new parse of the URL clears a stop left by an earlier parse, so only a stop made while
    // this parse waits ends it.
    s.stoppedPlaylists.erase(url);
    s.changed.notify_all();
    if (s.playlistGates.count(url)) {
        s.inPlaylistGate.insert(url);
        s.changed.notify_all();
        s.changed.wait(g, [&] { return !s.playlistGates.count(url) || s.stoppedPlaylists.count(url); });
        s.inPlaylistGate.erase(url);
        s.changed.notify_all();
    }
    const auto it = s.playlists.find(url);
    // A stopped or unscripted playlist fails with 100010; otherwise both buffers are filled even
    // when the scripted code is nonzero.
    if (s.stoppedPlaylists.count(url) || it == s.playlists.end())
        return 100010;
    outInfo->assign(it->second.info);
    outLinks->assign(it->second.links);
    return it->second.code;
}

int dlhpr_stopParsingPlaylist(const char* url)
{
    // A stop takes effect only while the parse is blocked at its gate; stops before or after that,
    // or with slow stops set, are lost.
    FAKE_SET(if (s.inPlaylistGate.count(url) && !s.slowPlaylistStops) s.stoppedPlaylists.insert(url));
    return 0;
}

} // extern "C"

// The image download of a job: the picture, as dlhpr_downloadSync gives it.
int dlhpr_downloadSyncForJob(uint64_t, const char* url, const char* path, const char* cookies)
{
    // The job id is ignored; the result and content are those of dlhpr_downloadSync.
    return dlhpr_downloadSync(url, path, cookies, 1);
}

int dlhpr_downloadPicture(const char* url, const char* path, const char* cookies,
                          const std::atomic<bool>* stop)
{
    State& s = state();
    bool held;
    {
        std::lock_guard<std::mutex> g(s.lock);
        held = s.heldPictures.count(url) != 0;
        s.heldWaiting += held ? 1 : 0;
    }
    // A held picture waits until the test stops holding it, the stop flag is set, or 120 seconds
    // pass, checking every 20 ms.
    const auto bound = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (held && std::chrono::steady_clock::now() < bound && !(stop && *stop))
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (held) {
        std::lock_guard<std::mutex> g(s.lock);
        --s.heldWaiting;
    }
    // A stop writes no file even when the URL was never held.
    if (stop && *stop)
        return 100010;
    return dlhpr_downloadSync(url, path, cookies, 1);
}

// Caption documents and other texts: a real GET, so that tests can serve them from the
// local test site and read its request log.
int dlhpr_downloadToMemory(const std::string& url, sys::IDataBuff* buffer,
                           std::vector<char>& responseHeaders, const std::string& cookies)
{
    // Passes straight through to the real network call, so its result and request log are those of
    // the test site.
    return dl2_downloadToMemory(url, buffer, responseHeaders, cookies);
}

namespace videosite {

// The video service's watch page, as the library builds it.
std::string serviceWatchLink(const std::string& id)
{
    // The id is appended as given, without escaping.
    return "https://www.youtube.com/watch?v=" + id;
}

} // namespace videosite
