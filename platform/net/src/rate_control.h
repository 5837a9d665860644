// The speed limit of one download (a token bucket shared by all its connections) and its
// speed meter (the recent rate for progress, the best whole-second rate for the record).
#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

namespace net {
namespace detail {

class CTokenBucket {
public:
    using Clock = std::chrono::steady_clock;

    explicit CTokenBucket(int64_t bytesPerSecond) : m_rate(bytesPerSecond) {}

    bool limited() const { return m_rate > 0; }
    void restart(Clock::time_point now);
    void consume(int64_t bytes) { m_used += bytes; }
    // True while the bytes taken are ahead of the allowance: connections must wait.
    bool exhausted(Clock::time_point now) const;
    // Time spent below the limit (a slow server) is not saved up for a later burst.
    void forgetIdleCredit(Clock::time_point now);
    // Milliseconds until the allowance catches up, 1 to maxMs.
    long waitMs(Clock::time_point now, long maxMs) const;

private:
    double burst() const;
    double elapsed(Clock::time_point now) const;

    int64_t m_rate;
    Clock::time_point m_start {};
    int64_t m_used = 0;
};

class CSpeedMeter {
public:
    using Clock = std::chrono::steady_clock;

    void restart(Clock::time_point now, int64_t bytes);
    // Takes a sample at most every 250 ms unless forced.
    void sample(Clock::time_point now, int64_t bytes, bool force = false);
    // Bytes per second over the last three seconds or so.
    double recentRate() const { return m_recent; }
    // The best rate over a whole second, else the average of the active time.
    double bestRate() const;
    // Ends an active stretch (a pause): its time and bytes count for the average.
    void stop(Clock::time_point now, int64_t bytes);

private:
    struct Sample {
        Clock::time_point at;
        int64_t bytes;
    };
    std::vector<Sample> m_samples;
    Sample m_mark {};
    Sample m_begin {};
    double m_recent = 0.0;
    double m_best = 0.0;
    Clock::duration m_activeTime {};
    int64_t m_activeBytes = 0;
};

} // namespace detail
} // namespace net
