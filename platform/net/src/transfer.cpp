/*
 * Runs HTTP transfers on libcurl easy handles. Process-wide defaults for user agent and proxy seed
 * each session. performRequest performs one GET, POST or HEAD into memory, and its callbacks
 * handle cancellation, the body bound and refused redirects. fetchToMemory and fetchToFile lay a
 * caller's limits over a request's own bounds. getRemoteFileSize tries HEAD first, then a one-byte
 * range request. File transfers go to detail::CFileDownload.
 */
#include "net/transfer.h"

#include <strings.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>
#include <mutex>

#include "curl_easy.h"
#include "file_download.h"
#include "foundation/log.h"
#include "net/error_codes.h"
#include "net/placeholder_guard.h"

namespace net {

namespace {

// The mutex guards all three strings; the setters and defaultSession take it before touching them.
struct Defaults {
    std::mutex mutex;
    std::string userAgent = "Saffrel/4.1 (Linux x86_64)";
    std::string proxy;
    std::string proxyUserPwd;
};

Defaults& defaults()
{
    // A function-local static is built once, on first use, even when threads race to call this.
    static Defaults d;
    return d;
}

// The bounds of fetchToFile where the caller's limits leave a field at 0.
constexpr long kFetchTimeoutMs = 120000;
// 64 MiB, that is 67108864 bytes.
constexpr size_t kFetchMaxBytes = 64u << 20;
// Upper bound for fetchToFile's connection count.
constexpr int kMaxConnections = 32;

// The limits' non-zero fields over a request's own bounds.
void applyLimits(const RequestLimits& limits, SessionOptions& session, size_t& maxBytes)
{
    // Zero fields keep the session's own values. The redirect rule can only be switched on here,
    // never off.
    if (limits.connectTimeoutMs > 0)
        session.connectTimeoutMs = limits.connectTimeoutMs;
    if (limits.totalTimeoutMs > 0)
        session.totalTimeoutMs = limits.totalTimeoutMs;
    if (limits.maxBytes > 0)
        maxBytes = limits.maxBytes;
    if (limits.sameServerRedirectsOnly)
        session.sameServerRedirectsOnly = true;
}

// Collects a response body up to a bound, and the header lines of the last response.
struct MemoryTarget {
    // Points at the response body being filled; onBody appends to it.
    std::string* body;
    std::string headers;
    size_t maxBytes;
    // Handed to detail::redirectRefusal so it can inspect the transfer that is following a
    // redirect.
    CURL* handle = nullptr;
    const std::atomic<bool>* cancel = nullptr;
    bool sameServerOnly = false;
    bool tooLarge = false;
    int refused = 0;          // a refused redirect: err::kPlaceholderHost or kRedirectRefused
};

// libcurl calls this often while a transfer runs, and about once a second when idle.
int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    // A non-zero return makes libcurl abort with CURLE_ABORTED_BY_CALLBACK, which performRequest
    // reports as kStopped.
    const auto* t = static_cast<MemoryTarget*>(user);
    return t->cancel && t->cancel->load() ? 1 : 0;
}

size_t onBody(char* data, size_t size, size_t count, void* user)
{
    auto* t = static_cast<MemoryTarget*>(user);
    const size_t n = size * count;
    // Example: maxBytes 100, 90 bytes held and a 20-byte chunk gives 110, over the bound.
    // Returning 0 makes libcurl stop with a write error, and tooLarge lets performRequest report a
    // size mismatch instead. A body of exactly maxBytes is accepted.
    if (t->body->size() + n > t->maxBytes) {
        t->tooLarge = true;
        return 0;
    }
    t->body->append(data, n);
    return n;
}

size_t onHeader(char* data, size_t size, size_t count, void* user)
{
    auto* t = static_cast<MemoryTarget*>(user);
    const size_t n = size * count;
    // Returning 0 from the header callback aborts the transfer; performRequest checks refused
    // before any other outcome.
    if (const int refusal = detail::redirectRefusal(t->handle, data, n, t->sameServerOnly)) {
        t->refused = refusal;
        return 0;
    }
    // A new status line starts the headers of the next response of a redirect chain.
    if (n >= 5 && std::string(data, 5) == "HTTP/")
        t->headers.clear();
    // Headers stop being stored past 1 MiB, but the transfer goes on.
    if (t->headers.size() + n <= (1u << 20))
        t->headers.append(data, n);
    return n;
}

int curlResult(CURLcode rc, const char* what, const std::string& url)
{
    // Failures are logged with the libcurl message before being mapped to the shared error table.
    if (rc == CURLE_OK)
        return err::kOk;
    SAFFREL_LOG(3, "Net") << what << " | " << curl_easy_strerror(rc) << " | " << url;
    return err::fromCurl(rc);
}

} // namespace

// Only sessions built afterwards by defaultSession see the new value.
void setDefaultUserAgent(const std::string& userAgent)
{
    std::lock_guard<std::mutex> lock(defaults().mutex);
    defaults().userAgent = userAgent;
}

void setDefaultProxy(const std::string& proxy, const std::string& proxyUserPwd)
{
    std::lock_guard<std::mutex> lock(defaults().mutex);
    defaults().proxy = proxy;
    defaults().proxyUserPwd = proxyUserPwd;
}

// The session is built outside the lock; only the copy of the shared strings is done under it.
SessionOptions defaultSession()
{
    SessionOptions s;
    std::lock_guard<std::mutex> lock(defaults().mutex);
    s.userAgent = defaults().userAgent;
    s.proxy = defaults().proxy;
    s.proxyUserPwd = defaults().proxyUserPwd;
    return s;
}

bool isHttpUrl(const std::string& url)
{
    size_t schemeLen = 0;
    // The scheme compare ignores case. The size test asks for at least one character after the
    // scheme.
    if (url.size() > 7 && strncasecmp(url.c_str(), "http://", 7) == 0)
        schemeLen = 7;
    else if (url.size() > 8 && strncasecmp(url.c_str(), "https://", 8) == 0)
        schemeLen = 8;
    else
        return false;
    const char c = url[schemeLen];
    if (c == '/' || c == '?' || c == '#' || c == ':')
        return false;
    // Control characters, DEL and spaces anywhere in the link make it unusable.
    for (char ch : url) {
        const auto u = static_cast<unsigned char>(ch);
        if (u < 0x20 || u == 0x7f || ch == ' ')
            return false;
    }
    return true;
}

std::string resolveUrl(const std::string& base, const std::string& ref)
{
    struct UrlDeleter {
        void operator()(CURLU* u) const { curl_url_cleanup(u); }
    };
    std::unique_ptr<CURLU, UrlDeleter> u(curl_url());
    // Setting ref on a handle that already holds base resolves ref against base; an absolute ref
    // replaces it. Any failure gives an empty string.
    if (!u || curl_url_set(u.get(), CURLUPART_URL, base.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK ||
        curl_url_set(u.get(), CURLUPART_URL, ref.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK)
        return std::string();
    char* out = nullptr;
    if (curl_url_get(u.get(), CURLUPART_URL, &out, 0) != CURLUE_OK || !out)
        return std::string();
    std::string result(out);
    // The string libcurl returned must be freed with curl_free once it has been copied.
    curl_free(out);
    return result;
}


int performRequest(const HttpRequest& request, HttpResponse& response)
{
    // The response is reset first, so every early return leaves it empty.
    response = HttpResponse();
    if (!isHttpUrl(request.url))
        return err::kUnsupportedUrl;
    if (detail::refusePlaceholder(request.url, "performRequest"))
        return err::kPlaceholderHost;
    // The header list is declared before the handle, so it is destroyed after it and stays valid
    // while the handle is in use.
    detail::SlistPtr headers;
    detail::EasyPtr easy = detail::makeEasy(request.url, request.session, headers);
    if (!easy)
        return err::fromCurl(CURLE_OUT_OF_MEMORY);
    CURL* h = easy.get();
    MemoryTarget target{&response.body, {}, request.maxBodyBytes, h, request.cancel,
                        request.session.sameServerRedirectsOnly};
    // A flag that is already set returns at once, without network. Otherwise progress reporting is
    // switched on, because libcurl calls the xferinfo callback only when NOPROGRESS is 0.
    if (request.cancel) {
        if (request.cancel->load())
            return err::kStopped;
        curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, onProgress);
        curl_easy_setopt(h, CURLOPT_XFERINFODATA, &target);
        curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    }
    // Compressed answers save time on pages and playlists; a HEAD asks for the length of
    // the file itself, so it accepts no encoding.
    if (request.method != "HEAD")
        curl_easy_setopt(h, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &target);
    curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(h, CURLOPT_HEADERDATA, &target);
    // A session without its own total timeout gets 120 seconds.
    if (request.session.totalTimeoutMs <= 0)
        curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, 120000L);
    if (request.method == "POST") {
        // libcurl reads the body from request.body during curl_easy_perform, and request outlives
        // that call.
        curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(h, CURLOPT_POSTFIELDS, request.body.c_str());
    } else if (request.method == "HEAD") {
        curl_easy_setopt(h, CURLOPT_NOBODY, 1L);
    } else if (request.method != "GET") {
        // Any method other than GET, POST or HEAD returns before anything is sent.
        return err::kUnsupportedUrl;
    }
    const CURLcode rc = curl_easy_perform(h);
    // Headers, status, final link and content type are filled before any error check, so callers
    // can inspect them on failure too.
    response.headers = std::move(target.headers);
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &response.status);
    const char* effective = nullptr;
    if (curl_easy_getinfo(h, CURLINFO_EFFECTIVE_URL, &effective) == CURLE_OK && effective)
        response.effectiveUrl = effective;
    const char* type = nullptr;
    if (curl_easy_getinfo(h, CURLINFO_CONTENT_TYPE, &type) == CURLE_OK && type)
        response.contentType = type;
    // A refusing header callback shows up as a libcurl write error, so the refusal is reported
    // ahead of the libcurl code. Then come cancellation, the size bound, other libcurl failures
    // and HTTP status.
    if (target.refused)
        return target.refused;
    if (rc == CURLE_ABORTED_BY_CALLBACK)
        return err::kStopped;
    if (target.tooLarge) {
        SAFFREL_LOG(3, "Net") << "performRequest | answer larger than " << request.maxBodyBytes
                              << " bytes | " << request.url;
        return err::kSizeMismatch;
    }
    if (const int r = curlResult(rc, "performRequest", request.url))
        return r;
    // A completed transfer with status 400 or above is still a failure, mapped from the HTTP
    // status.
    if (response.status >= 400) {
        SAFFREL_LOG(3, "Net") << "performRequest | HTTP " << response.status << " | "
                              << request.url;
        return err::fromHttpStatus(response.status);
    }
    return err::kOk;
}

int fetchToMemory(HttpRequest request, const RequestLimits& limits, HttpResponse& response)
{
    // request is a copy taken by value, so the limits change only that copy.
    applyLimits(limits, request.session, request.maxBodyBytes);
    // The limits' cancel flag replaces the request's own flag only when it is set.
    if (limits.cancel)
        request.cancel = limits.cancel;
    return performRequest(request, response);
}

int downloadToMemory(const std::string& url, std::string& body, const SessionOptions& session,
                     size_t maxBytes)
{
    HttpRequest request;
    request.url = url;
    request.session = session;
    request.maxBodyBytes = maxBytes;
    HttpResponse response;
    const int r = fetchToMemory(std::move(request), RequestLimits(), response);
    // On failure the body is emptied rather than holding partial data.
    body = r == err::kOk ? std::move(response.body) : std::string();
    return r;
}

namespace {

struct RangeProbe {
    CURL* handle = nullptr;
    std::string contentRange;
    bool sameServerOnly = false;
    int refused = 0;
    const std::atomic<bool>* cancel = nullptr;
};

int onProbeProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    const auto* p = static_cast<RangeProbe*>(user);
    return p->cancel && p->cancel->load() ? 1 : 0;
}

size_t onProbeHeader(char* data, size_t size, size_t count, void* user)
{
    auto* p = static_cast<RangeProbe*>(user);
    if (const int refusal = detail::redirectRefusal(p->handle, data, size * count, p->sameServerOnly)) {
        p->refused = refusal;
        return 0;
    }
    std::string value;
    // When several Content-Range headers arrive over redirects, the last one is kept.
    if (detail::headerValue(data, size * count, "Content-Range", value))
        p->contentRange = value;
    return size * count;
}

size_t onProbeBody(char*, size_t, size_t, void*)
{
    // Returning 0 makes libcurl stop with CURLE_WRITE_ERROR, which getRemoteFileSize treats as
    // success.
    return 0;  // the size is known from the headers; the body is not wanted
}

} // namespace

int getRemoteFileSize(const std::string& url, int64_t& size, const SessionOptions& session,
                      const std::atomic<bool>* cancel)
{
    // -1 means unknown; failure paths before the probe's answer leave it so.
    size = -1;
    HttpRequest head;
    head.url = url;
    head.method = "HEAD";
    head.session = session;
    head.cancel = cancel;
    HttpResponse response;
    // A 405 or 501 answer means the server rejects HEAD, so the code falls through to the range
    // probe instead of failing.
    if (const int r = performRequest(head, response); r != err::kOk &&
        !(err::isHttpError(r) && (response.status == 405 || response.status == 501)))
        return r;
    if (response.status < 400) {
        // Scans the header lines of the last response. The first Content-Length that is wholly a
        // non-negative decimal number is the answer; other values fall through to the probe.
        for (size_t b = 0; b < response.headers.size();) {
            size_t e = response.headers.find('\n', b);
            if (e == std::string::npos)
                e = response.headers.size();
            std::string value;
            if (detail::headerValue(response.headers.data() + b, e - b, "Content-Length", value)) {
                char* end = nullptr;
                const long long n = std::strtoll(value.c_str(), &end, 10);
                if (end && *end == '\0' && n >= 0) {
                    size = n;
                    return err::kOk;
                }
            }
            b = e + 1;
        }
    }
    // Some servers answer HEAD without a length (or refuse HEAD): ask for one byte.
    detail::SlistPtr headers;
    detail::EasyPtr easy = detail::makeEasy(url, session, headers);
    if (!easy)
        return err::fromCurl(CURLE_OUT_OF_MEMORY);
    CURL* h = easy.get();
    RangeProbe probe;
    probe.handle = h;
    probe.cancel = cancel;
    probe.sameServerOnly = session.sameServerRedirectsOnly;
    if (cancel) {
        if (cancel->load())
            return err::kStopped;
        curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, onProbeProgress);
        curl_easy_setopt(h, CURLOPT_XFERINFODATA, &probe);
        curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    }
    // Asks for the first byte only. FAILONERROR turns statuses of 400 and above into
    // CURLE_HTTP_RETURNED_ERROR, which is mapped from the status.
    curl_easy_setopt(h, CURLOPT_RANGE, "0-0");
    curl_easy_setopt(h, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, onProbeHeader);
    curl_easy_setopt(h, CURLOPT_HEADERDATA, &probe);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, onProbeBody);
    // A session without its own total timeout gets 60 seconds here.
    if (session.totalTimeoutMs <= 0)
        curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, 60000L);
    const CURLcode rc = curl_easy_perform(h);
    long status = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    if (probe.refused)
        return probe.refused;
    if (rc == CURLE_ABORTED_BY_CALLBACK)
        return err::kStopped;
    if (rc == CURLE_HTTP_RETURNED_ERROR)
        return err::fromHttpStatus(status);
    if (rc != CURLE_OK && rc != CURLE_WRITE_ERROR)
        return curlResult(rc, "getRemoteFileSize", url);
    // 206 means the range was honoured, and the total comes from the Content-Range value. Any
    // other success means the range was ignored, and libcurl's length is used; that may be -1 when
    // the server sent none.
    if (status == 206) {
        size = detail::contentRangeTotal(probe.contentRange);
    } else {
        curl_off_t length = -1;
        curl_easy_getinfo(h, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        size = length;
    }
    return err::kOk;
}

std::string partialFilePath(const std::string& path)
{
    // "video.mp4" gives "video.mp4.part".
    return path + ".part";
}

int downloadToFile(const std::string& url, const std::string& path,
                   const FileDownloadOptions& options, const std::atomic<bool>* cancel,
                   const std::function<void(const DownloadProgress&)>& onProgress)
{
    detail::CFileDownload download(url, path, options);
    download.setCancelFlag(cancel);
    download.setProgressCallback(onProgress);
    const int r = download.run();
    // A paused download cannot be resumed through this synchronous call, so it is reported as
    // stopped.
    return r == detail::CFileDownload::kPaused ? err::kStopped : r;
}

int fetchToFile(const std::string& url, const std::string& path, const std::string& cookies,
                int connections, const RequestLimits& limits)
{
    // An empty path is refused before any network work.
    if (path.empty())
        return err::kCannotOpenOutput;
    FileDownloadOptions options;
    options.session.cookies = cookies;
    // For example, 0 connections become 1 and 100 become 32.
    options.connections = std::clamp(connections, 1, kMaxConnections);
    options.session.totalTimeoutMs = kFetchTimeoutMs;
    size_t maxBytes = kFetchMaxBytes;
    applyLimits(limits, options.session, maxBytes);
    options.maxBytes = static_cast<int64_t>(maxBytes);
    // The deadline follows the total timeout that remains after the limits: 120 seconds unless the
    // caller set one.
    options.deadlineMs = options.session.totalTimeoutMs;
    return downloadToFile(url, path, options, limits.cancel);
}

} // namespace net
