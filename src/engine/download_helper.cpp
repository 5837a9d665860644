#include "engine/download_helper.h"

#include <chrono>

#include "foundation/config_file.h"
#include "foundation/log.h"
#include "videosite/dlhpr.h"

namespace {

constexpr const char* kTag = "DlHelper";

// How long a stop waits for the worker to leave the stopped task. The platform call in
// progress is aborted first, so the worker normally leaves at once; the bound keeps the
// interface responsive when a call does not return promptly.
constexpr auto kStopWait = std::chrono::seconds(5);

} // namespace

STask::STask(const SpSItem& taskItem, uint32_t taskMode)
    : item(taskItem), mode(taskMode),
      taskID(taskItem->parentId != 0 ? taskItem->parentId.load() : taskItem->id),
      childID(taskItem->id)
{
}

CDownloadHelper::CDownloadHelper(ConfigFile* settings, int progressDivisor)
    : m_settings(settings), m_progressDivisor(progressDivisor > 0 ? progressDivisor : 1)
{
    if (!m_settings) {
        m_ownSettings = std::make_unique<ConfigFile>();
        m_settings = m_ownSettings.get();
    }
}

CDownloadHelper::~CDownloadHelper()
{
    stopAll();
    // The worker uses this object: it must have ended before the members go. Every call it
    // can be in has been aborted, so this wait is short.
    std::lock_guard<std::mutex> guard(m_workerLock);
    if (m_worker.valid()) {
        while (m_worker.wait_for(std::chrono::seconds(1)) != std::future_status::ready)
            SAFFREL_LOG(3, kTag) << "~CDownloadHelper | Thread still running";
    }
}

void CDownloadHelper::detect(SpSItem& item)
{
    // A single video's information can be fetched ahead, together with the links detected
    // with it; the hint comes first, so the worker never asks before it. A playlist's job is
    // listed, never fetched.
    if (const uint32_t job = hintedJob(item, STask::kDetect))
        dlhpr_prefetchMediaUrlInfo(job);
    addTask(item, STask::kDetect, false);
}
void CDownloadHelper::download(SpSItem& item) { addTask(item, STask::kDownload, false); }
void CDownloadHelper::resume(SpSItem& item) { addTask(item, STask::kResume, true); }

void CDownloadHelper::setDefaultResolution(int key) { m_qualityKey = key; }
void CDownloadHelper::setSkipExisting(bool on) { m_skipExisting = on; }
void CDownloadHelper::setCaptionFlag(bool on) { m_captions = on; }

void CDownloadHelper::setConversionPreset(const Tier0::TSmartPtr<Zorvat::IPreset>& preset)
{
    std::lock_guard<std::mutex> guard(m_presetLock);
    m_preset = preset;
}

void CDownloadHelper::addTask(SpSItem& item, uint32_t mode, bool front)
{
    if (!item)
        return;
    auto task = std::make_shared<STask>(item, mode);
    bool start = false;
    {
        std::lock_guard<std::mutex> guard(m_queueLock);
        if (front)
            m_queue.push_front(task);
        else
            m_queue.push_back(task);
        // Whether a run is in progress is decided under the lock the worker ends its run
        // under, so a task queued as the worker finishes is never left behind.
        if (!m_running) {
            m_running = true;
            start = true;
        }
    }
    if (start)
        startWorkThread();
}

void CDownloadHelper::startWorkThread()
{
    std::lock_guard<std::mutex> guard(m_workerLock);
    // A previous run has already given up the running flag and only has its last signal
    // to send: waiting for it is short.
    if (m_worker.valid())
        m_worker.wait();
    m_worker = std::async(std::launch::async, [this] { workThread(); });
}

void CDownloadHelper::workThread()
{
    SAFFREL_LOG(7, kTag) << "==> workThread";
    SpSTask last;
    for (;;) {
        SpSTask task;
        {
            std::lock_guard<std::mutex> guard(m_queueLock);
            if (m_queue.empty()) {
                m_running = false;
                last = m_currentTask;
                break;
            }
            task = m_queue.front();
            m_queue.pop_front();
            m_currentTask = task;
        }
        task->finished = false;
        runTask(task);
        // A detection that ended without asking (a finished item, a stop) leaves no hint.
        if (const uint32_t job = hintedJob(task->item, task->mode))
            dlhpr_withdrawPrefetch(job);
        {
            std::lock_guard<std::mutex> guard(m_queueLock);
            task->finished = true;
        }
        m_queueCond.notify_all();
    }
    // A stopped task ends the run quietly; a paused one still reports the run's end.
    if (!last || (!isDetectTask(last) && last->stopKind != STask::kStopped))
        emit onFullComplete();
    SAFFREL_LOG(7, kTag) << "<== workThread";
}

void CDownloadHelper::runTask(const SpSTask& task)
{
    if (task->item->itemKind == 0) {
        mainAction(task->item, task);
        return;
    }
    std::vector<SpSItem> children;
    {
        const auto guard = task->item->lock();
        children = task->item->children;
    }
    for (SpSItem& child : children) {
        if (isCancelled(task))
            return;
        if (!child || (!child->checked && !isDetectTask(task)))
            continue;
        uint32_t childId;
        {
            const auto guard = child->lock();
            childId = child->id;
        }
        // An entry not yet registered has no id to report under; the previous entry's id
        // would put its errors on that entry.
        task->childID = childId;
        {
            std::lock_guard<std::mutex> guard(m_queueLock);
            task->currentChild = child;
        }
        mainAction(child, task);
    }
    if (isCancelled(task))
        return;
    if (isDetectTask(task))
        emit onPlaylistDetectComplete(task->taskID);
    else
        emit onPlaylistDownloadComplete(task->taskID);
}

SpSTask CDownloadHelper::getCurrentTask()
{
    std::lock_guard<std::mutex> guard(m_queueLock);
    return m_currentTask;
}

bool CDownloadHelper::isDetectTask(const SpSTask& task)
{
    return task && (task->mode == STask::kDetect || task->mode == STask::kDetectAlso);
}

bool CDownloadHelper::isCancelled(const SpSTask& task)
{
    return task->stopKind != STask::kRunning;
}

bool CDownloadHelper::taskMatches(const SpSTask& task, const SpSItem& item)
{
    if (!task || !item)
        return false;
    if (task->item == item)
        return true;
    uint32_t wanted;
    {
        const auto guard = item->lock();
        wanted = item->id;
    }
    const auto guard = task->item->lock();
    return wanted != 0 && task->item->id == wanted;
}

void CDownloadHelper::mainAction(SpSItem& item, const SpSTask& task)
{
    SAFFREL_LOG(7, kTag) << "--> mainAction | mode = " << task->mode;
    if (item->state == kItemFinished || isCancelled(task))
        return;
    if (task->mode == STask::kDownload) {
        // A top-level item was detected when it was added; a playlist entry is detected
        // now, and an entry that cannot be detected is not downloaded.
        bool ready = true;
        if (item->parentId == 0)
            m_state = kDetected;
        else
            ready = detectItem(item, task);
        if (ready)
            downloadItem(item, task);
    } else if (task->mode == STask::kResume) {
        resumeItem(item, task);
    } else if (isDetectTask(task)) {
        detectItem(item, task);
    } else {
        const auto guard = item->lock();
        SAFFREL_LOG(3, kTag) << "mainAction | unknown case url: " << item->url;
    }
    SAFFREL_LOG(7, kTag) << "<-- mainAction";
}

void CDownloadHelper::pause(SpSItem& item)
{
    if (!item)
        return;
    const uint32_t audioId = item->nDownloadAudioId;
    const uint32_t id = audioId != 0 ? audioId : item->nDownloadVideoId.load();
    if (id == 0)
        return;
    const SpSTask task = getCurrentTask();
    bool mine = taskMatches(task, item);
    if (task && !mine) {
        std::lock_guard<std::mutex> guard(m_queueLock);
        mine = task->currentChild == item;
    }
    // Both transfers of the item are done while it is joined; the join is short and has
    // nothing to resume from, so it goes on.
    if (mine && m_joining)
        return;
    dlhpr_pauseDownload(id);
    if (mine && !task->finished)
        stopTask(task, STask::kPaused);
}

void CDownloadHelper::cancel(SpSItem& item)
{
    if (!item)
        return;
    SpSTask dropped;
    {
        std::lock_guard<std::mutex> guard(m_queueLock);
        for (auto it = m_queue.begin(); it != m_queue.end(); ++it) {
            if ((*it)->item == item) {
                dropped = *it;
                m_queue.erase(it);
                break;
            }
        }
    }
    if (dropped) {
        if (const uint32_t job = hintedJob(dropped->item, dropped->mode))
            dlhpr_withdrawPrefetch(job);
        return;
    }
    const SpSTask task = getCurrentTask();
    if (taskMatches(task, item) && !task->finished) {
        stopCurrent(item);
        return;
    }
    // Not in work here: a transfer the item left paused will never be resumed.
    retireOldTransfers(item);
}

void CDownloadHelper::stopCurrent(SpSItem& item)
{
    const SpSTask task = getCurrentTask();
    if (!taskMatches(task, item))
        return;
    SAFFREL_LOG(6, kTag) << "m_state = " << m_state.load();
    if (!task->finished)
        stopTask(task, STask::kStopped);
    m_state = kIdle;
}

void CDownloadHelper::stopAll()
{
    SpSTask task;
    std::deque<SpSTask> dropped;
    {
        std::lock_guard<std::mutex> guard(m_queueLock);
        dropped.swap(m_queue);
        task = m_currentTask;
    }
    for (const SpSTask& queued : dropped)
        if (const uint32_t job = hintedJob(queued->item, queued->mode))
            dlhpr_withdrawPrefetch(job);
    if (task && !task->finished)
        stopTask(task, STask::kStopped);
}

uint32_t CDownloadHelper::hintedJob(const SpSItem& item, uint32_t mode)
{
    if (!item || mode != STask::kDetect || item->itemKind != 0)
        return 0;
    const auto guard = item->lock();
    return item->id;
}

bool CDownloadHelper::isIdle()
{
    std::lock_guard<std::mutex> guard(m_queueLock);
    return !m_running && m_queue.empty();
}

void CDownloadHelper::stopTask(const SpSTask& task, STask::StopKind kind)
{
    int expected = STask::kRunning;
    if (!task->stopKind.compare_exchange_strong(expected, kind) && kind == STask::kStopped)
        task->stopKind = kind; // a stop overrides an earlier pause
    m_queueCond.notify_all();

    // Abort what the worker waits for: the yt-dlp run of a detection, or a transfer. A
    // paused transfer was paused by the caller and stays resumable.
    if (kind == STask::kStopped) {
        if (const uint64_t job = m_detectJobId.load())
            dlhpr_removeJob(job);
        if (const uint32_t transfer = m_activeDownloadId.load())
            dlhpr_stop(transfer);
        stopTranscoders();
    }
    if (!waitTaskLeft(task))
        SAFFREL_LOG(3, kTag) << "stopTask | the worker has not left the task yet";
}

bool CDownloadHelper::waitTaskLeft(const SpSTask& task)
{
    std::unique_lock<std::mutex> guard(m_queueLock);
    return m_queueCond.wait_for(guard, kStopWait, [&] { return task->finished.load(); });
}

bool CDownloadHelper::sleepUnlessCancelled(const SpSTask& task, int ms)
{
    std::unique_lock<std::mutex> guard(m_queueLock);
    return !m_queueCond.wait_for(guard, std::chrono::milliseconds(ms),
                                 [&] { return isCancelled(task); });
}

void CDownloadHelper::emitError(const SpSTask& task, int code)
{
    if (!isCancelled(task))
        emit onDIHelperError(task->taskID, task->childID, code);
}

void CDownloadHelper::failTask(const SpSTask& task, int code)
{
    m_state = kFailed;
    emitError(task, code);
}
