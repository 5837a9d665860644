/*
 * Shifts copied packets so the output starts at zero and turns each packet's end into microseconds
 * from that start; the shift is computed once per stream from the input's start time.
 */
#include "stream_copy.h"

namespace MMConv {

int64_t startOffset(const AVFormatContext* ctx, const AVStream* st)
{
    if (!ctx || ctx->start_time == AV_NOPTS_VALUE)
        return 0;
    return av_rescale_q(ctx->start_time, AVRational{1, AV_TIME_BASE}, st->time_base);
}

int64_t SCopiedStream::prepare(AVPacket* pkt) const
{
    if (pkt->pts != AV_NOPTS_VALUE)
        pkt->pts -= offset;
    if (pkt->dts != AV_NOPTS_VALUE)
        pkt->dts -= offset;
    int64_t endUs = -1;
    // Dts is used when present, else pts; with neither the end stays -1, which callers skip when
    // reporting progress.
    const int64_t ts = pkt->dts != AV_NOPTS_VALUE ? pkt->dts : pkt->pts;
    if (ts != AV_NOPTS_VALUE)
        endUs = av_rescale_q(ts + pkt->duration, in->time_base, AVRational{1, AV_TIME_BASE});
    av_packet_rescale_ts(pkt, in->time_base, out->time_base);
    pkt->stream_index = out->index;
    pkt->pos = -1;
    return endUs;
}

} // namespace MMConv
