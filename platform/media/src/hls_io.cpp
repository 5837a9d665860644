#include "hls_io.h"

#include <cctype>
#include <sstream>
#include <utility>

extern "C" {
#include <libavutil/mem.h>
}

#include "ff_util.h"
#include "foundation/log.h"

namespace MMConv {

namespace {

constexpr int kWrapBufferSize = 64 * 1024;
constexpr size_t kMaxHeaderLine = 8 * 1024;
// A stalled server ends a request after this long (microseconds).
constexpr const char* kReadTimeoutUs = "30000000";

bool startsWith(const std::string& text, const char* prefix)
{
    return text.rfind(prefix, 0) == 0;
}

// A URL without its query, for log messages: queries often carry tokens.
std::string shortUrl(const std::string& url)
{
    return url.substr(0, url.find('?'));
}

} // namespace

struct CHlsIo::SWrapped {
    CHlsIo* owner;
    AVIOContext* inner;
    std::string url;
};

CHlsIo::CHlsIo(std::string playlistUrl, std::string headers, const char* logTag)
    : m_playlistUrl(std::move(playlistUrl)), m_headers(std::move(headers)), m_logTag(logTag)
{
}

void CHlsIo::attach(AVFormatContext* ctx)
{
    m_ctx = ctx;
    m_defaultOpen = ctx->io_open;
    m_defaultClose = ctx->io_close2;
    if (!m_defaultClose)
        m_defaultClose = [](AVFormatContext*, AVIOContext* pb) { return avio_close(pb); };
    ctx->opaque = this;
    ctx->io_open = &CHlsIo::ioOpen;
    ctx->io_close2 = &CHlsIo::ioClose;
}

std::string CHlsIo::firstFailure() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_firstFailure;
}

std::string CHlsIo::parseHeaders(const std::string& text)
{
    std::string out;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line.size() > kMaxHeaderLine)
            continue;
        const size_t colon = line.find(':');
        if (colon == 0 || colon == std::string::npos)
            continue;
        bool plain = true;
        for (size_t i = 0; i < line.size() && plain; ++i) {
            const unsigned char c = static_cast<unsigned char>(line[i]);
            if (i < colon)
                plain = std::isalnum(c) || c == '-' || c == '_';
            else
                plain = c >= 0x20 && c != 0x7F;
        }
        if (plain)
            out += line + "\r\n";
    }
    return out;
}

bool CHlsIo::isNetworkUrl(const std::string& url)
{
    // Segments of an encrypted stream are opened through the crypto protocol.
    for (const char* prefix : {"crypto+", "crypto:"}) {
        if (startsWith(url, prefix))
            return isNetworkUrl(url.substr(7));
    }
    return startsWith(url, "http://") || startsWith(url, "https://");
}

void CHlsIo::recordFailure(const std::string& url, int err)
{
    SAFFREL_LOG(3, m_logTag) << "fetch failed | " << shortUrl(url) << " | " << ff::errText(err);
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_firstFailure.empty())
        m_firstFailure = shortUrl(url);
}

int CHlsIo::ioOpen(AVFormatContext* s, AVIOContext** pb, const char* url, int flags, AVDictionary** options)
{
    auto* self = static_cast<CHlsIo*>(s->opaque);
    const std::string target = url ? url : "";
    if (target == self->m_playlistUrl)
        return self->m_defaultOpen(s, pb, url, flags, options);
    if (!isNetworkUrl(target) || (flags & AVIO_FLAG_WRITE)) {
        // A downloaded playlist must not reach local files or other protocols.
        SAFFREL_LOG(3, self->m_logTag) << "refused to open | " << shortUrl(target);
        self->recordFailure(target, AVERROR(EACCES));
        return AVERROR(EACCES);
    }
    if (!self->m_headers.empty())
        av_dict_set(options, "headers", self->m_headers.c_str(), 0);
    av_dict_set(options, "rw_timeout", kReadTimeoutUs, 0);
    // A connection dropped mid-segment is picked up again where it broke off.
    av_dict_set(options, "reconnect", "1", 0);
    av_dict_set(options, "reconnect_on_network_error", "1", 0);
    av_dict_set(options, "reconnect_delay_max", "4", 0);

    AVIOContext* inner = nullptr;
    const int r = self->m_defaultOpen(s, &inner, url, flags, options);
    if (r < 0) {
        if (r != AVERROR_EXIT)
            self->recordFailure(target, r);
        return r;
    }
    auto* wrapped = new SWrapped{self, inner, target};
    auto* buffer = static_cast<unsigned char*>(av_malloc(kWrapBufferSize));
    AVIOContext* outer = buffer ? avio_alloc_context(buffer, kWrapBufferSize, 0, wrapped, &CHlsIo::readWrapped,
                                                     nullptr, &CHlsIo::seekWrapped)
                                : nullptr;
    if (!outer) {
        av_free(buffer);
        self->m_defaultClose(s, inner);
        delete wrapped;
        return AVERROR(ENOMEM);
    }
    outer->seekable = inner->seekable;
    *pb = outer;
    return 0;
}

int CHlsIo::ioClose(AVFormatContext* s, AVIOContext* pb)
{
    auto* self = static_cast<CHlsIo*>(s->opaque);
    if (!pb)
        return 0;
    if (pb->read_packet != &CHlsIo::readWrapped)
        return self->m_defaultClose(s, pb);
    auto* wrapped = static_cast<SWrapped*>(pb->opaque);
    const int r = self->m_defaultClose(s, wrapped->inner);
    delete wrapped;
    av_freep(&pb->buffer);
    avio_context_free(&pb);
    return r;
}

int CHlsIo::readWrapped(void* opaque, uint8_t* buf, int size)
{
    auto* wrapped = static_cast<SWrapped*>(opaque);
    const int r = avio_read_partial(wrapped->inner, buf, size);
    if (r == 0)
        return AVERROR_EOF;
    if (r < 0 && r != AVERROR_EOF && r != AVERROR_EXIT)
        wrapped->owner->recordFailure(wrapped->url, r);
    return r;
}

int64_t CHlsIo::seekWrapped(void* opaque, int64_t offset, int whence)
{
    auto* wrapped = static_cast<SWrapped*>(opaque);
    if (whence == AVSEEK_SIZE)
        return avio_size(wrapped->inner);
    return avio_seek(wrapped->inner, offset, whence & ~AVSEEK_FORCE);
}

} // namespace MMConv
