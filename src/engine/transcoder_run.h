// The end of one transcoder job as its callbacks report it. The download worker waits on
// its own record, so a late callback of an earlier, stopped job can never end the wait
// for the next one.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "foundation/log.h"
#include "media/transcoder.h"

class CTranscoderRun {
public:
    // name: the job in the log ("<name> finished", "<name> error: <code>").
    explicit CTranscoderRun(const char* name) : m_name(name) {}

    // The job's own reports of its end, logged under the run's name.
    void finish()
    {
        SAFFREL_LOG(7, "DlHelper") << m_name << " finished";
        end(0);
    }
    // One reported without a code still fails the run.
    void fail(int code)
    {
        SAFFREL_LOG(7, "DlHelper") << m_name << " error: " << code;
        end(code != 0 ? code : MMConv::kResultCodec);
    }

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
    // Only the first end counts; the job reports exactly one, so a second one is ignored.
    void end(int code)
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

    const char* const m_name;
    mutable std::mutex m_lock;
    std::condition_variable m_cond;
    bool m_done = false;
    int m_code = 0;
};
