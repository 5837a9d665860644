#include "ff_util.h"

#include <cstdarg>
#include <mutex>

extern "C" {
#include <libavutil/error.h>
#include <libavutil/log.h>
}

#include "foundation/log.h"

namespace MMConv::ff {

namespace {

// FFmpeg's errors and warnings become ours; its progress chatter is a detail.
void logFromFFmpeg(void* avcl, int level, const char* fmt, va_list vl)
{
    if (level > AV_LOG_VERBOSE)
        return;
    const int ours = level <= AV_LOG_ERROR ? 3 : level <= AV_LOG_WARNING ? 4 : 7;
    // Formatting costs; a message our log would drop is not formatted at all.
    if (!Tier0::LogSite(ours).enabled())
        return;
    thread_local int printPrefix = 1;
    char line[1024];
    av_log_format_line2(avcl, level, fmt, vl, line, sizeof(line), &printPrefix);
    std::string text(line);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    if (text.empty())
        return;
    SAFFREL_LOG(ours, "FFmpeg") << text;
}

} // namespace

void useOurLog()
{
    static std::once_flag once;
    std::call_once(once, [] { av_log_set_callback(logFromFFmpeg); });
}

std::string errText(int err)
{
    char buf[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(err, buf, sizeof(buf));
    return buf;
}

std::string fileUrl(const std::string& path)
{
    return "file:" + path;
}

int openLocalInput(const std::string& path, const AVIOInterruptCB* interrupt, InputPtr& out)
{
    useOurLog();
    AVFormatContext* ctx = avformat_alloc_context();
    if (!ctx)
        return AVERROR(ENOMEM);
    if (interrupt)
        ctx->interrupt_callback = *interrupt;
    // A local input must not pull in other files or the network.
    AVDictionary* opts = nullptr;
    av_dict_set(&opts, "protocol_whitelist", "file", 0);
    int r = avformat_open_input(&ctx, fileUrl(path).c_str(), nullptr, &opts);
    av_dict_free(&opts);
    if (r < 0)
        return r; // avformat_open_input frees ctx on failure
    InputPtr input(ctx);
    r = avformat_find_stream_info(ctx, nullptr);
    if (r < 0)
        return r;
    out = std::move(input);
    return 0;
}

int64_t durationUs(const AVFormatContext* ctx, const AVStream* st)
{
    if (st && st->duration != AV_NOPTS_VALUE && st->duration > 0)
        return av_rescale_q(st->duration, st->time_base, AVRational{1, AV_TIME_BASE});
    if (ctx && ctx->duration != AV_NOPTS_VALUE && ctx->duration > 0)
        return ctx->duration;
    return 0;
}

} // namespace MMConv::ff
