// The failure numbers of the video download library. Transfer failures use the table of
// net/error_codes.h (103000 + libcurl code, 105000 + HTTP status, 100024 disk full, 101
// output file); the numbers below are the site-level ones. The main window shows its own
// text for the numbers it knows and "Error N" for the others.
#pragma once

namespace videosite {
namespace err {

constexpr int kOk = 0;
constexpr int kProgramMissing = -10;        // the yt-dlp program cannot be started
constexpr int kNoInfo = 1000;               // the media information could not be read
constexpr int kLoginRequired = 1001;
constexpr int kUnavailable = 1002;
constexpr int kNotInCountry = 1006;
constexpr int kRemoved = 1007;              // removed by the uploader or the site
constexpr int kAccountGone = 1009;          // the uploader's account no longer exists
constexpr int kAgeRestricted = 3000;
constexpr int kRtmp = 4001;
constexpr int kUnsupportedUrl = 100001;
constexpr int kUnknownJob = 100007;         // a job id that was never given or was removed
constexpr int kStopped = 100010;            // stopped by the caller
constexpr int kBufferTooSmall = 100023;     // an out-buffer cannot hold even one entry
constexpr int kProxyNotResolved = 103005;
constexpr int kHostNotResolved = 103006;
constexpr int kConnectionRefused = 103007;
constexpr int kTimedOut = 103028;           // yt-dlp ran past its time limit, or the site
constexpr int kPageNotFound = 105404;
constexpr int kHttpBase = 105000;           // + the HTTP status the site answered
constexpr int kCookieBrowserUnsupported = 106001; // the cookie browser does not exist here
constexpr int kCookieBrowserMissing = 106002;     // the cookie browser is not installed
constexpr int kCookiesUnreadable = 106003;        // its cookies could not be read
constexpr int kProgramFailed = 106010;      // yt-dlp failed in a way not listed here
constexpr int kBadProgramOutput = 106011;   // yt-dlp's answer is not the JSON expected

} // namespace err
} // namespace videosite
