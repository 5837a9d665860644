#include "info_prefetch.h"

#include <algorithm>
#include <system_error>

#include "line_process.h"

namespace videosite {

namespace {

using Clock = std::chrono::steady_clock;

// Hints handed over together (a paste of many links) come within moments of each other.
// While a run is going, a burst is let settle this long so that its links share runs
// instead of each starting its own; a first link starts at once.
constexpr auto kSettleQuiet = std::chrono::milliseconds(2);
constexpr auto kSettleMax = std::chrono::milliseconds(20);
// How often a run looks at its time limit and its waiters.
constexpr int kTickMs = 100;
// One link's answer, as a lone run bounds its whole output.
constexpr size_t kMaxLineBytes = 256u << 20;

// What decides a link's answer besides the link: an answer fetched with other settings (the
// user changed the proxy or the cookie browser meanwhile) is not the one a lone run would
// give now.
std::string settingsKey(const SYtdlpSettings& s)
{
    return s.program + '\n' + s.proxy + '\n' + std::to_string(s.cookieMode);
}

} // namespace

struct CInfoPrefetch::SRun {
    std::vector<uint32_t> jobs;       // in argument order
    std::vector<std::string> links;
    std::string settings;             // settingsKey of the run
    size_t current = 0;               // the link yt-dlp works on: answers so far
    Clock::time_point currentSince;   // when it reached that link
    CLineProcess process;
    bool aborted = false;
    bool done = false;
    std::thread thread;
};

CInfoPrefetch& CInfoPrefetch::instance()
{
    static CInfoPrefetch prefetch;
    return prefetch;
}

CInfoPrefetch::~CInfoPrefetch()
{
    std::list<std::shared_ptr<SRun>> runs;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_shutdown = true;
        for (auto& run : m_runs) {
            run->aborted = true;
            run->process.terminate();
        }
    }
    m_changed.notify_all();
    if (m_dispatcher.joinable())
        m_dispatcher.join();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        runs.swap(m_runs);
    }
    for (auto& run : runs)
        if (run->thread.joinable())
            run->thread.join();
}

void CInfoPrefetch::hint(uint32_t jobId, const std::string& link)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_shutdown || m_entries.count(jobId))
            return;
        SEntry entry;
        entry.link = link;
        m_entries.emplace(jobId, std::move(entry));
        m_pending.push_back(jobId);
        m_lastHint = Clock::now();
        if (!m_dispatcher.joinable()) {
            try {
                m_dispatcher = std::thread([this] { dispatchLoop(); });
            } catch (const std::system_error&) {
                // No thread to fetch ahead: the job's own call runs its link alone.
                m_entries.erase(jobId);
                m_pending.clear();
                return;
            }
        }
    }
    m_changed.notify_all();
}

void CInfoPrefetch::withdraw(uint32_t jobId)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_entries.find(jobId);
        if (it == m_entries.end())
            return;
        const std::shared_ptr<SRun> run = it->second.run;
        m_entries.erase(it);
        if (run)
            reviewRun(*run);
    }
    m_changed.notify_all();
}

CInfoPrefetch::ETake CInfoPrefetch::take(uint32_t jobId, const std::atomic<bool>& stop, JsonPtr& out)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        auto it = m_entries.find(jobId);
        if (stop.load() || m_shutdown) {
            if (it != m_entries.end()) {
                const std::shared_ptr<SRun> run = it->second.run;
                m_entries.erase(it);
                if (run)
                    reviewRun(*run);
                m_changed.notify_all();
            }
            return ETake::Stopped;
        }
        if (it == m_entries.end())
            return ETake::RunAlone;
        SEntry& entry = it->second;
        switch (entry.state) {
        case EState::Answered: {
            const bool current = entry.settings == settingsKey(ytdlpSettings());
            out = current ? std::move(entry.answer) : JsonPtr();
            m_entries.erase(it);
            m_changed.notify_all(); // room ahead for the next run
            return current ? ETake::Answer : ETake::RunAlone;
        }
        case EState::NoAnswer:
            m_entries.erase(it);
            return ETake::RunAlone;
        case EState::TimedOut:
            m_entries.erase(it);
            return ETake::TimedOut;
        case EState::Pending: {
            // Asked for before a run took it: a run starts now with it first, and the links
            // queued after it when there is room ahead.
            std::vector<uint32_t> jobs = {jobId};
            entry.state = EState::Running; // so that takePending passes it over
            const size_t ahead = linksAhead();
            if (ahead < kMaxAhead)
                for (uint32_t id : takePending(std::min(kLinksPerRun - 1, kMaxAhead - ahead)))
                    jobs.push_back(id);
            startRun(std::move(jobs));
            break;
        }
        case EState::Running:
            // The stop flag is also set by a removal without a withdrawal; the tick sees it.
            m_changed.wait_for(lock, std::chrono::milliseconds(kTickMs));
            break;
        }
    }
}

size_t CInfoPrefetch::activeRuns() const
{
    return static_cast<size_t>(
        std::count_if(m_runs.begin(), m_runs.end(), [](const auto& run) { return !run->done; }));
}

size_t CInfoPrefetch::linksAhead() const
{
    return static_cast<size_t>(std::count_if(m_entries.begin(), m_entries.end(), [](const auto& e) {
        return e.second.state == EState::Running || e.second.state == EState::Answered;
    }));
}

bool CInfoPrefetch::canDispatch() const
{
    const bool anyPending = std::any_of(m_pending.begin(), m_pending.end(), [&](uint32_t id) {
        const auto it = m_entries.find(id);
        return it != m_entries.end() && it->second.state == EState::Pending;
    });
    return anyPending && activeRuns() < kMaxRuns && linksAhead() < kMaxAhead;
}

std::vector<uint32_t> CInfoPrefetch::takePending(size_t count)
{
    std::vector<uint32_t> jobs;
    while (jobs.size() < count && !m_pending.empty()) {
        const uint32_t id = m_pending.front();
        m_pending.pop_front();
        auto it = m_entries.find(id);
        if (it == m_entries.end() || it->second.state != EState::Pending)
            continue;
        it->second.state = EState::Running;
        jobs.push_back(id);
    }
    return jobs;
}

void CInfoPrefetch::dispatchLoop()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_shutdown) {
        joinFinishedRuns(lock);
        if (m_shutdown)
            break;
        if (!canDispatch()) {
            m_changed.wait(lock);
            continue;
        }
        if (activeRuns() > 0) {
            const auto settleEnd = Clock::now() + kSettleMax;
            while (!m_shutdown && Clock::now() < std::min(m_lastHint + kSettleQuiet, settleEnd))
                m_changed.wait_until(lock, std::min(m_lastHint + kSettleQuiet, settleEnd));
            if (m_shutdown || !canDispatch())
                continue;
        }
        // The queued links are shared out over the free runs, so that a burst is fetched by
        // runs going side by side.
        size_t waiting = 0;
        for (uint32_t id : m_pending) {
            const auto it = m_entries.find(id);
            waiting += it != m_entries.end() && it->second.state == EState::Pending;
        }
        const size_t freeRuns = kMaxRuns - activeRuns();
        size_t room = kMaxAhead - linksAhead();
        const size_t perRun = std::min(kLinksPerRun, (waiting + freeRuns - 1) / freeRuns);
        for (size_t i = 0; i < freeRuns && room > 0; ++i) {
            std::vector<uint32_t> jobs = takePending(std::min(perRun, room));
            if (jobs.empty())
                break;
            room -= jobs.size();
            startRun(std::move(jobs));
        }
    }
}

void CInfoPrefetch::joinFinishedRuns(std::unique_lock<std::mutex>& lock)
{
    std::vector<std::shared_ptr<SRun>> finished;
    for (auto it = m_runs.begin(); it != m_runs.end();) {
        if ((*it)->done) {
            finished.push_back(*it);
            it = m_runs.erase(it);
        } else {
            ++it;
        }
    }
    if (finished.empty())
        return;
    lock.unlock();
    for (auto& run : finished)
        if (run->thread.joinable())
            run->thread.join();
    lock.lock();
}

void CInfoPrefetch::startRun(std::vector<uint32_t> jobs)
{
    auto run = std::make_shared<SRun>();
    run->jobs = std::move(jobs);
    for (uint32_t id : run->jobs) {
        SEntry& entry = m_entries.at(id);
        entry.state = EState::Running;
        entry.run = run;
        run->links.push_back(entry.link);
    }
    try {
        run->thread = std::thread([this, run] { execute(run); });
    } catch (const std::system_error&) {
        for (uint32_t id : run->jobs) {
            SEntry& entry = m_entries.at(id);
            entry.state = EState::NoAnswer;
            entry.run.reset();
        }
        m_changed.notify_all();
        return;
    }
    m_runs.push_back(run);
}

void CInfoPrefetch::execute(const std::shared_ptr<SRun>& run)
{
    // The same argument list as a lone run of the first link, the others after it.
    SYtdlpSettings settings;
    std::vector<std::string> argv;
    const bool prepared = prepareYtdlpRun({"-J", "--no-playlist"}, run->links.front(), settings, argv) == 0;
    argv.insert(argv.end(), run->links.begin() + 1, run->links.end());
    const auto timeLimit = std::chrono::seconds(settings.timeLimitSeconds > 0 ? settings.timeLimitSeconds : 120);
    // Started under the lock, so that a withdrawal either sees the process or is seen
    // by the loop below before anything is read.
    bool started;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        run->settings = settingsKey(settings);
        started = prepared && !run->aborted && run->process.start(argv);
        run->currentSince = Clock::now();
    }
    while (started) {
        std::string line;
        const CLineProcess::EEvent event = run->process.next(line, kTickMs, kMaxLineBytes);
        JsonPtr answer;
        if (event == CLineProcess::EEvent::Line) {
            json_error_t error;
            answer.reset(json_loadb(line.data(), line.size(), 0, &error));
            if (answer && !json_is_object(answer.get()))
                answer.reset(); // "null": the link failed; its own run tells why
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        if (run->aborted || m_shutdown || event == CLineProcess::EEvent::End)
            break;
        if (event == CLineProcess::EEvent::TooLong) {
            // The current link goes on alone, where the bound gives its own failure.
            abortRun(*run, run->current + 1);
            break;
        }
        if (event == CLineProcess::EEvent::Line) {
            if (!deliver(*run, std::move(answer))) {
                abortRun(*run, run->current);
                break;
            }
            if (run->current >= run->jobs.size())
                break;
        }
        if (Clock::now() - run->currentSince > timeLimit) {
            auto it = m_entries.find(run->jobs[run->current]);
            if (it != m_entries.end() && it->second.run == run) {
                it->second.state = EState::TimedOut;
                it->second.run.reset();
            }
            abortRun(*run, run->current + 1);
            break;
        }
        reviewRun(*run);
        if (run->aborted)
            break;
    }
    run->process.finish();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Links the run left without an answer run alone when they are asked for.
        for (uint32_t id : run->jobs) {
            auto it = m_entries.find(id);
            if (it != m_entries.end() && it->second.run == run) {
                it->second.state = EState::NoAnswer;
                it->second.run.reset();
            }
        }
        run->done = true;
    }
    m_changed.notify_all();
}

bool CInfoPrefetch::deliver(SRun& run, JsonPtr answer)
{
    if (run.current >= run.jobs.size())
        return false; // more lines than links: nothing to match them with
    // An answer names the link it was asked for: one for another link means a line went
    // missing, and no later line can be trusted to match.
    const char* original = answer ? json_string_value(json_object_get(answer.get(), "original_url")) : nullptr;
    const bool matches = !original || run.links[run.current] == original;
    if (!matches)
        answer.reset();
    auto it = m_entries.find(run.jobs[run.current]);
    if (it != m_entries.end() && it->second.run.get() == &run) {
        it->second.state = answer ? EState::Answered : EState::NoAnswer;
        it->second.answer = std::move(answer);
        it->second.settings = run.settings;
        it->second.run.reset();
    }
    ++run.current;
    run.currentSince = Clock::now();
    m_changed.notify_all();
    return matches;
}

void CInfoPrefetch::abortRun(SRun& run, size_t from)
{
    std::vector<uint32_t> again;
    for (size_t i = from; i < run.jobs.size(); ++i) {
        auto it = m_entries.find(run.jobs[i]);
        if (it != m_entries.end() && it->second.run.get() == &run) {
            it->second.state = EState::Pending;
            it->second.run.reset();
            again.push_back(run.jobs[i]);
        }
    }
    m_pending.insert(m_pending.begin(), again.begin(), again.end());
    run.aborted = true;
    run.process.terminate();
    m_changed.notify_all();
}

void CInfoPrefetch::reviewRun(SRun& run)
{
    if (run.done || run.aborted || run.current >= run.jobs.size())
        return;
    const auto mine = [&](uint32_t id) {
        const auto it = m_entries.find(id);
        return it != m_entries.end() && it->second.run.get() == &run;
    };
    // The link yt-dlp works on is no longer wanted: the others go on in a new run rather
    // than wait for it.
    if (!mine(run.jobs[run.current]))
        abortRun(run, run.current + 1);
}

} // namespace videosite
