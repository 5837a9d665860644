/*
 * Runs the HLS job. The saved playlist is read from disk, its request headers are taken, and a
 * CHlsIo layer is attached to FFmpeg's HLS demuxer so that every segment request passes through
 * it. run() picks one picture stream and one sound stream and discards the rest. It copies both
 * into an MP4 through COutputFile, or, for the audio-only type, copies MP3 sound as is and
 * re-encodes any other sound through CMp3Encoder. Progress compares each written packet's end time
 * with the container duration, and a segment failure recorded by the I/O layer ends the job with a
 * network result.
 */
#include "hls_downloader.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <unistd.h>
#include <utility>
#include <vector>

#include "ff_util.h"
#include "foundation/log.h"
#include "hls_io.h"
#include "mp3_encoder.h"
#include "output_file.h"
#include "stream_copy.h"

namespace MMConv {

namespace {

constexpr const char* kTag = "HlsDownloader";
// Caps what takeHeaders reads from the headers file; any bytes past this are dropped before
// parsing.
constexpr std::streamsize kMaxHeadersFile = 64 * 1024;
// Caps how much of the saved playlist run() reads into memory (16 MiB).
constexpr std::streamsize kMaxPlaylistFile = 16 << 20;

// Reads the variant_bitrate entry of the stream's metadata; a missing or non-numeric entry gives
// 0, so such a stream ranks below any with a known rate.
int64_t variantBitrate(const AVStream* st)
{
    const AVDictionaryEntry* e = av_dict_get(st->metadata, "variant_bitrate", nullptr, 0);
    return e ? std::atoll(e->value) : 0;
}

// The picture of the variant with the highest bandwidth (then the largest size).
int bestPicture(const AVFormatContext* ctx)
{
    // Stays -1 when no stream qualifies, as in a playlist with sound only; since bestKey starts at
    // {-1, -1}, any real stream beats it.
    int best = -1;
    std::pair<int64_t, int64_t> bestKey{-1, -1};
    for (unsigned i = 0; i < ctx->nb_streams; ++i) {
        const AVStream* st = ctx->streams[i];
        // A picture attached as cover art is not a playable video stream.
        if (st->codecpar->codec_type != AVMEDIA_TYPE_VIDEO || (st->disposition & AV_DISPOSITION_ATTACHED_PIC))
            continue;
        // Pairs compare bitrate first, then area: {800000, 921600} loses to {800000, 2073600}. The
        // strict comparison keeps the first of two equal keys.
        const std::pair<int64_t, int64_t> key{variantBitrate(st), int64_t(st->codecpar->width) * st->codecpar->height};
        if (key > bestKey) {
            best = static_cast<int>(i);
            bestKey = key;
        }
    }
    return best;
}

// The sound that goes with the picture: one of its variant's program, the default one
// first. Stream parameters are not known yet here (they are read only for the chosen
// streams), so the choice rests on what the playlists say.
int bestSound(const AVFormatContext* ctx, int pictureIndex)
{
    std::vector<int> candidates;
    // Only the first program that holds the picture is searched; with no picture (index -1) the
    // loop does not run at all.
    for (unsigned p = 0; p < ctx->nb_programs && pictureIndex >= 0; ++p) {
        const AVProgram* program = ctx->programs[p];
        const auto begin = program->stream_index;
        const auto end = begin + program->nb_stream_indexes;
        if (std::find(begin, end, unsigned(pictureIndex)) == end)
            continue;
        for (auto it = begin; it != end; ++it) {
            if (ctx->streams[*it]->codecpar->codec_type == AVMEDIA_TYPE_AUDIO)
                candidates.push_back(int(*it));
        }
        break;
    }
    // Fallback when there is no picture, the picture is in no program, or its program has no
    // sound: every sound stream in the container.
    if (candidates.empty()) {
        for (unsigned i = 0; i < ctx->nb_streams; ++i) {
            if (ctx->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_AUDIO)
                candidates.push_back(int(i));
        }
    }
    // Candidates are in stream order, so when none has the default disposition the lowest-numbered
    // one is chosen.
    for (int index : candidates) {
        if (ctx->streams[index]->disposition & AV_DISPOSITION_DEFAULT)
            return index;
    }
    return candidates.empty() ? -1 : candidates.front();
}

} // namespace

CHlsDownloader::CHlsDownloader(std::string playlistFile, std::string output, int itemType,
                               ISimpleTransDelegate* delegate)
    : CJobBase(delegate, kTag), m_playlistFile(std::move(playlistFile)), m_output(std::move(output)),
      m_itemType(itemType)
{
}

CHlsDownloader::~CHlsDownloader()
{
    // A job that never ran still must not leave cookies behind.
    if (!m_headersTaken)
        ::unlink((m_playlistFile + kHlsHeadersSuffix).c_str());
}

std::string CHlsDownloader::takeHeaders()
{
    const std::string path = m_playlistFile + kHlsHeadersSuffix;
    // Marked before the read, so the destructor never unlinks a later job's file even when this
    // read finds nothing.
    m_headersTaken = true;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return {};
    // At most kMaxHeadersFile bytes are read; gcount then trims the string to the bytes actually
    // read.
    std::string text(kMaxHeadersFile, '\0');
    in.read(text.data(), kMaxHeadersFile);
    text.resize(static_cast<size_t>(in.gcount()));
    in.close();
    ::unlink(path.c_str());
    // Only well-formed header lines survive, each ending in CRLF.
    return CHlsIo::parseHeaders(text);
}

int CHlsDownloader::run()
{
    const bool audioOnly = m_itemType == kHlsItemTypeAudioOnly;
    const std::string playlistUrl = ff::fileUrl(m_playlistFile);
    // The headers are taken before the playlist check, so the headers file is consumed even when
    // the playlist is missing.
    CHlsIo io(playlistUrl, takeHeaders(), kTag);
    if (::access(m_playlistFile.c_str(), R_OK) != 0) {
        SAFFREL_LOG(3, kTag) << "run | no playlist '" << m_playlistFile << "'";
        return kResultInputOpen;
    }
    {
        std::ifstream in(m_playlistFile, std::ios::binary | std::ios::ate);
        // tellg at the end gives the file size; a failed stream gives -1, which is clamped to 0,
        // and the result is capped at kMaxPlaylistFile.
        const std::streamsize size = std::min<std::streamsize>(std::max<std::streamsize>(in.tellg(), 0), kMaxPlaylistFile);
        in.seekg(0);
        std::string text(static_cast<size_t>(size), '\0');
        in.read(text.data(), size);
        text.resize(static_cast<size_t>(in.gcount()));
        // A media playlist has one list of segments, all of which are wanted: fetch
        // ahead from the first one. A master's variants wait for the choice of streams.
        if (io.learnPlaylist(text, playlistUrl))
            io.startReadAhead();
    }

    ff::useOurLog();
    AVFormatContext* raw = avformat_alloc_context();
    if (!raw)
        return kResultCodec;
    // The job's stop check reaches FFmpeg's blocking reads through this callback; prefetched
    // segment reads copy it from the context when they are opened.
    raw->interrupt_callback = interruptCallback();
    // Must come before avformat_open_input so that the playlist and every URL opened while probing
    // go through CHlsIo.
    io.attach(raw);
    AVDictionary* opts = nullptr;
    // file is needed for the saved playlist itself; CHlsIo still refuses every local URL but that
    // one.
    av_dict_set(&opts, "protocol_whitelist", "file,http,https,tcp,tls,crypto,httpproxy", 0);
    // Our I/O layer wraps every request, which rules out reusing FFmpeg's connection
    // object; the segments of a finished playlist come over kept-alive connections of
    // the I/O layer's prefetcher instead.
    av_dict_set(&opts, "http_persistent", "0", 0);
    // Lets the HLS demuxer retry a failed segment up to twice.
    av_dict_set(&opts, "seg_max_retry", "2", 0);
    int r = avformat_open_input(&raw, playlistUrl.c_str(), av_find_input_format("hls"), &opts);
    av_dict_free(&opts);
    if (r < 0) {
        SAFFREL_LOG(3, kTag) << "run | open '" << m_playlistFile << "' | " << ff::errText(r);
        if (stopRequested())
            return kResultStopped;
        // A fetch failure recorded by the I/O layer means the network failed; otherwise the
        // playlist itself could not be opened.
        return io.firstFailure().empty() ? kResultInputOpen : kResultNetwork;
    }
    ff::InputPtr input(raw);

    // In audio-only mode the picture stays -1, so bestSound weighs every sound stream in the
    // container.
    const int pictureIndex = audioOnly ? -1 : bestPicture(input.get());
    const int soundIndex = bestSound(input.get(), pictureIndex);
    if (pictureIndex < 0 && soundIndex < 0) {
        SAFFREL_LOG(3, kTag) << "run | no stream to save in '" << m_playlistFile << "'";
        return kResultNoStream;
    }
    if (audioOnly && soundIndex < 0)
        return kResultNoStream;
    // Only the chosen variant's segments are fetched.
    for (unsigned i = 0; i < input->nb_streams; ++i) {
        if (int(i) != pictureIndex && int(i) != soundIndex)
            input->streams[i]->discard = AVDISCARD_ALL;
    }
    // The chosen streams are known: their next segments may be fetched ahead.
    io.startReadAhead();
    // Runs after the discards so that probing reads segments only of the chosen streams.
    if ((r = avformat_find_stream_info(input.get(), nullptr)) < 0) {
        SAFFREL_LOG(3, kTag) << "run | stream info | " << ff::errText(r);
        return stopRequested() ? kResultStopped : kResultNetwork;
    }

    // The container follows the item type, not the output file's name.
    const AVOutputFormat* format = av_guess_format(audioOnly ? "mp3" : "mp4", nullptr, nullptr);
    COutputFile out(kTag);
    if ((r = out.open(m_output, format, interruptCallback())) != kResultOk)
        return r;

    std::vector<SCopiedStream> copies;
    CMp3Encoder mp3(kTag);
    bool encode = false;
    // Picture first, then sound; an index of -1 means no stream of that kind and is skipped.
    for (int index : {pictureIndex, soundIndex}) {
        if (index < 0)
            continue;
        AVStream* in = input->streams[index];
        SCopiedStream copy;
        copy.in = in;
        // Kept per stream; the encode path below subtracts it from pts and dts itself.
        copy.offset = startOffset(input.get(), in);
        // Only sound in audio-only mode that is not already MP3 is re-encoded; MP3 sound is copied
        // into the MP3 file unchanged.
        if (audioOnly && in->codecpar->codec_id != AV_CODEC_ID_MP3) {
            if ((r = mp3.open(in, out.ctx())) != kResultOk)
                return r;
            copy.out = mp3.outStream();
            encode = true;
        } else {
            // AAC from MPEG-TS segments gets its ADTS headers turned into the MP4 form by
            // the muxer's automatic aac_adtstoasc bitstream filter.
            copy.out = out.addCopyStream(in);
        }
        if (!copy.out)
            return kResultOutputOpen;
        copies.push_back(copy);
    }
    if ((r = out.writeHeader()) != kResultOk)
        return stopRequested() ? kResultStopped : r;

    // When the container duration is unknown, totalUs is 0 and no progress is reported.
    const int64_t totalUs = input->duration != AV_NOPTS_VALUE && input->duration > 0 ? input->duration : 0;
    // Sink for the MP3 encoder, which hands each encoded packet to the output file.
    const auto write = [&out](AVPacket* pkt) { return out.writePacket(pkt); };
    ff::PacketPtr pkt(av_packet_alloc());
    int64_t written = 0;
    int readResult = kResultOk;
    // The loop ends when readPacket returns false; the outcome of the last read is left in
    // readResult and checked after the loop.
    while (readPacket(input.get(), pkt.get(), kResultNetwork, readResult)) {
        const SCopiedStream* copy = nullptr;
        for (const SCopiedStream& c : copies) {
            if (c.in->index == pkt->stream_index)
                copy = &c;
        }
        // Packets of discarded streams can still arrive; they are dropped and not counted.
        if (!copy) {
            av_packet_unref(pkt.get());
            continue;
        }
        int64_t endUs = -1;
        // Encoded sound: timestamps are shifted by the stream offset, and endUs is the shifted pts
        // in microseconds, e.g. pts 180000 in a 1/90000 base gives 2000000.
        if (encode && copy->in->index == soundIndex) {
            for (int64_t* ts : {&pkt->pts, &pkt->dts}) {
                if (*ts != AV_NOPTS_VALUE)
                    *ts -= copy->offset;
            }
            if (pkt->pts != AV_NOPTS_VALUE)
                endUs = av_rescale_q(pkt->pts, copy->in->time_base, AVRational{1, AV_TIME_BASE});
            r = mp3.send(pkt.get(), write);
            av_packet_unref(pkt.get());
        } else {
            // Copied packets: the returned end time drives progress, and a negative one reports
            // nothing.
            endUs = copy->prepare(pkt.get());
            r = out.writePacket(pkt.get());
        }
        if (r != kResultOk)
            return stopRequested() ? kResultStopped : r;
        // A segment that could not be fetched fails the job: reading on is wasted.
        if (!io.firstFailure().empty())
            break;
        // Counts only packets that were written or encoded, so the no-media check below ignores
        // dropped packets.
        ++written;
        if (totalUs > 0 && endUs >= 0)
            reportProgress(double(endUs) / double(totalUs));
    }
    // A read error outranks every later check.
    if (readResult != kResultOk)
        return readResult;
    // Flushing drains the encoder's delayed frames before the file is completed.
    if (encode && (r = mp3.flush(write)) != kResultOk)
        return r;
    // A stop that ended reading quietly still fails the job instead of completing a partial file.
    if (stopRequested())
        return kResultStopped;
    // A failure that broke the loop above is reported here.
    if (const std::string failed = io.firstFailure(); !failed.empty()) {
        SAFFREL_LOG(3, kTag) << "run | incomplete, a part could not be fetched: " << failed;
        return kResultNetwork;
    }
    if (written == 0) {
        SAFFREL_LOG(3, kTag) << "run | the playlist gave no media";
        return kResultNoStream;
    }
    return completeOutput(out);
}

int createHlsDownloader(const char* playlistFile, const char* output, ISimpleTransDelegate* delegate,
                        ISimpleTranscoder** job, int itemType)
{
    // The out pointer is cleared before the other checks, so the caller sees null on every
    // failure.
    if (!job)
        return kResultBadArgument;
    *job = nullptr;
    if (!playlistFile || !*playlistFile || !output || !*output || !delegate)
        return kResultBadArgument;
    *job = new CHlsDownloader(playlistFile, output, itemType, delegate);
    return kResultOk;
}

} // namespace MMConv
