// The download calls of the video download library: thin calls into the transfer core,
// with the request headers the job's streams need, and the caption and playlist handling
// of the synchronous downloads.
#include "videosite/dlhpr.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

#include "captions.h"
#include "foundation/log.h"
#include "hls_playlist.h"
#include "job_table.h"
#include "net/dl2.h"
#include "net/download_manager.h"
#include "net/download_properties.h"
#include "net/error_codes.h"
#include "net/transfer.h"
#include "videosite/error_codes.h"

using namespace videosite;

namespace {

// Playlists fetched into memory are capped at 16 MiB (16 << 20 bytes).
constexpr size_t kMaxPlaylistBytes = 16u << 20;

// The suffix the HLS downloader looks for beside a saved playlist.
constexpr const char* kHlsHeadersSuffix = ".headers";

// "Name: value" lines for the segment requests of a saved playlist.
std::string hlsRequestHeaders(const char* url, const std::string& cookies)
{
    std::string lines;
    videosite::SStreamRequest request;
    // The job's stream request is found by the stream link alone, across all jobs. With no match,
    // only the cookie line can be added.
    if (videosite::CJobTable::instance().findStreamRequest(url, request)) {
        if (!request.userAgent.empty())
            lines += "User-Agent: " + request.userAgent + "\n";
        if (!request.referer.empty())
            lines += "Referer: " + request.referer + "\n";
        for (const std::string& header : request.headers)
            lines += header + "\n";
    }
    // Cookies that contain CR or LF are left out, so the Cookie value cannot run over into further
    // header lines.
    if (!cookies.empty() && cookies.find_first_of("\r\n") == std::string::npos)
        lines += "Cookie: " + cookies + "\n";
    return lines;
}

// Writes the bytes under a new partial name and renames it into place only when all is
// written. The partial file is created exclusively: a file already there is not ours.
int writeFileAtomically(const std::string& path, const std::string& bytes)
{
    // mkostemp replaces the six X's with a unique suffix and creates the file exclusively.
    // O_CLOEXEC keeps the descriptor from leaking into child processes.
    std::string partial = net::partialFilePath(path) + "-XXXXXX";
    const int fd = ::mkostemp(partial.data(), O_CLOEXEC);
    if (fd < 0)
        return net::err::fromErrno(errno);
    size_t done = 0;
    int rc = 0;
    // Loops over short writes and retries a write interrupted by a signal (EINTR). Any other
    // failure stops the loop with that error.
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            rc = net::err::fromErrno(errno);
            break;
        }
        done += static_cast<size_t>(n);
    }
    // A failing close counts only when no earlier error was recorded, because close can report
    // write errors that surface late.
    if (::close(fd) != 0 && rc == 0)
        rc = net::err::fromErrno(errno);
    // The rename happens only after a full write. On POSIX it replaces an existing file at path in
    // one step, so readers see either the old file or the whole new one.
    if (rc == 0 && std::rename(partial.c_str(), path.c_str()) != 0)
        rc = net::err::kCannotOpenOutput;
    // On any failure the partial file is deleted, so no stray file is left next to the target.
    if (rc != 0)
        std::remove(partial.c_str());
    return rc;
}

} // namespace

uint64_t dlhpr_download(uint64_t jobId, const char* url, const char* path, const char* cookies)
{
    // options holds its own value, so the session changes below never reach the shared properties.
    // Cookies replace the snapshot's only when non-empty.
    net::FileDownloadOptions options = net::CDownloadProperties::instance().snapshot();
    if (cookies && *cookies)
        options.session.cookies = cookies;
    SStreamRequest request;
    // The job's headers apply only for a non-zero id whose job knows this stream link. The referer
    // is then always overwritten, even with an empty one, and the job's headers are appended after
    // the defaults.
    if (jobId != 0 && url && CJobTable::instance().streamRequest(static_cast<uint32_t>(jobId), url, request)) {
        if (!request.userAgent.empty())
            options.session.userAgent = request.userAgent;
        options.session.referer = request.referer;
        options.session.headers.insert(options.session.headers.end(), request.headers.begin(), request.headers.end());
    }
    // A null url or path reaches the manager as an empty string. Its id is returned as is.
    return net::CDownloadManager::instance().start(url ? url : "", path ? path : "", options);
}

int dlhpr_getProgress(uint64_t downloadId, double* percent, int* error, bool* completed, uint64_t expectedSize)
{
    net::DownloadStatus status;
    // Id 0 and ids wider than 32 bits count as unknown. They are reported as kStopped both in
    // *error and as the return value.
    const bool known = downloadId != 0 && downloadId <= UINT32_MAX
        && net::CDownloadManager::instance().status(static_cast<uint32_t>(downloadId), status,
                                                    static_cast<int64_t>(expectedSize));
    if (!known) {
        if (error)
            *error = err::kStopped;
        return err::kStopped;
    }
    if (percent)
        *percent = status.percent;
    if (error)
        *error = status.error;
    if (completed)
        *completed = status.completed;
    return 0;
}

int dlhpr_getRemoteFileSize(const char* url, uint64_t* size, int* /*reserved*/)
{
    int64_t remote = -1;
    const int rc = net::getRemoteFileSize(url ? url : "", remote);
    if (size)
        *size = rc == 0 && remote > 0 ? static_cast<uint64_t>(remote) : 0;
    return rc;
}

int dlhpr_pauseDownload(uint64_t downloadId)
{
    // Ids that do not fit in 32 bits are answered with kStopped without asking the manager.
    return downloadId > UINT32_MAX ? err::kStopped
                                   : net::CDownloadManager::instance().pause(static_cast<uint32_t>(downloadId));
}

int dlhpr_resumeDownload(uint64_t downloadId)
{
    return downloadId > UINT32_MAX ? err::kStopped
                                   : net::CDownloadManager::instance().resume(static_cast<uint32_t>(downloadId));
}

int dlhpr_stop(uint64_t downloadId)
{
    return downloadId > UINT32_MAX ? err::kStopped
                                   : net::CDownloadManager::instance().stop(static_cast<uint32_t>(downloadId));
}

int dlhpr_downloadSync(const char* url, const char* path, const char* cookies, int flag)
{
    if (!url || !path || !*path)
        return net::err::kCannotOpenOutput;
    // Any non-zero flag goes straight to the dl2 downloader. Only flag 0 gets the playlist
    // handling below.
    if (flag != 0)
        return dl2_downloadSync(url, path, cookies ? cookies : "", flag);
    // A playlist: its relative links only make sense next to the link it came from.
    net::HttpRequest request;
    request.url = url;
    if (cookies)
        request.session.cookies = cookies;
    // The in-memory fetch is bounded to 16 MiB and 120000 ms (two minutes) in total.
    net::RequestLimits limits;
    limits.maxBytes = kMaxPlaylistBytes;
    limits.totalTimeoutMs = 120000;
    net::HttpResponse response;
    const int rc = net::fetchToMemory(std::move(request), limits, response);
    if (rc != 0) {
        SAFFREL_LOG(3, "DlHpr") << "dlhpr_downloadSync | " << rc << " | " << net::err::describe(rc);
        return rc;
    }
    // Relative links are resolved against the link reached after redirects, and against the
    // caller's url when none is reported.
    const std::string base = response.effectiveUrl.empty() ? std::string(url) : response.effectiveUrl;
    // A body that is not an HLS playlist is saved unchanged.
    if (!isHlsPlaylist(response.body))
        return writeFileAtomically(path, response.body);
    // The HLS downloader takes no cookies: what its segment requests need lies beside the
    // playlist, and the downloader removes that file once read.
    const std::string headers = hlsRequestHeaders(url, cookies ? cookies : "");
    // The headers file is written before the playlist, so it is already in place when the playlist
    // appears. If writing it fails, no playlist is saved.
    if (!headers.empty()) {
        const int hrc = writeFileAtomically(std::string(path) + kHlsHeadersSuffix, headers);
        if (hrc != 0)
            return hrc;
    }
    return writeFileAtomically(path, absolutizeHlsPlaylist(response.body, base));
}

int dlhpr_downloadSyncForJob(uint64_t jobId, const char* url, const char* path, const char* cookies)
{
    if (!url || !path || !*path)
        return net::err::kCannotOpenOutput;
    videosite::SJob job;
    const bool known = videosite::CJobTable::instance().get(static_cast<uint32_t>(jobId), job);
    // An unknown job still downloads, just without a stop flag, so it cannot be stopped through
    // the job.
    return dl2_downloadSync(url, path, cookies ? cookies : "", 1, known ? job.stop.get() : nullptr);
}

int dlhpr_downloadPicture(const char* url, const char* path, const char* cookies,
                          const std::atomic<bool>* stop)
{
    if (!url || !path || !*path)
        return net::err::kCannotOpenOutput;
    return dl2_downloadSync(url, path, cookies ? cookies : "", 1, stop);
}

int dlhpr_downloadToMemory(const std::string& url, sys::IDataBuff* buffer, std::vector<char>& responseHeaders,
                           const std::string& cookies)
{
    std::string siteUrl;
    // Only links handed out by registerCaptionLink are redirected. Any other link, or a null
    // buffer, goes to dl2 unchanged.
    if (!buffer || !lookupCaptionLink(url, siteUrl))
        return dl2_downloadToMemory(url, buffer, responseHeaders, cookies);
    sys::DataBuff raw;
    const int rc = dl2_downloadToMemory(siteUrl, &raw, responseHeaders, cookies);
    if (rc != 0)
        return rc;
    const std::string document = raw.toString();
    std::string timedText;
    // Both branches return 0. A fetch failure has already returned its own code above.
    if (convertCaptionsToTimedText(document, timedText))
        buffer->assign(timedText);
    else
        buffer->assign(document); // an unknown format is handed on as the site sent it
    return 0;
}
