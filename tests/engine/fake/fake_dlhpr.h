// A stand-in for the video download library: the dlhpr_ calls the engine makes, answering
// from scripts the tests set, and recording what was asked. Thread-safe.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace fakevs {

struct DownloadScript {
    int pollsToComplete = 2;   // the poll that reports completion (and writes the file)
    int errorAtPoll = 0;       // the poll that reports errorCode; 0 = none
    int errorCode = 0;
    double percent = -1.0;     // reported while running; -1 = a share of pollsToComplete
    bool hang = false;         // never completes
    std::string content = "media bytes";
    std::string contentFile;   // when set, the file written is a copy of this one
};

struct DownloadRecord {
    uint32_t id = 0;
    uint64_t jobId = 0;
    std::string url;
    std::string path;
    int polls = 0;
    bool paused = false;
    bool stopped = false;
    bool resumed = false;
    bool completed = false;
};

void reset();

// Job registration: ids are given in order from 500; a link can be made to fail.
void setAddJobError(const std::string& url, int code);
// What registration answers for a link (default: the link itself, type 2, flag 0), and
// what dlhpr_normalizePlaylistUrls gives for it: its playlist link and type when
// playlistType is one (otherwise 100001, as for a link that names no playlist).
struct LinkAnswer {
    int itemType = 2;
    int linkFlag = 0;
    std::string link;          // normalised link; empty = the link as given
    std::string playlistLink;  // empty = the normalised link
    int playlistType = 0;      // 0 = the link names no playlist
};
void setLinkAnswer(const std::string& url, const LinkAnswer& answer);
// The links parsePageWithEmbeddedLinks finds on a page, one per line (default: the page
// link itself), and its result code.
void setEmbeddedLinks(const std::string& url, const std::string& lines, int code = 0);
// dlhpr_parseUrlsFromText finds http(s) links between blanks, quotes and angle brackets,
// in order and without duplicates, and leaves out those that do not fit, as the library
// does; a text can be given its own answer instead.
void setFoundLinks(const std::string& text, const std::vector<std::string>& links);
// The media information of a job (by id), or its failure.
void setMediaInfo(uint64_t jobId, const std::string& json);
void setMediaInfoError(uint64_t jobId, int code);
// The media information call of this job blocks until openGate or dlhpr_removeJob (which
// makes it return 100010).
void closeGate(uint64_t jobId);
void openGate(uint64_t jobId);
void setCcUrls(uint64_t jobId, const std::string& lines);
void setThumbnailResult(int rc);

void setDownloadScript(const std::string& url, const DownloadScript& script);
// What dlhpr_downloadSync writes for a link (other links get a picture's bytes).
void setSyncContent(const std::string& url, const std::string& content);
// A picture fetched for no job (dlhpr_downloadPicture) from this link stalls, as a server
// that never answers would, until its stop flag turns or the transfer's 120 s bound.
void holdPicture(const std::string& url);
// How many such fetches are stalled now.
int heldPicturesWaiting();

// Playlist parsing: the answer for a link (unknown links answer 100010 with nothing).
struct PlaylistAnswer {
    int code = 0;
    std::string info;
    std::string links;
};
void setPlaylist(const std::string& url, const PlaylistAnswer& answer);
// The parse of this link blocks until openPlaylistGate or dlhpr_stopParsingPlaylist
// (which makes it return 100010).
void closePlaylistGate(const std::string& url);
void openPlaylistGate(const std::string& url);
// A library slow to honour a stop: dlhpr_stopParsingPlaylist no longer opens the gate.
void setSlowPlaylistStops(bool slow);
std::vector<std::string> playlistCalls();     // links parsed, in order
std::vector<std::string> enteredPlaylistGates();

// Records.
std::vector<uint64_t> infoCalls();          // job ids asked for media information, in order
std::vector<uint64_t> hints();              // jobs hinted by dlhpr_prefetchMediaUrlInfo
std::vector<uint64_t> withdrawnHints();     // dlhpr_withdrawPrefetch calls, in order
// Hinted jobs still waiting to be asked for: not asked, withdrawn or removed since.
std::vector<uint64_t> openHints();
std::vector<std::string> embeddedCalls();   // pages given to parsePageWithEmbeddedLinks
std::vector<size_t> parseTextBufferSizes(); // the out-buffer size of each text parse
std::vector<uint64_t> enteredGates();       // jobs whose information call is blocked now
std::vector<uint64_t> removedJobs();
std::vector<DownloadRecord> downloads();
std::map<std::string, std::string> properties();
std::vector<std::string> setPropertyLog();  // "name=value" in order
// dlhpr_init calls, "address|port|user|password" in order.
std::vector<std::string> initLog();
int getProgressCalls();

// Waits (bounded) until pred holds, checked whenever the fake state changes.
bool waitFor(const std::function<bool()>& pred, int timeoutMs = 30000);

} // namespace fakevs
