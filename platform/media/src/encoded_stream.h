// One converted stream: decoder, filter graph (scale, frame rate, pixel format, resample,
// channel layout, trim) and encoder, drained by the send/receive loop of the FFmpeg
// examples and flushed at the end.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavfilter/avfilter.h>
#include <libavformat/avformat.h>
}

#include "ff_util.h"
#include "media/conv_params.h"

namespace MMConv {

class CEncodedStream {
public:
    // Writes one encoded packet (already in the output stream's time base); 0 or a
    // result code.
    using Writer = std::function<int(AVPacket*)>;

    CEncodedStream(const char* logTag, AVFormatContext* input, AVStream* in);

    // Opens decoder, encoder and filters and adds the output stream. 0 or a result code.
    int openVideo(const SVideoParams& params, const AVCodec* encoder, AVFormatContext* output,
                  int64_t trimStartUs, int64_t trimDurationUs);
    int openAudio(const SAudioParams& params, const AVCodec* encoder, AVFormatContext* output,
                  int64_t trimStartUs, int64_t trimDurationUs);

    // Decodes one packet of the input stream and writes what comes out. 0 or a result code.
    int feed(const AVPacket* pkt, const Writer& write);
    // Flushes decoder, filters and encoder. 0 or a result code.
    int flush(const Writer& write);

    AVStream* input() const { return m_in; }
    AVStream* output() const { return m_out; }

private:
    int openDecoder();
    int openEncoder(const AVCodec* encoder, AVFormatContext* output, AVDictionary** options);
    int buildGraph(const std::string& chain, bool video);
    int drainDecoder(const Writer& write);
    int drainFilter(const Writer& write);
    int encode(AVFrame* frame, const Writer& write);

    const char* m_logTag;
    AVFormatContext* m_input;
    AVStream* m_in;
    AVStream* m_out = nullptr;
    int64_t m_startPts = 0; // the input's start, in the stream's time base
    ff::CodecPtr m_dec;
    ff::CodecPtr m_enc;
    ff::GraphPtr m_graph;
    AVFilterContext* m_src = nullptr;
    AVFilterContext* m_sink = nullptr;
    ff::FramePtr m_frame;
    ff::FramePtr m_filtered;
    ff::PacketPtr m_pkt;
    int64_t m_lastVideoPts = AV_NOPTS_VALUE;
    bool m_flushed = false;
};

// An encoder for a codec id of the preset library, the best available first; null when
// none of its encoders is built in.
const AVCodec* findEncoder(uint32_t codecId);

} // namespace MMConv
