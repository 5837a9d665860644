/*
 * Keeps the byte spans a download is divided into: reset starts one span, split divides it once
 * the size is known, and stealHalfOfLargest later carves a new span from the one with most left.
 */
#include "range_plan.h"

#include <algorithm>

namespace net {
namespace detail {

void CRangePlan::reset(int64_t end)
{
    Span p;
    p.end = end;
    m_spans.assign(1, p);
}

void CRangePlan::split(int64_t total, int connections)
{
    Span& first = m_spans[0];
    const int64_t part = total / std::max(connections, 1);
    if (connections <= 1 || part < kMinSpan || m_spans.size() > 1) {
        first.end = total;
        return;
    }
    // If the first span already received past its share, it keeps what it has, so no received byte
    // falls into two spans.
    first.end = std::max(part, first.next());
    // Example: total 10 MiB, 4 connections, part 2.5 MiB gives 0–2.5, 2.5–5, 5–7.5, 7.5–10; a
    // remainder shorter than part + kMinSpan joins the last span.
    for (int64_t at = first.end; at < total; at += part) {
        Span p;
        p.start = at;
        p.end = (total - at < part + kMinSpan) ? total : at + part;
        m_spans.push_back(p);
        if (p.end == total)
            break;
    }
}

bool CRangePlan::stealHalfOfLargest()
{
    size_t best = m_spans.size();
    // Only spans with at least 2 MiB left qualify, so both halves keep kMinSpan; an unknown end is
    // skipped.
    int64_t bestLeft = 2 * kMinSpan;
    for (size_t i = 0; i < m_spans.size(); ++i) {
        const Span& p = m_spans[i];
        if (p.active && !p.done && p.end >= 0 && p.left() >= bestLeft) {
            best = i;
            bestLeft = p.left();
        }
    }
    if (best == m_spans.size())
        return false;
    Span tail;
    tail.end = m_spans[best].end;
    tail.start = tail.end - bestLeft / 2;
    m_spans[best].end = tail.start;
    m_spans.push_back(tail);
    return true;
}

bool CRangePlan::allDone() const
{
    // An empty plan is never done.
    return !m_spans.empty() &&
           std::all_of(m_spans.begin(), m_spans.end(), [](const Span& p) { return p.done; });
}

int64_t CRangePlan::furthestEnd() const
{
    int64_t end = 0;
    for (const Span& p : m_spans)
        end = std::max(end, p.end);
    return end;
}

} // namespace detail
} // namespace net
