// HLS streams: the playlist is saved into the temporary folder and the transcoder
// library's HLS downloader fetches its segments into the item's file.
#include "engine/download_helper.h"

#include <sys/stat.h>
#include <unistd.h>

#include <memory>

#include "engine/engine_errors.h"
#include "engine/simple_trans_delegate.h"
#include "foundation/folders.h"
#include "foundation/log.h"
#include "transcoder_run.h"
#include "videosite/dlhpr.h"

namespace {

constexpr const char* kTag = "DlHelper";

// True only for a regular file holding at least one byte. A missing path, a folder or an empty
// file each give false.
bool nonEmptyFile(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0;
}

} // namespace

// Returns 0 on success and on a cancel. On any failure it fails the task with the same code and
// returns it. The playlist is first saved to a temporary .m3u8 file, and the transcoder library's
// HLS downloader then reads it and writes the item's file.
int CDownloadHelper::downloadHlsVideo(SpSItem& item, const SpSTask& task)
{
    std::shared_ptr<StreamDef> stream;
    if (!getSelectedStreamDef(*item, stream) || !stream) {
        SAFFREL_LOG(7, kTag) << "downloadHlsVideo | error | select stream error";
        failTask(task, engine::err::kNoStream);
        return engine::err::kNoStream;
    }
    std::string output;
    std::string cookies;
    {
        const auto guard = item->lock();
        output = item->downloadedPath;
        cookies = item->cookies;
    }

    const std::string playlist = makeTempFilePath(".m3u8").toStdString();
    int r = 0;
    if (playlist.empty()) {
        SAFFREL_LOG(3, kTag) << "downloadHlsVideo | no temporary file for the playlist";
        r = engine::err::kTempFile;
    } else if ((r = dlhpr_downloadSync(stream->streamUrl.c_str(), playlist.c_str(), cookies.c_str(), 0)) != 0) {
        SAFFREL_LOG(3, kTag) << "downloadHlsVideo | m3u8 download error | " << r;
    } else if (isCancelled(task)) {
        // A cancel during the playlist fetch ends here without starting the downloader. r is 0, so
        // the cancel check below returns without a failure.
        r = 0;
    } else if (!nonEmptyFile(playlist)) {
        // Nothing to fetch segments from: reporting completion would leave the user with
        // no file at all.
        SAFFREL_LOG(3, kTag) << "downloadHlsVideo | no playlist arrived";
        r = engine::err::kNoPlaylist;
    } else {
        // The run object is shared by the delegate's finish, error and progress callbacks and
        // passed to runTranscoder, so they all act on the same record.
        const auto run = std::make_shared<CTranscoderRun>("Hls downloader");
        const auto delegate = CSimpleTransDelegate::create(
            [this] { onHlsStarted(); }, [this, run] { onHlsFinished(*run); },
            [this, run](int code) { onHlsError(*run, code); },
            [this, task, run](int percent) { onHlsProgress(task, *run, percent); });
        TranscoderPtr job;
        r = MMConv::createHlsDownloader(playlist.c_str(), output.c_str(), delegate.get(), &job,
                                        item->itemType);
        if (r != 0) {
            SAFFREL_LOG(3, kTag) << "downloadHlsVideo | createHlsDownloader error | " << r;
        } else {
            SAFFREL_LOG(6, kTag) << "Hls Downloader '" << playlist << "' to '" << output << "'";
            r = runTranscoder(task, m_hlsDownloader, std::move(job), *run);
            if (r != 0)
                SAFFREL_LOG(3, kTag) << "downloadHlsVideo | Hls download error | " << r;
        }
    }

    // Reached after success, failure and cancel alike, so the temporary playlist is removed in
    // every case.
    if (!playlist.empty()) {
        ::unlink(playlist.c_str());
        // The request headers beside it hold cookies; the downloader takes them, but not
        // when it never ran.
        ::unlink((playlist + MMConv::kHlsHeadersSuffix).c_str());
    }
    if (isCancelled(task))
        return 0; // a cancel is not an error
    if (r != 0) {
        failTask(task, r);
        return r;
    }
    // downloadItem emits completion on kFinished. An HLS stream is never two-part, so no sound
    // phase follows.
    m_state = kFinished;
    emitProgressValue(task, 100.0);
    return 0;
}

void CDownloadHelper::onHlsStarted()
{
    SAFFREL_LOG(7, kTag) << "Hls downloader started";
}

void CDownloadHelper::onHlsFinished(CTranscoderRun& run)
{
    run.finish();
}

void CDownloadHelper::onHlsError(CTranscoderRun& run, int code)
{
    run.fail(code);
}

// Once the run is finished or failed, late percent reports are dropped, so they cannot pull the
// shown progress back below the final 100.
void CDownloadHelper::onHlsProgress(const SpSTask& task, const CTranscoderRun& run, int percent)
{
    if (!run.done())
        emitProgressValue(task, percent);
}
