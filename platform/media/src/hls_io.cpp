/*
 * Sits between FFmpeg's HLS demuxer and the network. attach() replaces the format context's
 * io_open and io_close2, so every URL the demuxer opens goes through ioOpen. The saved playlist is
 * opened by FFmpeg's own opener; any other URL must be http or https, possibly behind the crypto
 * protocol, and not a placeholder address. Segments that the prefetcher holds for a finished media
 * playlist are served from it, and AES-128 ones are decrypted here. Everything else is opened by
 * FFmpeg with the saved headers and reconnect options, then wrapped so that a playlist fetched
 * this way is learned when it is closed. The first failing URL is kept under a mutex for the job
 * to poll.
 */
#include "hls_io.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <utility>
#include <vector>

extern "C" {
#include <libavutil/aes.h>
#include <libavutil/mem.h>
}

#include "ff_util.h"
#include "foundation/log.h"
#include "hls_playlist.h"
#include "net/download_properties.h"
#include "net/error_codes.h"
#include "net/placeholder_guard.h"
#include "net/segment_prefetcher.h"

namespace MMConv {

namespace {

// Buffer of the AVIOContext wrapped around a connection FFmpeg opened itself.
constexpr int kWrapBufferSize = 64 * 1024;
// Buffer of the AVIOContext that reads a prefetched segment.
constexpr int kSegmentBufferSize = 256 * 1024;
// The copy of a fetched playlist grows only while it stays within this size.
constexpr size_t kMaxPlaylistBytes = 16 << 20;
constexpr int kAesBlock = 16;
// parseHeaders drops any header line longer than this.
constexpr size_t kMaxHeaderLine = 8 * 1024;
// A stalled server ends a request after this long (microseconds).
constexpr const char* kReadTimeoutUs = "30000000";

bool startsWith(const std::string& text, const char* prefix)
{
    // rfind starting at position 0 can only match at the start of the text.
    return text.rfind(prefix, 0) == 0;
}

// A URL without its query, for log messages: queries often carry tokens.
std::string shortUrl(const std::string& url)
{
    return url.substr(0, url.find('?'));
}

// Shared by every CHlsIo: once setPrefetching turns it off, learnPlaylist hands no further
// playlist to any prefetcher.
std::atomic<bool> g_prefetching {true};

// The read-ahead window: the connection count the user chose, when more than one.
int chooseWindow(int window)
{
    // A window given by the caller wins; otherwise the user's thread count is read, and 0, 1 or a
    // non-number falls back to the prefetcher's default.
    if (window > 0)
        return window;
    const int chosen = std::atoi(net::CDownloadProperties::instance().get("options.downloadThreadCount").c_str());
    return chosen > 1 ? chosen : net::CSegmentPrefetcher::kDefaultWindow;
}

net::SessionOptions sessionWith(const std::string& headers)
{
    // Each non-empty header line, with any CR stripped, is added to the default session's headers.
    net::SessionOptions session = net::defaultSession();
    std::istringstream lines(headers);
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty())
            session.headers.push_back(line);
    }
    return session;
}

bool fromHex(const char* hex, uint8_t* out, size_t size)
{
    // Exactly two hex digits per byte are required, e.g. 32 characters for a 16-byte key; any
    // other length or a non-hex character fails.
    if (!hex || std::strlen(hex) != size * 2)
        return false;
    for (size_t i = 0; i < size; ++i) {
        const char pair[3] = {hex[2 * i], hex[2 * i + 1], 0};
        if (!std::isxdigit(static_cast<unsigned char>(pair[0])) || !std::isxdigit(static_cast<unsigned char>(pair[1])))
            return false;
        out[i] = static_cast<uint8_t>(std::strtoul(pair, nullptr, 16));
    }
    return true;
}

int64_t optionInt(AVDictionary* options, const char* name, int64_t fallback)
{
    const AVDictionaryEntry* e = av_dict_get(options, name, nullptr, 0);
    // A present but non-numeric value gives 0, not the fallback.
    return e ? std::strtoll(e->value, nullptr, 10) : fallback;
}

} // namespace

// State behind an AVIOContext that wraps a connection FFmpeg opened; it is held in the outer
// context's opaque pointer and deleted in ioClose.
struct CHlsIo::SWrapped {
    CHlsIo* owner;
    AVIOContext* inner;
    std::string url;
    std::string copy;  // the first bytes read, to learn the segments of a playlist
};

// A segment read from the prefetcher; AES-128 segments are decrypted block by block,
// the last block held back until the end to take off its padding.
struct CHlsIo::SPrefetched {
    CHlsIo* owner = nullptr;
    net::CSegmentPrefetcher::Segment* segment = nullptr;
    std::string url;
    AVIOInterruptCB interrupt {};
    struct AesFree {
        void operator()(AVAES* aes) const { av_free(aes); }
    };
    std::unique_ptr<AVAES, AesFree> aes;
    // Running CBC IV: av_aes_crypt updates it in place, so decryption chains across reads.
    uint8_t iv[kAesBlock] {};
    // Ciphertext not yet decrypted: a partial block, plus the block held back until the end.
    std::vector<uint8_t> cipher;
    std::vector<uint8_t> plain;
    size_t plainPos = 0;
    // Set once the prefetcher returns 0 bytes.
    bool end = false;
};

// The prefetcher is built from m_headers after the move, so this depends on m_headers being
// declared before m_prefetcher.
CHlsIo::CHlsIo(std::string playlistUrl, std::string headers, const char* logTag, int window)
    : m_playlistUrl(std::move(playlistUrl)), m_headers(std::move(headers)), m_logTag(logTag),
      m_prefetcher(std::make_unique<net::CSegmentPrefetcher>(sessionWith(m_headers), chooseWindow(window)))
{
}

// Cancels every segment transfer still running.
CHlsIo::~CHlsIo() = default;

// Returns true only when the playlist's segments were handed to the prefetcher.
bool CHlsIo::learnPlaylist(const std::string& text, const std::string& url)
{
    SMediaPlaylist playlist = parseMediaPlaylist(text, url);
    // A live playlist grows while it is read: its segments take the plain path.
    if (!playlist.finished || playlist.segments.empty() || !g_prefetching)
        return false;
    m_prefetcher->addList(std::move(playlist.segments));
    return true;
}

void CHlsIo::setPrefetching(bool on)
{
    g_prefetching = on;
}

void CHlsIo::startReadAhead()
{
    m_prefetcher->setReadAhead(true);
}

long CHlsIo::segmentConnections() const
{
    return m_prefetcher->connectionsOpened();
}

void CHlsIo::attach(AVFormatContext* ctx)
{
    m_ctx = ctx;
    // FFmpeg's own callbacks are kept for the playlist and for URLs the prefetcher does not hold;
    // a context with no io_close2 falls back to avio_close.
    m_defaultOpen = ctx->io_open;
    m_defaultClose = ctx->io_close2;
    if (!m_defaultClose)
        m_defaultClose = [](AVFormatContext*, AVIOContext* pb) { return avio_close(pb); };
    // ioOpen and ioClose find this object through opaque, so the CHlsIo must outlive every use of
    // the format context.
    ctx->opaque = this;
    ctx->io_open = &CHlsIo::ioOpen;
    ctx->io_close2 = &CHlsIo::ioClose;
}

std::string CHlsIo::firstFailure() const
{
    // Read under the same lock that recordFailure takes.
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_firstFailure;
}

std::string CHlsIo::parseHeaders(const std::string& text)
{
    // Keeps Name: value lines whose name is letters, digits, '-' or '_' and whose rest has no
    // control characters, e.g. 'Cookie: a=1'; ' X: y' (leading space) and 'NoColon' are dropped.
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
    // Only the first failing URL is kept, stripped of its query.
    if (m_firstFailure.empty())
        m_firstFailure = shortUrl(url);
}

int CHlsIo::ioOpen(AVFormatContext* s, AVIOContext** pb, const char* url, int flags, AVDictionary** options)
{
    auto* self = static_cast<CHlsIo*>(s->opaque);
    const std::string target = url ? url : "";
    // The saved playlist is the only local URL accepted, and it is not wrapped.
    if (target == self->m_playlistUrl)
        return self->m_defaultOpen(s, pb, url, flags, options);
    if (!isNetworkUrl(target) || (flags & AVIO_FLAG_WRITE)) {
        // A downloaded playlist must not reach local files or other protocols.
        SAFFREL_LOG(3, self->m_logTag) << "refused to open | " << shortUrl(target);
        self->recordFailure(target, AVERROR(EACCES));
        return AVERROR(EACCES);
    }
    // The crypto prefix is removed so that the address itself is checked.
    const std::string plainUrl = startsWith(target, "crypto") ? target.substr(7) : target;
    if (net::isPlaceholderUrl(plainUrl)) {
        SAFFREL_LOG(3, self->m_logTag) << "refused to open a placeholder address | " << shortUrl(target);
        self->recordFailure(target, AVERROR(EACCES));
        return AVERROR(EACCES);
    }
    // openPrefetched returns 1 when the prefetcher does not hold the segment, which lets the
    // normal path run; 0 or an error ends here.
    if (const int handled = self->openPrefetched(s, pb, target, options ? *options : nullptr); handled <= 0)
        return handled;
    // FFmpeg's http protocol takes the CRLF-joined lines produced by parseHeaders as its headers
    // option.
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
        // AVERROR_EXIT comes from the interrupt callback on a stop, so it is not recorded as a
        // fetch failure.
        if (r != AVERROR_EXIT)
            self->recordFailure(target, r);
        return r;
    }
    auto* wrapped = new SWrapped{self, inner, target, {}};
    auto* buffer = static_cast<unsigned char*>(av_malloc(kWrapBufferSize));
    AVIOContext* outer = buffer ? avio_alloc_context(buffer, kWrapBufferSize, 0, wrapped, &CHlsIo::readWrapped,
                                                     nullptr, &CHlsIo::seekWrapped)
                                : nullptr;
    // Everything made so far is released, including the inner connection, so a failed wrap leaks
    // nothing.
    if (!outer) {
        av_free(buffer);
        self->m_defaultClose(s, inner);
        delete wrapped;
        return AVERROR(ENOMEM);
    }
    // Seeks pass through to the inner connection, so the wrapper reports the inner context's
    // seekability.
    outer->seekable = inner->seekable;
    *pb = outer;
    return 0;
}

int CHlsIo::ioClose(AVFormatContext* s, AVIOContext* pb)
{
    auto* self = static_cast<CHlsIo*>(s->opaque);
    if (!pb)
        return 0;
    // Contexts are told apart by their read callback: prefetched, wrapped, or FFmpeg's own, as for
    // the playlist.
    if (pb->read_packet == &CHlsIo::readPrefetched) {
        auto* prefetched = static_cast<SPrefetched*>(pb->opaque);
        self->m_prefetcher->close(prefetched->segment);
        delete prefetched;
        av_freep(&pb->buffer);
        avio_context_free(&pb);
        return 0;
    }
    if (pb->read_packet != &CHlsIo::readWrapped)
        return self->m_defaultClose(s, pb);
    auto* wrapped = static_cast<SWrapped*>(pb->opaque);
    const int r = self->m_defaultClose(s, wrapped->inner);
    // The copy is non-empty only if the first read began with #EXTM3U, so variant playlists of a
    // master are learned here, after their connection has closed.
    if (startsWith(wrapped->copy, "#EXTM3U"))
        self->learnPlaylist(wrapped->copy, wrapped->url);
    delete wrapped;
    av_freep(&pb->buffer);
    avio_context_free(&pb);
    return r;
}

int CHlsIo::readWrapped(void* opaque, uint8_t* buf, int size)
{
    auto* wrapped = static_cast<SWrapped*>(opaque);
    const int r = avio_read_partial(wrapped->inner, buf, size);
    // Copying begins only when a first chunk of at least 7 bytes starts with #EXTM3U, so segment
    // data is never kept.
    if (r > 0 && wrapped->copy.size() + static_cast<size_t>(r) <= kMaxPlaylistBytes &&
        (!wrapped->copy.empty() || (r >= 7 && std::memcmp(buf, "#EXTM3U", 7) == 0)))
        wrapped->copy.append(reinterpret_cast<const char*>(buf), static_cast<size_t>(r));
    // FFmpeg read callbacks signal the end with AVERROR_EOF, not 0.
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

int CHlsIo::openPrefetched(AVFormatContext* s, AVIOContext** pb, const std::string& url, AVDictionary* options)
{
    const bool crypto = startsWith(url, "crypto");
    const std::string segmentUrl = crypto ? url.substr(7) : url;
    // Byte-range segments arrive as the offset and end_offset options; without end_offset the
    // whole resource is looked up from 0 with length -1.
    const int64_t offset = optionInt(options, "offset", 0);
    const int64_t end = optionInt(options, "end_offset", -1);
    int list = 0;
    size_t index = 0;
    if (!m_prefetcher->find(segmentUrl, end >= 0 ? offset : 0, end >= 0 ? end - offset : -1, list, index))
        return 1;
    auto prefetched = std::make_unique<SPrefetched>();
    prefetched->owner = this;
    prefetched->url = url;
    prefetched->interrupt = s->interrupt_callback;
    if (crypto) {
        const AVDictionaryEntry* keyHex = av_dict_get(options, "key", nullptr, 0);
        const AVDictionaryEntry* ivHex = av_dict_get(options, "iv", nullptr, 0);
        uint8_t key[kAesBlock];
        // Without a usable key and IV the segment is not served from here, and FFmpeg's crypto
        // protocol opens it instead.
        if (!keyHex || !ivHex || !fromHex(keyHex->value, key, kAesBlock) ||
            !fromHex(ivHex->value, prefetched->iv, kAesBlock))
            return 1;
        prefetched->aes.reset(av_aes_alloc());
        // 128-bit key, decrypt mode (last argument 1).
        if (!prefetched->aes || av_aes_init(prefetched->aes.get(), key, 128, 1) < 0)
            return AVERROR(ENOMEM);
    }
    auto* buffer = static_cast<unsigned char*>(av_malloc(kSegmentBufferSize));
    AVIOContext* ctx = buffer ? avio_alloc_context(buffer, kSegmentBufferSize, 0, prefetched.get(),
                                                   &CHlsIo::readPrefetched, nullptr, &CHlsIo::seekPrefetched)
                              : nullptr;
    if (!ctx) {
        av_free(buffer);
        return AVERROR(ENOMEM);
    }
    ctx->seekable = 0;
    // The segment is opened only after every allocation has succeeded; release then hands the
    // state to the context, and ioClose deletes it.
    prefetched->segment = m_prefetcher->open(list, index);
    prefetched.release();
    *pb = ctx;
    return 0;
}

int CHlsIo::readPrefetched(void* opaque, uint8_t* buf, int size)
{
    auto* p = static_cast<SPrefetched*>(opaque);
    CHlsIo* self = p->owner;
    const AVIOInterruptCB cb = p->interrupt;
    const auto interrupted = [cb] { return cb.callback && cb.callback(cb.opaque) != 0; };
    const auto fetch = [&](uint8_t* into, int want) {
        int error = 0;
        const int r = self->m_prefetcher->read(p->segment, reinterpret_cast<char*>(into), want, interrupted, &error);
        if (r >= 0)
            return r;
        // Either form of stop from the prefetcher becomes AVERROR_EXIT, which is not recorded as a
        // failure.
        if (r == -2 || error == net::err::kStopped)
            return AVERROR_EXIT;
        SAFFREL_LOG(3, self->m_logTag) << "segment | " << net::err::describe(error);
        self->recordFailure(p->url, AVERROR(EIO));
        return AVERROR(EIO);
    };
    if (!p->aes) {
        const int r = fetch(buf, size);
        // Unencrypted: bytes pass straight through, and 0 bytes mean the end.
        return r == 0 ? AVERROR_EOF : r;
    }
    // Loops until decrypted bytes are ready, since a single fetch may bring less than a whole
    // block.
    while (p->plainPos >= p->plain.size()) {
        if (p->end)
            return AVERROR_EOF;
        uint8_t chunk[64 * 1024];
        const int r = fetch(chunk, sizeof chunk);
        if (r < 0)
            return r;
        p->cipher.insert(p->cipher.end(), chunk, chunk + r);
        p->end = r == 0;
        // Ciphertext that ends mid-block cannot be decrypted.
        if (p->end && p->cipher.size() % kAesBlock != 0) {
            self->recordFailure(p->url, AVERROR_INVALIDDATA);
            return AVERROR_INVALIDDATA;
        }
        // Until the end, the last whole block may carry the padding: keep it back.
        int blocks = static_cast<int>(p->cipher.size() / kAesBlock);
        // E.g. 40 buffered bytes give 2 blocks and 8 bytes wait; 48 bytes give 3 blocks, but one
        // is held back, so 2 are decrypted.
        if (!p->end && p->cipher.size() % kAesBlock == 0)
            --blocks;
        if (blocks <= 0)
            continue;
        // Earlier plain bytes are all used up here, so the buffer is reused from its start.
        p->plain.resize(static_cast<size_t>(blocks) * kAesBlock);
        p->plainPos = 0;
        av_aes_crypt(p->aes.get(), p->plain.data(), p->cipher.data(), blocks, p->iv, 1);
        p->cipher.erase(p->cipher.begin(), p->cipher.begin() + blocks * kAesBlock);
        if (p->end) {
            // The last byte gives the padding length, 1 to 16; e.g. a final byte of 4 drops four
            // bytes.
            const int padding = p->plain.back();
            if (padding < 1 || padding > kAesBlock) {
                self->recordFailure(p->url, AVERROR_INVALIDDATA);
                return AVERROR_INVALIDDATA;
            }
            p->plain.resize(p->plain.size() - static_cast<size_t>(padding));
        }
    }
    const int n = static_cast<int>(std::min<size_t>(static_cast<size_t>(size), p->plain.size() - p->plainPos));
    std::memcpy(buf, p->plain.data() + p->plainPos, static_cast<size_t>(n));
    p->plainPos += static_cast<size_t>(n);
    return n;
}

int64_t CHlsIo::seekPrefetched(void* opaque, int64_t, int whence)
{
    auto* p = static_cast<SPrefetched*>(opaque);
    // Only unencrypted segments report a size, since padding makes the decrypted length differ;
    // other seeks are unsupported.
    if (whence == AVSEEK_SIZE && !p->aes)
        return p->owner->m_prefetcher->size(p->segment);
    return AVERROR(ENOSYS);
}

} // namespace MMConv
