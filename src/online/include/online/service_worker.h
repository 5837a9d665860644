// One worker thread with a bounded FIFO of jobs, for the requests of one online service.
// A full queue drops its oldest job. At destruction the worker gives pending work a
// grace period, then cancels the job in flight (its cancel flag turns true) and drops
// the rest. Jobs report back to the GUI thread themselves, with queued calls.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace online {

class CServiceWorker {
public:
    // The flag turns true when the worker is being destroyed: the job should end soon.
    using Job = std::function<void(const std::atomic<bool>& cancel)>;

    static constexpr size_t kCapacity = 256;
    static constexpr std::chrono::milliseconds kGrace {2000};

    explicit CServiceWorker(std::string name, size_t capacity = kCapacity,
                            std::chrono::milliseconds grace = kGrace);
    ~CServiceWorker();
    CServiceWorker(const CServiceWorker&) = delete;
    CServiceWorker& operator=(const CServiceWorker&) = delete;

    void post(Job job);
    // Jobs waiting or running.
    size_t pending() const;

private:
    void run();

    const std::string m_name;
    const size_t m_capacity;
    const std::chrono::milliseconds m_grace;
    mutable std::mutex m_mutex;
    std::condition_variable m_cv;
    std::deque<Job> m_queue;
    bool m_busy = false;
    bool m_stopping = false;
    std::atomic<bool> m_cancel {false};
    std::thread m_thread;
};

} // namespace online
