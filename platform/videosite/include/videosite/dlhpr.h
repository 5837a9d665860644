// The video download library: what the engine and the main window call to turn a link into
// media information, playlists and caption links, and to download streams.
//
// Link work runs the yt-dlp program (argument lists, never a shell); transfers stand on the
// libcurl core of platform/net. Every call is thread-safe. Results are 0 for success or a
// number of videosite/error_codes.h. Texts are UTF-8; out-buffers of fixed size are always
// NUL-terminated and cut at a character (or line) boundary when the text does not fit.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/data_buff.h"

extern "C" {

// Proxy for everything that follows: address (host name, or a link with a scheme such as
// "socks5://host"), port as decimal text, user and password. An empty address switches
// the proxy off.
int dlhpr_init(const char* proxyAddress, const char* proxyPort, const char* proxyUser,
               const char* proxyPassword);

// Properties:
//   "options.downloadThreadCount", "options.maxDownloadSpeed",
//   "options.writeToFileMaxDownloadSpeed"   download settings (see net/download_properties.h)
//   "preferred.cookie.mode"   browser whose cookies the site requests carry: 0 default
//                             browser, 1 Firefox, 2 Chrome, 3 IE, 7 Edge, 4 Opera,
//                             100 the browser with the most recent cookies
//   "account.change"          forgets the cookies read from the browser so far
//   "ytdlp.path"              the yt-dlp program (default: "yt-dlp" on PATH)
//   "ytdlp.timeLimit"         seconds one yt-dlp run may take (default 120)
// 0 when the property is known and the value valid; -1 otherwise.
int dlhpr_setProperty(const char* name, const char* value);

// Finds the http(s) links in a text and writes them to out, one per line, in the order
// found, without duplicates. Always terminated; links that do not fit whole are left out.
int dlhpr_parseUrlsFromText(const char* text, char* out, size_t outSize);

// Registers a link as a job, at once and without network. outLink receives the normalised
// link, outItemType the link type (a playlist or channel type of videosite/link_types.h, or
// a single-video type), outLinkFlag 1 for a video link that also names a playlist, and
// outJobId the job id (never 0, fits in 32 bits). 100001 for a link that is not http(s).
int dlhpr_addJob(const char* url, sys::IDataBuff* outLink, int* outItemType, int* outLinkFlag,
                 uint64_t* outJobId);

// Forgets a job and everything kept for it.
int dlhpr_removeJob(uint64_t jobId);

// For a link that is to be handled as a playlist: the playlist's own link in outLink and its
// playlist type in itemType (a video-with-playlist link becomes its playlist).
int dlhpr_normalizePlaylistUrls(uint64_t jobId, const char* url, int* itemType, int* linkFlag,
                                sys::IDataBuff* outLink);

// Reads the page and leaves in links the video links it embeds, one per line; the page link
// itself when it embeds none.
int parsePageWithEmbeddedLinks(const char* url, sys::IDataBuff* links);

// The job's media information as a JSON object ("title", "image", "duration", "user",
// "channel_url", "cookies", "pageUploadDate", "isRtmp", "useCipherS", "streams").
int dlhpr_getMediaUrlInfo(uint64_t jobId, sys::IDataBuff* outJson);

// Tells the library that the job's media information will be asked for soon, and returns
// at once: links hinted together are fetched together, ahead of their calls. What
// dlhpr_getMediaUrlInfo answers does not change (the same JSON and failure numbers as
// without the hint, the time limit per link); a hinted link that got no answer is run
// alone when asked for. 0, or 100007 for an unknown job.
int dlhpr_prefetchMediaUrlInfo(uint64_t jobId);
// Withdraws the hint: the link is not fetched, or its fetched answer is dropped. Removing
// the job (dlhpr_removeJob) withdraws it too.
int dlhpr_withdrawPrefetch(uint64_t jobId);

// The job's caption links, one per line, each with a "lang=" parameter. Fetched with
// dlhpr_downloadToMemory they answer timed-text XML (transcript/text with start and dur).
int dlhpr_getCcUrls(uint64_t jobId, char* out, size_t outSize);

// A display name for a stream, such as "720p MP4 (1280x720) 12.3 MB".
int dlhpr_makeStreamFriendlyName(uint32_t itag, uint32_t width, uint32_t height, int64_t size,
                                 char* out, size_t outSize);

// Starts downloading a stream into path (written under a partial name, renamed when
// complete; an empty path measures and discards the bytes). jobId 0 is a test or update
// download; otherwise the job's request headers travel with the stream. cookies: the
// "cookies" text of the media information, or empty. Returns a download id to poll (never
// 0 and within 32 bits; a download that cannot start reports its error when polled).
uint64_t dlhpr_download(uint64_t jobId, const char* url, const char* path, const char* cookies);

// percent 0 to 100, error 0 or a failure number, completed once the file is at its name.
// expectedSize is used for the percentage when the server sends no length. A download id
// that is unknown (or forgotten) reports error 100010.
int dlhpr_getProgress(uint64_t downloadId, double* percent, int* error, bool* completed,
                      uint64_t expectedSize);

// The size of the resource in bytes (0 when the server does not tell it).
int dlhpr_getRemoteFileSize(const char* url, uint64_t* size, int* reserved);

int dlhpr_pauseDownload(uint64_t downloadId);
// 0 when the download runs again.
int dlhpr_resumeDownload(uint64_t downloadId);
// Stops a download and removes its partial file.
int dlhpr_stop(uint64_t downloadId);

// Lists a playlist or channel. itemType is the link type from dlhpr_addJob or
// dlhpr_normalizePlaylistUrls; linkFlag is not used. outInfo gets "$title=", "$author=" and
// "$thumb=" lines; outLinks one line per entry: the id (video-service types) or the whole
// link (7110, 7602, 7701), title, duration in seconds and picture link, tab-separated.
// Returns early, with 100010, when dlhpr_stopParsingPlaylist names the same link.
int dlhpr_parsePlaylist(const char* url, uint32_t itemType, uint32_t linkFlag,
                        sys::IDataBuff* outInfo, sys::IDataBuff* outLinks);
int dlhpr_stopParsingPlaylist(const char* url);

// Downloads url into path and returns when done. flag: 0 a playlist or other text file,
// 1 an image. cookies: a Cookie header value or empty.
int dlhpr_downloadSync(const char* url, const char* path, const char* cookies, int flag);

} // extern "C"

// dlhpr_downloadSync of an image (flag 1) on behalf of a job: removing the job
// (dlhpr_removeJob) ends the transfer at once with 100010, so a detection that fetches its
// picture can still be aborted. An unknown job downloads like dlhpr_downloadSync.
int dlhpr_downloadSyncForJob(uint64_t jobId, const char* url, const char* path, const char* cookies);

// dlhpr_downloadSync of an image (flag 1) that stop ends at once with 100010 when it turns
// true: a picture fetched for no job.
int dlhpr_downloadPicture(const char* url, const char* path, const char* cookies,
                          const std::atomic<bool>* stop);

// GET of url into buffer. A caption link handed out by dlhpr_getCcUrls answers timed-text
// XML whatever format the site serves. responseHeaders receives the raw header lines.
int dlhpr_downloadToMemory(const std::string& url, sys::IDataBuff* buffer,
                           std::vector<char>& responseHeaders, const std::string& cookies);
