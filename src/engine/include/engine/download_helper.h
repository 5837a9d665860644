// The engine's work unit: a task queue with one worker thread that detects items, chooses
// their stream and downloads it, reporting through Qt signals.
//
// The object lives on the main thread and every entry point is called there; the worker
// runs on std::async and emits the signals from its own thread, so receivers on the main
// thread get them queued. Stopping a task never waits without bound: the platform call in
// progress (a yt-dlp run or a transfer) is aborted and the wait for the worker is limited.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include <QObject>

#include "foundation/item.h"
#include "media/transcoder.h"
#include "tier0/object.h"
#include "zorvat/preset.h"

class CTranscoderRun;
class ConfigFile;

// One queued task: what to do with which item.
struct STask {
    enum Mode : uint32_t { kDetect = 0, kDownload = 1, kDetectAlso = 3, kResume = 4 };
    // How a task was stopped from outside: not at all, paused, or stopped for good.
    enum StopKind : int { kRunning = 0, kPaused = 1, kStopped = 2 };

    STask(const SpSItem& taskItem, uint32_t taskMode);

    SpSItem item;       // for a playlist or channel, the playlist item
    uint32_t mode;
    // The ids every signal carries; a job registered during detection replaces them.
    std::atomic<uint64_t> taskID;
    std::atomic<uint64_t> childID;
    SpSItem currentChild; // the playlist entry in work; guarded by the helper's queue lock
    std::atomic<bool> finished{false};
    std::atomic<int> stopKind{kRunning};
};
using SpSTask = std::shared_ptr<STask>;

class CDownloadHelper : public QObject {
    Q_OBJECT

public:
    // Engine states, one per helper, following the current item.
    enum State : uint32_t {
        kIdle = 0,
        kDetected = 2,
        kFailed = 3,
        kFinished = 4,
        kPollFailed = 5,
        kSecondPhaseDone = 6,
        kDownloading = 9,
        kDetecting = 10,
    };

    // settings: the program's settings map, kept by the caller for the helper's lifetime.
    // progressDivisor: the shown progress is the real one divided by it (1 normally).
    CDownloadHelper(ConfigFile* settings, int progressDivisor);
    ~CDownloadHelper() override;
    CDownloadHelper(const CDownloadHelper&) = delete;
    CDownloadHelper& operator=(const CDownloadHelper&) = delete;

    void detect(SpSItem& item);
    void download(SpSItem& item);
    // Continues a paused transfer of the item; queued before every waiting task.
    void resume(SpSItem& item);
    // Pauses the item's transfer and ends its task; the item is not queued again.
    void pause(SpSItem& item);
    // Removes the item's queued task, or stops it when it is the one in work.
    void cancel(SpSItem& item);
    void stopCurrent(SpSItem& item);
    void stopAll();
    // True when no task waits and no worker runs.
    bool isIdle();

    void setDefaultResolution(int key);
    void setSkipExisting(bool on);
    void setCaptionFlag(bool on);
    void setConversionPreset(const Tier0::TSmartPtr<Zorvat::IPreset>& preset);
    uint32_t state() const { return m_state.load(); }

    // Process-wide download options: "OutFileNameLengthLimit", "NumberOfConnections",
    // "OptionOptNumOfConS", "OptionOptNumOfConNS", "OptionOptNumOfConA". Other keys are
    // ignored.
    static void setOption(const std::string& key, const std::string& value);

    // Where the picture of a download whose sound comes apart waits until it is joined:
    // downloadedPath plus ".vid.part", a name no finished download has.
    static std::string picturePartPath(const std::string& downloadedPath);

signals:
    void onDIHelperError(qulonglong taskID, qulonglong childID, int nErrCode);
    void onDIHelperProgress(qulonglong taskID, qulonglong childID, double dProgress);
    void onDetectComplete(ulong taskID, ulong childId);
    void onPlaylistDetectComplete(ulong taskID);
    void onPlaylistDownloadComplete(ulong taskID);
    void onDownloadComplete(ulong taskID, ulong childId);
    void onFullComplete();

private:
    // Queue and worker.
    void addTask(SpSItem& item, uint32_t mode, bool front);
    void startWorkThread();
    void workThread();
    void runTask(const SpSTask& task);
    SpSTask getCurrentTask();
    static bool isDetectTask(const SpSTask& task);
    // The job whose information a task of this mode on the item may have hinted to the
    // video download library (a single video's detection); 0 for none.
    static uint32_t hintedJob(const SpSItem& item, uint32_t mode);
    static bool isCancelled(const SpSTask& task);
    bool taskMatches(const SpSTask& task, const SpSItem& item);
    // Marks the task stopped, aborts the platform call in progress and waits, bounded,
    // for the worker to leave the task.
    void stopTask(const SpSTask& task, STask::StopKind kind);
    bool waitTaskLeft(const SpSTask& task);
    // Sleeps up to ms; false when the task was stopped meanwhile.
    bool sleepUnlessCancelled(const SpSTask& task, int ms);
    void mainAction(SpSItem& item, const SpSTask& task);
    void resumeItem(SpSItem& item, const SpSTask& task);

    // Detection.
    bool detectItem(SpSItem& item, const SpSTask& task);
    int addPlaylistJob(SpSItem& item, const SpSTask& task);

    // Downloading.
    void downloadItem(SpSItem& item, const SpSTask& task);
    void makeItemOutFileName(SpSItem& item);
    void downloadVideo(SpSItem& item, const SpSTask& task);
    void waitDownload(SpSItem& item, const SpSTask& task, uint32_t downloadId);
    void waitTransfer(SpSItem& item, const SpSTask& task, uint32_t downloadId);
    void emitProgress(const SpSTask& task, int durationMs, int stepMs, double start);
    // Stops transfers a previous download of the item left paused; they will never resume.
    void retireOldTransfers(SpSItem& item);
    void failTask(const SpSTask& task, int code);

    // Picture and sound downloaded apart and joined (av_join.cpp). The picture waits under
    // its partial name (picturePartPath) all through the sound phase. Both return 0 on
    // success and whenever the outcome has already been reported; otherwise the code that
    // was reported as the item's error.
    int downloadAudio(SpSItem& item, const SpSTask& task);
    int joinWithAudio(SpSItem& item, const SpSTask& task, const std::string& audioPath);
    // What becomes of the waiting picture when the sound phase ends without a join: kept
    // for a resume when paused, deleted when stopped, else (no sound to be had) put under
    // the item's name as the result.
    void leavePicture(SpSItem& item, const SpSTask& task);
    // The sound phase ended without a join: the sound file kept for a resume when paused,
    // else deleted, and the waiting picture as leavePicture says.
    void leaveSoundPhase(SpSItem& item, const SpSTask& task, uint32_t audioId,
                         const std::string& audioPath);
    std::string picturePartOf(const SpSItem& item);
    // Moves the waiting picture to the item's name (a free one, should another file have
    // taken it meanwhile); false when it cannot.
    bool settlePicture(SpSItem& item);
    // The item's downloaded path, or a free name beside it when a file is there already.
    static std::string freeOutputPath(const SpSItem& item);
    // Points the item at the file that was made under path.
    static void adoptOutputPath(SpSItem& item, const std::string& path);
    int uniteStreams(const SpSTask& task, const std::string& audioPath,
                     const std::string& picturePath, const std::string& outputPath);
    void onJoinStreamsFinished(CTranscoderRun& run);
    void onJoinStreamsError(CTranscoderRun& run, int code);
    // The sound file of a paused sound transfer, kept for the join after its resume.
    void rememberAudioFile(uint32_t downloadId, const std::string& path);
    std::string takeAudioFile(uint32_t downloadId);

    // HLS streams (hls_download.cpp).
    int downloadHlsVideo(SpSItem& item, const SpSTask& task);
    void onHlsStarted();
    void onHlsFinished(CTranscoderRun& run);
    void onHlsError(CTranscoderRun& run, int code);
    void onHlsProgress(const SpSTask& task, const CTranscoderRun& run, int percent);

    // Starts a join or HLS job, makes it reachable for a stop through slot, waits for its
    // end and closes it. The job's result code, or the start's.
    using TranscoderPtr = Tier0::TSmartPtr<MMConv::ISimpleTranscoder>;
    int runTranscoder(const SpSTask& task, TranscoderPtr& slot, TranscoderPtr job, CTranscoderRun& run);
    void stopTranscoders();
    void emitError(const SpSTask& task, int code);
    void emitProgressValue(const SpSTask& task, double percent);
    void emitDownloadComplete(const SpSTask& task);

    ConfigFile* m_settings;
    std::unique_ptr<ConfigFile> m_ownSettings; // used when the caller gives none
    const int m_progressDivisor;
    std::atomic<int> m_qualityKey{720};
    std::atomic<bool> m_skipExisting{false};
    std::atomic<bool> m_captions{false};
    std::atomic<uint32_t> m_state{kIdle};

    std::mutex m_presetLock;
    Tier0::TSmartPtr<Zorvat::IPreset> m_preset;

    // The queue lock guards the queue, the current task, the running flag and the entries'
    // currentChild; the condition wakes sleeping polls and the waits for a stopped task.
    std::mutex m_queueLock;
    std::condition_variable m_queueCond;
    std::deque<SpSTask> m_queue;
    SpSTask m_currentTask;
    bool m_running = false;

    std::mutex m_workerLock; // the future below; taken on the main thread only
    std::future<void> m_worker;

    std::mutex m_jobLock; // serialises job registration with the video download library
    // The platform work in progress, so that a stop can abort it.
    std::atomic<uint64_t> m_detectJobId{0};
    std::atomic<uint32_t> m_activeDownloadId{0};

    // The join and HLS jobs in work, so that a stop reaches them; guarded by the lock.
    std::mutex m_transcoderLock;
    TranscoderPtr m_joinTranscoder;
    TranscoderPtr m_hlsDownloader;
    // Set while the current item is being joined: there is no transfer left to pause.
    std::atomic<bool> m_joining{false};

    // Sound files of paused sound transfers by download id; guarded by the lock.
    std::mutex m_audioFilesLock;
    std::map<uint32_t, std::string> m_audioFiles;
};
