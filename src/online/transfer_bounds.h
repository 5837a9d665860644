// Bounded file transfers for the advertisement and update code: a size bound, an overall
// time-out and a cancel flag on every request, so a slow or hostile server can neither
// fill the disk nor hold a worker for long.
#pragma once

#include <atomic>
#include <cstddef>
#include <string>

namespace online {

struct STransferBounds {
    size_t maxBytes = 0;                       // 0: any size
    long timeoutMs = 0;                        // whole transfer; 0: only the stall time-out
    const std::atomic<bool>* cancel = nullptr; // turning true ends the transfer at once
    // A redirect is followed only to the scheme, host and port asked; the banner picture,
    // whose host ads.xml names, is the one request that may go elsewhere.
    bool sameServerRedirectsOnly = true;
};

// GET of url into the file at path (written under a partial name, renamed when complete).
// 0 or a number of net/error_codes.h.
int downloadFileBounded(const std::string& url, const std::string& path, const STransferBounds& bounds);

// GET of url into text. 0 or a number of net/error_codes.h.
int downloadTextBounded(const std::string& url, std::string& text, const STransferBounds& bounds);

} // namespace online
