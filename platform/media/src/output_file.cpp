#include "output_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <unistd.h>

#include "ff_util.h"
#include "foundation/log.h"
#include "foundation/text_split.h"
#include "media/transcoder.h"

namespace MMConv {

namespace {

// Longest file name the temporary name may start with, so that its suffix still fits
// within NAME_MAX.
constexpr size_t kMaxTempStem = 200;

// A free temporary name beside `finalPath`, created empty with O_EXCL; empty on failure.
std::string reserveTempFile(const std::string& finalPath)
{
    const size_t slash = finalPath.rfind('/');
    const std::string dir = slash == std::string::npos ? std::string() : finalPath.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? finalPath : finalPath.substr(slash + 1);
    const std::string stem = truncateUtf8(name.empty() ? std::string("output") : name, kMaxTempStem);

    thread_local std::mt19937 rng{std::random_device{}()};
    static const char kChars[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string tag;
        for (int i = 0; i < 6; ++i)
            tag += kChars[rng() % (sizeof(kChars) - 1)];
        const std::string path = dir + stem + "." + tag + ".part";
        // 0666 so that the finished file gets the user's usual permissions (umask).
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::close(fd);
            return path;
        }
        if (errno != EEXIST)
            return {};
    }
    return {};
}

// The result of a failed write: a full disk is told apart, since the user can act on it.
int writeFailure(int averror)
{
    return averror == AVERROR(ENOSPC) || averror == AVERROR(EDQUOT) ? kResultDiskFull : kResultWrite;
}

} // namespace

COutputFile::~COutputFile()
{
    if (m_ctx) {
        if (m_ctx->pb)
            avio_closep(&m_ctx->pb);
        avformat_free_context(m_ctx);
    }
    if (!m_tempPath.empty() && !m_committed)
        ::unlink(m_tempPath.c_str());
}

int COutputFile::open(const std::string& finalPath, const AVOutputFormat* format, const AVIOInterruptCB& interrupt)
{
    m_finalPath = finalPath;
    m_tempPath = reserveTempFile(finalPath);
    if (m_tempPath.empty()) {
        const int e = errno;
        SAFFREL_LOG(3, m_logTag) << "open | cannot create a file beside '" << finalPath << "' | "
                                 << std::strerror(e);
        return e == ENOSPC || e == EDQUOT ? kResultDiskFull : kResultOutputOpen;
    }
    const std::string url = ff::fileUrl(m_tempPath);
    int r = avformat_alloc_output_context2(&m_ctx, format, nullptr, url.c_str());
    if (r < 0 || !m_ctx) {
        SAFFREL_LOG(3, m_logTag) << "open | no muxer | " << ff::errText(r);
        return kResultOutputOpen;
    }
    m_ctx->interrupt_callback = interrupt;
    // The file was just created empty, so it needs no truncation; and a truncated file
    // makes ext4 start writing all of it back inside close(), which costs a large output
    // a noticeable pause at the end.
    AVDictionary* options = nullptr;
    av_dict_set(&options, "truncate", "0", 0);
    r = avio_open2(&m_ctx->pb, url.c_str(), AVIO_FLAG_WRITE, &m_ctx->interrupt_callback, &options);
    av_dict_free(&options);
    if (r < 0) {
        SAFFREL_LOG(3, m_logTag) << "open | '" << m_tempPath << "' | " << ff::errText(r);
        return kResultOutputOpen;
    }
    return kResultOk;
}

AVStream* COutputFile::addCopyStream(const AVStream* in)
{
    AVStream* out = avformat_new_stream(m_ctx, nullptr);
    if (!out)
        return nullptr;
    if (avcodec_parameters_copy(out->codecpar, in->codecpar) < 0)
        return nullptr;
    // The input container's tag may mean nothing in the output container.
    out->codecpar->codec_tag = 0;
    out->time_base = in->time_base;
    out->disposition = in->disposition;
    av_dict_copy(&out->metadata, in->metadata, 0);
    return out;
}

int COutputFile::writeHeader(AVDictionary** options)
{
    const int r = avformat_write_header(m_ctx, options);
    if (r < 0) {
        SAFFREL_LOG(3, m_logTag) << "writeHeader | " << ff::errText(r);
        return r == AVERROR(EINVAL) ? kResultUnsupported : writeFailure(r);
    }
    m_headerWritten = true;
    return kResultOk;
}

int COutputFile::writePacket(AVPacket* pkt)
{
    const int r = av_interleaved_write_frame(m_ctx, pkt);
    if (r < 0) {
        SAFFREL_LOG(3, m_logTag) << "writePacket | " << ff::errText(r);
        return writeFailure(r);
    }
    return kResultOk;
}

int COutputFile::finish()
{
    if (!m_headerWritten)
        return kResultWrite;
    int r = av_write_trailer(m_ctx);
    if (r < 0)
        SAFFREL_LOG(3, m_logTag) << "finish | trailer | " << ff::errText(r);
    const int ioError = m_ctx->pb ? m_ctx->pb->error : 0;
    const int closed = avio_closep(&m_ctx->pb);
    if (r >= 0 && (ioError < 0 || closed < 0)) {
        r = ioError < 0 ? ioError : closed;
        SAFFREL_LOG(3, m_logTag) << "finish | close | " << ff::errText(r);
    }
    if (r < 0)
        return writeFailure(r);
    m_finished = true;
    return kResultOk;
}

int COutputFile::commit()
{
    if (!m_finished)
        return kResultWrite;
    int r = ::renameat2(AT_FDCWD, m_tempPath.c_str(), AT_FDCWD, m_finalPath.c_str(), RENAME_NOREPLACE);
    if (r != 0 && (errno == EINVAL || errno == ENOSYS)) {
        // A file system without the flag: a hard link fails just the same on a taken name.
        r = ::link(m_tempPath.c_str(), m_finalPath.c_str());
        if (r == 0)
            ::unlink(m_tempPath.c_str());
    }
    if (r != 0) {
        const int err = errno;
        SAFFREL_LOG(3, m_logTag) << "commit | '" << m_finalPath << "' | " << std::strerror(err);
        return err == EEXIST ? kResultOutputExists : kResultRename;
    }
    m_committed = true;
    return kResultOk;
}

} // namespace MMConv
