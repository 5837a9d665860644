/*
 * Implements the dl2_ calls directly on the transfer core. dl2_init sets the process-wide user
 * agent. dl2_downloadSync runs a blocking file download bounded to 64 MiB and 120 s per attempt.
 * dl2_downloadToMemory makes one GET, copies the response headers into the caller's vector and the
 * body into the caller's buffer.
 */
#include "net/dl2.h"

#include <string>

#include "foundation/log.h"
#include "net/error_codes.h"
#include "net/transfer.h"

namespace {

// 64 MiB, the largest file dl2_downloadSync accepts.
constexpr size_t kMaxFileBytes = 64u << 20;

// Writes a body into the caller's buffer; false when it cannot hold it.
bool fillBuffer(sys::IDataBuff* buffer, const std::string& body)
{
    // The buffer is cleared first so it holds only this body. An empty body leaves it empty and
    // still counts as success.
    buffer->clear();
    return body.empty() || buffer->append(body.data(), body.size());
}

} // namespace

int dl2_init(int productGroup)
{
    // Applies to every session that defaultSession() builds after this call. A request built
    // earlier keeps the user agent it already copied.
    net::setDefaultUserAgent("Saffrel/4.1 (Linux x86_64; group " + std::to_string(productGroup) +
                             ")");
    return net::err::kOk;
}

int dl2_downloadSync(const char* url, const char* path, const char* cookies, int flag,
                     const std::atomic<bool>* cancel)
{
    // An empty path would make downloadToFile discard the bytes, so it is refused here.
    if (!url || !path || !*path)
        return net::err::kCannotOpenOutput;
    net::FileDownloadOptions options;
    if (cookies)
        options.session.cookies = cookies;
    // Limits each attempt only; deadlineMs stays 0, so retries together have no overall deadline.
    options.session.totalTimeoutMs = 120000;
    (void)flag;  // playlist files and images get the same bounds
    options.maxBytes = static_cast<int64_t>(kMaxFileBytes);
    const int r = net::downloadToFile(url, path, options, cancel);
    if (r != net::err::kOk)
        SAFFREL_LOG(3, "Net") << "dl2_downloadSync | " << r << " " << net::err::describe(r)
                              << " | " << url;
    return r;
}

int dl2_downloadToMemory(const std::string& url, sys::IDataBuff* buffer,
                         std::vector<char>& responseHeaders, const std::string& cookies)
{
    if (!buffer)
        return net::err::kCannotOpenOutput;
    net::HttpRequest request;
    request.url = url;
    request.session.cookies = cookies;
    net::HttpResponse response;
    const int r = net::performRequest(request, response);
    // The headers are copied before the result is checked, so callers can read them from an error
    // answer too.
    responseHeaders.assign(response.headers.begin(), response.headers.end());
    if (r != net::err::kOk) {
        SAFFREL_LOG(3, "Net") << "dl2_downloadToMemory | " << r << " " << net::err::describe(r)
                              << " | " << url;
        return r;
    }
    // A buffer that cannot take the body is reported as kSizeMismatch.
    return fillBuffer(buffer, response.body) ? net::err::kOk : net::err::kSizeMismatch;
}
