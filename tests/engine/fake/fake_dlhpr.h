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
std::vector<uint64_t> enteredGates();       // jobs whose information call is blocked now
std::vector<uint64_t> removedJobs();
std::vector<DownloadRecord> downloads();
std::map<std::string, std::string> properties();
std::vector<std::string> setPropertyLog();  // "name=value" in order
// dlhpr_init calls, "address|port|user|password" in order.
std::vector<std::string> initLog();
int getProgressCalls();

// Waits (bounded) until pred holds, checked whenever the fake state changes.
bool waitFor(const std::function<bool()>& pred, int timeoutMs = 10000);

} // namespace fakevs
