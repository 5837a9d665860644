// The input side of the HLS downloader: every file or URL that FFmpeg's HLS demuxer
// opens passes through here. Only the saved playlist itself and http(s) URLs may be
// opened, the saved request headers go with every http(s) request, and every failed or
// cut-short request is remembered, since the demuxer skips a segment it cannot fetch.
#pragma once

#include <atomic>
#include <mutex>
#include <string>

extern "C" {
#include <libavformat/avformat.h>
}

namespace MMConv {

class CHlsIo {
public:
    CHlsIo(std::string playlistUrl, std::string headers, const char* logTag);

    // Puts this object between ctx and its I/O; ctx must stay in use only as long as
    // this object lives.
    void attach(AVFormatContext* ctx);

    // The first URL that could not be fetched completely; empty when none failed.
    std::string firstFailure() const;

    // Reads the "Name: value" lines saved beside a playlist into the CRLF-ended form
    // that FFmpeg's http protocol sends; lines that are not plain headers are dropped.
    static std::string parseHeaders(const std::string& text);
    // True for a URL the downloader may fetch over the network.
    static bool isNetworkUrl(const std::string& url);

private:
    struct SWrapped;
    static int ioOpen(AVFormatContext* s, AVIOContext** pb, const char* url, int flags, AVDictionary** options);
    static int ioClose(AVFormatContext* s, AVIOContext* pb);
    static int readWrapped(void* opaque, uint8_t* buf, int size);
    static int64_t seekWrapped(void* opaque, int64_t offset, int whence);
    void recordFailure(const std::string& url, int err);

    std::string m_playlistUrl;
    std::string m_headers;
    const char* m_logTag;
    AVFormatContext* m_ctx = nullptr;
    int (*m_defaultOpen)(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**) = nullptr;
    int (*m_defaultClose)(AVFormatContext*, AVIOContext*) = nullptr;

    mutable std::mutex m_mutex;
    std::string m_firstFailure;
};

} // namespace MMConv
