// A delegate that lets a benchmark wait for a transcoder job's end and learn how it ended.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "media/transcoder.h"
#include "tier0/ref_counted.h"

namespace bench {

class CJobWaiter final : public Tier0::TRefCounted<MMConv::ISimpleTransDelegate> {
public:
    void onStart(MMConv::ISimpleTranscoder*) override {}
    void onProgress(MMConv::ISimpleTranscoder*) override {}
    void onFinish(MMConv::ISimpleTranscoder* job) override { end(true, job->result()); }
    void onError(MMConv::ISimpleTranscoder* job) override { end(false, job->result()); }

    // Waits at most ten minutes; true when the job ended.
    bool wait()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_cv.wait_for(lock, std::chrono::minutes(10), [this] { return m_done; });
    }
    // After the end: whether the job finished (rather than failed), and its result.
    bool finished() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_finished;
    }
    int result() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_result;
    }

private:
    void end(bool finished, int result)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_done = true;
        m_finished = finished;
        m_result = result;
        m_cv.notify_all();
    }

    mutable std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_done = false;
    bool m_finished = false;
    int m_result = 0;
};

} // namespace bench
