/*
 * Copies the largest picture stream of one file (cover images aside) and the best sound stream of
 * another into a new container, passing packets through without decoding. run opens both inputs
 * and picks the two streams. It then chooses a muxer, switching to Matroska when the chosen one
 * reports it cannot hold either codec. Next it adds copy streams and writes the header. Finally it
 * interleaves the two sources by comparing each one's pending packet dts, shifted by that source's
 * start offset, until both run dry. Progress is the written end time over the longer of the two
 * durations.
 */
#include "av_join_transcoder.h"

#include <algorithm>
#include <utility>

#include "ff_util.h"
#include "foundation/log.h"
#include "join_source.h"
#include "output_file.h"

namespace MMConv {

namespace {

constexpr const char* kTag = "AVJoin";

// WMV and ASF both map to the "asf" muxer and M4A to "ipod"; nullptr makes joinOutputFormat fall
// back to the output's extension.
const char* muxerName(MMCore::EMediaFormat format)
{
    switch (format) {
    case MMCore::kMediaFormatMp4: return "mp4";
    case MMCore::kMediaFormatMov: return "mov";
    case MMCore::kMediaFormat3gp: return "3gp";
    case MMCore::kMediaFormatAvi: return "avi";
    case MMCore::kMediaFormatFlv: return "flv";
    case MMCore::kMediaFormatWmv: return "asf";
    case MMCore::kMediaFormatWebm: return "webm";
    case MMCore::kMediaFormatMatroska: return "matroska";
    case MMCore::kMediaFormatM4a: return "ipod";
    case MMCore::kMediaFormatOgg: return "ogg";
    case MMCore::kMediaFormatMpeg: return "mpegts";
    case MMCore::kMediaFormatAsf: return "asf";
    default: return nullptr;
    }
}

// The picture stream of the largest size, cover images aside; -1 when there is none.
int pictureStream(const AVFormatContext* ctx)
{
    int best = -1;
    int64_t bestArea = -1;
    for (unsigned i = 0; i < ctx->nb_streams; ++i) {
        const AVStream* st = ctx->streams[i];
        if (st->codecpar->codec_type != AVMEDIA_TYPE_VIDEO || (st->disposition & AV_DISPOSITION_ATTACHED_PIC))
            continue;
        // Computed in 64 bits so width times height cannot overflow int; with the strict
        // comparison below, the first of two equal-sized streams wins.
        const int64_t area = int64_t(st->codecpar->width) * st->codecpar->height;
        if (area > bestArea) {
            best = static_cast<int>(i);
            bestArea = area;
        }
    }
    return best;
}

// True when a's pending packet goes before b's.
bool writesFirst(const SJoinSource& a, const SJoinSource& b)
{
    // A source with nothing pending always loses, so the other is written; when neither has a
    // packet the result is true, but run stops before asking.
    if (!b.pending)
        return true;
    if (!a.pending)
        return false;
    const int64_t ta = a.pending->dts != AV_NOPTS_VALUE ? a.pending->dts - a.stream.offset : AV_NOPTS_VALUE;
    const int64_t tb = b.pending->dts != AV_NOPTS_VALUE ? b.pending->dts - b.stream.offset : AV_NOPTS_VALUE;
    // A packet without dts goes first so it is never held back waiting for a comparable time.
    if (ta == AV_NOPTS_VALUE)
        return true;
    if (tb == AV_NOPTS_VALUE)
        return false;
    // Compares across the two time bases, e.g. dts 90000 at 1/90000 (1 s) against 1024 at 1/44100
    // (about 0.023 s) puts the sound first; ties favour a, which run passes as the picture.
    return av_compare_ts(ta, a.stream.in->time_base, tb, b.stream.in->time_base) <= 0;
}

} // namespace

const AVOutputFormat* joinOutputFormat(MMCore::EMediaFormat format, const std::string& output)
{
    if (const char* name = muxerName(format))
        return av_guess_format(name, nullptr, nullptr);
    const size_t slash = output.rfind('/');
    const size_t dot = output.rfind('.');
    // The extension is used only when the last dot follows the last slash and is not the final
    // character, so "/tmp/a.b/out" and "out." both fall through to MP4.
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash) && dot + 1 < output.size()) {
        if (const AVOutputFormat* guessed = av_guess_format(nullptr, output.c_str(), nullptr))
            return guessed;
    }
    return av_guess_format("mp4", nullptr, nullptr);
}

CAVJoinTranscoder::CAVJoinTranscoder(std::string audioFile, std::string videoFile, std::string output,
                                     MMCore::EMediaFormat format, ISimpleTransDelegate* delegate)
    : CJobBase(delegate, kTag), m_audioFile(std::move(audioFile)), m_videoFile(std::move(videoFile)),
      m_output(std::move(output)), m_format(format)
{
}

int CAVJoinTranscoder::run()
{
    const AVIOInterruptCB interrupt = interruptCallback();
    SJoinSource picture;
    SJoinSource sound;
    // The picture file is opened first; a failure returns its code before the sound file is
    // opened.
    for (auto [source, path] : {std::pair{&picture, &m_videoFile}, std::pair{&sound, &m_audioFile}}) {
        if (const int r = openJobInput(*path, source->input); r != kResultOk)
            return r;
    }
    const int pictureIndex = pictureStream(picture.input.get());
    const int soundIndex = av_find_best_stream(sound.input.get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (pictureIndex < 0 || soundIndex < 0) {
        SAFFREL_LOG(3, kTag) << "run | no " << (pictureIndex < 0 ? "picture in '" : "sound in '")
                             << (pictureIndex < 0 ? m_videoFile : m_audioFile) << "'";
        return kResultNoStream;
    }
    picture.stream.in = picture.input->streams[pictureIndex];
    sound.stream.in = sound.input->streams[soundIndex];

    const AVOutputFormat* format = joinOutputFormat(m_format, m_output);
    // avformat_query_codec returns 0 only for a definite refusal; a negative "unknown" keeps the
    // chosen muxer, and the first refusal ends the check.
    for (const AVStream* st : {picture.stream.in, sound.stream.in}) {
        if (avformat_query_codec(format, st->codecpar->codec_id, FF_COMPLIANCE_NORMAL) == 0) {
            SAFFREL_LOG(4, kTag) << "run | " << format->name << " cannot hold "
                                 << avcodec_get_name(st->codecpar->codec_id) << ", writing Matroska";
            format = av_guess_format("matroska", nullptr, nullptr);
            break;
        }
    }

    COutputFile out(kTag);
    if (const int r = out.open(m_output, format, interrupt); r != kResultOk)
        return r;
    for (SJoinSource* source : {&picture, &sound}) {
        source->stream.out = out.addCopyStream(source->stream.in);
        if (!source->stream.out)
            return kResultOutputOpen;
        // The offset is subtracted from each pending dts in writesFirst so both sources are
        // compared from their own start.
        source->stream.offset = startOffset(source->input.get(), source->stream.in);
    }
    if (const int r = out.writeHeader(); r != kResultOk)
        return stopRequested() ? kResultStopped : r;

    const int64_t totalUs = std::max(ff::durationUs(picture.input.get(), picture.stream.in),
                                     ff::durationUs(sound.input.get(), sound.stream.in));
    picture.startReading();
    sound.startReading();
    for (;;) {
        if (stopRequested())
            return kResultStopped;
        for (SJoinSource* source : {&picture, &sound}) {
            // Both sources are topped up every pass; a negative result is a read error and ends
            // the job.
            if (const int r = source->fill(); r < 0) {
                SAFFREL_LOG(3, kTag) << "run | read | " << ff::errText(r);
                return stopRequested() ? kResultStopped : kResultInputOpen;
            }
        }
        if (!picture.pending && !sound.pending)
            break;
        SJoinSource& next = writesFirst(picture, sound) ? picture : sound;
        const int64_t endUs = next.stream.prepare(next.pending.get());
        if (const int r = next.writePending(out); r != kResultOk)
            return stopRequested() ? kResultStopped : r;
        // Progress is skipped while the total duration is unknown or the packet's end time came
        // back negative.
        if (totalUs > 0 && endUs >= 0)
            reportProgress(double(endUs) / double(totalUs));
    }
    return completeOutput(out);
}

int createAVJoinTranscoder(const char* audioFile, const char* videoFile, const char* output,
                           MMCore::EMediaFormat format, ISimpleTransDelegate* delegate,
                           ISimpleTranscoder** job)
{
    // *job is cleared before the other checks, so a caller with a valid out-pointer sees null on
    // every failure; on success it receives a newly allocated job.
    if (!job)
        return kResultBadArgument;
    *job = nullptr;
    if (!audioFile || !*audioFile || !videoFile || !*videoFile || !output || !*output || !delegate)
        return kResultBadArgument;
    *job = new CAVJoinTranscoder(audioFile, videoFile, output, format, delegate);
    return kResultOk;
}

} // namespace MMConv
