// One file download over one or more byte-range connections, driven by a libcurl multi
// handle on the calling thread. The first connection asks for "bytes=0-"; once the
// server shows the size and serves ranges, the rest of the file is split among the
// connections, and a connection that finishes early takes over half of the largest
// remaining part. A dropped connection is retried from where it stopped (bounded). The
// speed limit is a token bucket over all connections together.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "curl_easy.h"
#include "file_sink.h"
#include "range_plan.h"
#include "net/transfer.h"
#include "rate_control.h"

namespace net {
namespace detail {

class CFileDownload {
public:
    static constexpr int kPaused = -2;

    CFileDownload(std::string url, std::string path, FileDownloadOptions options);
    ~CFileDownload();
    CFileDownload(const CFileDownload&) = delete;
    CFileDownload& operator=(const CFileDownload&) = delete;

    void setCancelFlag(const std::atomic<bool>* cancel) { m_cancel = cancel; }
    void setProgressCallback(std::function<void(const DownloadProgress&)> cb)
    {
        m_onProgress = std::move(cb);
    }

    // Runs until the download has finished or is paused: 0 (the file is at its final
    // name), an error code (the partial file is removed), or kPaused (the partial file and
    // the state stay; run() again continues).
    int run();
    // Removes the partial file of a paused download that will not be continued.
    void abandon();

    // Thread-safe requests, seen within one poll interval.
    void requestStop();
    void requestPause();
    void clearPause() { m_pause = false; }

    int64_t received() const { return m_received.load(); }
    // The size from the server, else the expected size of the options, else -1.
    int64_t total() const;
    double bytesPerSecond() const { return m_rate.load(); }

private:
    struct Conn;
    static constexpr int kRestart = -3;  // a connection found that ranges are not served
    enum class Ranges { Unknown, Yes, No };

    static size_t onData(char* data, size_t size, size_t count, void* user);
    static size_t onHeader(char* data, size_t size, size_t count, void* user);

    int checkResponse(Conn& c);
    int learnFromResponse(Conn& c);
    void launch(CURLM* multi);
    bool startConn(CURLM* multi, size_t part);
    void finishConn(CURLM* multi, Conn* c, CURLcode rc);
    void removeAll(CURLM* multi);
    void restartFromScratch(CURLM* multi);
    void resumeThrottled(std::chrono::steady_clock::time_point now);
    void writeSpeedRecord();
    int complete();

    const std::string m_url;
    std::string m_transferUrl;  // the link after the first connection's redirects
    const FileDownloadOptions m_opt;
    CFileSink m_sink;

    CRangePlan m_plan;
    std::vector<Conn*> m_conns;
    Ranges m_ranges = Ranges::Unknown;
    bool m_started = false;
    bool m_everAnswered = false;
    int m_restarts = 0;
    int m_failure = 0;

    const std::atomic<bool>* m_cancel = nullptr;
    std::atomic<bool> m_stop {false};
    std::atomic<bool> m_pause {false};
    std::atomic<int64_t> m_received {0};
    std::atomic<int64_t> m_total {-1};  // -1 until learnt; read by other threads
    std::atomic<double> m_rate {0.0};
    std::function<void(const DownloadProgress&)> m_onProgress;

    std::mutex m_multiMutex;    // guards m_multi for wake-ups from other threads
    CURLM* m_multi = nullptr;

    CTokenBucket m_bucket;
    CSpeedMeter m_meter;
};

} // namespace detail
} // namespace net
