/*
 * Downloads the update archive and hands it to verification and staging. downloadAppInstaller asks
 * the server for the archive's size, keeps it in a shared atomic and starts a download-manager
 * task. getInstallerDownloadProgress reads that task's status against the kept size.
 * runInstallerDownload polls through an SInstallerOps table until the task finishes, fails or is
 * stopped, and downloadAndVerifyUpdate passes the kept size on to verification. A start must come
 * before progress is asked for: while the kept size is 0, progress returns 1.
 */
#include "online/update_download.h"

#include <cstdio>
#include <thread>

#include "foundation/log.h"
#include "foundation/product.h"
#include "net/download_manager.h"
#include "net/error_codes.h"
#include "net/transfer.h"
#include "online/update_check.h"
#include "online/update_install.h"

namespace {

// Size of the last started download; set to 0 after a failed size query or an out-of-range size.
std::atomic<uint64_t> g_remoteSize{0};

} // namespace

namespace update {

std::string archiveUrl(int productId, const std::string& downloadBase)
{
    // downloadBase is joined as given, so it must end with its own '/'.
    return downloadBase + "updates/" + getProductIdentifier(productId) + kUpdateArchiveExt;
}

std::string downloadPageUrl(int productId, const std::string& downloadBase)
{
    return downloadBase + getProductIdentifier(productId) + kUpdateArchiveExt;
}

uint64_t installerRemoteSize()
{
    return g_remoteSize.load();
}

} // namespace update

int downloadAppInstaller(int productId, const char* destination, uint64_t& taskId, const std::string& downloadBase,
                         const std::atomic<bool>* stop)
{
    // Cleared first so that every early return leaves the caller with 0, which the manager never
    // hands out for a started task.
    taskId = 0;
    const std::string url = update::archiveUrl(productId, downloadBase);
    int64_t size = -1;
    // The archive comes from the server asked and no other.
    net::SessionOptions session = net::defaultSession();
    session.sameServerRedirectsOnly = true;
    const int rc = net::getRemoteFileSize(url, size, session, stop);
    if (rc != 0) {
        SAFFREL_LOG(3, update::kLogTag) << "dlhpr_getRemoteFileSize returned:" << rc;
        g_remoteSize = 0;
        return 1;
    }
    // An unknown size (-1) or one above the limit is refused, and the cleared size makes later
    // progress queries return 1.
    if (size < 1 || size > update::kMaxArchiveBytes) {
        g_remoteSize = 0;
        return 1;
    }
    g_remoteSize = static_cast<uint64_t>(size);
    if (!destination || !*destination)
        return 1;
    // An earlier partial file is removed so the download starts from nothing; a missing file is no
    // error here.
    std::remove(destination);
    net::FileDownloadOptions options;
    options.connections = update::kArchiveConnections;
    options.session = session;
    options.expectedSize = size;
    // Both set to the announced size, so a server sending more than it announced cannot grow the
    // file past it.
    options.maxBytes = size;
    taskId = net::CDownloadManager::instance().start(url, destination, options);
    return taskId != 0 ? 0 : 1;
}

int getInstallerDownloadProgress(uint64_t taskId, double& progress, bool& finished, int& error)
{
    const uint64_t total = g_remoteSize.load();
    if (total == 0)
        return 1;
    net::DownloadStatus status;
    // The manager takes 32-bit ids, so a larger id cannot be one of its tasks; an unknown task is
    // reported as stopped, not as a failed query.
    if (taskId == 0 || taskId > UINT32_MAX
        || !net::CDownloadManager::instance().status(static_cast<uint32_t>(taskId), status,
                                                     static_cast<int64_t>(total))) {
        error = net::err::kStopped;
        return 0;
    }
    progress = status.percent;
    error = status.error;
    // A task stopped without an error of its own is given kStopped, so it never counts as
    // finished.
    finished = status.completed && status.error == 0 && !status.stopped;
    if (status.stopped && error == 0)
        error = net::err::kStopped;
    return 0;
}

int stopInstallerDownload(uint64_t taskId)
{
    if (taskId != 0 && taskId <= UINT32_MAX)
        net::CDownloadManager::instance().stop(static_cast<uint32_t>(taskId));
    return 0;
}

SInstallerOps defaultInstallerOps(const std::string& downloadBase)
{
    SInstallerOps ops;
    ops.start = [downloadBase](int productId, const std::string& path, uint64_t& taskId,
                               const std::atomic<bool>* stop) {
        return downloadAppInstaller(productId, path.c_str(), taskId, downloadBase, stop);
    };
    ops.progress = getInstallerDownloadProgress;
    ops.stop = stopInstallerDownload;
    ops.sleep = [](std::chrono::milliseconds ms) { std::this_thread::sleep_for(ms); };
    ops.remoteSize = update::installerRemoteSize;
    return ops;
}

EUpdatePollEnd runInstallerDownload(const SInstallerOps& ops, int productId, const std::string& path,
                                    const char* logTag, const std::function<void(int, uint64_t)>& onProgress,
                                    const std::atomic<bool>* stop)
{
    uint64_t taskId = 0;
    const int started = ops.start(productId, path, taskId, stop);
    // A start that failed while stop was set counts as stopped, not failed.
    if (started != 0 && stop && stop->load())
        return EUpdatePollEnd::Stopped;
    if (started != 0) {
        SAFFREL_LOG(3, logTag) << "downloadUpdThread | downloadAppInstaller return " << started;
        return EUpdatePollEnd::Failed;
    }
    int tries = 0;
    bool stopSent = false;
    for (;;) {
        // Stop is sent once, and polling goes on so that a task that completed meanwhile still
        // ends Finished.
        if (stop && stop->load() && !stopSent) {
            ops.stop(taskId);
            stopSent = true;
        }
        double progress = 0.0;
        bool finished = false;
        int error = 0;
        if (ops.progress(taskId, progress, finished, error) != 0)
            return EUpdatePollEnd::QueryFailed;
        if (stopSent && !finished)
            return EUpdatePollEnd::Stopped;
        if (error != 0) {
            SAFFREL_LOG(3, logTag) << "downloadUpdThread | nError = " << error;
            // Only kRetryError is retried: with tries at 0 through 9 it is retried, so the
            // eleventh such error fails with tries logged as 11; every retry waits 100 ms plus the
            // usual 300 ms.
            if (error != update::kRetryError || tries > 9) {
                if (error == update::kRetryError)
                    ++tries;
                SAFFREL_LOG(3, logTag) << "downloadUpdThread | nTryCount = " << tries;
                return EUpdatePollEnd::Failed;
            }
            ++tries;
            ops.sleep(std::chrono::milliseconds(100));
        }
        if (finished)
            return EUpdatePollEnd::Finished;
        if (onProgress)
            onProgress(static_cast<int>(progress), taskId);
        ops.sleep(std::chrono::milliseconds(300));
    }
}

EUpdatePollEnd downloadAndVerifyUpdate(const SInstallerOps& ops, int productId, const std::string& archive,
                                       const std::string& root, const std::string& sha256, const char* logTag,
                                       const std::function<void(int, uint64_t)>& onProgress,
                                       const std::atomic<bool>* stop, std::string& error)
{
    const EUpdatePollEnd end = runInstallerDownload(ops, productId, archive, logTag, onProgress, stop);
    if (end != EUpdatePollEnd::Finished) {
        // Any ending other than Finished removes the partial archive together with its kept
        // expected values.
        update::removeArchive(archive);
        return end;
    }
    std::string stagedTree;
    // Without a remoteSize op the expected size is 0, which makes verification skip its size
    // comparison.
    const uint64_t expected = ops.remoteSize ? ops.remoteSize() : 0;
    if (!update::verifyAndStageArchive(archive, root, expected, sha256, stagedTree, error)) {
        SAFFREL_LOG(3, logTag) << "downloadUpdThread | archive refused: " << error;
        return EUpdatePollEnd::Failed;
    }
    return EUpdatePollEnd::Finished;
}
