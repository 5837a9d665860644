// Bounds a caller puts on one request of net::fetchToMemory and net::fetchToFile (and the
// dlutil_ and dlmgr_ calls that forward to them): how long it may take to connect and in
// all, how large its answer may be, and a flag that stops it.
#pragma once

#include <atomic>
#include <cstddef>

namespace net {

struct RequestLimits {
    long connectTimeoutMs = 0;            // 0: the call's own default
    long totalTimeoutMs = 0;              // 0: the call's own default
    size_t maxBytes = 0;                  // 0: the call's own default
    // Redirects only to the scheme, host and port asked (SessionOptions).
    bool sameServerRedirectsOnly = false;
    // When it turns true the request ends with err::kStopped within about a second.
    const std::atomic<bool>* cancel = nullptr;
};

} // namespace net
