/*
 * Turns yt-dlp's error output into one of the library's error codes. The text is lowercased and
 * every line that begins with "error:" is collected. Each of those lines, in order, is matched
 * against a substring rule table, and the first rule that matches decides. When no error line
 * matches, the whole text is tried, with the HTTP status parse as each pass's last resort. Output
 * that matches nothing gives kNoInfo.
 */
#include "error_map.h"

#include <charconv>
#include <cstdlib>
#include <vector>

#include "text_util.h"
#include "videosite/error_codes.h"

namespace videosite {

namespace {

// One table rule: a lowercase substring and the code it yields.
struct SRule {
    const char* needle;
    int code;
};

// Most specific first: a cookie or proxy failure also mentions the page it was reading.
const SRule kRules[] = {
    {"cookies database", err::kCookiesUnreadable},
    {"failed to decrypt", err::kCookiesUnreadable},
    {"could not copy chrome cookie", err::kCookiesUnreadable},
    {"unsupported browser", err::kCookieBrowserUnsupported},
    {"unable to connect to proxy", err::kProxyNotResolved},
    {"cannot connect to proxy", err::kProxyNotResolved},
    {"tunnel connection failed", err::kProxyNotResolved},
    {"proxyerror", err::kProxyNotResolved},
    {"name or service not known", err::kHostNotResolved},
    {"temporary failure in name resolution", err::kHostNotResolved},
    {"nodename nor servname", err::kHostNotResolved},
    {"getaddrinfo failed", err::kHostNotResolved},
    {"failed to resolve", err::kHostNotResolved},
    {"no address associated with hostname", err::kHostNotResolved},
    {"connection refused", err::kConnectionRefused},
    {"timed out", err::kTimedOut},
    {"no space left on device", 100024},
    {"unable to open for writing", 101},
    {"unsupported url", err::kUnsupportedUrl},
    {"confirm your age", err::kAgeRestricted},
    {"age-restricted", err::kAgeRestricted},
    {"age restricted", err::kAgeRestricted},
    {"inappropriate for some users", err::kAgeRestricted},
    {"not available in your country", err::kNotInCountry},
    {"available in your country", err::kNotInCountry},
    {"geo restriction", err::kNotInCountry},
    {"geo-restrict", err::kNotInCountry},
    {"account has been terminated", err::kAccountGone},
    {"account associated with this video has been terminated", err::kAccountGone},
    {"has been removed", err::kRemoved},
    {"no longer available", err::kRemoved},
    {"copyright claim", err::kRemoved},
    {"private video", err::kLoginRequired},
    {"sign in", err::kLoginRequired},
    {"login required", err::kLoginRequired},
    {"requires authentication", err::kLoginRequired},
    {"members-only", err::kLoginRequired},
    {"use --cookies", err::kLoginRequired},
    {"video unavailable", err::kUnavailable},
    {"is unavailable", err::kUnavailable},
    {"is not available", err::kUnavailable},
    {"rtmp", err::kRtmp},
};

// "HTTP Error 404" anywhere in the text: 105000 + the status.
int httpStatusCode(const std::string& text)
{
    // For example, "http error 403: forbidden" gives kHttpBase + 403. Only the first occurrence of
    // the key is examined.
    const std::string key = "http error ";
    const size_t pos = text.find(key);
    if (pos == std::string::npos)
        return 0;
    // Three digits and no more: a longer number is no status (and never wraps into one).
    const char* first = text.c_str() + pos + key.size();
    const char* last = text.c_str() + text.size();
    int status = 0;
    const auto [end, ec] = std::from_chars(first, last, status);
    // from_chars stops at the first non-digit, so "http error 40" and "http error 4040" both fail
    // the three-digit check.
    if (ec != std::errc() || end - first != 3)
        return 0;
    // Only 4xx and 5xx statuses map. "http error 302" gives 0, so the caller tries further.
    return status >= 400 && status < 600 ? err::kHttpBase + status : 0;
}

int codeForText(const std::string& text)
{
    // Rules are tried in table order, so earlier rules win. For example, "private video, sign in"
    // yields the code of "private video".
    for (const SRule& rule : kRules)
        if (text.find(rule.needle) != std::string::npos)
            return rule.code;
    return httpStatusCode(text);
}

} // namespace

int errorFromYtdlpMessage(const std::string& stderrText)
{
    // Lowercasing lets the lowercase needles match any capitalisation, and lets yt-dlp's "ERROR:"
    // match "error:".
    const std::string text = lower(stderrText);
    std::vector<std::string> errorLines;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos)
            end = text.size();
        // A line counts only when "error:" is at its very start. A leading space or prefix
        // excludes it.
        if (text.compare(pos, 6, "error:") == 0)
            errorLines.push_back(text.substr(pos, end - pos));
        pos = end + 1;
    }
    // Error lines are checked before any warnings, and the first line that yields a code decides.
    for (const std::string& line : errorLines)
        if (const int code = codeForText(line))
            return code;
    // A fallback over the whole output, including warnings, for failures reported without an
    // "error:" line.
    if (const int code = codeForText(text))
        return code;
    return err::kNoInfo;
}

} // namespace videosite
