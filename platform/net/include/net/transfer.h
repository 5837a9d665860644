// The transfer core on libcurl and the one download interface of this library: connection
// settings shared by every request, one-shot requests into memory (GET, POST, HEAD), the
// remote size of a file, a blocking download into a file, and fetchToMemory/fetchToFile,
// the two calls with a caller's RequestLimits that the dl2_, dlutil_ and dlmgr_ calls
// forward to. Background downloads with ids, pause and resume live in download_manager.h.
// Every call returns 0 or a number of net/error_codes.h.
//
// Only http and https links are accepted (also after redirects); TLS peers are verified.
// All calls are thread-safe; curl_global_init runs once, on first use.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "net/request_limits.h"

namespace net {

// How to reach a server. Copied into each transfer when it starts.
struct SessionOptions {
    std::string userAgent;            // empty: the process default (setDefaultUserAgent)
    std::string proxy;                // libcurl proxy link: "http://host:3128",
                                      // "socks5h://host:1080"; empty: no proxy at all
    std::string proxyUserPwd;         // "user:password" for the proxy, or empty
    std::string cookies;              // Cookie header value "a=1; b=2", or empty
    std::string cookieFile;           // a Netscape cookie file to read (never written)
    std::vector<std::string> headers; // extra request headers, "Name: value"
    std::string referer;
    long connectTimeoutMs = 20000;
    // A transfer slower than lowSpeedBytes per second for lowSpeedSeconds fails with
    // err::kTimedOut; this catches stalled connections without capping long downloads.
    long lowSpeedBytes = 1;
    long lowSpeedSeconds = 30;
    long totalTimeoutMs = 0;          // whole transfer; 0 = no limit
    long maxRedirects = 10;
    // Follow a redirect only to the scheme, host and port the request was sent to; any
    // other ends the request with err::kRedirectRefused (logged). For the online services.
    bool sameServerRedirectsOnly = false;
    bool verifyTls = true;
};

// Process-wide defaults that SessionOptions starts from (see defaultSession()).
void setDefaultUserAgent(const std::string& userAgent);
void setDefaultProxy(const std::string& proxy, const std::string& proxyUserPwd = std::string());
// A copy of the defaults: user agent and proxy filled in, everything else as declared.
SessionOptions defaultSession();

// True for http:// and https:// links (case-insensitive scheme, non-empty host).
bool isHttpUrl(const std::string& url);

// The absolute link of ref relative to base (RFC 3986, as libcurl follows a redirect: "."
// and ".." segments collapse); empty when either cannot be read.
std::string resolveUrl(const std::string& base, const std::string& ref);

struct HttpRequest {
    std::string url;
    std::string method = "GET";       // "GET", "POST" or "HEAD"
    std::string body;                 // POST body, sent as is
    SessionOptions session = defaultSession();
    size_t maxBodyBytes = 64u << 20;  // a larger answer fails with err::kSizeMismatch
    // When it turns true the request ends with err::kStopped within about a second.
    const std::atomic<bool>* cancel = nullptr;
};

struct HttpResponse {
    long status = 0;                  // the last HTTP status (after redirects)
    std::string body;
    std::string headers;              // raw header lines of the last response
    std::string effectiveUrl;         // the link after redirects
    std::string contentType;
};

// One request. An answer of 400 or more is err::fromHttpStatus(status); the response is
// still filled so that callers may read an error page.
int performRequest(const HttpRequest& request, HttpResponse& response);

// GET into memory. maxBytes bounds the body.
int downloadToMemory(const std::string& url, std::string& body,
                     const SessionOptions& session = defaultSession(),
                     size_t maxBytes = 64u << 20);

// The size in bytes of the resource (HEAD; when the server gives no length, a one-byte
// range request reads the total from Content-Range). size is -1 when still unknown,
// which is not an error. When cancel turns true the call ends with err::kStopped within
// about a second.
int getRemoteFileSize(const std::string& url, int64_t& size,
                      const SessionOptions& session = defaultSession(),
                      const std::atomic<bool>* cancel = nullptr);

// How a file download runs. Copied when the download starts.
struct FileDownloadOptions {
    SessionOptions session = defaultSession();
    int connections = 1;              // parallel byte-range connections, 1 to 32
    int64_t maxBytesPerSecond = 0;    // for the whole download; 0 = no limit
    int64_t expectedSize = 0;         // for progress when the server sends no length
    int maxRetries = 8;               // reconnects of a dropped connection without progress
    int64_t maxBytes = 0;             // a larger file fails with err::kSizeMismatch; 0 = any
    // One deadline for the whole download, every reconnect included; past it the download
    // fails with err::kTimedOut. 0 = none (session.totalTimeoutMs bounds each attempt).
    long deadlineMs = 0;
    // When not empty, the finished download appends its best speed to this file:
    // "\n" + "YYYY-mm-dd.II:MM:SS;<bytes per second>;<host>;0;".
    std::string speedRecordFile;
};

// Progress of a file download, safe to read from any thread.
struct DownloadProgress {
    int64_t received = 0;             // bytes on disk (or counted, when discarding)
    int64_t total = -1;               // size from the server, else expectedSize, else -1
};

// Downloads url into path and returns when done. The data goes to a new partial file,
// "<path>.part" (or "<path>.1.part" and so on when a file has that name, which is left
// alone), and is renamed to path only when complete with the announced size; on failure
// or stop the partial file is removed and path is left untouched. An empty path downloads and
// discards the bytes (a speed test). cancel, when given, stops the download with
// err::kStopped as soon as it turns true. onProgress, when given, is called from the
// download's thread about every 100 ms.
int downloadToFile(const std::string& url, const std::string& path,
                   const FileDownloadOptions& options = FileDownloadOptions(),
                   const std::atomic<bool>* cancel = nullptr,
                   const std::function<void(const DownloadProgress&)>& onProgress = nullptr);

// One request into memory under a caller's bounds: the non-zero fields of limits replace
// the request's (20 s to connect, 120 s in all, maxBodyBytes), its cancel flag and
// same-server rule are added.
int fetchToMemory(HttpRequest request, const RequestLimits& limits, HttpResponse& response);

// A GET of url into the file at path (a partial name, renamed when complete) under a
// caller's bounds. cookies: a Cookie header value or empty; connections: 1 to 32. Defaults
// that limits' non-zero fields replace: 20 s to connect, 64 MiB, and 120 s in all, which
// bounds each attempt and all of them together (a trickling server is not retried past it).
// An empty path is err::kCannotOpenOutput.
int fetchToFile(const std::string& url, const std::string& path, const std::string& cookies,
                int connections, const RequestLimits& limits = RequestLimits());

// The name a download writes to before it is complete, when no file has it yet.
std::string partialFilePath(const std::string& path);

} // namespace net
