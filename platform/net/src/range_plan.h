// How a file is divided among connections: parts of the file, each received by one
// connection at a time, split up once the size is known and split again when a
// connection runs out of work.
#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

namespace net {
namespace detail {

struct Span {
    int64_t start = 0;
    int64_t end = -1;       // exclusive; -1 while unknown
    int64_t pos = 0;        // bytes written from start
    int failures = 0;       // attempts in a row without progress
    bool active = false;
    bool done = false;
    std::chrono::steady_clock::time_point retryAt {};

    int64_t next() const { return start + pos; }
    int64_t left() const { return end - next(); }
};

class CRangePlan {
public:
    static constexpr int64_t kMinSpan = 1 << 20;  // never split below 1 MiB

    // One part from 0 to end (-1: unknown).
    void reset(int64_t end);
    Span& operator[](size_t i) { return m_spans[i]; }
    const Span& operator[](size_t i) const { return m_spans[i]; }
    size_t size() const { return m_spans.size(); }

    // Once the size is known: the first part keeps 1/n of the file and the rest is
    // divided into n - 1 more; a small file stays one part.
    void split(int64_t total, int connections);
    // Gives the second half of the largest part still being received to a new part
    // (the last one); false when no part has 2 MiB left.
    bool stealHalfOfLargest();
    bool allDone() const;
    int64_t furthestEnd() const;

private:
    std::vector<Span> m_spans;
};

} // namespace detail
} // namespace net
