// Running the transcoder library's join and HLS jobs from the download worker: start,
// a wait that a stop can end, and the close before the last reference goes.
#include "engine/download_helper.h"

#include <chrono>

#include "engine/engine_errors.h"
#include "foundation/log.h"
#include "transcoder_run.h"

namespace {

constexpr const char* kTag = "DlHelper";

} // namespace

int CDownloadHelper::runTranscoder(const SpSTask& task, TranscoderPtr& slot, TranscoderPtr job,
                                   CTranscoderRun& run)
{
    {
        std::lock_guard<std::mutex> guard(m_transcoderLock);
        slot = job;
    }
    int r = job->start();
    if (r == 0) {
        // A stop that came before the job was reachable through the slot has already
        // marked the task; a stopped job still reports its end, promptly, and only then
        // are its files free to touch.
        if (isCancelled(task))
            job->stop();
        while (!run.waitFor(std::chrono::seconds(1))) {
            if (isCancelled(task))
                SAFFREL_LOG(3, kTag) << "runTranscoder | the stopped job has not ended yet";
        }
        r = run.code();
    }
    {
        std::lock_guard<std::mutex> guard(m_transcoderLock);
        slot.reset();
    }
    // Waits until the job's thread is done, so that no callback comes after this.
    job->close();
    return r == MMConv::kResultDiskFull ? engine::err::kDiskFull : r;
}

void CDownloadHelper::stopTranscoders()
{
    std::lock_guard<std::mutex> guard(m_transcoderLock);
    if (m_hlsDownloader)
        m_hlsDownloader->stop();
    if (m_joinTranscoder)
        m_joinTranscoder->stop();
}
