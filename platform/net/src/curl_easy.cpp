/*
 * Implements the helpers declared in curl_easy.h: a one-time libcurl init, easy handles set up
 * from SessionOptions, parsers for header lines and Content-Range values, and the retry rules for
 * dropped connections. makeEasy runs ensureCurlInit before creating a handle and returns the
 * header list through its SlistPtr argument, which the caller must keep alive for as long as the
 * handle is used. headerValue pulls out a header's value, and contentRangeTotal and
 * contentRangeStart read that value; retryable and retryDelay decide whether and when a part is
 * requested again.
 */
#include "curl_easy.h"

#include <strings.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace net {
namespace detail {

void ensureCurlInit()
{
    // call_once runs curl_global_init exactly once, and any thread that arrives during it waits
    // until it has finished.
    static std::once_flag once;
    // No curl_global_cleanup: downloads may still run while static objects are destroyed.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

EasyPtr makeEasy(const std::string& url, const SessionOptions& s, SlistPtr& headers)
{
    ensureCurlInit();
    EasyPtr easy(curl_easy_init());
    // curl_easy_init returns null on failure; the empty EasyPtr goes back to the caller and
    // headers is left as it was.
    if (!easy)
        return easy;
    CURL* h = easy.get();
    curl_easy_setopt(h, CURLOPT_URL, url.c_str());
    // Both lists allow only http and https, so libcurl refuses a redirect to any other scheme
    // instead of following it.
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, s.maxRedirects);
    // NOSIGNAL stops libcurl from using signals, which a multithreaded process needs.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_TCP_KEEPALIVE, 1L);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, s.connectTimeoutMs);
    // Both values must be positive. With the defaults (1 byte for 30 s), a connection that sends
    // nothing for 30 s ends as a timeout.
    if (s.lowSpeedBytes > 0 && s.lowSpeedSeconds > 0) {
        curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, s.lowSpeedBytes);
        curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, s.lowSpeedSeconds);
    }
    // 0 leaves libcurl without a total limit.
    if (s.totalTimeoutMs > 0)
        curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, s.totalTimeoutMs);
    if (!s.userAgent.empty())
        curl_easy_setopt(h, CURLOPT_USERAGENT, s.userAgent.c_str());
    // An empty proxy text switches proxies off, also those of the environment: the user's
    // own proxy setting is the only one that applies.
    curl_easy_setopt(h, CURLOPT_PROXY, s.proxy.c_str());
    if (!s.proxy.empty() && !s.proxyUserPwd.empty())
        curl_easy_setopt(h, CURLOPT_PROXYUSERPWD, s.proxyUserPwd.c_str());
    if (!s.cookies.empty())
        curl_easy_setopt(h, CURLOPT_COOKIE, s.cookies.c_str());
    if (!s.cookieFile.empty())
        curl_easy_setopt(h, CURLOPT_COOKIEFILE, s.cookieFile.c_str());
    if (!s.referer.empty())
        curl_easy_setopt(h, CURLOPT_REFERER, s.referer.c_str());
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, s.verifyTls ? 1L : 0L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, s.verifyTls ? 2L : 0L);
    // Empty lines and lines containing CR or LF are skipped. If an append fails it returns null,
    // so only that line is lost and the list built so far is kept.
    curl_slist* list = nullptr;
    for (const std::string& line : s.headers) {
        // A header line with a line break would smuggle a second header.
        if (line.find_first_of("\r\n") != std::string::npos || line.empty())
            continue;
        if (curl_slist* grown = curl_slist_append(list, line.c_str()))
            list = grown;
    }
    // The reset replaces any list the caller held before, even with null. The handle keeps only a
    // pointer to the list.
    headers.reset(list);
    if (list)
        curl_easy_setopt(h, CURLOPT_HTTPHEADER, list);
    return easy;
}

bool headerValue(const char* line, size_t len, const char* name, std::string& value)
{
    const size_t n = std::strlen(name);
    // The length check comes first so that line[n] is inside the line. Example: name
    // "Content-Range" and line "content-range: bytes 0-0/1234\r\n" give "bytes 0-0/1234", with the
    // CRLF trimmed off.
    if (len <= n || line[n] != ':' || strncasecmp(line, name, n) != 0)
        return false;
    size_t b = n + 1;
    size_t e = len;
    while (b < e && (line[b] == ' ' || line[b] == '\t'))
        ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(line[e - 1])))
        --e;
    value.assign(line + b, e - b);
    return true;
}

long long contentRangeTotal(const std::string& value)
{
    const size_t slash = value.rfind('/');
    if (slash == std::string::npos || slash + 1 >= value.size() || value[slash + 1] == '*')
        return -1;
    char* end = nullptr;
    const long long total = std::strtoll(value.c_str() + slash + 1, &end, 10);
    return (end && *end == '\0' && total >= 0) ? total : -1;
}

int64_t contentRangeStart(const std::string& value)
{
    const size_t digit = value.find_first_of("0123456789");
    if (digit == std::string::npos)
        return -1;
    char* end = nullptr;
    const long long start = std::strtoll(value.c_str() + digit, &end, 10);
    return (end && *end == '-') ? start : -1;
}

bool retryable(CURLcode rc)
{
    switch (rc) {
    case CURLE_PARTIAL_FILE:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_COULDNT_CONNECT:
    case CURLE_HTTP2:
    case CURLE_HTTP2_STREAM:
    case CURLE_SSL_CONNECT_ERROR:
        return true;
    // Every other code gives false, for example CURLE_COULDNT_RESOLVE_HOST.
    default:
        return false;
    }
}

std::chrono::milliseconds retryDelay(int failures)
{
    const int f = failures - 1;
    // failures 1 gives 0 ms, 2 gives 500, 3 gives 1000, 4 gives 2000, and 5 or more gives 4000. 0
    // or less also gives 0.
    return std::chrono::milliseconds(f <= 0 ? 0 : std::min(4000, 250 << std::min(f, 4)));
}

} // namespace detail
} // namespace net
