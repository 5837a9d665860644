// The end of one transcoder job as its callbacks report it. The download worker waits on
// its own record, so a late callback of an earlier, stopped job can never end the wait
// for the next one.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "media/transcoder.h"

class CTranscoderRun {
public:
    // Records the job's end: 0 finished, anything else its error code. Only the first
    // end counts; the job reports exactly one, so a second one is ignored.
    void finish(int code)
    {
        {
            std::lock_guard<std::mutex> guard(m_lock);
            if (m_done)
                return;
            m_done = true;
            m_code = code;
        }
        m_cond.notify_all();
    }

    // Records the job's error; one reported without a code still fails the run.
    void fail(int code) { finish(code != 0 ? code : MMConv::kResultCodec); }

    // True when the job has ended within the time; an end recorded before the call
    // counts too.
    bool waitFor(std::chrono::milliseconds timeout)
    {
        std::unique_lock<std::mutex> guard(m_lock);
        return m_cond.wait_for(guard, timeout, [this] { return m_done; });
    }

    bool done() const
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_done;
    }

    int code() const
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_code;
    }

private:
    mutable std::mutex m_lock;
    std::condition_variable m_cond;
    bool m_done = false;
    int m_code = 0;
};
