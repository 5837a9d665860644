/*
 * Decodes one input sound stream, runs its frames through an abuffer, aformat and abuffersink
 * graph that converts them to the MP3 encoder's sample format and rate with at most two channels,
 * and encodes them into a new output stream. open() must succeed before any send(). Each send()
 * pushes one packet through the decoder, filterFrame/pullFiltered and drainEncoder, each loop
 * stopping at EAGAIN, and every finished packet goes to the sink. flush() after the last packet
 * drains the same chain in that order. Timestamps go from the input time base to 1/decoder rate,
 * then to the encoder's time base, then to the output stream's.
 */
#include "mp3_encoder.h"

#include <cstdlib>
#include <string>

extern "C" {
#include <libavfilter/buffersink.h>
#include <libavfilter/buffersrc.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
}

#include "foundation/c_string.h"
#include "foundation/log.h"
#include "media/transcoder.h"

namespace MMConv {

namespace {

// The sample rate the encoder takes that is nearest to the source's.
int encoderRate(const AVCodec* codec, int wanted)
{
    // An encoder without a rate list takes the source rate unchanged. Otherwise an exact match
    // wins at once, else the closest rate: for the list {48000, 44100, 32000} and 22050 wanted,
    // best goes from 44100 (off by 22050) to 32000 (off by 9950).
    if (!codec->supported_samplerates)
        return wanted;
    int best = 44100;
    for (const int* rate = codec->supported_samplerates; *rate; ++rate) {
        if (*rate == wanted)
            return wanted;
        if (std::abs(*rate - wanted) < std::abs(best - wanted))
            best = *rate;
    }
    return best;
}

} // namespace

int CMp3Encoder::open(const AVStream* in, AVFormatContext* out)
{
    m_in = in;
    const AVCodec* decoder = avcodec_find_decoder(in->codecpar->codec_id);
    const AVCodec* encoder = avcodec_find_encoder_by_name("libmp3lame");
    if (!encoder)
        encoder = avcodec_find_encoder(AV_CODEC_ID_MP3);
    // The frame and packet buffers come from the member initializers in the header, so a failed
    // allocation is caught here.
    if (!decoder || !encoder || !m_frame || !m_filtered || !m_packet) {
        SAFFREL_LOG(3, m_logTag) << "mp3 | no decoder for " << avcodec_get_name(in->codecpar->codec_id)
                                 << " or no MP3 encoder";
        return kResultCodec;
    }
    m_decoder.reset(avcodec_alloc_context3(decoder));
    if (!m_decoder || avcodec_parameters_to_context(m_decoder.get(), in->codecpar) < 0)
        return kResultCodec;
    // Tells the decoder which time base the packet timestamps use.
    m_decoder->pkt_timebase = in->time_base;
    if (int r = avcodec_open2(m_decoder.get(), decoder, nullptr); r < 0) {
        SAFFREL_LOG(3, m_logTag) << "mp3 | decoder | " << ff::errText(r);
        return kResultCodec;
    }

    m_encoder.reset(avcodec_alloc_context3(encoder));
    if (!m_encoder)
        return kResultCodec;
    // Sources with more than two channels are downmixed to stereo by the aformat filter; mono
    // stays mono.
    const int channels = m_decoder->ch_layout.nb_channels >= 2 ? 2 : 1;
    av_channel_layout_default(&m_encoder->ch_layout, channels);
    // A decoder that reports no rate yet is treated as 44100 Hz.
    m_encoder->sample_rate = encoderRate(encoder, m_decoder->sample_rate > 0 ? m_decoder->sample_rate : 44100);
    m_encoder->sample_fmt = encoder->sample_fmts ? encoder->sample_fmts[0] : AV_SAMPLE_FMT_S16P;
    m_encoder->bit_rate = kBitrate;
    // A time base of 1/sample_rate makes encoder timestamps count samples.
    m_encoder->time_base = AVRational{1, m_encoder->sample_rate};
    // Set before avcodec_open2, which is when the encoder decides where to put its extradata.
    if (out->oformat->flags & AVFMT_GLOBALHEADER)
        m_encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (int r = avcodec_open2(m_encoder.get(), encoder, nullptr); r < 0) {
        SAFFREL_LOG(3, m_logTag) << "mp3 | encoder | " << ff::errText(r);
        return kResultCodec;
    }

    // abuffer -> aformat -> abuffersink, the sink cutting frames to the encoder's size.
    m_graph.reset(avfilter_graph_alloc());
    if (!m_graph)
        return kResultCodec;
    char layout[64] = {};
    // An unspecified order has no layout name, so the default layout for its channel count is put
    // in first so abuffer receives a describable layout.
    if (m_decoder->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
        av_channel_layout_default(&m_decoder->ch_layout, m_decoder->ch_layout.nb_channels);
    av_channel_layout_describe(&m_decoder->ch_layout, layout, sizeof(layout));
    // The time base 1/decoder rate matches the rescale in send(), so frame pts arrive in the unit
    // abuffer was told about.
    const std::string srcArgs = "time_base=1/" + std::to_string(m_decoder->sample_rate) +
                                ":sample_rate=" + std::to_string(m_decoder->sample_rate) +
                                ":sample_fmt=" + fromCString(av_get_sample_fmt_name(m_decoder->sample_fmt)) +
                                ":channel_layout=" + layout;
    char outLayout[64] = {};
    av_channel_layout_describe(&m_encoder->ch_layout, outLayout, sizeof(outLayout));
    const std::string formatArgs = "sample_fmts=" + fromCString(av_get_sample_fmt_name(m_encoder->sample_fmt)) +
                                   ":sample_rates=" + std::to_string(m_encoder->sample_rate) +
                                   ":channel_layouts=" + outLayout;
    AVFilterContext* format = nullptr;
    if (avfilter_graph_create_filter(&m_source, avfilter_get_by_name("abuffer"), "in", srcArgs.c_str(), nullptr,
                                     m_graph.get()) < 0 ||
        avfilter_graph_create_filter(&format, avfilter_get_by_name("aformat"), "format", formatArgs.c_str(),
                                     nullptr, m_graph.get()) < 0 ||
        avfilter_graph_create_filter(&m_sink, avfilter_get_by_name("abuffersink"), "out", nullptr, nullptr,
                                     m_graph.get()) < 0 ||
        avfilter_link(m_source, 0, format, 0) < 0 || avfilter_link(format, 0, m_sink, 0) < 0 ||
        avfilter_graph_config(m_graph.get(), nullptr) < 0) {
        SAFFREL_LOG(3, m_logTag) << "mp3 | filter | " << srcArgs << " -> " << formatArgs;
        return kResultCodec;
    }
    // The sink then gives frames of exactly frame_size samples, padding the last one at the end of
    // input, because the encoder needs frames of that size.
    if (m_encoder->frame_size > 0)
        av_buffersink_set_frame_size(m_sink, static_cast<unsigned>(m_encoder->frame_size));

    m_out = avformat_new_stream(out, nullptr);
    if (!m_out || avcodec_parameters_from_context(m_out->codecpar, m_encoder.get()) < 0)
        return kResultOutputOpen;
    // The muxer may change this time base when the header is written, which is why drainEncoder
    // rescales to it per packet.
    m_out->time_base = m_encoder->time_base;
    return kResultOk;
}

int CMp3Encoder::send(const AVPacket* pkt, const Sink& sink)
{
    // A null pkt puts the decoder into draining, after which receive_frame gives its remaining
    // frames and then AVERROR_EOF.
    int r = avcodec_send_packet(m_decoder.get(), pkt);
    if (r < 0 && r != AVERROR(EAGAIN) && r != AVERROR_EOF) {
        // A damaged packet is skipped, as a player would.
        SAFFREL_LOG(4, m_logTag) << "mp3 | decode | " << ff::errText(r);
        return kResultOk;
    }
    for (;;) {
        r = avcodec_receive_frame(m_decoder.get(), m_frame.get());
        if (r == AVERROR(EAGAIN) || r == AVERROR_EOF)
            return kResultOk;
        if (r < 0) {
            SAFFREL_LOG(4, m_logTag) << "mp3 | decode | " << ff::errText(r);
            return kResultOk;
        }
        if (m_frame->pts == AV_NOPTS_VALUE)
            m_frame->pts = m_frame->best_effort_timestamp;
        if (m_frame->pts != AV_NOPTS_VALUE)
            m_frame->pts = av_rescale_q(m_frame->pts, m_in->time_base, AVRational{1, m_decoder->sample_rate});
        const int f = filterFrame(m_frame.get(), sink);
        av_frame_unref(m_frame.get());
        if (f != kResultOk)
            return f;
    }
}

int CMp3Encoder::filterFrame(AVFrame* frame, const Sink& sink)
{
    // KEEP_REF leaves the caller's frame intact so send() can unref it itself; a null frame marks
    // the end of the filter's input.
    if (av_buffersrc_add_frame_flags(m_source, frame, AV_BUFFERSRC_FLAG_KEEP_REF) < 0)
        return kResultCodec;
    return pullFiltered(sink, frame == nullptr);
}

int CMp3Encoder::pullFiltered(const Sink& sink, bool atEnd)
{
    for (;;) {
        const int r = av_buffersink_get_frame(m_sink, m_filtered.get());
        // The filter needs more input before it can give a frame.
        if (r == AVERROR(EAGAIN))
            return kResultOk;
        if (r == AVERROR_EOF) {
            // Only after the null frame does the encoder get its own null frame, which starts its
            // draining so drainEncoder collects its last packets.
            if (atEnd)
                avcodec_send_frame(m_encoder.get(), nullptr);
            return drainEncoder(sink);
        }
        if (r < 0)
            return kResultCodec;
        // Encoder time base equals the sink's (1 / output rate).
        m_filtered->pts = av_rescale_q(m_filtered->pts, av_buffersink_get_time_base(m_sink), m_encoder->time_base);
        const int s = avcodec_send_frame(m_encoder.get(), m_filtered.get());
        av_frame_unref(m_filtered.get());
        if (s < 0)
            return kResultCodec;
        if (const int d = drainEncoder(sink); d != kResultOk)
            return d;
    }
}

int CMp3Encoder::drainEncoder(const Sink& sink)
{
    for (;;) {
        const int r = avcodec_receive_packet(m_encoder.get(), m_packet.get());
        if (r == AVERROR(EAGAIN) || r == AVERROR_EOF)
            return kResultOk;
        if (r < 0)
            return kResultCodec;
        av_packet_rescale_ts(m_packet.get(), m_encoder->time_base, m_out->time_base);
        m_packet->stream_index = m_out->index;
        // A failing sink result stops draining and is passed up as this call's result.
        if (const int w = sink(m_packet.get()); w != kResultOk)
            return w;
        av_packet_unref(m_packet.get());
    }
}

int CMp3Encoder::flush(const Sink& sink)
{
    // The decoder is drained first so its last frames pass through the filter before the filter is
    // told the input has ended.
    if (const int r = send(nullptr, sink); r != kResultOk)
        return r;
    return filterFrame(nullptr, sink);
}

} // namespace MMConv
