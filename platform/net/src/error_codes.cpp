/*
 * Maps errno values to net error codes and gives each code readable text, including libcurl and
 * HTTP codes stored at an offset from their base.
 */
#include "net/error_codes.h"

#include <cerrno>

#include <curl/curl.h>

namespace net {
namespace err {

int fromErrno(int e)
{
    // Only out-of-space and out-of-quota count as disk full; any other errno reads as an
    // unopenable output.
    return (e == ENOSPC || e == EDQUOT) ? kDiskFull : kCannotOpenOutput;
}

std::string describe(int code)
{
    switch (code) {
    case kOk: return "OK";
    case kCannotOpenOutput: return "Cannot open output file";
    case kUnsupportedUrl: return "Unsupported URL";
    case kStopped: return "Stopped";
    case kDiskFull: return "Not enough free space";
    case kSizeMismatch: return "Size differs from the announced size";
    case kPlaceholderHost: return "Placeholder address refused";
    case kRedirectRefused: return "Redirect to another server refused";
    default: break;
    }
    // Subtracting the base restores the CURLcode or HTTP status. Example: kHttpBase + 404 reads
    // "HTTP 404".
    if (isCurlError(code))
        return curl_easy_strerror(static_cast<CURLcode>(code - kCurlBase));
    if (isHttpError(code))
        return "HTTP " + std::to_string(code - kHttpBase);
    return "Error " + std::to_string(code);
}

} // namespace err
} // namespace net
