// The simple transcoder: converts the best picture and sound streams of one file with a
// conversion's container, codecs and parameters (a preset's, read by the engine). A stream
// whose codec and parameters the conversion leaves as they are is copied, not encoded again.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>

extern "C" {
#include <libavformat/avformat.h>
}

#include "encoded_stream.h"
#include "ff_util.h"
#include "foundation/log.h"
#include "job_base.h"
#include "media/transcoder.h"
#include "media_ids.h"
#include "output_file.h"
#include "stream_copy.h"

namespace MMConv {

namespace {

constexpr const char* kTag = "MMConvTrans";

// Whether the preset leaves a stream as the source has it.
bool keepsVideo(const SVideoParams& p, const AVStream* in)
{
    const AVCodecParameters* par = in->codecpar;
    // An empty list accepts any value; otherwise the source's value must be one of the listed
    // ones, e.g. widths {1280, 1920} keep a 1920-wide source.
    auto listed = [](const std::vector<int>& list, int v) {
        return list.empty() || std::find(list.begin(), list.end(), v) != list.end();
    };
    // Any bitrate, qscale, encoder option, frame rate or display aspect in the preset forces a new
    // encode, even one equal to the source's, since only a zero numerator or empty text counts as
    // unset.
    return p.bitrate == 0 && p.qscale == 0 && p.extra.empty() && p.frameRate.num == 0 &&
           p.displayAspect.num == 0 && listed(p.widths, par->width) && listed(p.heights, par->height) &&
           listed(p.frameFormats, par->format);
}

bool keepsAudio(const SAudioParams& p, const AVStream* in)
{
    const AVCodecParameters* par = in->codecpar;
    const bool rateKept =
        p.sampleRates.empty() || std::find(p.sampleRates.begin(), p.sampleRates.end(), par->sample_rate) != p.sampleRates.end();
    // A channel count of 0 keeps whatever layout the source has.
    return p.bitrate == 0 && p.qscale == 0 && p.extra.empty() && rateKept &&
           (p.channels == 0 || p.channels == par->ch_layout.nb_channels);
}

// The first picture stream that is not a cover, and the best sound stream.
int findVideo(AVFormatContext* ctx)
{
    // The best stream may be an attached cover picture, which cannot be converted as video, so a
    // cover sends the search on to the first plain video stream; only covers give -1.
    const int best = av_find_best_stream(ctx, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (best >= 0 && !(ctx->streams[best]->disposition & AV_DISPOSITION_ATTACHED_PIC))
        return best;
    for (unsigned i = 0; i < ctx->nb_streams; ++i) {
        const AVStream* st = ctx->streams[i];
        if (st->codecpar->codec_type == AVMEDIA_TYPE_VIDEO && !(st->disposition & AV_DISPOSITION_ATTACHED_PIC))
            return static_cast<int>(i);
    }
    return -1;
}

// One conversion job: run opens the input, picks streams, opens the output, adds a route per
// stream, writes the header, moves packets, flushes the encoders and completes the output, in that
// order.
class CSimpleTranscoder final : public CJobBase {
public:
    CSimpleTranscoder(std::string input, std::string output, const TFilter& filter, SConvParams params,
                      ISimpleTransDelegate* delegate)
        : CJobBase(delegate, kTag), m_inputPath(std::move(input)), m_outputPath(std::move(output)),
          m_filter(filter), m_params(std::move(params))
    {
    }

protected:
    int run() override;

private:
    // One output stream: copied packets or a converted stream.
    struct SRoute {
        // addStream sets either copy or encoded on success, never both; run tests copy first.
        std::optional<SCopiedStream> copy;
        std::unique_ptr<CEncodedStream> encoded;
        int64_t startOffset = 0; // the input's start in the stream's time base, for progress
    };

    const AVOutputFormat* outputFormat(const AVFormatContext* input) const;
    int addStream(AVFormatContext* input, int index, bool video, COutputFile& out, SRoute& route);

    std::string m_inputPath;
    std::string m_outputPath;
    TFilter m_filter;
    SConvParams m_params;
};

// The container is chosen in order: the preset's format, then the output path's extension, then
// the input's own container; e.g. no preset format and "clip.mkv" gives the Matroska writer.
const AVOutputFormat* CSimpleTranscoder::outputFormat(const AVFormatContext* input) const
{
    if (m_params.format) {
        // An empty muxer name means the id has no writer, so the search moves on to the path.
        const char* muxer = MMCore::ids::muxerForFormat(m_params.format);
        if (const AVOutputFormat* f = *muxer ? av_guess_format(muxer, nullptr, nullptr) : nullptr)
            return f;
        SAFFREL_LOG(4, kTag) << "outputFormat | no writer for format " << m_params.format;
    }
    if (const AVOutputFormat* f = av_guess_format(nullptr, m_outputPath.c_str(), nullptr))
        return f;
    const char* muxer = MMCore::ids::muxerForFormat(MMCore::ids::formatIdFromInput(input, m_inputPath));
    return *muxer ? av_guess_format(muxer, nullptr, nullptr) : nullptr;
}

int CSimpleTranscoder::addStream(AVFormatContext* input, int index, bool video, COutputFile& out, SRoute& route)
{
    AVStream* in = input->streams[index];
    const AVCodecID source = in->codecpar->codec_id;
    const uint32_t wanted = video ? m_params.video.codec : m_params.audio.codec;
    const AVOutputFormat* ofmt = out.ctx()->oformat;
    // Copied packets are never cut, so any trim sends the stream through the encoder, which gets
    // the start and duration.
    const bool trimmed = m_filter != TFilter{};

    const AVCodec* encoder = nullptr;
    // A codec of 0 keeps the source's codec; a named one that has no encoder fails the job rather
    // than silently keeping the source.
    if (wanted) {
        encoder = findEncoder(wanted);
        if (!encoder) {
            SAFFREL_LOG(3, kTag) << "addStream | no encoder for codec " << wanted;
            return kResultUnsupported;
        }
    }
    const AVCodecID target = encoder ? encoder->id : source;
    // avformat_query_codec answers 1, 0 or negative for unknown; only a sure 1 lets the codec go
    // into the container as it is.
    const bool fits = avformat_query_codec(ofmt, target, FF_COMPLIANCE_NORMAL) == 1;
    const bool kept = video ? keepsVideo(m_params.video, in) : keepsAudio(m_params.audio, in);
    // A copy needs the same codec, no changed parameters, a container that holds it and no trim;
    // e.g. an H.264 source with an H.264-only preset into MP4 is copied.
    if (target == source && kept && fits && !trimmed) {
        AVStream* o = out.addCopyStream(in);
        if (!o)
            return kResultCodec;
        route.copy = SCopiedStream{in, o, startOffset(input, in)};
        return kResultOk;
    }
    // No codec was asked for, yet the stream must be encoded again because parameters change, a
    // trim applies or the container refuses the source codec.
    if (!encoder) {
        // The source's codec, or the container's own when it cannot hold that one.
        encoder = fits ? avcodec_find_encoder(source) : nullptr;
        if (!encoder) {
            // The container's default codec for this media type stands in when the source's codec
            // cannot be used.
            const AVCodecID fallback = video ? ofmt->video_codec : ofmt->audio_codec;
            encoder = fallback != AV_CODEC_ID_NONE ? avcodec_find_encoder(fallback) : nullptr;
        }
        if (!encoder) {
            SAFFREL_LOG(3, kTag) << "addStream | no encoder for " << avcodec_get_name(source) << " in "
                                 << ofmt->name;
            return kResultUnsupported;
        }
    }
    route.encoded = std::make_unique<CEncodedStream>(kTag, input, in);
    const int64_t startUs = m_filter.startMs * 1000;
    const int64_t durationUs = m_filter.durationMs * 1000;
    return video ? route.encoded->openVideo(m_params.video, encoder, out.ctx(), startUs, durationUs)
                 : route.encoded->openAudio(m_params.audio, encoder, out.ctx(), startUs, durationUs);
}

int CSimpleTranscoder::run()
{
    const AVIOInterruptCB interrupt = interruptCallback();
    ff::InputPtr input;
    if (const int r = openJobInput(m_inputPath, input); r != kResultOk)
        return r;
    // A preset that leaves out video or audio skips that stream entirely by giving it index -1.
    const int videoIndex = m_params.wantVideo ? findVideo(input.get()) : -1;
    const int audioIndex =
        m_params.wantAudio ? av_find_best_stream(input.get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0) : -1;
    // At least one stream is needed; e.g. an audio-only preset on a file without sound ends here.
    if (videoIndex < 0 && audioIndex < 0) {
        SAFFREL_LOG(3, kTag) << "run | '" << m_inputPath << "' holds no stream the preset keeps";
        return kResultNoStream;
    }

    const AVOutputFormat* format = outputFormat(input.get());
    if (!format) {
        SAFFREL_LOG(3, kTag) << "run | no container for '" << m_outputPath << "'";
        return kResultUnsupported;
    }
    COutputFile out(kTag);
    if (const int r = out.open(m_outputPath, format, interrupt); r != kResultOk)
        return r;

    // Slot 0 is the video route and slot 1 the audio route, matched to packets through indexes.
    SRoute routes[2];
    const int indexes[2] = {videoIndex, audioIndex};
    for (int k = 0; k < 2; ++k) {
        if (indexes[k] < 0)
            continue;
        if (const int r = addStream(input.get(), indexes[k], k == 0, out, routes[k]); r != kResultOk)
            return stopRequested() ? kResultStopped : r;
        // Both route kinds get the offset, since progress below subtracts it for copied and
        // encoded packets alike.
        routes[k].startOffset = startOffset(input.get(), input->streams[indexes[k]]);
    }
    av_dict_copy(&out.ctx()->metadata, input->metadata, 0);
    // Setting a null value deletes the input's encoder tag, so the output does not claim the
    // source's encoder.
    av_dict_set(&out.ctx()->metadata, "encoder", nullptr, 0);
    if (const int r = out.writeHeader(); r != kResultOk)
        return r;

    auto write = [&out](AVPacket* pkt) { return out.writePacket(pkt); };
    // Progress runs over the trimmed length when a duration is given, else over the whole input.
    const int64_t totalUs = m_filter.durationMs > 0 ? m_filter.durationMs * 1000 : ff::durationUs(input.get(), nullptr);
    const int64_t trimStartUs = m_filter.startMs * 1000;
    ff::PacketPtr pkt(av_packet_alloc());
    if (!pkt)
        return kResultCodec;
    reportProgress(0.0);
    int readResult = kResultOk;
    // readPacket answers false at the end or on failure; the failure lands in readResult and is
    // checked after the loop.
    while (readPacket(input.get(), pkt.get(), kResultInputOpen, readResult)) {
        int r = kResultOk;
        SRoute* route = nullptr;
        for (int k = 0; k < 2; ++k) {
            if (indexes[k] == pkt->stream_index)
                route = &routes[k];
        }
        // Packets of streams without a route are dropped.
        if (!route) {
            av_packet_unref(pkt.get());
            continue;
        }
        const AVStream* st = input->streams[pkt->stream_index];
        if (totalUs > 0 && pkt->pts != AV_NOPTS_VALUE) {
            // E.g. time base 1/1000, offset 0, pts 5000 gives 5000000 µs; minus a 2 s trim start
            // that is 3000000, over a 10 s total 0.3.
            const int64_t pos =
                av_rescale_q(pkt->pts - route->startOffset, st->time_base, AVRational{1, AV_TIME_BASE}) - trimStartUs;
            reportProgress(static_cast<double>(pos) / static_cast<double>(totalUs));
        }
        if (route->copy) {
            route->copy->prepare(pkt.get());
            r = out.writePacket(pkt.get());
        } else {
            r = route->encoded->feed(pkt.get(), write);
        }
        // Unreferencing after every packet lets the one allocated packet be reused for the next
        // read.
        av_packet_unref(pkt.get());
        if (r != kResultOk)
            return r;
    }
    if (readResult != kResultOk)
        return readResult;
    // Encoders may hold frames after the last input packet; flushing writes them before the
    // trailer.
    for (SRoute& route : routes) {
        if (route.encoded) {
            if (const int r = route.encoded->flush(write); r != kResultOk)
                return r;
        }
    }
    // A stopped job never reaches completeOutput.
    if (stopRequested())
        return kResultStopped;
    return completeOutput(out);
}

} // namespace

int createParamsTranscoder(const char* input, const char* output, const TFilter* filter, const SConvParams& params,
                           ISimpleTransDelegate* delegate, ISimpleTranscoder** job)
{
    // Each path, the delegate and the job slot are required; nothing is created on failure.
    if (!input || !*input || !output || !*output || !delegate || !job)
        return kResultBadArgument;
    if (const int r = checkInputOutput(input, output, kTag, "createParamsTranscoder"); r != kResultOk)
        return r;
    const TFilter trim = filter ? *filter : TFilter{};
    // Negative trim values are rejected; a missing filter means no trim.
    if (trim.startMs < 0 || trim.durationMs < 0)
        return kResultBadArgument;
    *job = new CSimpleTranscoder(input, output, trim, params, delegate);
    return kResultOk;
}

} // namespace MMConv
