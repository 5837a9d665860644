/*
 * Passes on only the progress reports worth showing. Maps keyed by item id and by row id remember
 * the last value let through, so small forward steps are dropped, while first reports, state
 * changes and backward steps pass. A separate clock limits remaining-time updates.
 */
#include "mainwindow/progress_filter.h"

#include <cmath>

bool CProgressFilter::takeSeen(unsigned long long id, double progress, bool stateChanged)
{
    // Kept per item, so that two items reporting near values do not hide each other.
    const auto seen = m_lastSeen.find(id);
    const bool moved = seen == m_lastSeen.end() || std::fabs(progress - seen->second) >= 0.1;
    if (!moved && !stateChanged)
        return false;
    m_lastSeen[id] = progress;
    return true;
}

bool CProgressFilter::remainingDue(time_t now)
{
    if (!(std::difftime(now, m_lastRemainingTime) > 1.0))
        return false;
    m_lastRemainingTime = now;
    return true;
}

bool CProgressFilter::takeShown(unsigned long long rowId, float shown, float remaining)
{
    const auto last = m_shown.find(rowId);
    // Example: last shown 0.50; 0.55 is dropped, 0.61 passes, and 0.45 passes at once because any
    // fall is shown.
    if (last != m_shown.end() && !(shown - last->second.shown > 0.1f)
        && !(shown < last->second.shown))
        return false;
    m_shown[rowId] = SShownProgress{true, shown, remaining};
    return true;
}

SShownProgress CProgressFilter::shown(unsigned long long rowId) const
{
    const auto it = m_shown.find(rowId);
    return it == m_shown.end() ? SShownProgress{} : it->second;
}
