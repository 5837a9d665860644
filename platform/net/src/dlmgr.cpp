/*
 * Fetches one URL into caller buffers through net::performRequest. The header text is split into
 * lines, and cookies, the cancel flag and the limits are copied into an HttpRequest. Option text
 * that starts with the post-fields prefix turns the request into a POST. Response headers are
 * copied out even when the request fails, but the body is copied only on success.
 */
#include "net/dlmgr.h"

#include <cstring>
#include <string>
#include <vector>

#include "curl_easy.h"
#include "foundation/log.h"
#include "net/error_codes.h"
#include "net/transfer.h"

namespace {

constexpr const char* kPostFields = "OPT_POSTFIELDS=";

// Header lines separated by "\r\n" or "\n", empty ones dropped.
std::vector<std::string> splitHeaderLines(const char* text)
{
    std::vector<std::string> lines;
    if (!text)
        return lines;
    std::string line;
    for (const char* p = text;; ++p) {
        if (*p == '\n' || *p == '\r' || *p == '\0') {
            if (!line.empty())
                lines.push_back(line);
            line.clear();
            if (*p == '\0')
                break;
        } else {
            line += *p;
        }
    }
    return lines;
}

// Empties the buffer first, so old contents never survive. Empty bytes succeed without calling
// append at all.
bool fill(sys::IDataBuff* buffer, const std::string& bytes)
{
    buffer->clear();
    return bytes.empty() || buffer->append(bytes.data(), bytes.size());
}

} // namespace

int dlmgr_download(const char* url, const char* headers, const char* options,
                   sys::IDataBuff* responseHeaders, sys::IDataBuff* body, const char* cookies,
                   const net::RequestLimits& limits)
{
    if (!url || !body)
        return net::err::kCannotOpenOutput;
    net::HttpRequest request;
    request.url = url;
    request.session.headers = splitHeaderLines(headers);
    if (cookies)
        request.session.cookies = cookies;
    request.cancel = limits.cancel;
    net::detail::applyLimits(limits, request.session, request.maxBodyBytes);
    // Any non-empty option text must start with the prefix. Everything after the prefix becomes
    // the POST body verbatim.
    if (options && *options) {
        if (std::strncmp(options, kPostFields, std::strlen(kPostFields)) != 0) {
            SAFFREL_LOG(3, "Net") << "dlmgr_download | unknown option text | " << url;
            return net::err::kUnsupportedUrl;
        }
        request.method = "POST";
        request.body = options + std::strlen(kPostFields);
    }
    net::HttpResponse response;
    const int r = net::performRequest(request, response);
    // This runs before the result check, so the caller also gets the headers of a failed answer.
    if (responseHeaders)
        fill(responseHeaders, response.headers);
    if (r != net::err::kOk) {
        SAFFREL_LOG(3, "Net") << "dlmgr_download | " << r << " " << net::err::describe(r) << " | "
                              << url;
        return r;
    }
    // A failed append is reported as kSizeMismatch.
    return fill(body, response.body) ? net::err::kOk : net::err::kSizeMismatch;
}
