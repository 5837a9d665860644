// One single-connection speed test against the video download library: detection of a
// watch link, the choice of its stream, and the measured download.
#include "engine/download_optimization.h"

#include "engine/media_info.h"
#include "foundation/data_buff.h"
#include "foundation/log.h"
#include "videosite/dlhpr.h"
#include "videosite/error_codes.h"

namespace {

constexpr const char* kTag = "DldOptimization";

// Media formats that a speed test never downloads (HLS), and the audio-only one.
constexpr uint32_t kFormatAudioOnly = 11;
constexpr uint32_t kFormatSkippedA = 12;
constexpr uint32_t kFormatSkippedB = 13;

// Runs a function when the scope ends, on every return path.
template <class F>
class ScopeExit {
public:
    // The callable runs from the destructor, once, whichever return path leaves the scope; copies
    // are deleted so it cannot run twice.
    explicit ScopeExit(F f) : m_f(std::move(f)) {}
    ~ScopeExit() { m_f(); }
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;

private:
    F m_f;
};

// Rejects the two skipped formats and any stream without a positive size; kOptTypeA then takes
// only the audio-only format, and every other type takes anything but it.
bool streamFitsType(const StreamDef& s, int type)
{
    if (s.mediaFormat == kFormatSkippedA || s.mediaFormat == kFormatSkippedB || s.size <= 0)
        return false;
    return type == kOptTypeA ? s.mediaFormat == kFormatAudioOnly : s.mediaFormat != kFormatAudioOnly;
}

// Indices in [plainFrom, plainTo) get http and the rest https; plainFrom 2 and plainTo 5 make only
// the third to fifth links plain.
std::vector<std::string> watchLinks(const std::vector<const char*>& ids, size_t plainFrom,
                                    size_t plainTo)
{
    std::vector<std::string> links;
    for (size_t i = 0; i < ids.size(); ++i) {
        const bool plain = i >= plainFrom && i < plainTo;
        links.push_back(std::string(plain ? "http" : "https") + "://www.youtube.com/watch?v=" + ids[i]);
    }
    return links;
}

} // namespace

// Ids are copied under the lock and aborted after it is released; notify_all wakes a waitFor in
// the download's poll loop at once.
void CSpeedTestStop::requestStop()
{
    uint64_t job = 0;
    uint64_t download = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
        job = m_jobId;
        download = m_downloadId;
    }
    m_cv.notify_all();
    if (job)
        dlhpr_removeJob(job);  // ends a detection that runs right now
    if (download)
        dlhpr_stop(download);
}

bool CSpeedTestStop::stopRequested() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_stop;
}

// True as soon as a stop is requested, or at once if one already was; false after the full time
// passes without one.
bool CSpeedTestStop::waitFor(std::chrono::milliseconds d)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_cv.wait_for(lock, d, [this] { return m_stop; });
}

void CSpeedTestStop::setJob(uint64_t jobId)
{
    track(m_jobId, jobId, dlhpr_removeJob);
}

void CSpeedTestStop::setDownload(uint64_t downloadId)
{
    track(m_downloadId, downloadId, dlhpr_stop);
}

// If the stop came before this id was recorded, the id is aborted here, outside the lock, so no
// stop is lost in between; an id of 0 only clears the slot.
void CSpeedTestStop::track(uint64_t& slot, uint64_t id, int (*abort)(uint64_t))
{
    std::unique_lock<std::mutex> lock(m_mutex);
    slot = id;
    if (m_stop && id) {
        lock.unlock();
        abort(id);
    }
}

// Both lists are built once, on first use; every type except kOptTypeNS gets the first list.
const std::vector<std::string>& defaultSpeedTestLinks(int type)
{
    static const std::vector<std::string> kS = watchLinks(
        {"HL1UzIK-flA", "fRh_vgS2dFE", "YQHsXMglC9A", "nfWlot6h_JM", "uuwfgXD8qV8", "c6rP-YP4c5I",
         "UL_EXAyGCkw", "dSTRTv0xVlU", "LrCHz1gwzTo", "YykjpeuMNEk"},
        2, 5);
    static const std::vector<std::string> kNS = watchLinks(
        {"s4XB_9xcdgg", "cOJyMwhg-lU", "gRpEq4ZxF6k", "7booh4V0jaA", "rEpqT95wNgY", "F1DanTAZKEI",
         "1JKkJb5qsl0"},
        0, 2);
    return type == kOptTypeNS ? kNS : kS;
}

// Returns -1 for a null item, else the first nonzero code of the library call or of
// parseMediaUrlInfo, else 0.
int detectUrl(SpSItem& item)
{
    if (!item)
        return -1;
    sys::DataBuff info;
    int rc = dlhpr_getMediaUrlInfo(item->id, &info);
    if (rc != 0) {
        SAFFREL_LOG(3, kTag) << "dlhpr_getMediaUrlInfo return error! nRes = " << rc;
        return rc;
    }
    bool isRtmp = false;
    rc = parseMediaUrlInfo(item, info.toString(), isRtmp);
    if (rc != 0) {
        SAFFREL_LOG(3, kTag) << "parseMediaUrlInfo return error! nRes = " << rc;
        return rc;
    }
    return 0;
}

int getDownloadSpeedInfo(int type, const std::string& watchLink, uint64_t& speed,
                         std::string& streamLink, const SSpeedPoll& poll, CSpeedTestStop* stop)
{
    sys::DataBuff normalised;
    int itemType = 0;
    int linkFlag = 0;
    uint64_t job = 0;
    int rc = dlhpr_addJob(watchLink.c_str(), &normalised, &itemType, &linkFlag, &job);
    if (rc != 0) {
        SAFFREL_LOG(3, kTag) << "dlhpr_addJob return error! nRes = " << rc;
        return rc;
    }
    CSpeedTestStop localStop;
    CSpeedTestStop& control = stop ? *stop : localStop;
    control.setJob(job);
    // Declared after localStop, so it runs before that object is destroyed; on every return it
    // clears the job slot and removes the job.
    const ScopeExit forgetJob([&] {
        control.setJob(0);
        dlhpr_removeJob(job);
    });

    SpSItem item = createSItemWithId(static_cast<uint32_t>(job));
    item->url = watchLink;
    rc = detectUrl(item);
    if (rc != 0) {
        SAFFREL_LOG(3, kTag) << "detectUrl return error! nRes = " << rc;
        return rc;
    }

    std::string link;
    std::string cookies;
    {
        // Link and cookies are copied out under the item's lock, so the lock is not held during
        // the download.
        const auto guard = item->lock();
        if (item->streams.empty()) {
            SAFFREL_LOG(3, kTag) << "Wrong spSItem!";
            return -1;
        }
        const StreamDef* best = nullptr;
        // Keeps the largest fitting stream; on equal sizes the first one met in the map's order
        // stays.
        for (const auto& entry : item->streams) {
            const StreamDef* s = entry.second.get();
            if (s && streamFitsType(*s, type) && (!best || s->size > best->size))
                best = s;
        }
        if (!best) {
            SAFFREL_LOG(3, kTag) << "getDownloadSpeedInfo | no stream of type " << type;
            return -1;
        }
        link = best->streamUrl;
        cookies = item->cookies;
    }
    // A stop during detection or selection ends here, before any download starts.
    if (control.stopRequested())
        return videosite::err::kStopped;

    // One connection; a result of 0 covers every download failure, a stop included, and gives -2;
    // streamLink is written only on success.
    speed = downloadToFile(link, cookies, "1", poll, &control);
    if (speed == 0)
        return -2;
    streamLink = link;
    return 0;
}

uint64_t downloadToFile(const std::string& link, const std::string& cookies,
                        const std::string& threadCountText, const SSpeedPoll& poll,
                        CSpeedTestStop* stop)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    CSpeedTestStop localStop;
    CSpeedTestStop& control = stop ? *stop : localStop;

    dlhpr_setProperty("options.downloadThreadCount", threadCountText.c_str());
    // A test's single connection is no best speed of the ordinary downloads' record.
    dlhpr_setProperty("options.writeToFileMaxDownloadSpeed", "");
    uint64_t size = 0;
    int reserved = 0;
    const int sizeRc = dlhpr_getRemoteFileSize(link.c_str(), &size, &reserved);
    if (sizeRc != 0) {
        SAFFREL_LOG(3, kTag) << "downloadToFile | dlhpr_getRemoteFileSize return error | nRes=" << sizeRc;
        return 0;
    }
    if (control.stopRequested())
        return 0;

    // Registered at once so requestStop can abort it; the guard below clears the slot on every
    // return.
    const uint64_t id = dlhpr_download(0, link.c_str(), "", cookies.c_str());
    control.setDownload(id);
    const ScopeExit forgetDownload([&] { control.setDownload(0); });

    // The bytes done when the baseline was taken, and when; the speed leaves out the time
    // before it, in which the connection is still being set up and speeding up.
    uint64_t baseline = 0;
    Clock::time_point baselineAt;
    uint64_t endBytes = 0;
    // The download is already running here, so every pass reads progress and then waits poll.step
    // unless it completed, reached poll.lastPoll or failed.
    for (int counter = 0;; ++counter) {
        double percent = 0;
        int error = 0;
        bool completed = false;
        dlhpr_getProgress(id, &percent, &error, &completed, size);
        // An error after a requested stop returns without logging.
        if (error != 0) {
            if (control.stopRequested())
                return 0;
            SAFFREL_LOG(3, kTag) << "downloadToFile | dlhpr_getProgress return error = " << error;
            return 0;
        }
        // For example, size 10,000,000 at 37.5 percent gives 3,750,000 bytes done.
        const uint64_t done = static_cast<uint64_t>(static_cast<double>(size) * percent / 100.0);
        if (completed) {
            endBytes = size;
            break;
        }
        // After poll.lastPoll passes the download is stopped, and its bytes so far become the end
        // count.
        if (counter >= poll.lastPoll) {
            dlhpr_stop(id);
            endBytes = done;
            break;
        }
        // Taken on the first pass after poll.baselinePolls; while done is still 0 it is taken
        // again on later passes.
        if (counter > poll.baselinePolls && baseline == 0) {
            baseline = done;
            baselineAt = Clock::now();
        }
        // waitFor is true only on a stop request, which abandons the measurement.
        if (control.waitFor(poll.step)) {
            dlhpr_stop(id);
            return 0;
        }
    }

    const Clock::time_point end = Clock::now();
    const auto ms = [](Clock::duration d) {
        return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(d).count());
    };
    // Counted from before the remote size query, so connection setup is included.
    const uint64_t elapsedMs = ms(end - start);
    // Under a second says nothing about the line's speed (and would divide by zero).
    if (elapsedMs < 1000) {
        SAFFREL_LOG(3, kTag) << "downloadToFile | too short to measure | ms=" << elapsedMs;
        return 0;
    }
    // Used only with a baseline, growth past it and a second since it; for example 6,000,000 end
    // bytes, a baseline of 1,000,000 and 2,500 ms since it give 2,000,000 per second.
    if (baseline != 0 && endBytes > baseline && ms(end - baselineAt) >= 1000) {
        SAFFREL_LOG(6, kTag) << "downloadToFile | dProgress > dFakeProgress";
        return (endBytes - baseline) * 1000 / ms(end - baselineAt);
    }
    // The whole run's rate; for example 3,000,000 bytes over 1,500 ms give 2,000,000 per second.
    return endBytes * 1000 / elapsedMs;
}
