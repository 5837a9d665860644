/*
 * Holds every job in an id-keyed map behind one mutex, and readers get copies rather than
 * references into it. setDetected records what detection found and moves the id to the back of
 * m_detectedOrder. trimDetected then clears the bulky stream and caption details of the oldest
 * ones past the bound, but the jobs themselves stay.
 */
#include "job_table.h"

#include <algorithm>

namespace videosite {

namespace {
// Detected jobs whose details are kept; older ones keep only their link.
constexpr size_t kMaxDetected = 512;
} // namespace

CJobTable& CJobTable::instance()
{
    static CJobTable table;
    return table;
}

uint32_t CJobTable::add(SJob job)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Skips 0 and any id still in use. m_next wraps past 4294967295 to 0, which this loop steps
    // over.
    while (m_next == 0 || m_jobs.count(m_next))
        ++m_next;
    job.id = m_next++;
    const uint32_t id = job.id;
    m_jobs.emplace(id, std::move(job));
    return id;
}

bool CJobTable::get(uint32_t id, SJob& out) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_jobs.find(id);
    if (it == m_jobs.end())
        return false;
    out = it->second;
    return true;
}

bool CJobTable::setDetected(uint32_t id, const SMediaInfo& info, const std::vector<std::string>& captionLinks)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_jobs.find(id);
    if (it == m_jobs.end())
        return false;
    it->second.detected = true;
    it->second.cookies = info.cookies;
    it->second.requests = info.requests;
    it->second.captionLinks = captionLinks;
    // Removing the id first keeps each id in the order only once, and makes a repeated detection
    // count as the newest.
    m_detectedOrder.erase(std::remove(m_detectedOrder.begin(), m_detectedOrder.end(), id), m_detectedOrder.end());
    m_detectedOrder.push_back(id);
    trimDetected();
    return true;
}

void CJobTable::trimDetected()
{
    // Example: a 513th detected job clears the oldest one's requests and caption links, while its
    // link, cookies and detected flag stay.
    while (m_detectedOrder.size() > kMaxDetected) {
        auto it = m_jobs.find(m_detectedOrder.front());
        if (it != m_jobs.end()) {
            it->second.requests.clear();
            it->second.captionLinks.clear();
        }
        m_detectedOrder.erase(m_detectedOrder.begin());
    }
}

bool CJobTable::remove(uint32_t id)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_jobs.find(id);
    if (it == m_jobs.end())
        return false;
    // The flag is shared, so a run that copied the job through get still sees the stop after the
    // entry is erased.
    it->second.stop->store(true);
    m_jobs.erase(it);
    m_detectedOrder.erase(std::remove(m_detectedOrder.begin(), m_detectedOrder.end(), id), m_detectedOrder.end());
    return true;
}

bool CJobTable::streamRequest(uint32_t id, const std::string& streamUrl, SStreamRequest& out) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_jobs.find(id);
    if (it == m_jobs.end())
        return false;
    auto r = it->second.requests.find(streamUrl);
    if (r == it->second.requests.end())
        return false;
    out = r->second;
    return true;
}

bool CJobTable::findStreamRequest(const std::string& streamUrl, SStreamRequest& out) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Scans in id order, so the lowest id holding that stream link wins.
    for (const auto& entry : m_jobs) {
        const auto r = entry.second.requests.find(streamUrl);
        if (r != entry.second.requests.end()) {
            out = r->second;
            return true;
        }
    }
    return false;
}

void CJobTable::dropCookies()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto& entry : m_jobs)
        entry.second.cookies.clear();
}

} // namespace videosite
