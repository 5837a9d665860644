// Shared libcurl plumbing: the one global init, owners for easy handles and header lists,
// and the settings every transfer gets from SessionOptions.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include <curl/curl.h>

#include "net/transfer.h"

namespace net {
namespace detail {

struct EasyDeleter {
    void operator()(CURL* h) const { curl_easy_cleanup(h); }
};
struct SlistDeleter {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};
struct MultiDeleter {
    void operator()(CURLM* m) const { curl_multi_cleanup(m); }
};
using EasyPtr = std::unique_ptr<CURL, EasyDeleter>;
using SlistPtr = std::unique_ptr<curl_slist, SlistDeleter>;
using MultiPtr = std::unique_ptr<CURLM, MultiDeleter>;

// curl_global_init once per process, before the first handle.
void ensureCurlInit();

// A new easy handle with the session's settings: http(s) only (redirects too), bounded
// redirects, timeouts, proxy, cookies, user agent, TLS verification. headers receives the
// header list, which must outlive the transfer.
EasyPtr makeEasy(const std::string& url, const SessionOptions& session, SlistPtr& headers);

// The value of a header line "Name: value" when its name matches (case-insensitive);
// false for other lines.
bool headerValue(const char* line, size_t len, const char* name, std::string& value);

// For a header callback: true when the line is the Location of a redirect to a placeholder
// host (net/placeholder_guard.h), counted and logged; the callback then returns 0 so that
// libcurl ends the transfer before it follows.
bool refuseRedirect(CURL* h, const char* line, size_t len);

// The same for a request kept to its own server: 0 when the line may pass, else
// err::kPlaceholderHost, or err::kRedirectRefused for a redirect to another scheme, host
// or port than the answered link's (logged). The callback then returns 0.
int redirectRefusal(CURL* h, const char* line, size_t len, bool sameServerOnly);

// The total of a "Content-Range: bytes a-b/total" value; -1 when absent or "*".
long long contentRangeTotal(const std::string& value);

// The first offset of a "bytes a-b/total" value; -1 when it cannot be read.
int64_t contentRangeStart(const std::string& value);

// True for the failures a lost or stalled connection gives, which a new request may mend.
bool retryable(CURLcode rc);

// How long to wait before the next request of a part after its failures-th failure in a row
// (1 or more): the first retry after progress is immediate, repeated failures back off to 4 s.
std::chrono::milliseconds retryDelay(int failures);

// Runs the multi handle's ready transfers, then hands each finished one to done with the
// pointer its easy handle carries as CURLINFO_PRIVATE (null when it carries none) and its
// result; done returns false to leave the rest for the next round.
template <typename Owner, typename Done>
void performMulti(CURLM* multi, Done&& done)
{
    int running = 0;
    curl_multi_perform(multi, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
        if (msg->msg != CURLMSG_DONE)
            continue;
        Owner* owner = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &owner);
        if (!done(owner, msg->data.result))
            break;
    }
}

} // namespace detail
} // namespace net
