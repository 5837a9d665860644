/*
 * Runs file downloads on worker threads, one thread per numeric id, and lets callers poll, pause,
 * resume, stop and wait on them. Each Entry pairs a CFileDownload with flags that its worker and
 * callers share under the single manager mutex. The worker calls run() again each time it returns
 * kPaused, sleeping on the entry's condition variable in between. Finished entries stay queryable
 * for a retention period; start and setRetention then drop them from the map and join their
 * threads after releasing the lock. The destructor stops every entry and joins all threads.
 */
#include "net/download_manager.h"

#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "file_download.h"
#include "foundation/log.h"
#include "net/error_codes.h"

namespace net {

namespace {
using Clock = std::chrono::steady_clock;
}

struct CDownloadManager::Impl {
    struct Entry {
        std::unique_ptr<detail::CFileDownload> download;
        std::thread thread;
        bool paused = false;          // the worker waits for resume or stop
        bool pauseRequested = false;
        bool resumeRequested = false;
        bool stopRequested = false;
        // Set by the worker as its last act, under the mutex. completed, stopped, error and
        // finishedAt are meaningful only once this is true.
        bool finished = false;
        bool completed = false;
        bool stopped = false;
        int error = 0;
        Clock::time_point finishedAt {};
        std::condition_variable wake;  // resume or stop for a paused worker
    };

    mutable std::mutex mutex;
    mutable std::condition_variable finishedCv;
    // Held by shared_ptr so a joiner or a running worker keeps an entry alive after it leaves the
    // map.
    std::map<uint32_t, std::shared_ptr<Entry>> entries;
    uint32_t lastId = 0;
    // Default retention is ten minutes.
    std::chrono::milliseconds retention = std::chrono::minutes(10);

    void work(const std::shared_ptr<Entry>& e);
    // Entries finished longer ago than the retention; the caller joins them unlocked.
    std::vector<std::shared_ptr<Entry>> takeExpired(Clock::time_point now);
};

// Runs on the entry's own thread. run() is called without the lock; only the pause handshake and
// the final outcome take the mutex.
void CDownloadManager::Impl::work(const std::shared_ptr<Entry>& e)
{
    int result = err::kOk;
    for (;;) {
        result = e->download->run();
        if (result != detail::CFileDownload::kPaused)
            break;
        std::unique_lock<std::mutex> lock(mutex);
        e->paused = true;
        // Returns once a resume or a stop is requested. A stop that arrives while paused is
        // honoured here instead of inside run().
        e->wake.wait(lock, [&] { return e->resumeRequested || e->stopRequested; });
        e->paused = false;
        if (e->stopRequested) {
            // Unlocks before abandon so discarding the partial file does not hold the manager
            // lock.
            lock.unlock();
            e->download->abandon();
            result = err::kStopped;
            break;
        }
        // Clears both requests so the next run() starts with no pending pause.
        e->resumeRequested = false;
        e->pauseRequested = false;
        e->download->clearPause();
    }
    std::lock_guard<std::mutex> lock(mutex);
    e->finished = true;
    e->finishedAt = Clock::now();
    e->stopped = result == err::kStopped;
    e->completed = result == err::kOk;
    // Both success and a stop leave error at 0, so only real failures are recorded. Example:
    // kStopped gives stopped=true, completed=false, error=0.
    e->error = (result == err::kOk || e->stopped) ? 0 : result;
    // Wakes every wait() caller so each can recheck its own id.
    finishedCv.notify_all();
}

std::vector<std::shared_ptr<CDownloadManager::Impl::Entry>>
CDownloadManager::Impl::takeExpired(Clock::time_point now)
{
    std::vector<std::shared_ptr<Entry>> expired;
    for (auto it = entries.begin(); it != entries.end();) {
        // Example: with ten minutes of retention, an entry that finished eleven minutes ago is
        // taken. A running entry is kept however old it is.
        if (it->second->finished && now - it->second->finishedAt >= retention) {
            expired.push_back(it->second);
            it = entries.erase(it);
        } else {
            ++it;
        }
    }
    return expired;
}

namespace {
template <class Entries>
void joinAll(Entries& list)
{
    for (auto& e : list)
        if (e->thread.joinable())
            e->thread.join();
}
} // namespace

CDownloadManager::CDownloadManager() : m_impl(std::make_unique<Impl>()) {}

// requestStop interrupts a running transfer, while stopRequested plus the notify releases a paused
// worker. Threads are joined after the lock is released, because each worker must take the mutex
// to record its outcome; joining under the lock would deadlock.
CDownloadManager::~CDownloadManager()
{
    std::vector<std::shared_ptr<Impl::Entry>> all;
    {
        std::lock_guard<std::mutex> lock(m_impl->mutex);
        for (auto& [id, e] : m_impl->entries) {
            e->stopRequested = true;
            e->download->requestStop();
            e->wake.notify_all();
            all.push_back(e);
        }
        m_impl->entries.clear();
    }
    joinAll(all);
}

CDownloadManager& CDownloadManager::instance()
{
    // Built on first call and destroyed at program exit, which stops and joins any remaining
    // downloads.
    static CDownloadManager manager;
    return manager;
}

uint32_t CDownloadManager::start(const std::string& url, const std::string& path,
                                 const FileDownloadOptions& options)
{
    auto e = std::make_shared<Impl::Entry>();
    // The download object is built before the lock is taken.
    e->download = std::make_unique<detail::CFileDownload>(url, path, options);
    std::vector<std::shared_ptr<Impl::Entry>> expired;
    uint32_t id = 0;
    {
        std::lock_guard<std::mutex> lock(m_impl->mutex);
        expired = m_impl->takeExpired(Clock::now());
        // Ids are never 0 and not reused while an entry still holds them.
        do {
            // After the counter wraps past the uint32 maximum it yields 0, which is skipped, and
            // ids still in the map are skipped too.
            id = ++m_impl->lastId;
        } while (id == 0 || m_impl->entries.count(id));
        m_impl->entries[id] = e;
        // The thread starts under the lock, so nobody can see the entry without its thread. The
        // worker's first use of the mutex waits until start releases it.
        e->thread = std::thread([impl = m_impl.get(), e] { impl->work(e); });
    }
    // Expired threads are joined only after the lock is released.
    joinAll(expired);
    SAFFREL_LOG(7, "Net") << "download " << id << " started | " << url;
    return id;
}

bool CDownloadManager::status(uint32_t id, DownloadStatus& out, int64_t expectedSize) const
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    auto it = m_impl->entries.find(id);
    if (it == m_impl->entries.end())
        return false;
    const Impl::Entry& e = *it->second;
    // An entry past retention reports as unknown even before takeExpired removes it.
    if (e.finished && Clock::now() - e.finishedAt >= m_impl->retention)
        return false;
    out = DownloadStatus();
    out.received = e.download->received();
    out.total = e.download->total();
    // expectedSize fills in the total only when the download has not learned one.
    if (out.total < 0 && expectedSize > 0)
        out.total = expectedSize;
    out.bytesPerSecond = e.finished ? 0.0 : e.download->bytesPerSecond();
    out.error = e.error;
    out.completed = e.completed;
    out.stopped = e.stopped;
    // Reported as paused as soon as a pause is requested, before the worker has actually parked.
    out.paused = !e.finished && (e.paused || e.pauseRequested);
    if (out.completed)
        out.percent = 100.0;
    else if (out.total > 0)
        out.percent = std::min(99.9, 100.0 * static_cast<double>(out.received) / out.total);
    return true;
}

int CDownloadManager::pause(uint32_t id)
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    auto it = m_impl->entries.find(id);
    // Unknown and finished ids both answer kStopped.
    if (it == m_impl->entries.end() || it->second->finished)
        return err::kStopped;
    Impl::Entry& e = *it->second;
    e.pauseRequested = true;
    // A pause cancels any resume the worker has not yet consumed.
    e.resumeRequested = false;
    e.download->requestPause();
    return err::kOk;
}

int CDownloadManager::resume(uint32_t id)
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    auto it = m_impl->entries.find(id);
    if (it == m_impl->entries.end() || it->second->finished || it->second->stopRequested)
        return err::kStopped;
    Impl::Entry& e = *it->second;
    // Resuming a download that has no pause request is a successful no-op.
    if (!e.pauseRequested)
        return err::kOk;
    e.resumeRequested = true;
    e.pauseRequested = false;
    e.download->clearPause();
    e.wake.notify_all();
    return err::kOk;
}

int CDownloadManager::stop(uint32_t id)
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    auto it = m_impl->entries.find(id);
    if (it == m_impl->entries.end() || it->second->finished)
        return err::kStopped;
    Impl::Entry& e = *it->second;
    // requestStop ends a running transfer, and the notify wakes a worker parked in work().
    e.stopRequested = true;
    e.download->requestStop();
    e.wake.notify_all();
    return err::kOk;
}

bool CDownloadManager::wait(uint32_t id, std::chrono::milliseconds timeout) const
{
    std::unique_lock<std::mutex> lock(m_impl->mutex);
    // True once the entry has finished or is absent, so an unknown or removed id returns true at
    // once. False means the timeout ran out.
    return m_impl->finishedCv.wait_for(lock, timeout, [&] {
        auto it = m_impl->entries.find(id);
        return it == m_impl->entries.end() || it->second->finished;
    });
}

void CDownloadManager::setRetention(std::chrono::milliseconds retention)
{
    std::vector<std::shared_ptr<Impl::Entry>> expired;
    {
        std::lock_guard<std::mutex> lock(m_impl->mutex);
        // A shorter retention removes the entries that are now expired at once, instead of waiting
        // for the next start.
        m_impl->retention = retention;
        expired = m_impl->takeExpired(Clock::now());
    }
    joinAll(expired);
}

} // namespace net
