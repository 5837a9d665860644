// Fetches the segments of a stream ahead of the reader, several at once, on one libcurl
// multi handle that keeps its connections open between segments. The reader names the
// segment it needs next; that one and the following ones of the same list, up to the
// window, are fetched concurrently, and each one's bytes can be read while they arrive.
//
// Memory stays bounded: a segment is held in memory up to a bound, larger ones (or any
// once the held total reaches its cap) go to a private temporary file, and a segment's
// bytes are dropped when its reader closes it. A dropped connection is picked up again
// where it broke off, as file downloads do; a segment that keeps failing reports its
// error code (net/error_codes.h) to the reader. Requests carry the session's headers and
// cookies, only http(s) is spoken (also after redirects), and placeholder hosts are
// refused before any lookup.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/transfer.h"

namespace net {

// One segment: a link and, for a part of a larger file, its byte range.
struct SegmentRef {
    std::string url;
    int64_t offset = 0;
    int64_t length = -1;   // -1: to the end of the answer
};

class CSegmentPrefetcher {
public:
    static constexpr int kDefaultWindow = 8;
    static constexpr int kMaxWindow = 32;

    struct Segment;  // a handle the reader holds between open and close

    // window: segments fetched at once and ahead of the reader (1 to kMaxWindow), which
    // is also the most connections opened at once.
    CSegmentPrefetcher(SessionOptions session, int window = kDefaultWindow);
    // Cancels every transfer at once and closes the connections.
    ~CSegmentPrefetcher();
    CSegmentPrefetcher(const CSegmentPrefetcher&) = delete;
    CSegmentPrefetcher& operator=(const CSegmentPrefetcher&) = delete;

    // Adds the segments of one playlist in playing order; returns the list's number.
    int addList(std::vector<SegmentRef> segments);
    // Finds a segment by link and range among the lists; false when none matches.
    bool find(const std::string& url, int64_t offset, int64_t length, int& list, size_t& index) const;

    // Until this is switched on, open() fetches only the segment asked for.
    void setReadAhead(bool on);
    int window() const { return m_window; }

    // Claims a segment for reading and starts it and, with read-ahead, the window after
    // it. Segments of the list before it that nobody reads are dropped.
    Segment* open(int list, size_t index);
    // Reads up to size bytes at the reader's position; waits for bytes to arrive.
    // Returns the count, 0 at the segment's end, -1 with *error set when the segment
    // failed or the transfers were cancelled, or -2 when interrupted() turned true.
    int read(Segment* segment, char* buffer, int size, const std::function<bool()>& interrupted,
             int* error);
    // The segment's full size once known, else -1.
    int64_t size(Segment* segment) const;
    // Gives the segment back; its bytes are dropped.
    void close(Segment* segment);

    // Ends every transfer now; reads then fail with err::kStopped.
    void cancel();

    // Connections libcurl opened so far (for tests and benchmarks).
    long connectionsOpened() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
    int m_window;
};

} // namespace net
