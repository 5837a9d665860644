// The dl2_, dlutil_ and dlmgr_ calls: the names the rest of the program calls, each a
// forward to fetchToMemory or fetchToFile (net/transfer.h) that logs a failure under its
// own name and copies the answer into the caller's buffers.
#include "net/dl2.h"
#include "net/dlmgr.h"
#include "net/dlutil.h"

#include <algorithm>
#include <cstring>

#include "foundation/log.h"
#include "net/error_codes.h"
#include "net/transfer.h"

namespace {

// Example: options "OPT_POSTFIELDS=a=1&b=2" turn the request into a POST with the body "a=1&b=2",
// sent as is.
constexpr const char* kPostFields = "OPT_POSTFIELDS=";

int logged(int r, const char* call, const std::string& url)
{
    // Returns r unchanged so a call can be wrapped in it directly.
    if (r != net::err::kOk)
        SAFFREL_LOG(3, "Net") << call << " | " << r << " " << net::err::describe(r) << " | " << url;
    return r;
}

// Writes bytes into the caller's buffer; false when it cannot hold them.
bool fill(sys::IDataBuff* buffer, const std::string& bytes)
{
    buffer->clear();
    return bytes.empty() || buffer->append(bytes.data(), bytes.size());
}

// Header lines separated by "\r\n" or "\n", empty ones dropped.
std::vector<std::string> splitHeaderLines(const char* text)
{
    // CR and LF both end a line, so "A: 1\r\nB: 2\r\n" gives {"A: 1", "B: 2"}; the empty piece
    // between \r and \n is dropped. Null text gives an empty list.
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

// A GET into the caller's buffer, the raw header lines into responseHeaders.
int getToBuffer(const char* call, const std::string& url, sys::IDataBuff* buffer,
                std::vector<char>& responseHeaders, const std::string& cookies,
                const net::RequestLimits& limits)
{
    // A null buffer is refused before any request is made.
    if (!buffer)
        return net::err::kCannotOpenOutput;
    net::HttpRequest request;
    request.url = url;
    request.session.cookies = cookies;
    net::HttpResponse response;
    // The non-zero fields of limits replace the defaults of 20 s to connect, 120 s in all, and
    // maxBodyBytes. The cancel flag and the same-server rule are added.
    const int r = net::fetchToMemory(std::move(request), limits, response);
    // The headers are copied even when the request failed, so an error page's headers reach the
    // caller.
    responseHeaders.assign(response.headers.begin(), response.headers.end());
    if (logged(r, call, url) != net::err::kOk)
        return r;
    return fill(buffer, response.body) ? net::err::kOk : net::err::kSizeMismatch;
}

int getToFile(const char* call, const char* url, const char* path, const char* cookies,
              int connections, const net::RequestLimits& limits)
{
    // Nulls are checked here because a null char pointer cannot be turned into the std::string
    // that fetchToFile takes.
    if (!url || !path || !*path)
        return net::err::kCannotOpenOutput;
    // Null cookies become an empty string, which means no Cookie header.
    return logged(net::fetchToFile(url, path, cookies ? cookies : "", connections, limits), call, url);
}

} // namespace

int dl2_init(int productGroup)
{
    net::setDefaultUserAgent("Saffrel/4.1 (Linux x86_64; group " + std::to_string(productGroup) +
                             ")");
    return net::err::kOk;
}

int dl2_downloadSync(const char* url, const char* path, const char* cookies, int /*flag*/,
                     const std::atomic<bool>* cancel)
{
    // Playlist files and images get the same bounds.
    net::RequestLimits limits;
    // Every other limit stays 0, so fetchToFile's defaults apply: 20 s, 64 MiB and 120 s.
    limits.cancel = cancel;
    return getToFile("dl2_downloadSync", url, path, cookies, 1, limits);
}

int dl2_downloadToMemory(const std::string& url, sys::IDataBuff* buffer,
                         std::vector<char>& responseHeaders, const std::string& cookies)
{
    // Default limits, with no cancel flag.
    return getToBuffer("dl2_downloadToMemory", url, buffer, responseHeaders, cookies,
                       net::RequestLimits());
}

int dlutil_downloadToMemory(const std::string& url, sys::IDataBuff* buffer,
                            std::vector<char>& responseHeaders, const std::string& cookies,
                            const net::RequestLimits& limits)
{
    return getToBuffer("dlutil_downloadToMemory", url, buffer, responseHeaders, cookies, limits);
}

int dlutil_downloadSync(const char* url, const char* path, const char* cookies,
                        unsigned long connections, const net::RequestLimits& limits)
{
    // Values above 32 become 32 before the cast to int, so a large unsigned long cannot wrap to a
    // negative count. 0 is passed through as is.
    return getToFile("dlutil_downloadSync", url, path, cookies,
                     static_cast<int>(std::min(connections, 32ul)), limits);
}

int dlmgr_download(const char* url, const char* headers, const char* options,
                   sys::IDataBuff* responseHeaders, sys::IDataBuff* body, const char* cookies,
                   const net::RequestLimits& limits)
{
    // responseHeaders may be null; body may not.
    if (!url || !body)
        return net::err::kCannotOpenOutput;
    net::HttpRequest request;
    request.url = url;
    // makeEasy still drops any header line that is empty or contains a line break.
    request.session.headers = splitHeaderLines(headers);
    if (cookies)
        request.session.cookies = cookies;
    if (options && *options) {
        // Non-empty options must start with the prefix. Any other text returns kUnsupportedUrl
        // before a request is made.
        if (std::strncmp(options, kPostFields, std::strlen(kPostFields)) != 0) {
            SAFFREL_LOG(3, "Net") << "dlmgr_download | unknown option text | " << url;
            return net::err::kUnsupportedUrl;
        }
        request.method = "POST";
        request.body = options + std::strlen(kPostFields);
    }
    net::HttpResponse response;
    const int r = net::fetchToMemory(std::move(request), limits, response);
    // The headers are filled whenever a buffer is given, even on failure. Whether they fit is not
    // checked.
    if (responseHeaders)
        fill(responseHeaders, response.headers);
    if (logged(r, "dlmgr_download", url) != net::err::kOk)
        return r;
    return fill(body, response.body) ? net::err::kOk : net::err::kSizeMismatch;
}
