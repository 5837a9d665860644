// The one table of transfer error numbers. Every HTTP call of the download libraries
// (file and memory downloads, the dl2_/dlutil_/dlmgr_ calls) and the video-site layer
// report failures with these numbers, and the main window turns them into messages.
//
//   0                    success
//   101                  the output file cannot be created or written (not a full disk)
//   100001               the link is not an http or https link
//   100010               stopped by the caller
//   100024               the disk is full (ENOSPC / EDQUOT while writing)
//   100025               the server sent a different size than it announced
//   100026               a placeholder address (a host under ".invalid") was refused
//                        before any lookup (net/placeholder_guard.h)
//   100027               a redirect to another scheme, host or port was refused (a
//                        request kept to its own server)
//   103000 + CURLcode    a libcurl failure, e.g. 103005 proxy not resolved,
//                        103006 host not resolved, 103007 connection refused,
//                        103028 timed out (also a stalled connection), 103018 dropped
//   105000 + status      an HTTP error status, e.g. 105404 not found, 105500 server error
#pragma once

#include <string>

namespace net {
namespace err {

constexpr int kOk = 0;
constexpr int kCannotOpenOutput = 101;
constexpr int kUnsupportedUrl = 100001;
constexpr int kStopped = 100010;
constexpr int kDiskFull = 100024;
constexpr int kSizeMismatch = 100025;
constexpr int kPlaceholderHost = 100026;
constexpr int kRedirectRefused = 100027;

constexpr int kCurlBase = 103000;
constexpr int kProxyNotResolved = 103005;    // kCurlBase + CURLE_COULDNT_RESOLVE_PROXY
constexpr int kHostNotResolved = 103006;     // kCurlBase + CURLE_COULDNT_RESOLVE_HOST
constexpr int kConnectionRefused = 103007;   // kCurlBase + CURLE_COULDNT_CONNECT
constexpr int kPartialTransfer = 103018;     // kCurlBase + CURLE_PARTIAL_FILE
constexpr int kTimedOut = 103028;            // kCurlBase + CURLE_OPERATION_TIMEDOUT
constexpr int kTooManyRedirects = 103047;    // kCurlBase + CURLE_TOO_MANY_REDIRECTS

constexpr int kHttpBase = 105000;
constexpr int kPageNotFound = 105404;        // kHttpBase + 404

inline int fromCurl(int curlCode) { return curlCode == 0 ? kOk : kCurlBase + curlCode; }
inline int fromHttpStatus(long status) { return kHttpBase + static_cast<int>(status); }
inline bool isCurlError(int code) { return code > kCurlBase && code < kCurlBase + 1000; }
inline bool isHttpError(int code) { return code >= kHttpBase + 100 && code < kHttpBase + 1000; }
// The number for a failed file write or open: kDiskFull for ENOSPC and EDQUOT, else
// kCannotOpenOutput.
int fromErrno(int e);

// A short English description for logs ("HTTP 404", "Couldn't resolve host name" ...).
std::string describe(int code);

} // namespace err
} // namespace net
