// The guard that keeps placeholder addresses off the network. The program's service
// addresses default to hosts under the reserved ".invalid" domain; a request to such a
// host, first or after a redirect, is refused with err::kPlaceholderHost before libcurl
// sees it: no name lookup, no connection, nothing sent.
#pragma once

#include <cstdint>
#include <string>

namespace net {

// True for the host "invalid" and every host under ".invalid", in any case, with or
// without a trailing dot.
bool isPlaceholderHost(const std::string& host);
// True when the host of the link is a placeholder host. A link that cannot be parsed is
// not one (the transfer then fails on its own).
bool isPlaceholderUrl(const std::string& url);

// How many requests and redirects were refused in this process (for tests).
uint64_t placeholderRefusalCount();

namespace detail {
// Checks a link about to be requested; logs and counts a refusal. true when refused.
bool refusePlaceholder(const std::string& url, const char* what);
} // namespace detail

} // namespace net
