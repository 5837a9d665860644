/*
 * Runs posted jobs one at a time on its own thread, in posting order, from a queue of at most
 * capacity entries; a capacity of 0 becomes 1, and a full queue drops its oldest job. Each job
 * receives m_cancel. The destructor waits up to the grace period for the queue to drain and the
 * worker to go idle. It then stops, raises m_cancel for a running job, drops what is left and
 * joins.
 */
#include "online/service_worker.h"

#include "foundation/log.h"

namespace online {

CServiceWorker::CServiceWorker(std::string name, size_t capacity, std::chrono::milliseconds grace)
    : m_name(std::move(name)), m_capacity(capacity > 0 ? capacity : 1), m_grace(grace),
      m_thread([this] { run(); })
{
}

CServiceWorker::~CServiceWorker()
{
    size_t dropped = 0;
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // Ends early only when the queue is empty and no job runs; otherwise it ends after
        // m_grace.
        m_cv.wait_for(lock, m_grace, [this] { return m_queue.empty() && !m_busy; });
        m_stopping = true;
        m_cancel = true;
        dropped = m_queue.size();
        m_queue.clear();
    }
    m_cv.notify_all();
    if (dropped > 0)
        SAFFREL_LOG(4, "Stat") << m_name << " | closing: " << dropped << " pending request(s) dropped";
    m_thread.join();
}

void CServiceWorker::post(Job job)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_stopping)
            return;
        if (m_queue.size() >= m_capacity) {
            m_queue.pop_front();
            SAFFREL_LOG(4, "Stat") << m_name << " | queue full: the oldest request was dropped";
        }
        m_queue.push_back(std::move(job));
    }
    m_cv.notify_all();
}

size_t CServiceWorker::pending() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_queue.size() + (m_busy ? 1 : 0);
}

void CServiceWorker::run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_cv.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
        if (m_stopping)
            return;
        Job job = std::move(m_queue.front());
        m_queue.pop_front();
        // m_busy makes pending() count the running job and keeps the destructor's wait going until
        // that job ends.
        m_busy = true;
        lock.unlock();
        job(m_cancel);
        job = nullptr;  // its captures go before the worker reports idle
        lock.lock();
        m_busy = false;
        m_cv.notify_all();
    }
}

} // namespace online
