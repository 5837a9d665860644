// Streams whose picture and sound come apart: the picture is downloaded under a partial
// name beside the item's path, the sound into a temporary file after it, and both are
// joined into the item's file by stream copy.
//
// The item's own name never holds a picture without its sound unless that is the result:
// a source without separate sound, or a sound transfer or join that failed, which is
// reported. A pause keeps the waiting picture for the resume; a stop deletes it, as a
// stopped transfer deletes its own partial file.
#include "engine/download_helper.h"

#include <cstdio>
#include <unistd.h>

#include <memory>

#include "engine/engine_errors.h"
#include "engine/simple_trans_delegate.h"
#include "download_options.h"
#include "foundation/file_names.h"
#include "foundation/folders.h"
#include "foundation/log.h"
#include "item_out_name.h"
#include "transcoder_run.h"
#include "videosite/dlhpr.h"

namespace {

constexpr const char* kTag = "DlHelper";

bool fileExists(const std::string& path)
{
    return !path.empty() && ::access(path.c_str(), F_OK) == 0;
}

void removeTempFile(const std::string& path)
{
    if (path.empty() || ::unlink(path.c_str()) != 0)
        SAFFREL_LOG(7, kTag) << "Can't delete file: " << path;
}

} // namespace

std::string CDownloadHelper::picturePartPath(const std::string& downloadedPath)
{
    return downloadedPath + outname::kPicturePartSuffix;
}

std::string CDownloadHelper::picturePartOf(const SpSItem& item)
{
    const auto guard = item->lock();
    return picturePartPath(item->downloadedPath);
}

std::string CDownloadHelper::freeOutputPath(const SpSItem& item)
{
    const auto guard = item->lock();
    // The name was free when the picture started; a file may have taken it since.
    return fileExists(item->downloadedPath) ? makeUniqueFileName(item->downloadedPath)
                                            : item->downloadedPath;
}

void CDownloadHelper::adoptOutputPath(SpSItem& item, const std::string& path)
{
    const auto guard = item->lock();
    if (item->downloadedPath == path)
        return;
    // Without a conversion the downloaded file is the one the user keeps.
    if (item->finalPath == item->downloadedPath)
        item->finalPath = path;
    item->downloadedPath = path;
}

bool CDownloadHelper::settlePicture(SpSItem& item)
{
    const std::string picture = picturePartOf(item);
    const std::string target = freeOutputPath(item);
    if (std::rename(picture.c_str(), target.c_str()) != 0) {
        SAFFREL_LOG(3, kTag) << "settlePicture | cannot move " << picture << " to " << target;
        return false;
    }
    adoptOutputPath(item, target);
    return true;
}

void CDownloadHelper::leavePicture(SpSItem& item, const SpSTask& task)
{
    if (task->stopKind == STask::kPaused)
        return;
    if (task->stopKind == STask::kStopped)
        removeTempFile(picturePartOf(item));
    else
        settlePicture(item);
}

void CDownloadHelper::leaveSoundPhase(SpSItem& item, const SpSTask& task, uint32_t audioId,
                                      const std::string& audioPath)
{
    // A paused transfer goes on into its file when resumed; failed or stopped, the file is
    // of no use.
    if (task->stopKind == STask::kPaused)
        rememberAudioFile(audioId, audioPath);
    else
        removeTempFile(audioPath);
    leavePicture(item, task);
}

int CDownloadHelper::downloadAudio(SpSItem& item, const SpSTask& task)
{
    SAFFREL_LOG(7, kTag) << "--> downloadAudio";
    const auto audioStreams = collectStreams(*item);
    if (audioStreams.empty()) {
        // The source has no separate sound: the picture alone is the result.
        if (settlePicture(item))
            return 0;
        failTask(task, engine::err::kCannotJoinFiles);
        return engine::err::kCannotJoinFiles;
    }

    const std::string audioPath = makeTempFilePath(".aud2").toStdString();
    if (audioPath.empty()) {
        SAFFREL_LOG(3, kTag) << "downloadAudio | no temporary file for the sound";
        leavePicture(item, task);
        failTask(task, engine::err::kTempFile);
        return engine::err::kTempFile;
    }
    const std::string connections = dloptions::get(dloptions::Key::ConnectionsA);
    if (!connections.empty())
        dlhpr_setProperty("options.downloadThreadCount", connections.c_str());

    std::string cookies;
    uint32_t itemId;
    {
        const auto guard = item->lock();
        cookies = item->cookies;
        itemId = item->id;
    }
    const auto id = static_cast<uint32_t>(
        dlhpr_download(itemId, audioStreams.front()->streamUrl.c_str(), audioPath.c_str(), cookies.c_str()));
    item->nDownloadAudioId = id;
    SAFFREL_LOG(7, kTag) << "downloadAudio | started working | it->nDownloadVideoId = "
                         << item->nDownloadVideoId.load();
    // Entered with the picture done, so the wait runs as the sound phase.
    m_state = kFinished;
    waitTransfer(item, task, id);

    if (m_state != kSecondPhaseDone) {
        leaveSoundPhase(item, task, id, audioPath);
        return 0;
    }
    return joinWithAudio(item, task, audioPath);
}

int CDownloadHelper::joinWithAudio(SpSItem& item, const SpSTask& task, const std::string& audioPath)
{
    const std::string picture = picturePartOf(item);
    if (isCancelled(task)) {
        // Stopped or paused as the sound came in: the join has not begun.
        leaveSoundPhase(item, task, item->nDownloadAudioId, audioPath);
        return 0;
    }
    if (!fileExists(picture)) {
        SAFFREL_LOG(3, kTag) << "Can't uniteStreams because the picture is gone | fileName = " << picture;
        removeTempFile(audioPath);
        failTask(task, engine::err::kCannotJoinFiles);
        return engine::err::kCannotJoinFiles;
    }

    // The join writes under a temporary name and gives it the output name when complete.
    const std::string output = freeOutputPath(item);
    m_joining = true;
    const int result = uniteStreams(task, audioPath, picture, output);
    m_joining = false;
    removeTempFile(audioPath);
    if (result == 0) {
        adoptOutputPath(item, output);
        removeTempFile(picture);
        return 0;
    }
    if (task->stopKind == STask::kStopped) {
        removeTempFile(picture);
        return 0;
    }
    // A failed join leaves the picture as the result, and says so.
    if (!settlePicture(item))
        SAFFREL_LOG(3, kTag) << "joinWithAudio | the picture stays at " << picture;
    failTask(task, result);
    return result;
}

int CDownloadHelper::uniteStreams(const SpSTask& task, const std::string& audioPath,
                                  const std::string& picturePath, const std::string& outputPath)
{
    const auto run = std::make_shared<CTranscoderRun>("Join streams");
    const auto delegate = CSimpleTransDelegate::create(
        nullptr, [this, run] { onJoinStreamsFinished(*run); },
        [this, run](int code) { onJoinStreamsError(*run, code); }, nullptr);
    TranscoderPtr job;
    int r = MMConv::createAVJoinTranscoder(audioPath.c_str(), picturePath.c_str(), outputPath.c_str(),
                                           MMCore::kMediaFormatUnknown, delegate.get(), &job);
    if (r != 0) {
        SAFFREL_LOG(7, kTag) << "createSimpleTranscoder error: " << r;
        return r;
    }
    SAFFREL_LOG(7, kTag) << "Join streams '" << audioPath << "' with '" << picturePath << "' to '"
                         << outputPath << "'";
    r = runTranscoder(task, m_joinTranscoder, std::move(job), *run);
    if (r != 0)
        SAFFREL_LOG(7, kTag) << "Join streams error: " << r;
    return r;
}

void CDownloadHelper::onJoinStreamsFinished(CTranscoderRun& run)
{
    run.finish();
}

void CDownloadHelper::onJoinStreamsError(CTranscoderRun& run, int code)
{
    run.fail(code);
}

void CDownloadHelper::rememberAudioFile(uint32_t downloadId, const std::string& path)
{
    std::lock_guard<std::mutex> guard(m_audioFilesLock);
    m_audioFiles[downloadId] = path;
}

std::string CDownloadHelper::takeAudioFile(uint32_t downloadId)
{
    std::lock_guard<std::mutex> guard(m_audioFilesLock);
    const auto it = m_audioFiles.find(downloadId);
    if (it == m_audioFiles.end())
        return std::string();
    std::string path = it->second;
    m_audioFiles.erase(it);
    return path;
}
