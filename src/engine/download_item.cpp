// Downloading one detected item: naming, skipping, the transfer and its progress.
#include "engine/download_helper.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <fstream>

#include "download_options.h"
#include "engine/engine_errors.h"
#include "foundation/config_file.h"
#include "foundation/constants.h"
#include "foundation/file_names.h"
#include "foundation/folders.h"
#include "foundation/log.h"
#include "item_out_name.h"
#include "media/transcoder.h"
#include "videosite/dlhpr.h"

namespace {

constexpr const char* kTag = "DlHelper";
constexpr int kPollMs = 300;
constexpr int kPausedPollMs = 100;
constexpr uint32_t kSeparateVideoFormat = 10; // picture only; its sound comes apart
constexpr uint32_t kHlsAudioFormat = 13;
constexpr int kAudioSiteTrack = 7900;
constexpr int64_t kMeasureMinSize = 104857600; // 100 MiB
constexpr int64_t kMeasureEveryHours = 72;

// Every name the engine makes takes the next number, in every helper.
std::atomic<int> g_nameCounter{0};

bool fileExists(const std::string& path)
{
    return !path.empty() && ::access(path.c_str(), F_OK) == 0;
}

bool isHlsStream(const StreamDef& stream, int itemType)
{
    static const int kHlsItags[] = {92, 93, 94, 95, 96, 127, 128, 132, 151};
    const int itag = static_cast<int>(stream.itag);
    return std::find(std::begin(kHlsItags), std::end(kHlsItags), itag) != std::end(kHlsItags) ||
           (stream.mediaFormat == kHlsAudioFormat && itemType == kAudioSiteTrack);
}

int64_t hoursSinceEpoch()
{
    using namespace std::chrono;
    return duration_cast<hours>(system_clock::now().time_since_epoch()).count();
}

// The length of a file plus one, or 0 when it cannot be read.
int64_t fileLengthPlusOne(const std::string& path)
{
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in)
        return 0;
    return static_cast<int64_t>(in.tellg()) + 1;
}

double clampPercent(double value)
{
    if (!(value >= 0.0)) // also NaN
        return 0.0;
    return std::min(value, 100.0);
}

} // namespace

void CDownloadHelper::emitProgressValue(const SpSTask& task, double percent)
{
    if (!isCancelled(task))
        emit onDIHelperProgress(task->taskID, task->childID, clampPercent(percent));
}

void CDownloadHelper::emitDownloadComplete(const SpSTask& task)
{
    if (!isCancelled(task))
        emit onDownloadComplete(static_cast<ulong>(task->taskID.load()),
                                static_cast<ulong>(task->childID.load()));
}

void CDownloadHelper::retireOldTransfers(SpSItem& item)
{
    for (const uint32_t id : {item->nDownloadAudioId.exchange(0), item->nDownloadVideoId.exchange(0)}) {
        if (id == 0)
            continue;
        double percent = 0.0;
        int error = 0;
        bool completed = false;
        dlhpr_getProgress(id, &percent, &error, &completed, 0);
        // Only a paused transfer is still alive; a finished or failed one has nothing to stop.
        if (error == 0 && !completed)
            dlhpr_stop(id);
        // A sound transfer paused in the sound phase: its file and the picture waiting for
        // it go with it.
        const std::string audioFile = takeAudioFile(id);
        if (!audioFile.empty()) {
            ::unlink(audioFile.c_str());
            ::unlink(picturePartOf(item).c_str());
        }
    }
}

void CDownloadHelper::makeItemOutFileName(SpSItem& item)
{
    outname::ItemNameParts parts;
    std::string folder;
    {
        const auto guard = item->lock();
        if (item->outputFolder.empty())
            item->outputFolder = defaultOutputFolder();
        folder = item->outputFolder;
        parts.title = item->title.toUtf8().toStdString();
    }
    parts.uploadDate = item->uploadDate;
    parts.selectedItag = static_cast<int>(item->selectedItag.load());
    const int number = ++g_nameCounter;
    const std::string name = outname::makeName(*m_settings, parts, number, folder.size()) + ".mp4";
    const std::string path = joinPath(folder, name);
    const auto guard = item->lock();
    item->downloadedPath = path;
    item->finalPath = path;
}

void CDownloadHelper::downloadItem(SpSItem& item, const SpSTask& task)
{
    SAFFREL_LOG(7, kTag) << "--> downloadItem";
    m_state = kDownloading;
    dlhpr_setProperty("options.downloadThreadCount",
                      dloptions::get(dloptions::Key::NumberOfConnections).c_str());
    dlhpr_setProperty("options.maxDownloadSpeed", "0");
    // Transfers of an earlier download of this item (paused, failed or finished) are not
    // this download's: forget their ids so no poll, pause or stop reaches them.
    retireOldTransfers(item);
    item->audioProgressBase = 0.0;
    makeItemOutFileName(item);

    std::shared_ptr<StreamDef> stream;
    if (!getSelectedStreamDef(*item, stream) || !stream) {
        SAFFREL_LOG(3, kTag) << "downloadItem | error";
        failTask(task, engine::err::kNoStream);
        return;
    }

    // The real extension first, so that skipping tests the name the file will have.
    std::string presetExt;
    {
        std::lock_guard<std::mutex> guard(m_presetLock);
        if (m_preset && m_preset->getAttr())
            presetExt = m_preset->getAttr()->extension;
    }
    const bool hls = isHlsStream(*stream, item->itemType);
    std::string streamExt = getExtensionByFormat(item->itemType, static_cast<int>(stream->mediaFormat), true);
    if (hls)
        streamExt = item->itemType == MMConv::kHlsItemTypeAudioOnly ? ".mp3" : ".mp4"; // what the HLS downloader writes
    else if (streamExt.size() <= 1)
        streamExt = ".mp4";
    std::string downloaded;
    std::string final;
    {
        const auto guard = item->lock();
        item->downloadedPath = replaceFileExtension(item->downloadedPath, streamExt);
        item->finalPath = presetExt.empty() ? item->downloadedPath
                                            : replaceFileExtension(item->finalPath, presetExt);
        downloaded = item->downloadedPath;
        final = item->finalPath;
    }

    item->skippedExisting = false;
    if (m_skipExisting) {
        const std::string& probe = presetExt.empty() ? downloaded : final;
        if (fileExists(probe)) {
            item->skippedExisting = true;
            m_state = kFinished;
            emitDownloadComplete(task);
            SAFFREL_LOG(7, kTag) << "Skip downloading cause file \"" << probe << "\" exists";
            return;
        }
    }

    const std::string folder = downloaded.substr(0, downloaded.find_last_of("/\\"));
    if (!outname::makeFolders(folder)) {
        SAFFREL_LOG(3, kTag) << "downloadItem | cannot create the folder " << folder;
        failTask(task, engine::err::kCannotCreateOutput);
        return;
    }

    const bool twoPart = !hls && stream->mediaFormat == kSeparateVideoFormat;
    downloadVideo(item, task);
    if (isCancelled(task)) {
        // The picture may have come in just as the stop did.
        if (twoPart && task->stopKind == STask::kStopped)
            ::unlink(picturePartOf(item).c_str());
        return;
    }
    // A picture-only stream gets its sound afterwards and is joined with it.
    int result = 0;
    if (m_state == kFinished && twoPart) {
        result = downloadAudio(item, task);
        if (isCancelled(task))
            return;
    }
    if (result == 0 && (m_state == kFinished || m_state == kSecondPhaseDone))
        emitDownloadComplete(task);
    SAFFREL_LOG(7, kTag) << "Exit from downloadItem, cancel_ = " << (isCancelled(task) ? 1 : 0);
}

void CDownloadHelper::downloadVideo(SpSItem& item, const SpSTask& task)
{
    SAFFREL_LOG(7, kTag) << "==> downloadVideo";
    std::shared_ptr<StreamDef> stream;
    if (!getSelectedStreamDef(*item, stream) || !stream) {
        SAFFREL_LOG(3, kTag) << "downloadVideo | error";
        failTask(task, engine::err::kNoStream);
        return;
    }
    if (stream->itag == 22222 || stream->streamUrl.empty()) {
        SAFFREL_LOG(3, kTag) << "downloadVideo | nothing to download for itag " << stream->itag;
        failTask(task, engine::err::kNoStream);
        return;
    }

    std::string path;
    std::string cookies;
    uint32_t itemId;
    {
        const auto guard = item->lock();
        const std::string free = outname::freeDownloadPath(item->downloadedPath);
        if (free != item->downloadedPath) {
            // Without a conversion the downloaded file is the one the user keeps: the final
            // path must name the new file, not the one that was already there.
            const bool keptAsIs = item->finalPath == item->downloadedPath;
            item->downloadedPath = free;
            if (keptAsIs)
                item->finalPath = item->downloadedPath;
        }
        path = item->downloadedPath;
        cookies = item->cookies;
        itemId = item->id;
    }
    SAFFREL_LOG(7, kTag) << "downloadVideo | " << path;
    if (isHlsStream(*stream, item->itemType)) {
        downloadHlsVideo(item, task);
        SAFFREL_LOG(7, kTag) << "<== downloadVideo";
        return;
    }
    // A picture without its sound is not the item's file yet: it waits under its partial
    // name until the join.
    if (stream->mediaFormat == kSeparateVideoFormat)
        path = picturePartPath(path);

    const std::string connections = dloptions::get(item->useCipherS ? dloptions::Key::ConnectionsS
                                                                     : dloptions::Key::ConnectionsNS);
    if (!connections.empty())
        dlhpr_setProperty("options.downloadThreadCount", connections.c_str());

    // Now and then a large download measures the connection speed for the optimisation.
    std::string measurePath;
    int64_t lengthBefore = 0;
    const int64_t lastMeasure = m_settings->getInt64("OptionOptNumOfConTimeM", 0);
    if (hoursSinceEpoch() - lastMeasure > kMeasureEveryHours && stream->size > kMeasureMinSize) {
        measurePath = kOptimizationDbPath;
        dlhpr_setProperty("options.downloadThreadCount", "20");
        lengthBefore = fileLengthPlusOne(measurePath);
    }
    dlhpr_setProperty("options.writeToFileMaxDownloadSpeed", measurePath.c_str());

    const auto id = static_cast<uint32_t>(
        dlhpr_download(itemId, stream->streamUrl.c_str(), path.c_str(), cookies.c_str()));
    item->nDownloadVideoId = id;
    item->startTime = ::time(nullptr);
    SAFFREL_LOG(7, kTag) << "downloadVideo | started working | it->nDownloadVideoId = " << id;
    waitTransfer(item, task, id);

    if (!measurePath.empty() && lengthBefore != 0 && fileLengthPlusOne(measurePath) > lengthBefore)
        m_settings->setInt64("OptionOptNumOfConTimeM", hoursSinceEpoch());
    SAFFREL_LOG(7, kTag) << "<== downloadVideo";
}

void CDownloadHelper::waitDownload(SpSItem& item, const SpSTask& task, uint32_t downloadId)
{
    const uint32_t entryState = m_state;
    const bool audioPhase = entryState == kFinished;
    std::shared_ptr<StreamDef> stream;
    getSelectedStreamDef(*item, stream);
    const uint32_t format = stream ? stream->mediaFormat : 0;
    const bool twoPart = format == kSeparateVideoFormat;
    const double videoSize = stream ? std::max<double>(0.0, static_cast<double>(stream->size)) : 0.0;
    const auto audioStreams = collectStreams(*item);
    const double audioSize =
        audioStreams.empty() ? 0.0 : std::max<double>(0.0, static_cast<double>(audioStreams.front()->size));
    // Shares of the two phases of a separate download in the shown progress; even halves
    // when the sizes are unknown.
    const double total = audioSize + videoSize;
    const double audioShare = total > 0 ? std::clamp(audioSize / total + 0.4, 0.0, 1.0) : 0.5;
    const double videoShare = total > 0 ? std::clamp(videoSize / total - 0.4, 0.0, 1.0) : 0.5;
    const auto sizeArgument = static_cast<uint64_t>(audioPhase ? audioSize : videoSize);
    const int divisor = m_progressDivisor;

    unsigned polls = 0;
    double shown = 0.0;
    for (;;) {
        if (isCancelled(task))
            return;
        if (item->state == kItemStopped) {
            if (!sleepUnlessCancelled(task, kPausedPollMs))
                return;
            continue;
        }
        double raw = 0.0;
        int error = 0;
        bool completed = false;
        dlhpr_getProgress(downloadId, &raw, &error, &completed, sizeArgument);
        if (error != 0) {
            emitError(task, error);
            m_state = entryState == kDetected ? kFailed : kPollFailed;
            return;
        }
        if (raw < 100.0) {
            double value = raw;
            if (twoPart) {
                if (audioPhase) {
                    double base = item->audioProgressBase;
                    if (base == 0.0) {
                        base = item->progress;
                        item->audioProgressBase = base;
                    }
                    value = raw * audioShare + base;
                } else {
                    value = raw * videoShare;
                }
            }
            shown = clampPercent(value / divisor);
            emitProgressValue(task, shown);
        }
        ++polls;
        if (completed)
            break;
        if (!sleepUnlessCancelled(task, kPollMs))
            return;
    }

    // With a divisor the shown progress lags; it catches up in a ramp after the end.
    const int64_t pollTime = static_cast<int64_t>(polls) * kPollMs;
    int64_t ramp = static_cast<int64_t>(divisor - 1) * pollTime;
    if (m_settings->getString("AdvType", "") == "t06b" && divisor * pollTime < 300000)
        ramp = 300000 - pollTime;
    emitProgress(task, static_cast<int>(std::min<int64_t>(ramp, 3600000)), kPollMs, shown);
    SAFFREL_LOG(7, kTag) << "completed flag was received";

    if (audioPhase || !twoPart)
        emitProgressValue(task, 100.0);
    m_state = twoPart && audioPhase ? kSecondPhaseDone : kFinished;
}

void CDownloadHelper::waitTransfer(SpSItem& item, const SpSTask& task, uint32_t downloadId)
{
    m_activeDownloadId = downloadId;
    waitDownload(item, task, downloadId);
    m_activeDownloadId = 0;
    // The stopper may have found no transfer yet, or found it already left: a stopped
    // task's transfer is stopped here in every case.
    if (task->stopKind == STask::kStopped)
        dlhpr_stop(downloadId);
}

void CDownloadHelper::emitProgress(const SpSTask& task, int durationMs, int stepMs, double start)
{
    if (durationMs < 1 || start >= 100.0 || stepMs < 1 || durationMs < stepMs)
        return;
    if (isCancelled(task))
        return;
    const int steps = durationMs / stepMs;
    const double increment = (100.0 - start) / steps;
    double value = start;
    while (!isCancelled(task)) {
        if (!sleepUnlessCancelled(task, stepMs) || value >= 100.0)
            break;
        value += increment;
        emitProgressValue(task, value);
    }
}

void CDownloadHelper::resumeItem(SpSItem& item, const SpSTask& task)
{
    const uint32_t audioId = item->nDownloadAudioId;
    const uint32_t id = audioId != 0 ? audioId : item->nDownloadVideoId.load();
    const int rc = id == 0 ? engine::err::kNoStream : dlhpr_resumeDownload(id);
    if (rc != 0) {
        SAFFREL_LOG(7, kTag) << "Resume downloading error: id = " << id << ", error = " << rc;
        if (audioId != 0) {
            // The sound is lost: the waiting picture is what the user gets.
            ::unlink(takeAudioFile(audioId).c_str());
            leavePicture(item, task);
        }
        emitError(task, rc);
        return;
    }
    SAFFREL_LOG(7, kTag) << "dlhpr.downloadLite started working";
    std::shared_ptr<StreamDef> stream;
    if (!getSelectedStreamDef(*item, stream) || !stream) {
        SAFFREL_LOG(3, kTag) << "resumeItem | getSelectedStreamDef return false!";
        failTask(task, engine::err::kNoStream);
        return;
    }
    const bool separate = stream->mediaFormat == kSeparateVideoFormat;
    // A resumed sound transfer is the sound phase of a separate download.
    m_state = audioId != 0 && separate ? kFinished : kDownloading;
    waitTransfer(item, task, id);
    if (isCancelled(task)) {
        if (separate && task->stopKind == STask::kStopped) {
            if (audioId != 0)
                ::unlink(takeAudioFile(audioId).c_str());
            ::unlink(picturePartOf(item).c_str());
        }
        return;
    }

    int result = 0;
    if (audioId == 0 && m_state == kFinished && separate) {
        result = downloadAudio(item, task);
    } else if (audioId != 0 && separate) {
        const std::string audioPath = takeAudioFile(audioId);
        if (m_state != kSecondPhaseDone) {
            // The sound transfer failed, and said so.
            ::unlink(audioPath.c_str());
            leavePicture(item, task);
        } else if (audioPath.empty()) {
            // The sound went to a file this helper does not know: nothing to join.
            SAFFREL_LOG(3, kTag) << "resumeItem | no sound file for transfer " << audioId;
            leavePicture(item, task);
            failTask(task, engine::err::kCannotJoinFiles);
            return;
        } else {
            result = joinWithAudio(item, task, audioPath);
        }
    }
    if (isCancelled(task))
        return;
    if (result == 0 && (m_state == kFinished || m_state == kSecondPhaseDone))
        emitDownloadComplete(task);
}
