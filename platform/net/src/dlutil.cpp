/*
 * Holds two download entry points and the helper that merges caller limits into request settings.
 * dlutil_downloadToMemory runs one performRequest and copies the headers and body out.
 * dlutil_downloadSync hands a file download to net::downloadToFile with a capped connection count,
 * a 64 MiB default size cap and a two-minute default timeout, and any positive limit overrides
 * these defaults.
 */
#include "net/dlutil.h"

#include <algorithm>

#include "curl_easy.h"
#include "foundation/log.h"
#include "net/error_codes.h"
#include "net/transfer.h"

namespace {

// 64 << 20 = 67108864 bytes, the default size cap for downloads to a file.
constexpr size_t kMaxFileBytes = 64u << 20;
constexpr long kTotalTimeoutMs = 120000;

} // namespace

namespace net {
namespace detail {

// Only positive limits override, so zero or negative values keep what the session and maxBytes
// already hold. The same-server redirect restriction can be switched on here but never off.
void applyLimits(const RequestLimits& limits, SessionOptions& session, size_t& maxBytes)
{
    if (limits.connectTimeoutMs > 0)
        session.connectTimeoutMs = limits.connectTimeoutMs;
    if (limits.totalTimeoutMs > 0)
        session.totalTimeoutMs = limits.totalTimeoutMs;
    if (limits.maxBytes > 0)
        maxBytes = limits.maxBytes;
    if (limits.sameServerRedirectsOnly)
        session.sameServerRedirectsOnly = true;
}

} // namespace detail
} // namespace net

int dlutil_downloadToMemory(const std::string& url, sys::IDataBuff* buffer,
                            std::vector<char>& responseHeaders, const std::string& cookies,
                            const net::RequestLimits& limits)
{
    if (!buffer)
        return net::err::kCannotOpenOutput;
    net::HttpRequest request;
    request.url = url;
    request.session.cookies = cookies;
    request.cancel = limits.cancel;
    net::detail::applyLimits(limits, request.session, request.maxBodyBytes);
    net::HttpResponse response;
    const int r = net::performRequest(request, response);
    // Headers are handed back even when the request failed.
    responseHeaders.assign(response.headers.begin(), response.headers.end());
    if (r != net::err::kOk) {
        SAFFREL_LOG(3, "Net") << "dlutil_downloadToMemory | " << r << " "
                              << net::err::describe(r) << " | " << url;
        return r;
    }
    // The buffer is cleared only after success, so a failed request leaves its earlier contents
    // untouched.
    buffer->clear();
    if (!response.body.empty() && !buffer->append(response.body.data(), response.body.size()))
        return net::err::kSizeMismatch;
    return net::err::kOk;
}

int dlutil_downloadSync(const char* url, const char* path, const char* cookies,
                        unsigned long connections, const net::RequestLimits& limits)
{
    if (!url || !path || !*path)
        return net::err::kCannotOpenOutput;
    net::FileDownloadOptions options;
    if (cookies)
        options.session.cookies = cookies;
    // Example: 0 or 1 gives 1 connection, 8 gives 8, and 100 is capped to 32.
    options.connections = connections > 1 ? static_cast<int>(std::min(connections, 32ul)) : 1;
    options.session.totalTimeoutMs = kTotalTimeoutMs;
    size_t maxBytes = kMaxFileBytes;
    net::detail::applyLimits(limits, options.session, maxBytes);
    options.maxBytes = static_cast<int64_t>(maxBytes);
    // Read after applyLimits, so a caller's totalTimeoutMs also sets the deadline for the whole
    // file.
    options.deadlineMs = options.session.totalTimeoutMs;
    const int r = net::downloadToFile(url, path, options, limits.cancel);
    if (r != net::err::kOk)
        SAFFREL_LOG(3, "Net") << "dlutil_downloadSync | " << r << " " << net::err::describe(r)
                              << " | " << url;
    return r;
}
