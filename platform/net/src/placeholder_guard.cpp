#include "net/placeholder_guard.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <memory>

#include <curl/curl.h>
#include <idn2.h>

#include "curl_easy.h"
#include "foundation/log.h"
#include "net/error_codes.h"

namespace net {

namespace {

std::atomic<uint64_t> g_refusals {0};

struct UrlDeleter {
    void operator()(CURLU* u) const { curl_url_cleanup(u); }
};
using UrlPtr = std::unique_ptr<CURLU, UrlDeleter>;

// The decoded host of a parsed link, empty when it has none.
std::string hostOf(CURLU* u)
{
    char* host = nullptr;
    if (curl_url_get(u, CURLUPART_HOST, &host, CURLU_URLDECODE) != CURLUE_OK || !host)
        return std::string();
    std::string h(host);
    curl_free(host);
    return h;
}

// The host as written, and for an international name also the ASCII form that libcurl
// looks up: full-width letters and dots, among others, map to plain ones there.
bool placeholderHostOf(CURLU* u)
{
    const std::string host = hostOf(u);
    if (isPlaceholderHost(host))
        return true;
    const auto ascii7 = [](char c) { return static_cast<unsigned char>(c) < 0x80; };
    if (std::all_of(host.begin(), host.end(), ascii7))
        return false;
    // The same conversion libcurl makes before its lookup (UTS #46 mapping, then the
    // transitional rules when the first fails).
    char* lookup = nullptr;
    if (idn2_lookup_u8(reinterpret_cast<const uint8_t*>(host.c_str()),
                       reinterpret_cast<uint8_t**>(&lookup),
                       IDN2_NFC_INPUT | IDN2_NONTRANSITIONAL) != IDN2_OK &&
        idn2_lookup_u8(reinterpret_cast<const uint8_t*>(host.c_str()),
                       reinterpret_cast<uint8_t**>(&lookup), IDN2_TRANSITIONAL) != IDN2_OK)
        return false;  // libcurl cannot look the name up either
    const bool placeholder = lookup && isPlaceholderHost(lookup);
    idn2_free(lookup);
    return placeholder;
}

void count(const std::string& url, const char* what)
{
    ++g_refusals;
    SAFFREL_LOG(4, "Net") << what << " | placeholder address refused | " << url;
}

} // namespace

bool isPlaceholderHost(const std::string& host)
{
    std::string h;
    h.reserve(host.size());
    for (char c : host)
        h += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    while (!h.empty() && h.back() == '.')
        h.pop_back();
    static const std::string kDomain = "invalid";
    if (h == kDomain)
        return true;
    return h.size() > kDomain.size() + 1 &&
           h.compare(h.size() - kDomain.size() - 1, std::string::npos, "." + kDomain) == 0;
}

bool isPlaceholderUrl(const std::string& url)
{
    UrlPtr u(curl_url());
    if (!u || curl_url_set(u.get(), CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK)
        return false;
    return placeholderHostOf(u.get());
}

uint64_t placeholderRefusalCount()
{
    return g_refusals.load();
}

namespace detail {

bool refusePlaceholder(const std::string& url, const char* what)
{
    if (!isPlaceholderUrl(url))
        return false;
    count(url, what);
    return true;
}

namespace {

// The scheme, host and port of a parsed link, default ports filled in.
std::string serverOf(CURLU* u)
{
    std::string out;
    for (CURLUPart part : {CURLUPART_SCHEME, CURLUPART_HOST, CURLUPART_PORT}) {
        char* text = nullptr;
        if (curl_url_get(u, part, &text, CURLU_DEFAULT_PORT) != CURLUE_OK || !text)
            return std::string();
        std::string t(text);
        curl_free(text);
        std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return std::tolower(c); });
        out += t + "|";
    }
    return out;
}

} // namespace

int redirectRefusal(CURL* h, const char* line, size_t len, bool sameServerOnly)
{
    std::string location;
    if (!headerValue(line, len, "Location", location) || location.empty())
        return 0;
    long status = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    if (status != 0 && (status < 300 || status > 399))
        return 0;  // only a redirect is followed
    const char* current = nullptr;
    curl_easy_getinfo(h, CURLINFO_EFFECTIVE_URL, &current);
    UrlPtr u(curl_url());
    if (!u)
        return 0;
    // A relative target resolves against the link being answered, as libcurl does.
    if (current)
        curl_url_set(u.get(), CURLUPART_URL, current, CURLU_NON_SUPPORT_SCHEME);
    if (curl_url_set(u.get(), CURLUPART_URL, location.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK)
        return sameServerOnly ? err::kRedirectRefused : 0;
    if (placeholderHostOf(u.get())) {
        count(location, "redirect");
        return err::kPlaceholderHost;
    }
    if (!sameServerOnly)
        return 0;
    // Only same-server redirects are followed, so the answered link is on the server the
    // request was sent to.
    UrlPtr asked(curl_url());
    const std::string target = serverOf(u.get());
    if (asked && current && curl_url_set(asked.get(), CURLUPART_URL, current, 0) == CURLUE_OK
        && !target.empty() && serverOf(asked.get()) == target)
        return 0;
    SAFFREL_LOG(3, "Net") << "redirect | to another server refused | " << (current ? current : "") << " -> "
                          << location;
    return err::kRedirectRefused;
}

bool refuseRedirect(CURL* h, const char* line, size_t len)
{
    return redirectRefusal(h, line, len, false) != 0;
}

} // namespace detail
} // namespace net
