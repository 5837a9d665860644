/*
 * Implements a download's speed limit as a token bucket measured from a start time, and a speed
 * meter that keeps a recent rate from a short sample window and a best rate from stretches of at
 * least one second.
 */
#include "rate_control.h"

#include <algorithm>

namespace net {
namespace detail {

void CTokenBucket::restart(Clock::time_point now)
{
    m_start = now;
    m_used = 0;
}

double CTokenBucket::burst() const
{
    // The burst is 1/20 s of traffic, at least 16 KiB: at 1,000,000 B/s it is 50,000 bytes.
    return std::max<double>(16384.0, m_rate / 20.0);
}

double CTokenBucket::elapsed(Clock::time_point now) const
{
    return std::chrono::duration<double>(now - m_start).count();
}

bool CTokenBucket::exhausted(Clock::time_point now) const
{
    return limited() && m_used > m_rate * elapsed(now) + burst();
}

void CTokenBucket::forgetIdleCredit(Clock::time_point now)
{
    if (!limited())
        return;
    const double credit = m_rate * elapsed(now) - m_used;
    if (credit > burst()) {
        // Moves the start forward so the credit drops to exactly one burst: rate 1,000,000, 10 s
        // elapsed and 5,000,000 used give credit 5,000,000, so the start moves 4.95 s.
        const std::chrono::duration<double> skip((credit - burst()) / m_rate);
        m_start += std::chrono::duration_cast<Clock::duration>(skip);
    }
}

long CTokenBucket::waitMs(Clock::time_point now, long maxMs) const
{
    // The elapsed time at which exhausted turns false; assumes a positive rate. The added 1 ms
    // rounds the truncated wait up.
    const double dueAt = (m_used - burst()) / m_rate;
    return std::clamp(static_cast<long>((dueAt - elapsed(now)) * 1000.0) + 1, 1L, maxMs);
}

void CSpeedMeter::restart(Clock::time_point now, int64_t bytes)
{
    m_samples.clear();
    m_mark = {now, bytes};
    m_begin = m_mark;
    m_recent = 0.0;
}

void CSpeedMeter::sample(Clock::time_point now, int64_t bytes, bool force)
{
    if (!force && !m_samples.empty() && now - m_samples.back().at < std::chrono::milliseconds(250))
        return;
    m_samples.push_back({now, bytes});
    // Thirteen samples 250 ms apart span about three seconds.
    if (m_samples.size() > 13)
        m_samples.erase(m_samples.begin());
    const Sample& oldest = m_samples.front();
    const double span = std::chrono::duration<double>(now - oldest.at).count();
    // A span under 0.2 s, right after a restart, would give a noisy rate.
    if (span > 0.2)
        m_recent = std::max(0.0, (bytes - oldest.bytes) / span);
    const double markSpan = std::chrono::duration<double>(now - m_mark.at).count();
    if (markSpan >= 1.0) {
        // Measured only over at least one second, so a short spike never becomes the best rate.
        m_best = std::max(m_best, (bytes - m_mark.bytes) / markSpan);
        m_mark = {now, bytes};
    }
}

void CSpeedMeter::stop(Clock::time_point now, int64_t bytes)
{
    m_activeTime += now - m_begin.at;
    m_activeBytes += bytes - m_begin.bytes;
    m_begin = {now, bytes};
    m_recent = 0.0;
}

double CSpeedMeter::bestRate() const
{
    if (m_best > 0.0)
        return m_best;
    const double seconds = std::chrono::duration<double>(m_activeTime).count();
    return seconds > 0.0 ? m_activeBytes / seconds : 0.0;
}

} // namespace detail
} // namespace net
