// Detection: a link and its job become a described item with its stream chosen.
#include "engine/download_helper.h"

#include <vector>

#include "engine/download_utils.h"
#include "engine/engine_errors.h"
#include "engine/media_info.h"
#include "engine/stream_selection.h"
#include "foundation/data_buff.h"
#include "foundation/file_names.h"
#include "foundation/log.h"
#include "videosite/dlhpr.h"
#include "videosite/error_codes.h"

namespace {

constexpr const char* kTag = "DlHelper";
constexpr size_t kCcBufferSize = 20480;

} // namespace

int CDownloadHelper::addPlaylistJob(SpSItem& item, const SpSTask& task)
{
    std::string url;
    {
        const auto guard = item->lock();
        url = item->url;
    }
    sys::DataBuff link;
    int itemType = 0;
    int linkFlag = 0;
    uint64_t jobId = 0;
    int rc;
    {
        std::lock_guard<std::mutex> guard(m_jobLock);
        rc = dlhpr_addJob(url.c_str(), &link, &itemType, &linkFlag, &jobId);
    }
    if (rc != 0) {
        SAFFREL_LOG(3, kTag) << "PlaylistDownloadHelper | dlhpr_addJob returned " << rc;
        return rc;
    }
    const auto id = static_cast<uint32_t>(jobId);
    {
        const auto guard = item->lock();
        item->itemType = itemType;
        item->id = id;
    }
    if (item->fromPlaylist)
        task->childID = id;
    else
        task->taskID = id;
    return 0;
}

bool CDownloadHelper::detectItem(SpSItem& item, const SpSTask& task)
{
    m_state = kDetecting;
    uint32_t id;
    {
        const auto guard = item->lock();
        id = item->id;
    }
    if (id == 0) {
        const int rc = addPlaylistJob(item, task);
        if (rc != 0) {
            // A playlist entry that could not be registered has no id the window could find
            // it by: it is marked failed here, and the report under child id 0 names it.
            if (item->fromPlaylist && !isCancelled(task)) {
                item->errorCode = static_cast<uint32_t>(rc);
                item->state = kItemFailed;
            }
            emitError(task, rc);
            return false;
        }
        const auto guard = item->lock();
        id = item->id;
    }

    // A call on behalf of the job, which a stop ends by removing the job. The job id is
    // published before the cancel test, so a stop either sees it and aborts the call, or
    // comes first and the call is never made.
    const auto jobCall = [&](auto call) {
        m_detectJobId = id;
        const int result = isCancelled(task) ? videosite::err::kStopped : call();
        m_detectJobId = 0;
        return result;
    };
    sys::DataBuff info;
    int rc = jobCall([&] { return dlhpr_getMediaUrlInfo(id, &info); });
    if (isCancelled(task))
        return false;
    if (rc != 0) {
        SAFFREL_LOG(3, kTag) << "Failed to dlhpr_getMediaUrlInfo(): " << "error: " << rc;
        emitError(task, rc);
        return false;
    }

    bool isRtmp = false;
    rc = parseMediaUrlInfo(item, info.toString(), isRtmp);
    if (rc != 0) {
        SAFFREL_LOG(3, kTag) << "Failed to parseMediaUrlInfo() | ret_code=" << rc;
        emitError(task, engine::err::kNoInfo);
        return false;
    }
    if (isRtmp) {
        SAFFREL_LOG(3, kTag) << "detectItem | RTMP streams cannot be downloaded";
        emitError(task, engine::err::kRtmp);
        return false;
    }

    item->state = kItemDetected;
    {
        const auto guard = item->lock();
        item->selectedItag = selectStreamItag(item->streams, m_qualityKey);
    }
    // The picture fetch belongs to the job, so a stop that removes the job ends it.
    rc = jobCall([&] { return downloadThumbnail(item); });
    if (isCancelled(task))
        return false;
    if (rc != 0)
        SAFFREL_LOG(3, kTag) << "Failed to utils::downloadThumbnail()";

    if (m_captions && !isCancelled(task)) {
        std::vector<char> buffer(kCcBufferSize, '\0');
        rc = jobCall([&] { return dlhpr_getCcUrls(id, buffer.data(), buffer.size()); });
        if (rc != 0) {
            SAFFREL_LOG(3, kTag) << "Failed to dlhpr_getCcUrls";
        } else {
            buffer.back() = '\0';
            std::vector<std::string> urls;
            splitString(buffer.data(), "\n", urls);
            const auto guard = item->lock();
            item->ccUrls = std::move(urls);
        }
    }
    if (isCancelled(task))
        return false;
    m_state = kDetected;
    emit onDetectComplete(static_cast<ulong>(task->taskID.load()),
                          static_cast<ulong>(task->childID.load()));
    return true;
}
