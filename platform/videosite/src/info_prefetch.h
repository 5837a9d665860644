// Media information fetched ahead for jobs whose detection is on its way. Links hinted
// together share yt-dlp runs ("-J" with several links prints one line per link, in order,
// "null" for one that failed, and goes on past it); a few runs go at once. The job's own
// information call takes its answer from here, or learns that its link must run alone,
// so that its answer and failure number are exactly those of a lone run.
//
// Bounds: links per run, runs started from hints, and links running or answered ahead of
// the callers. Every link has the yt-dlp time limit of its own, counted from the moment
// the run reaches it; a link past it fails alone and the links after it go on in a new
// run. A run no job waits on any more is ended at once. Thread-safe.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ytdlp.h"

namespace videosite {

class CInfoPrefetch {
public:
    static constexpr size_t kLinksPerRun = 10;
    static constexpr size_t kMaxRuns = 4;   // runs started from hints at once
    static constexpr size_t kMaxAhead = 40; // links running or answered, not yet taken

    static CInfoPrefetch& instance();
    ~CInfoPrefetch();
    CInfoPrefetch(const CInfoPrefetch&) = delete;
    CInfoPrefetch& operator=(const CInfoPrefetch&) = delete;

    // Queues the job's link for a shared run and returns at once. A job already queued,
    // running or answered is left as it is.
    void hint(uint32_t jobId, const std::string& link);
    // Drops the job's hint or answer; a run left with no job waiting on it ends.
    void withdraw(uint32_t jobId);

    enum class ETake { Answer, RunAlone, Stopped, TimedOut };
    // For the job's information call. Answer: out holds the link's JSON object. RunAlone:
    // the job was not hinted or its link got no answer; the caller runs it alone. Stopped:
    // stop turned true while waiting. TimedOut: the link passed the time limit in its run.
    ETake take(uint32_t jobId, const std::atomic<bool>& stop, JsonPtr& out);

private:
    struct SRun;
    enum class EState { Pending, Running, Answered, NoAnswer, TimedOut };
    struct SEntry {
        std::string link;
        EState state = EState::Pending;
        std::shared_ptr<SRun> run;
        JsonPtr answer;
        std::string settings; // what the answer was fetched with
    };

    CInfoPrefetch() = default;

    void dispatchLoop();
    bool canDispatch() const;
    size_t activeRuns() const;
    size_t linksAhead() const;
    std::vector<uint32_t> takePending(size_t count);
    void startRun(std::vector<uint32_t> jobs);
    void execute(const std::shared_ptr<SRun>& run);
    // Hands the line's answer (null: none) to the run's current link and moves on; false
    // when the answer belongs to another link, which ends the run's use.
    bool deliver(SRun& run, JsonPtr answer);
    // Ends the run; its links from index `from` on that are still its own go back to the
    // front of the queue.
    void abortRun(SRun& run, size_t from);
    // Ends the run when its current link was withdrawn or no job waits on it any more.
    void reviewRun(SRun& run);
    void joinFinishedRuns(std::unique_lock<std::mutex>& lock);

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::map<uint32_t, SEntry> m_entries;
    std::deque<uint32_t> m_pending; // hint order; ids no longer pending are skipped
    std::list<std::shared_ptr<SRun>> m_runs;
    std::chrono::steady_clock::time_point m_lastHint;
    std::thread m_dispatcher;
    bool m_shutdown = false;
};

} // namespace videosite
