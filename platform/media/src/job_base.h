// The common body of every transcoder job: a thread per job, the reference counts that
// keep the job and its delegate alive while it runs, the callback order (onStart, any
// onProgress, exactly one onFinish or onError), a stop that never blocks, and a close()
// that is safe from inside the job's own callbacks. A job implements run().
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

extern "C" {
#include <libavformat/avio.h>
}

#include "ff_util.h"
#include "media/transcoder.h"

namespace MMConv {

class COutputFile;

// The checks of a job that reads one local file into a new one, before it is created:
// kResultOk, kResultInputOpen when input is not a regular file, or kResultOutputExists
// when something is at output (which is kept). `caller` names the check in the log.
int checkInputOutput(const char* input, const char* output, const char* logTag, const char* caller);

class CJobBase : public ISimpleTranscoder {
public:
    CJobBase(const CJobBase&) = delete;
    CJobBase& operator=(const CJobBase&) = delete;

    // The library's own objects count conventionally: the creator holds the first
    // reference and the object goes with the last one.
    int64_t addRef() override;
    int32_t release() override;

    void reserved() override {}
    int start() override;
    void stop() override;
    void close() override;
    float progress() override;
    int result() override;

    // How long close() from another thread waits for the job's thread to end.
    static constexpr std::chrono::seconds kCloseWait{30};

protected:
    CJobBase(ISimpleTransDelegate* delegate, const char* logTag);
    virtual ~CJobBase();

    // The work, on the job's thread: 0 once the output is complete at its final path,
    // otherwise a result code. Called at most once.
    virtual int run() = 0;

    bool stopRequested() const { return m_stop.load(std::memory_order_relaxed); }
    // Stores the fraction done (0 to 1) and tells the delegate when it changed visibly.
    void reportProgress(double fraction);
    // Ends blocking FFmpeg input and output as soon as a stop is asked.
    AVIOInterruptCB interruptCallback() { return AVIOInterruptCB{&CJobBase::onInterrupt, this}; }
    const char* logTag() const { return m_logTag; }
    // Opens a local media file with the stop wired in: kResultOk, kResultStopped, or
    // kResultInputOpen after logging why.
    int openJobInput(const std::string& path, ff::InputPtr& input);
    // Reads the next packet of an input: true with a packet; false at its end (result
    // kResultOk), on a stop (kResultStopped) or when reading fails (readFailure, logged).
    bool readPacket(AVFormatContext* input, AVPacket* pkt, int readFailure, int& result);
    // Ends a job's writing: the trailer, then, unless a stop came meanwhile, the rename to
    // the final path (never replacing a file there) and the progress at its end.
    // kResultOk or a result code.
    int completeOutput(COutputFile& out);

private:
    void threadMain();
    int runGuarded();
    void notify(void (ISimpleTransDelegate::*callback)(ISimpleTranscoder*));
    static int onInterrupt(void* opaque);

    std::atomic<int64_t> m_refs{1};
    ISimpleTransDelegate* m_delegate;
    const char* m_logTag;

    std::atomic<bool> m_stop{false};
    std::atomic<float> m_progress{0.0f};
    std::atomic<int> m_result{0};
    int m_lastPermille = -1;
    std::chrono::steady_clock::time_point m_lastReport;

    // Guards the lifecycle flags below and orders close() against callbacks.
    mutable std::mutex m_mutex;
    std::condition_variable m_doneCv;
    bool m_started = false;
    bool m_closed = false;
    bool m_done = false;
    std::thread::id m_jobThreadId;
    std::thread m_thread;
};

} // namespace MMConv
