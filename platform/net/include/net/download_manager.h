// Background file downloads with ids: start, poll, pause, resume, stop. This is what the
// video download library's download calls stand on. Downloads run on their own threads;
// every member is thread-safe (pause and stop come from the GUI thread while workers
// poll). A finished download stays pollable for a bounded time (retention), then it is
// forgotten and polling it answers false.
//
// Pause ends the connections but keeps the partial file and what each connection has
// received; resume continues with range requests from there (from the start when the
// server does not serve ranges). Stop removes the partial file.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "net/transfer.h"

namespace net {

struct DownloadStatus {
    int64_t received = 0;             // bytes received so far
    int64_t total = -1;               // from the server, else the expected size, else -1
    double percent = 0.0;             // 0 to 100; 100 only when completed
    double bytesPerSecond = 0.0;      // average over the last few seconds
    int error = 0;                    // 0, or a number of net/error_codes.h
    bool completed = false;           // the file is at its final name (or was discarded)
    bool paused = false;
    bool stopped = false;
};

class CDownloadManager {
public:
    CDownloadManager();
    ~CDownloadManager();              // stops and joins every download
    CDownloadManager(const CDownloadManager&) = delete;
    CDownloadManager& operator=(const CDownloadManager&) = delete;

    // The process's manager, created on first use.
    static CDownloadManager& instance();

    // Starts downloading url into path (see downloadToFile for the partial file and
    // the empty path). Returns the download id: never 0, fits in 32 bits. A link that
    // is not http(s) still gets an id whose status carries err::kUnsupportedUrl.
    uint32_t start(const std::string& url, const std::string& path,
                   const FileDownloadOptions& options);

    // false when the id is unknown or forgotten. expectedSize, when above 0 and the
    // server sent no length, is used for the percentage.
    bool status(uint32_t id, DownloadStatus& out, int64_t expectedSize = 0) const;

    // 0 on success; err::kStopped for an unknown or finished id.
    int pause(uint32_t id);
    int resume(uint32_t id);
    int stop(uint32_t id);

    // Blocks until the download has finished (completed, failed or stopped) or the timeout
    // passes; true when finished.
    bool wait(uint32_t id, std::chrono::milliseconds timeout) const;

    // How long finished downloads stay pollable (default 10 minutes).
    void setRetention(std::chrono::milliseconds retention);

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace net
