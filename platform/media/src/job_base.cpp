/*
 * Runs one transcoder job on a thread of its own and orders that thread against the caller's.
 * start() takes an extra reference on the job and on the delegate; threadMain() sends onStart,
 * runs the subclass's run() behind an exception guard, sends one of onFinish or onError, marks the
 * job done and drops both references. stop() only raises a flag that run(), readPacket() and the
 * FFmpeg interrupt callback poll. close() also bars any later callback and, from another thread,
 * waits for the job's end.
 */
#include "job_base.h"

#include <algorithm>
#include <exception>
#include <new>
#include <sys/stat.h>
#include <system_error>

#include "foundation/log.h"
#include "output_file.h"

namespace MMConv {

namespace {
constexpr auto kProgressInterval = std::chrono::milliseconds(100);
}

int checkInputOutput(const char* input, const char* output, const char* logTag, const char* caller)
{
    struct stat st {};
    if (::stat(input, &st) != 0 || !S_ISREG(st.st_mode)) {
        SAFFREL_LOG(3, logTag) << caller << " | no file '" << input << "'";
        return kResultInputOpen;
    }
    // lstat does not follow a link, so even a dangling symbolic link at output counts as existing,
    // while stat on the input follows links to a regular file.
    if (::lstat(output, &st) == 0) {
        SAFFREL_LOG(3, logTag) << caller << " | '" << output << "' exists and is kept";
        return kResultOutputExists;
    }
    return kResultOk;
}

CJobBase::CJobBase(ISimpleTransDelegate* delegate, const char* logTag)
    : m_delegate(delegate), m_logTag(logTag)
{
}

CJobBase::~CJobBase()
{
    // The last reference goes either on the job's own thread, at the very end of its
    // work, or on a caller's thread after that; never while the work still runs.
    if (m_thread.joinable()) {
        // A thread cannot join itself, so a destructor reached through the job's own last
        // release() detaches instead.
        if (m_thread.get_id() == std::this_thread::get_id())
            m_thread.detach();
        else
            m_thread.join();
    }
}

int64_t CJobBase::addRef()
{
    return m_refs.fetch_add(1) + 1;
}

int32_t CJobBase::release()
{
    const int64_t left = m_refs.fetch_sub(1) - 1;
    if (left == 0)
        delete this;
    return static_cast<int32_t>(left);
}

int CJobBase::start()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_closed)
        return kResultStopped;
    if (m_started)
        return kResultAlreadyStarted;
    if (!m_delegate)
        return kResultBadArgument;
    // Held until the thread's last step: the caller may drop its reference at any time,
    // even from inside a callback.
    addRef();
    m_delegate->addRef();
    try {
        m_thread = std::thread(&CJobBase::threadMain, this);
    } catch (const std::system_error& e) {
        SAFFREL_LOG(3, m_logTag) << "start | no thread | " << e.what();
        m_delegate->release();
        // Undoes the extra reference directly, without the delete check of release().
        m_refs.fetch_sub(1);
        return kResultThread;
    }
    m_started = true;
    return kResultOk;
}

void CJobBase::stop()
{
    m_stop.store(true);
}

void CJobBase::close()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_stop.store(true);
    m_closed = true;
    // On the job's thread, inside a callback, waiting could never end, since that thread sets
    // m_done itself; m_closed already stops the next callback.
    if (!m_started || m_done || std::this_thread::get_id() == m_jobThreadId)
        return;
    // From another thread: once close() returns no callback may reach the delegate,
    // so wait for the one that may be running now and for the thread's end.
    if (!m_doneCv.wait_for(lock, kCloseWait, [this] { return m_done; }))
        SAFFREL_LOG(3, m_logTag) << "close | the job did not end in time";
}

float CJobBase::progress()
{
    return m_progress.load();
}

int CJobBase::result()
{
    return m_result.load();
}

void CJobBase::reportProgress(double fraction)
{
    fraction = std::clamp(fraction, 0.0, 1.0);
    m_progress.store(static_cast<float>(fraction));
    // 0.4567 becomes 456. A call that still gives the last permille is dropped; so is any change
    // within 100 ms of the last report, unless it reaches 1000 or is the first. m_progress is
    // stored either way.
    const int permille = static_cast<int>(fraction * 1000.0);
    if (permille == m_lastPermille)
        return;
    const auto now = std::chrono::steady_clock::now();
    if (permille != 1000 && m_lastPermille >= 0 && now - m_lastReport < kProgressInterval)
        return;
    m_lastPermille = permille;
    m_lastReport = now;
    notify(&ISimpleTransDelegate::onProgress);
}

void CJobBase::notify(void (ISimpleTransDelegate::*callback)(ISimpleTranscoder*))
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The delegate is called after the lock is let go, so a callback may call close() or
        // start() on this job without locking m_mutex twice.
        if (m_closed)
            return;
    }
    (m_delegate->*callback)(this);
}

int CJobBase::runGuarded()
{
    try {
        // Any std::exception from run() is logged and ends the job as kResultCodec.
        return run();
    } catch (const std::bad_alloc&) {
        SAFFREL_LOG(3, m_logTag) << "run | out of memory";
    } catch (const std::exception& e) {
        SAFFREL_LOG(3, m_logTag) << "run | " << e.what();
    }
    return kResultCodec;
}

void CJobBase::threadMain()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Recorded so that close() can tell it was called from one of this job's callbacks.
        m_jobThreadId = std::this_thread::get_id();
    }
    notify(&ISimpleTransDelegate::onStart);
    // A stop asked before the thread got here skips run() entirely.
    int r = stopRequested() ? kResultStopped : runGuarded();
    // A stop breaks off reads and writes, which then fail as such: report the stop.
    if (r != kResultOk && stopRequested())
        r = kResultStopped;
    m_result.store(r);
    if (r != kResultOk)
        SAFFREL_LOG(6, m_logTag) << "job ended | " << r << " " << resultText(r);
    notify(r == kResultOk ? &ISimpleTransDelegate::onFinish : &ISimpleTransDelegate::onError);

    // Copied first, because the release() below may delete this; m_done is signalled before either
    // reference goes, so a waiting close() wakes.
    ISimpleTransDelegate* delegate = m_delegate;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_done = true;
    }
    m_doneCv.notify_all();
    delegate->release();
    // The last touch of this object: it may be deleted here, on its own thread.
    release();
}

int CJobBase::openJobInput(const std::string& path, ff::InputPtr& input)
{
    const AVIOInterruptCB interrupt = interruptCallback();
    if (const int r = ff::openLocalInput(path, &interrupt, input); r < 0) {
        // A failure after a stop is the stop's doing and is reported as such, without logging.
        if (stopRequested())
            return kResultStopped;
        SAFFREL_LOG(3, m_logTag) << "run | cannot read '" << path << "' | " << ff::errText(r);
        return kResultInputOpen;
    }
    return kResultOk;
}

bool CJobBase::readPacket(AVFormatContext* input, AVPacket* pkt, int readFailure, int& result)
{
    result = kResultOk;
    if (stopRequested()) {
        result = kResultStopped;
        return false;
    }
    const int r = av_read_frame(input, pkt);
    if (r >= 0)
        return true;
    if (r == AVERROR_EOF)
        return false;
    if (stopRequested()) {
        result = kResultStopped;
        return false;
    }
    SAFFREL_LOG(3, m_logTag) << "run | read | " << ff::errText(r);
    result = readFailure;
    return false;
}

int CJobBase::completeOutput(COutputFile& out)
{
    if (const int r = out.finish(); r != kResultOk)
        return r;
    // Checked between the trailer and the rename, so a stopped job never lands at the final path.
    if (stopRequested())
        return kResultStopped;
    if (const int r = out.commit(); r != kResultOk)
        return r;
    // 1.0 gives permille 1000, which passes the time throttle, so the end is reported unless 1000
    // was already reported.
    reportProgress(1.0);
    return kResultOk;
}

int CJobBase::onInterrupt(void* opaque)
{
    // A nonzero return makes FFmpeg abandon the blocking read or write it is in.
    return static_cast<CJobBase*>(opaque)->stopRequested() ? 1 : 0;
}

} // namespace MMConv
