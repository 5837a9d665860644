// The download of the installer archive: start, progress and stop of one background
// transfer, and the polling loop the update workers share (with its tolerance for ten
// reports of error 200). Nothing here touches a widget.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include "foundation/constants.h"

namespace update {

constexpr int64_t kMaxArchiveBytes = 1LL << 30;
constexpr int kArchiveConnections = 5;
constexpr int kRetryError = 200;

// The archive's address: downloadBase ("DownloadServerBase") + "updates/" + identifier +
// ".tar.gz".
std::string archiveUrl(int productId, const std::string& downloadBase);
// The page offered when the program cannot update itself: downloadBase + identifier +
// ".tar.gz".
std::string downloadPageUrl(int productId, const std::string& downloadBase);

// The size the server announced for the archive being downloaded; 0 before a start.
uint64_t installerRemoteSize();

} // namespace update

// 0 when the download of the product's archive into destination has started, else 1.
// The server must announce a size from 1 byte to 1 GiB; a file at destination is deleted
// first. The five connections apply to this download alone. A stop (may be null) ends the
// size request within about a second.
int downloadAppInstaller(int productId, const char* destination, uint64_t& taskId,
                         const std::string& downloadBase = kMacServerBase,
                         const std::atomic<bool>* stop = nullptr);
// 0 when queried, 1 while no remote size is known. progress is in per cent.
int getInstallerDownloadProgress(uint64_t taskId, double& progress, bool& finished, int& error);
int stopInstallerDownload(uint64_t taskId);

// The installer operations a worker uses; tests replace them.
struct SInstallerOps {
    std::function<int(int productId, const std::string& path, uint64_t& taskId,
                      const std::atomic<bool>* stop)> start;
    std::function<int(uint64_t taskId, double& progress, bool& finished, int& error)> progress;
    std::function<int(uint64_t taskId)> stop;
    std::function<void(std::chrono::milliseconds)> sleep;
    std::function<uint64_t()> remoteSize;   // the size the server announced
};
SInstallerOps defaultInstallerOps(const std::string& downloadBase = kMacServerBase);

enum class EUpdatePollEnd {
    Finished,     // the archive is complete
    Failed,       // could not start, an error, or too many error 200s (logged)
    QueryFailed,  // the progress query itself failed: ends quietly
    Stopped,      // the stop flag ended it
};

// Starts the download and polls it every 300 ms until it ends. Error 200 is waited
// through ten times (100 ms each); the eleventh fails, as does any other error. onProgress
// gets the per cent cut to an int and the task id after every poll that has not ended;
// stop (may be null) stops the transfer. Log lines carry logTag.
EUpdatePollEnd runInstallerDownload(const SInstallerOps& ops, int productId, const std::string& path,
                                    const char* logTag,
                                    const std::function<void(int, uint64_t)>& onProgress,
                                    const std::atomic<bool>* stop = nullptr);

// The update panel's worker: runInstallerDownload, then, before reporting Finished, the
// archive is checked against the announced size and sha256 (when not empty) and staged
// beside root (update::verifyAndStageArchive). A check that fails removes the archive
// and ends Failed with error saying why.
EUpdatePollEnd downloadAndVerifyUpdate(const SInstallerOps& ops, int productId, const std::string& archive,
                                       const std::string& root, const std::string& sha256, const char* logTag,
                                       const std::function<void(int, uint64_t)>& onProgress,
                                       const std::atomic<bool>* stop, std::string& error);
