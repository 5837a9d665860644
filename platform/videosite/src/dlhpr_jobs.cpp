// The link and job calls of the video download library: registration, media information,
// caption links and playlists.
#include "videosite/dlhpr.h"

#include <list>
#include <mutex>

#include "captions.h"
#include "foundation/log.h"
#include "info_prefetch.h"
#include "job_table.h"
#include "link_classifier.h"
#include "media_info.h"
#include "out_buffer.h"
#include "playlist_texts.h"
#include "videosite/error_codes.h"
#include "videosite/link_types.h"
#include "ytdlp.h"

using namespace videosite;

namespace {

// Running playlist listings by link, so that a stop names them by their link.
std::mutex g_parseMutex;
// Each running listing adds its own entry, so one link can appear twice, each time with its own
// flag. The shared_ptr keeps a flag alive for the run that polls it, even after its entry is
// removed.
std::list<std::pair<std::string, std::shared_ptr<std::atomic<bool>>>> g_parses;

// Registers before yt-dlp starts, so a stop issued during the run finds the entry. A stop issued
// before registration has nothing to match and is lost.
std::shared_ptr<std::atomic<bool>> beginParse(const std::string& url)
{
    auto stop = std::make_shared<std::atomic<bool>>(false);
    std::lock_guard<std::mutex> lock(g_parseMutex);
    g_parses.emplace_back(url, stop);
    return stop;
}

// Removes by flag identity rather than by link, so a second listing of the same link keeps its
// entry and can still be stopped.
void endParse(const std::shared_ptr<std::atomic<bool>>& stop)
{
    std::lock_guard<std::mutex> lock(g_parseMutex);
    g_parses.remove_if([&](const auto& p) { return p.second == stop; });
}

// A null buffer is skipped, which makes every IDataBuff output optional.
void setBuffer(sys::IDataBuff* buffer, const std::string& text)
{
    if (buffer)
        buffer->assign(text);
}

} // namespace

int dlhpr_parseUrlsFromText(const char* text, char* out, size_t outSize)
{
    // out is emptied before anything else, so a null text leaves the caller an empty string and 0.
    if (!out || outSize == 0)
        return err::kBufferTooSmall;
    out[0] = '\0';
    if (!text)
        return 0;
    const std::vector<std::string> links = findLinksInText(text);
    copyLines(links, out, outSize);
    return 0;
}

int dlhpr_addJob(const char* url, sys::IDataBuff* outLink, int* outItemType, int* outLinkFlag,
                 uint64_t* outJobId)
{
    if (!url)
        return err::kUnsupportedUrl;
    // A link that fails classification returns its code at once: no job is stored and no output is
    // touched.
    const SLinkClass c = classifyLink(url);
    if (c.result != 0)
        return c.result;
    SJob job;
    job.url = url;
    job.link = c.link;
    job.itemType = c.itemType;
    job.linkFlag = c.linkFlag;
    // The job is stored before the outputs are written. Its 32-bit id is widened into the caller's
    // 64-bit slot.
    const uint32_t id = CJobTable::instance().add(job);
    setBuffer(outLink, c.link);
    if (outItemType)
        *outItemType = c.itemType;
    if (outLinkFlag)
        *outLinkFlag = c.linkFlag;
    if (outJobId)
        *outJobId = id;
    return 0;
}

int dlhpr_removeJob(uint64_t jobId)
{
    // Ids are cut to 32 bits because the job table keys are uint32_t. The prefetch is withdrawn
    // even for an unknown id.
    const bool known = CJobTable::instance().remove(static_cast<uint32_t>(jobId));
    // After the stop flag, so that a caller waiting for a fetched answer learns it was stopped.
    CInfoPrefetch::instance().withdraw(static_cast<uint32_t>(jobId));
    return known ? 0 : err::kUnknownJob;
}

int dlhpr_prefetchMediaUrlInfo(uint64_t jobId)
{
    SJob job;
    if (!CJobTable::instance().get(static_cast<uint32_t>(jobId), job))
        return err::kUnknownJob;
    // Only queues the job's classified link with the prefetcher and returns 0 without waiting for
    // an answer.
    CInfoPrefetch::instance().hint(job.id, job.link);
    return 0;
}

int dlhpr_withdrawPrefetch(uint64_t jobId)
{
    CInfoPrefetch::instance().withdraw(static_cast<uint32_t>(jobId));
    return 0;
}

int dlhpr_normalizePlaylistUrls(uint64_t /*jobId*/, const char* url, int* itemType, int* linkFlag,
                                sys::IDataBuff* outLink)
{
    if (!url)
        return err::kUnsupportedUrl;
    const SLinkClass c = classifyLink(url);
    if (c.result != 0)
        return c.result;
    std::string link = c.link;
    int type = c.itemType;
    // A video inside a playlist is replaced by its playlist's link and type, so the caller always
    // gets the playlist.
    if (type == linktype::kServiceVideoInPlaylist) {
        link = c.playlistLink;
        type = linktype::kServicePlaylist;
    }
    if (!linktype::isPlaylistType(type))
        return err::kUnsupportedUrl; // nothing here is a playlist; the caller keeps its link
    setBuffer(outLink, link);
    if (itemType)
        *itemType = type;
    if (linkFlag)
        *linkFlag = c.linkFlag;
    return 0;
}

// On a failed listing the page link itself is handed back along with the error code, so callers
// always get at least one link. The stop key is the caller's text.
int parsePageWithEmbeddedLinks(const char* url, sys::IDataBuff* links)
{
    if (!url || !links)
        return err::kUnsupportedUrl;
    JsonPtr listing;
    auto stop = beginParse(url);
    const int rc = runYtdlpJson({"-J", "--flat-playlist"}, url, stop.get(), listing);
    endParse(stop);
    if (rc != 0) {
        links->assign(std::string(url));
        return rc;
    }
    const SPlaylistTexts texts = makePlaylistTexts(listing.get(), true);
    std::string found;
    size_t pos = 0;
    // Keeps the part of each line before its first tab, so "a\tx\nb\ty" becomes "a\nb". Lines with
    // an empty first part are skipped.
    while (pos < texts.links.size()) {
        size_t end = texts.links.find('\n', pos);
        if (end == std::string::npos)
            end = texts.links.size();
        const std::string line = texts.links.substr(pos, end - pos);
        const std::string link = line.substr(0, line.find('\t'));
        if (!link.empty())
            found += (found.empty() ? "" : "\n") + link;
        pos = end + 1;
    }
    // With no entry links, the page link itself is the answer and the result is 0.
    links->assign(found.empty() ? std::string(url) : found);
    return 0;
}

int dlhpr_getMediaUrlInfo(uint64_t jobId, sys::IDataBuff* outJson)
{
    SJob job;
    if (!CJobTable::instance().get(static_cast<uint32_t>(jobId), job))
        return err::kUnknownJob;
    // A hinted link may have been fetched together with others; a link without such an
    // answer runs alone, so its failure number is its own.
    JsonPtr answer;
    int rc = 0;
    // Answer uses the prefetched document. Stopped and TimedOut become errors. RunAlone runs
    // yt-dlp for this link alone, with the job's own stop flag.
    switch (CInfoPrefetch::instance().take(job.id, *job.stop, answer)) {
    case CInfoPrefetch::ETake::Answer:
        break;
    case CInfoPrefetch::ETake::Stopped:
        rc = err::kStopped;
        break;
    case CInfoPrefetch::ETake::TimedOut:
        rc = err::kTimedOut;
        break;
    case CInfoPrefetch::ETake::RunAlone:
        rc = runYtdlpJson({"-J", "--no-playlist"}, job.link, job.stop.get(), answer);
        break;
    }
    if (rc != 0) {
        SAFFREL_LOG(3, "DlHpr") << "dlhpr_getMediaUrlInfo | " << rc << " | " << job.link;
        return rc;
    }
    const SMediaInfo info = convertMediaInfo(answer.get(), job.itemType);
    if (info.result != 0) {
        SAFFREL_LOG(3, "DlHpr") << "dlhpr_getMediaUrlInfo | no usable streams | " << job.link;
        return info.result;
    }
    std::vector<std::string> captionLinks;
    for (const SCaptionTrack& track : info.captions)
        captionLinks.push_back(registerCaptionLink(track.url, track.lang));
    // A refusal by the table is reported as kStopped, and outJson is then left untouched.
    if (!CJobTable::instance().setDetected(job.id, info, captionLinks))
        return err::kStopped;
    if (outJson)
        outJson->assign(info.json);
    return 0;
}

int dlhpr_getCcUrls(uint64_t jobId, char* out, size_t outSize)
{
    if (!out || outSize == 0)
        return err::kBufferTooSmall;
    out[0] = '\0';
    SJob job;
    if (!CJobTable::instance().get(static_cast<uint32_t>(jobId), job))
        return err::kUnknownJob;
    // Copies the caption links stored with the job, one per line. getMediaUrlInfo passes them to
    // setDetected.
    copyLines(job.captionLinks, out, outSize);
    return 0;
}

int dlhpr_parsePlaylist(const char* url, uint32_t itemType, uint32_t /*linkFlag*/,
                        sys::IDataBuff* outInfo, sys::IDataBuff* outLinks)
{
    if (!url)
        return err::kUnsupportedUrl;
    const SLinkClass c = classifyLink(url);
    if (c.result != 0)
        return c.result;
    // The type the caller holds decides the entry form, since that is how it reads them.
    const int type = itemType ? static_cast<int>(itemType) : c.itemType;
    // The entry is keyed by the caller's url, while yt-dlp runs on the classified c.link.
    // dlhpr_stopParsingPlaylist must therefore be given the caller's text.
    auto stop = beginParse(url);
    JsonPtr listing;
    const int rc = runYtdlpJson({"-J", "--flat-playlist", "--yes-playlist"}, c.link, stop.get(), listing);
    endParse(stop);
    if (rc != 0)
        return rc;
    const SPlaylistTexts texts = makePlaylistTexts(listing.get(), linktype::entriesAreLinks(type));
    if (texts.result != 0)
        return texts.result;
    setBuffer(outInfo, texts.info);
    setBuffer(outLinks, texts.links);
    return 0;
}

int dlhpr_stopParsingPlaylist(const char* url)
{
    if (!url)
        return 0;
    std::lock_guard<std::mutex> lock(g_parseMutex);
    // Sets the flag of every entry with this link. It returns 0 whether or not anything matched.
    for (auto& p : g_parses)
        if (p.first == url)
            p.second->store(true);
    return 0;
}
