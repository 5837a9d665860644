/*
 * Converts one input stream through a decoder, a filter graph and an encoder. openVideo or
 * openAudio opens the decoder, chooses the output size, rate and formats from the preset and the
 * encoder's limits, writes them as a filter chain, then sets the encoder from what the graph's
 * sink negotiated and adds the output stream. feed pushes a packet through decoder, filter and
 * encoder in nested drain loops, handing each packet to the Writer. flush repeats this with
 * end-of-stream at each stage, once. Timestamps are shifted by the input's start and rescaled from
 * sink to encoder to output stream time base.
 */
#include "encoded_stream.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

extern "C" {
#include <libavfilter/buffersink.h>
#include <libavfilter/buffersrc.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libavutil/pixdesc.h>
}

#include "codec_options.h"
#include "foundation/c_string.h"
#include "foundation/log.h"
#include "media/transcoder.h"
#include "media_ids.h"

namespace MMConv {

namespace {

// Bounds of a sound bit rate taken over from the source, where the preset names none.
constexpr int64_t kMinInheritedAudioRate = 32000;
constexpr int64_t kMaxInheritedAudioRate = 320000;

// Rounds down to an even value no smaller than 2: 721 gives 720, and 1, 0 or negatives give 2.
int evenDown(int v)
{
    return std::max(2, v - (v % 2));
}

AVRational avRatio(SRatio r)
{
    return {r.num, r.den};
}

// Formats a rational for filter arguments, e.g. {30000, 1001} as "30000/1001".
std::string ratio(AVRational r)
{
    return std::to_string(r.num) + "/" + std::to_string(r.den);
}

// Picture codecs that take any time base, so the source's timing is kept frame by frame.
bool takesAnyTimeBase(AVCodecID id)
{
    return id == AV_CODEC_ID_H264 || id == AV_CODEC_ID_HEVC || id == AV_CODEC_ID_VP8 || id == AV_CODEC_ID_VP9 ||
           id == AV_CODEC_ID_AV1;
}

// A codec flagged both lossless and lossy counts as not lossless; openAudio uses this to skip
// inheriting the source's bit rate.
bool lossless(AVCodecID id)
{
    const AVCodecDescriptor* d = avcodec_descriptor_get(id);
    return d && (d->props & AV_CODEC_PROP_LOSSLESS) && !(d->props & AV_CODEC_PROP_LOSSY);
}

// av_dict_set with flags 0 replaces an existing key, so a name given twice keeps its last value.
void applyOptions(const std::string& extra, AVDictionary** options)
{
    for (const auto& [name, value] : parseCodecOptions(extra))
        av_dict_set(options, name.c_str(), value.c_str(), 0);
}

// Returns a prefix that ends in a comma so callers can append the next filter. Start 1.5 s and
// duration 10 s give "trim=start_pts=0:start=1.500000:duration=10.000000,setpts=PTS-STARTPTS,",
// with setpts restarting the kept part at zero.
std::string trimChain(bool video, int64_t startUs, int64_t durationUs)
{
    if (startUs <= 0 && durationUs <= 0)
        return {};
    std::string chain = video ? "trim=" : "atrim=";
    chain += "start_pts=0";
    if (startUs > 0)
        chain += ":start=" + std::to_string(startUs / 1e6);
    if (durationUs > 0)
        chain += ":duration=" + std::to_string(durationUs / 1e6);
    chain += video ? ",setpts=PTS-STARTPTS," : ",asetpts=PTS-STARTPTS,";
    return chain;
}

} // namespace

const AVCodec* findEncoder(uint32_t codecId)
{
    // The preset library's named encoders are tried in order up to the null entry; the first one
    // built into FFmpeg wins.
    for (const char* const* name = MMCore::ids::encodersFor(codecId); *name; ++name) {
        if (const AVCodec* codec = avcodec_find_encoder_by_name(*name))
            return codec;
    }
    const AVCodecID id = MMCore::ids::ffmpegCodecFor(codecId);
    // Falls back to FFmpeg's default encoder for the mapped codec id, or null when the id maps to
    // none.
    return id == AV_CODEC_ID_NONE ? nullptr : avcodec_find_encoder(id);
}

CEncodedStream::CEncodedStream(const char* logTag, AVFormatContext* input, AVStream* in)
    : m_logTag(logTag), m_input(input), m_in(in)
{
    // The container's start in microseconds is rescaled to the stream's time base, e.g. 1,400,000
    // at 1/90000 gives 126000; drainDecoder subtracts it from every frame.
    if (input->start_time != AV_NOPTS_VALUE)
        m_startPts = av_rescale_q(input->start_time, AVRational{1, AV_TIME_BASE}, in->time_base);
}

// Allocates the frames and packet that the decode, filter and encode loops reuse; buildGraph and
// the open methods read the decoder's fields, so this runs first.
int CEncodedStream::openDecoder()
{
    const AVCodec* decoder = avcodec_find_decoder(m_in->codecpar->codec_id);
    if (!decoder) {
        SAFFREL_LOG(3, m_logTag) << "openDecoder | no decoder for " << avcodec_get_name(m_in->codecpar->codec_id);
        return kResultUnsupported;
    }
    m_dec.reset(avcodec_alloc_context3(decoder));
    m_frame.reset(av_frame_alloc());
    m_filtered.reset(av_frame_alloc());
    m_pkt.reset(av_packet_alloc());
    if (!m_dec || !m_frame || !m_filtered || !m_pkt)
        return kResultCodec;
    if (avcodec_parameters_to_context(m_dec.get(), m_in->codecpar) < 0)
        return kResultCodec;
    // Tells the decoder the time base of the packets' timestamps.
    m_dec->pkt_timebase = m_in->time_base;
    // A thread count of 0 lets libavcodec choose it.
    m_dec->thread_count = 0;
    m_dec->thread_type = FF_THREAD_FRAME | FF_THREAD_SLICE;
    if (m_dec->codec_type == AVMEDIA_TYPE_VIDEO)
        m_dec->framerate = av_guess_frame_rate(m_input, m_in, nullptr);
    if (const int r = avcodec_open2(m_dec.get(), decoder, nullptr); r < 0) {
        SAFFREL_LOG(3, m_logTag) << "openDecoder | " << ff::errText(r);
        return kResultCodec;
    }
    return kResultOk;
}

int CEncodedStream::buildGraph(const std::string& chain, bool video)
{
    m_graph.reset(avfilter_graph_alloc());
    if (!m_graph)
        return kResultCodec;
    char args[512];
    if (video) {
        // An unknown sample aspect ratio (num 0) is given to the buffer source as square pixels.
        AVRational sar = m_dec->sample_aspect_ratio.num > 0 ? m_dec->sample_aspect_ratio : AVRational{1, 1};
        std::snprintf(args, sizeof args, "video_size=%dx%d:pix_fmt=%d:time_base=%d/%d:pixel_aspect=%d/%d",
                      m_dec->width, m_dec->height, m_dec->pix_fmt, m_in->time_base.num, m_in->time_base.den,
                      sar.num, sar.den);
    } else {
        // An unspecified channel order is replaced by the default layout for the same channel
        // count, so the layout can be described by name in the abuffer arguments.
        if (m_dec->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC) {
            const int channels = m_dec->ch_layout.nb_channels;
            av_channel_layout_uninit(&m_dec->ch_layout);
            av_channel_layout_default(&m_dec->ch_layout, channels);
        }
        char layout[128] = {};
        av_channel_layout_describe(&m_dec->ch_layout, layout, sizeof layout);
        std::snprintf(args, sizeof args, "time_base=%d/%d:sample_rate=%d:sample_fmt=%s:channel_layout=%s",
                      m_in->time_base.num, m_in->time_base.den, m_dec->sample_rate,
                      fromCString(av_get_sample_fmt_name(m_dec->sample_fmt)).c_str(), layout);
    }
    const AVFilter* src = avfilter_get_by_name(video ? "buffer" : "abuffer");
    const AVFilter* sink = avfilter_get_by_name(video ? "buffersink" : "abuffersink");
    if (avfilter_graph_create_filter(&m_src, src, "in", args, nullptr, m_graph.get()) < 0 ||
        avfilter_graph_create_filter(&m_sink, sink, "out", nullptr, nullptr, m_graph.get()) < 0)
        return kResultCodec;

    // "outputs" is the source's open pad labelled "in" and "inputs" is the sink's pad labelled
    // "out"; parsing links the chain between the two.
    AVFilterInOut* outputs = avfilter_inout_alloc();
    AVFilterInOut* inputs = avfilter_inout_alloc();
    // Stays at ENOMEM when either allocation fails, so that case is logged and reported like a
    // parse failure.
    int r = AVERROR(ENOMEM);
    if (outputs && inputs) {
        outputs->name = av_strdup("in");
        outputs->filter_ctx = m_src;
        inputs->name = av_strdup("out");
        inputs->filter_ctx = m_sink;
        r = avfilter_graph_parse_ptr(m_graph.get(), chain.c_str(), &inputs, &outputs, nullptr);
        if (r >= 0)
            r = avfilter_graph_config(m_graph.get(), nullptr);
    }
    avfilter_inout_free(&inputs);
    avfilter_inout_free(&outputs);
    if (r < 0) {
        SAFFREL_LOG(3, m_logTag) << "buildGraph | '" << chain << "' | " << ff::errText(r);
        return kResultCodec;
    }
    return kResultOk;
}

// m_enc must already be configured. The global-header flag is set before avcodec_open2 because the
// codec reads it when opening.
int CEncodedStream::openEncoder(const AVCodec* encoder, AVFormatContext* output, AVDictionary** options)
{
    if (output->oformat->flags & AVFMT_GLOBALHEADER)
        m_enc->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    m_enc->thread_count = 0;
    m_enc->thread_type = FF_THREAD_FRAME | FF_THREAD_SLICE;
    const int r = avcodec_open2(m_enc.get(), encoder, options);
    AVDictionaryEntry* unused = nullptr;
    // avcodec_open2 removes the options it used, so whatever remains was not recognised and is
    // only logged.
    while ((unused = av_dict_get(*options, "", unused, AV_DICT_IGNORE_SUFFIX)))
        SAFFREL_LOG(4, m_logTag) << "openEncoder | option not taken: " << unused->key;
    av_dict_free(options);
    if (r < 0) {
        SAFFREL_LOG(3, m_logTag) << "openEncoder | " << encoder->name << " | " << ff::errText(r);
        return kResultCodec;
    }
    m_out = avformat_new_stream(output, nullptr);
    if (!m_out || avcodec_parameters_from_context(m_out->codecpar, m_enc.get()) < 0)
        return kResultCodec;
    // The muxer may change this time base when the header is written; encode rescales to
    // m_out->time_base at each packet, so that is followed.
    m_out->time_base = m_enc->time_base;
    if (m_enc->codec_type == AVMEDIA_TYPE_VIDEO) {
        m_out->sample_aspect_ratio = m_enc->sample_aspect_ratio;
        m_out->avg_frame_rate = m_enc->framerate;
    }
    av_dict_copy(&m_out->metadata, m_in->metadata, 0);
    // Setting the copied "encoder" tag to null deletes it, so the source's encoder name is not
    // carried into the output.
    av_dict_set(&m_out->metadata, "encoder", nullptr, 0);
    return kResultOk;
}

int CEncodedStream::openVideo(const SVideoParams& p, const AVCodec* encoder, AVFormatContext* output,
                              int64_t trimStartUs, int64_t trimDurationUs)
{
    if (const int r = openDecoder(); r != kResultOk)
        return r;
    const int srcW = m_dec->width, srcH = m_dec->height;
    if (srcW <= 0 || srcH <= 0)
        return kResultNoStream;
    AVRational srcSar = av_guess_sample_aspect_ratio(m_input, m_in, nullptr);
    if (srcSar.num <= 0 || srcSar.den <= 0)
        srcSar = {1, 1};
    // Display aspect of the source, e.g. 720x576 with SAR 16/15 gives 11520/8640, about 1.333.
    const double srcDar = double(srcW) * srcSar.num / (double(srcH) * srcSar.den);

    // Keeps the source value when the preset lists it, otherwise the first listed; an empty list
    // gives 0, meaning "not set".
    auto pick = [](const std::vector<int>& list, int src) {
        if (list.empty())
            return 0;
        return std::find(list.begin(), list.end(), src) != list.end() ? src : list.front();
    };
    int w = pick(p.widths, srcW);
    int h = pick(p.heights, srcH);
    // A missing dimension follows the display aspect: width 1280 with a 16/9 source gives height
    // 720.
    if (w && !h)
        h = static_cast<int>(std::lround(w / srcDar));
    else if (h && !w)
        w = static_cast<int>(std::lround(h * srcDar));
    else if (!w && !h)
        w = srcW, h = srcH;
    w = evenDown(w);
    h = evenDown(h);

    // The picture keeps its shape on screen unless the preset names another one.
    AVRational dar = p.displayAspect.num > 0 ? avRatio(p.displayAspect) : av_d2q(srcDar, 100000);
    AVRational sar{};
    // SAR = DAR × h / w, so the picture keeps its displayed shape after scaling; DAR 16/9 at
    // 1280x720 reduces to 1/1.
    av_reduce(&sar.num, &sar.den, int64_t(dar.num) * h, int64_t(dar.den) * w, 100000);

    AVPixelFormat pixFmt = m_dec->pix_fmt;
    const AVPixelFormat* supported = encoder->pix_fmts;
    auto isSupported = [supported](int fmt) {
        if (!supported)
            return true;
        for (const AVPixelFormat* f = supported; *f != AV_PIX_FMT_NONE; ++f) {
            if (*f == fmt)
                return true;
        }
        return false;
    };
    // The preset's first pixel format that FFmpeg knows and the encoder accepts wins; otherwise
    // the decoder's format is kept if accepted, else FFmpeg picks the closest the encoder
    // supports.
    const auto named = std::find_if(p.frameFormats.begin(), p.frameFormats.end(), [&](int f) {
        return av_pix_fmt_desc_get(static_cast<AVPixelFormat>(f)) && isSupported(f);
    });
    if (named != p.frameFormats.end())
        pixFmt = static_cast<AVPixelFormat>(*named);
    else if (!isSupported(pixFmt))
        pixFmt = avcodec_find_best_pix_fmt_of_list(supported, m_dec->pix_fmt, 0, nullptr);

    AVRational rate = p.frameRate.num > 0 ? avRatio(p.frameRate) : av_guess_frame_rate(m_input, m_in, nullptr);
    // A missing or invalid rate becomes 25 fps.
    if (rate.num <= 0 || rate.den <= 0)
        rate = {25, 1};
    if (encoder->supported_framerates)
        rate = encoder->supported_framerates[av_find_nearest_q_idx(rate, encoder->supported_framerates)];
    // A frame-rate filter is inserted when the preset names a rate, the encoder has a fixed rate
    // list, or the codec is not one that takes any time base; otherwise source timing passes
    // through.
    const bool fixedRate = p.frameRate.num > 0 || encoder->supported_framerates || !takesAnyTimeBase(encoder->id);

    std::string chain = trimChain(true, trimStartUs, trimDurationUs);
    if (w != srcW || h != srcH)
        chain += "scale=" + std::to_string(w) + ":" + std::to_string(h) + ",";
    if (fixedRate)
        chain += "fps=" + ratio(rate) + ",";
    // The chain order is trim, scale, fps, format, then setsar, so the aspect ratio is set on the
    // final size.
    chain += "format=" + fromCString(av_get_pix_fmt_name(pixFmt)) + ",setsar=" + ratio(sar);
    if (const int r = buildGraph(chain, true); r != kResultOk)
        return r;

    m_enc.reset(avcodec_alloc_context3(encoder));
    if (!m_enc)
        return kResultCodec;
    // These encoder settings are read from the sink after the graph is configured, so they match
    // what the graph actually delivers.
    m_enc->width = av_buffersink_get_w(m_sink);
    m_enc->height = av_buffersink_get_h(m_sink);
    m_enc->pix_fmt = static_cast<AVPixelFormat>(av_buffersink_get_format(m_sink));
    m_enc->sample_aspect_ratio = av_buffersink_get_sample_aspect_ratio(m_sink);
    m_enc->time_base = av_buffersink_get_time_base(m_sink);
    m_enc->framerate = rate;
    // A fixed quantiser takes precedence over a preset bit rate, which takes precedence over the
    // source's bit rate.
    if (p.qscale > 0) {
        m_enc->flags |= AV_CODEC_FLAG_QSCALE;
        m_enc->global_quality = FF_QP2LAMBDA * p.qscale;
    } else if (p.bitrate > 0) {
        m_enc->bit_rate = p.bitrate;
    } else if (m_in->codecpar->bit_rate > 0) {
        m_enc->bit_rate = m_in->codecpar->bit_rate;
    }
    AVDictionary* options = nullptr;
    applyOptions(p.extra, &options);
    return openEncoder(encoder, output, &options);
}

int CEncodedStream::openAudio(const SAudioParams& p, const AVCodec* encoder, AVFormatContext* output,
                              int64_t trimStartUs, int64_t trimDurationUs)
{
    if (const int r = openDecoder(); r != kResultOk)
        return r;
    const int srcRate = m_dec->sample_rate;
    if (srcRate <= 0 || m_dec->ch_layout.nb_channels <= 0)
        return kResultNoStream;

    int rate = srcRate;
    // The source rate is kept when the preset lists it, otherwise the first listed rate is used.
    if (!p.sampleRates.empty() && std::find(p.sampleRates.begin(), p.sampleRates.end(), srcRate) == p.sampleRates.end())
        rate = p.sampleRates.front();
    // Snaps to the nearest rate the encoder supports, ties keeping the earlier entry: 44100
    // against {48000, 32000} gives 48000 (3900 away versus 12100).
    if (const int* rates = encoder->supported_samplerates) {
        int best = rates[0];
        for (const int* r = rates; *r; ++r) {
            if (std::abs(*r - rate) < std::abs(best - rate))
                best = *r;
        }
        rate = best;
    }

    const int wanted = p.channels > 0 ? p.channels : m_dec->ch_layout.nb_channels;
    AVChannelLayout layout{};
    av_channel_layout_default(&layout, wanted);
    // An exact channel count wins; otherwise the largest layout with fewer channels (6 wanted from
    // mono and stereo gives stereo); if all have more, the first listed.
    if (const AVChannelLayout* layouts = encoder->ch_layouts) {
        const AVChannelLayout* best = nullptr;
        for (const AVChannelLayout* l = layouts; l->nb_channels; ++l) {
            if (l->nb_channels == wanted) {
                best = l;
                break;
            }
            if (l->nb_channels < wanted && (!best || l->nb_channels > best->nb_channels))
                best = l;
        }
        av_channel_layout_uninit(&layout);
        av_channel_layout_copy(&layout, best ? best : &layouts[0]);
    }
    char layoutName[128] = {};
    av_channel_layout_describe(&layout, layoutName, sizeof layoutName);

    AVSampleFormat sampleFmt = m_dec->sample_fmt;
    if (const AVSampleFormat* fmts = encoder->sample_fmts) {
        const AVSampleFormat* f = fmts;
        while (*f != AV_SAMPLE_FMT_NONE && *f != sampleFmt)
            ++f;
        if (*f == AV_SAMPLE_FMT_NONE)
            sampleFmt = fmts[0];
    }

    std::string chain = trimChain(false, trimStartUs, trimDurationUs);
    chain += "aformat=sample_fmts=" + fromCString(av_get_sample_fmt_name(sampleFmt)) +
             ":sample_rates=" + std::to_string(rate) + ":channel_layouts=" + layoutName;
    // Released only after its name has been copied into the chain string.
    av_channel_layout_uninit(&layout);
    if (const int r = buildGraph(chain, false); r != kResultOk)
        return r;

    m_enc.reset(avcodec_alloc_context3(encoder));
    if (!m_enc)
        return kResultCodec;
    m_enc->sample_rate = av_buffersink_get_sample_rate(m_sink);
    m_enc->sample_fmt = static_cast<AVSampleFormat>(av_buffersink_get_format(m_sink));
    if (av_buffersink_get_ch_layout(m_sink, &m_enc->ch_layout) < 0)
        return kResultCodec;
    // One tick per sample, so audio frame pts count samples.
    m_enc->time_base = AVRational{1, m_enc->sample_rate};
    if (p.qscale > 0) {
        m_enc->flags |= AV_CODEC_FLAG_QSCALE;
        m_enc->global_quality = FF_QP2LAMBDA * p.qscale;
    } else if (p.bitrate > 0) {
        m_enc->bit_rate = p.bitrate;
    } else if (m_in->codecpar->bit_rate > 0 && !lossless(encoder->id)) {
        m_enc->bit_rate = std::clamp<int64_t>(m_in->codecpar->bit_rate, kMinInheritedAudioRate, kMaxInheritedAudioRate);
    }
    AVDictionary* options = nullptr;
    applyOptions(p.extra, &options);
    if (const int r = openEncoder(encoder, output, &options); r != kResultOk)
        return r;
    // Encoders without variable frame size need exactly frame_size samples per frame; this must
    // follow openEncoder, since frame_size is known only once the codec is open.
    if (!(encoder->capabilities & AV_CODEC_CAP_VARIABLE_FRAME_SIZE) && m_enc->frame_size > 0)
        av_buffersink_set_frame_size(m_sink, static_cast<unsigned>(m_enc->frame_size));
    return kResultOk;
}

int CEncodedStream::feed(const AVPacket* pkt, const Writer& write)
{
    int r = avcodec_send_packet(m_dec.get(), pkt);
    if (r == AVERROR_INVALIDDATA) {
        // A damaged packet costs a moment of picture or sound, not the whole file.
        SAFFREL_LOG(4, m_logTag) << "feed | damaged packet skipped";
        return kResultOk;
    }
    // EAGAIN is tolerated so the decoder's waiting frames are drained below.
    if (r < 0 && r != AVERROR(EAGAIN)) {
        SAFFREL_LOG(3, m_logTag) << "feed | " << ff::errText(r);
        return kResultCodec;
    }
    return drainDecoder(write);
}

int CEncodedStream::drainDecoder(const Writer& write)
{
    for (;;) {
        int r = avcodec_receive_frame(m_dec.get(), m_frame.get());
        if (r == AVERROR(EAGAIN) || r == AVERROR_EOF)
            return kResultOk;
        // A frame reported as invalid is skipped and decoding continues.
        if (r == AVERROR_INVALIDDATA)
            continue;
        if (r < 0) {
            SAFFREL_LOG(3, m_logTag) << "decode | " << ff::errText(r);
            return kResultCodec;
        }
        const int64_t ts = m_frame->best_effort_timestamp;
        // Shifts to the input's start, e.g. a best-effort timestamp of 126000 with m_startPts
        // 126000 becomes 0.
        m_frame->pts = ts == AV_NOPTS_VALUE ? AV_NOPTS_VALUE : ts - m_startPts;
        r = av_buffersrc_add_frame_flags(m_src, m_frame.get(), 0);
        av_frame_unref(m_frame.get());
        if (r < 0) {
            SAFFREL_LOG(3, m_logTag) << "filter | " << ff::errText(r);
            return kResultCodec;
        }
        // The filters are drained after each decoded frame, so encoding keeps pace with decoding
        // instead of buffering in the graph.
        if (const int w = drainFilter(write); w != kResultOk)
            return w;
    }
}

int CEncodedStream::drainFilter(const Writer& write)
{
    for (;;) {
        int r = av_buffersink_get_frame(m_sink, m_filtered.get());
        if (r == AVERROR(EAGAIN) || r == AVERROR_EOF)
            return kResultOk;
        if (r < 0) {
            SAFFREL_LOG(3, m_logTag) << "filter | " << ff::errText(r);
            return kResultCodec;
        }
        // Cleared so the encoder chooses frame types itself rather than copying the decoder's.
        m_filtered->pict_type = AV_PICTURE_TYPE_NONE;
        if (m_filtered->pts != AV_NOPTS_VALUE)
            m_filtered->pts = av_rescale_q(m_filtered->pts, av_buffersink_get_time_base(m_sink), m_enc->time_base);
        // A picture encoder refuses timestamps that do not grow; such a frame is a duplicate.
        const bool duplicate = m_enc->codec_type == AVMEDIA_TYPE_VIDEO && m_filtered->pts != AV_NOPTS_VALUE &&
                               m_lastVideoPts != AV_NOPTS_VALUE && m_filtered->pts <= m_lastVideoPts;
        // Rescaling to a coarser encoder time base can put two frames on the same pts, e.g. both
        // at 40; the second is dropped.
        if (duplicate) {
            av_frame_unref(m_filtered.get());
            continue;
        }
        if (m_enc->codec_type == AVMEDIA_TYPE_VIDEO)
            m_lastVideoPts = m_filtered->pts;
        r = encode(m_filtered.get(), write);
        av_frame_unref(m_filtered.get());
        if (r != kResultOk)
            return r;
    }
}

int CEncodedStream::encode(AVFrame* frame, const Writer& write)
{
    // A null frame starts the encoder's flush; AVERROR_EOF from an already flushed encoder is not
    // an error.
    int r = avcodec_send_frame(m_enc.get(), frame);
    if (r < 0 && r != AVERROR_EOF) {
        SAFFREL_LOG(3, m_logTag) << "encode | " << ff::errText(r);
        return kResultCodec;
    }
    for (;;) {
        r = avcodec_receive_packet(m_enc.get(), m_pkt.get());
        if (r == AVERROR(EAGAIN) || r == AVERROR_EOF)
            return kResultOk;
        if (r < 0) {
            SAFFREL_LOG(3, m_logTag) << "encode | " << ff::errText(r);
            return kResultCodec;
        }
        // Moves the packet from the encoder's time base to the output stream's before handing it
        // to the Writer.
        av_packet_rescale_ts(m_pkt.get(), m_enc->time_base, m_out->time_base);
        m_pkt->stream_index = m_out->index;
        const int w = write(m_pkt.get());
        av_packet_unref(m_pkt.get());
        if (w != kResultOk)
            return w;
    }
}

int CEncodedStream::flush(const Writer& write)
{
    // Repeated calls return success without touching the codecs again.
    if (m_flushed)
        return kResultOk;
    m_flushed = true;
    // The stages close in order: decoder drained, graph closed with a null frame and drained, then
    // the encoder flushed; each stage's last frames must reach the next before it ends.
    avcodec_send_packet(m_dec.get(), nullptr);
    if (const int r = drainDecoder(write); r != kResultOk)
        return r;
    if (av_buffersrc_add_frame_flags(m_src, nullptr, 0) < 0)
        return kResultCodec;
    if (const int r = drainFilter(write); r != kResultOk)
        return r;
    return encode(nullptr, write);
}

} // namespace MMConv
