// Streams whose picture and sound come apart: the sound is downloaded into a temporary
// file after the picture, and both are joined into the item's file by stream copy.
//
// The user's picture file is never lost: it is moved aside for the join and moved back
// when the join fails or is stopped.
#include "engine/download_helper.h"

#include <unistd.h>

#include <memory>

#include "engine/engine_errors.h"
#include "engine/simple_trans_delegate.h"
#include "download_options.h"
#include "foundation/file_names.h"
#include "foundation/folders.h"
#include "foundation/log.h"
#include "transcoder_run.h"
#include "videosite/dlhpr.h"

namespace {

constexpr const char* kTag = "DlHelper";
constexpr int kMoveAttempts = 5;
constexpr int kMoveRetryMs = 300;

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

int CDownloadHelper::downloadAudio(SpSItem& item, const SpSTask& task)
{
    SAFFREL_LOG(7, kTag) << "--> downloadAudio";
    const auto audioStreams = collectStreams(*item);
    if (audioStreams.empty())
        return 0; // the source has no separate sound: the picture alone is the result

    const std::string audioPath = makeTempFilePath(".aud2").toStdString();
    if (audioPath.empty()) {
        SAFFREL_LOG(3, kTag) << "downloadAudio | no temporary file for the sound";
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
        // A paused transfer goes on into its file when resumed; failed or stopped, the
        // file is of no use.
        if (task->stopKind == STask::kPaused)
            rememberAudioFile(id, audioPath);
        else
            removeTempFile(audioPath);
        return 0;
    }
    return joinWithAudio(item, task, audioPath);
}

int CDownloadHelper::joinWithAudio(SpSItem& item, const SpSTask& task, const std::string& audioPath)
{
    if (isCancelled(task)) {
        removeTempFile(audioPath);
        return 0;
    }
    std::string downloaded;
    {
        const auto guard = item->lock();
        downloaded = item->downloadedPath;
    }
    const std::string picturePath = makeTempFilePath(".vid").toStdString();
    int result = engine::err::kCannotJoinFiles;
    bool pictureAside = false;
    for (int attempt = 1; !picturePath.empty() && attempt <= kMoveAttempts; ++attempt) {
        if ((!fileExists(picturePath) || ::unlink(picturePath.c_str()) == 0) &&
            copyFile(downloaded, picturePath)) {
            pictureAside = true;
            break;
        }
        SAFFREL_LOG(4, kTag) << "uniteStreams move file failed | fileName = " << downloaded << " | res: 0";
        if (attempt == kMoveAttempts || !sleepUnlessCancelled(task, kMoveRetryMs))
            break;
    }

    if (pictureAside) {
        m_joining = true;
        result = uniteStreams(task, audioPath, picturePath, downloaded);
        m_joining = false;
        if (result != 0) {
            // The join writes under a temporary name, so the item's path is free again:
            // the picture goes back to where the user expects the download.
            if (!copyFile(picturePath, downloaded))
                SAFFREL_LOG(3, kTag) << "joinWithAudio | the picture stays at " << picturePath;
        } else {
            removeTempFile(picturePath);
        }
    } else {
        SAFFREL_LOG(3, kTag) << "Can't uniteStreams because move file failed | fileName = " << downloaded
                             << " | res: 0";
        if (!picturePath.empty())
            removeTempFile(picturePath);
    }
    removeTempFile(audioPath);

    if (isCancelled(task))
        return 0;
    if (result != 0)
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
