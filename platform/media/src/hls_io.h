// The input side of the HLS downloader: every file or URL that FFmpeg's HLS demuxer
// opens passes through here. Only the saved playlist itself and http(s) URLs may be
// opened, the saved request headers go with every http(s) request, and every failed or
// cut-short request is remembered, since the demuxer skips a segment it cannot fetch.
//
// The segments of a finished media playlist are served from a prefetcher that fetches
// them ahead of the demuxer, several at once over kept-alive connections (decrypting
// AES-128 segments here, as the crypto protocol would). Playlists, keys, and the
// segments of a live playlist take the plain path through FFmpeg's own http protocol.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

extern "C" {
#include <libavformat/avformat.h>
}

namespace net {
class CSegmentPrefetcher;
}

namespace MMConv {

class CHlsIo {
public:
    // window: segments fetched at once and ahead; 0 takes the download connection count
    // the user chose (when more than one), else 8.
    CHlsIo(std::string playlistUrl, std::string headers, const char* logTag, int window = 0);
    ~CHlsIo();
    CHlsIo(const CHlsIo&) = delete;
    CHlsIo& operator=(const CHlsIo&) = delete;

    // Puts this object between ctx and its I/O; ctx must stay in use only as long as
    // this object lives.
    void attach(AVFormatContext* ctx);

    // Learns the segments of a playlist (the saved one, read by the caller); the
    // playlists fetched later are learnt as the demuxer reads them. True when it was a
    // finished media playlist whose segments will be fetched ahead.
    bool learnPlaylist(const std::string& text, const std::string& url);
    // From now on the segments after the one being read are fetched ahead. Until then
    // (while the demuxer probes every variant) only the requested segment is fetched.
    void startReadAhead();
    // Connections opened for segments so far.
    long segmentConnections() const;
    // Off: every segment takes the plain path, one after the other (the way to compare
    // both paths in tests and benchmarks). On by default; for the whole process.
    static void setPrefetching(bool on);

    // The first URL that could not be fetched completely; empty when none failed.
    std::string firstFailure() const;

    // Reads the "Name: value" lines saved beside a playlist into the CRLF-ended form
    // that FFmpeg's http protocol sends; lines that are not plain headers are dropped.
    static std::string parseHeaders(const std::string& text);
    // True for a URL the downloader may fetch over the network.
    static bool isNetworkUrl(const std::string& url);

private:
    struct SWrapped;
    struct SPrefetched;
    static int ioOpen(AVFormatContext* s, AVIOContext** pb, const char* url, int flags, AVDictionary** options);
    static int ioClose(AVFormatContext* s, AVIOContext* pb);
    static int readWrapped(void* opaque, uint8_t* buf, int size);
    static int64_t seekWrapped(void* opaque, int64_t offset, int whence);
    static int readPrefetched(void* opaque, uint8_t* buf, int size);
    static int64_t seekPrefetched(void* opaque, int64_t offset, int whence);
    // 1 when the URL is not a known segment (the plain path takes it), else 0 or an error.
    int openPrefetched(AVFormatContext* s, AVIOContext** pb, const std::string& url, AVDictionary* options);
    void recordFailure(const std::string& url, int err);

    std::string m_playlistUrl;
    std::string m_headers;
    const char* m_logTag;
    AVFormatContext* m_ctx = nullptr;
    int (*m_defaultOpen)(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**) = nullptr;
    int (*m_defaultClose)(AVFormatContext*, AVIOContext*) = nullptr;

    std::unique_ptr<net::CSegmentPrefetcher> m_prefetcher;

    mutable std::mutex m_mutex;
    std::string m_firstFailure;
};

} // namespace MMConv
