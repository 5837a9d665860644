// Re-encoding of one decoded sound stream to MP3 for an output muxer: decoder, a filter
// that resamples into what the MP3 encoder takes in frames of its size, and the encoder.
#pragma once

#include <functional>

extern "C" {
#include <libavformat/avformat.h>
}

#include "ff_util.h"

namespace MMConv {

class CMp3Encoder {
public:
    // Packets that come out, with timestamps in the output stream's time base.
    using Sink = std::function<int(AVPacket*)>;

    explicit CMp3Encoder(const char* logTag) : m_logTag(logTag) {}

    // Prepares decoding of `in` and adds the MP3 stream to `out`. 0 or a result code.
    int open(const AVStream* in, AVFormatContext* out);
    AVStream* outStream() const { return m_out; }
    // Decodes one packet of the input stream and writes what the encoder gives.
    int send(const AVPacket* pkt, const Sink& sink);
    // Drains decoder, filter and encoder at the end of the input.
    int flush(const Sink& sink);

    static constexpr int64_t kBitrate = 192000;

private:
    int pullFiltered(const Sink& sink, bool atEnd);
    int drainEncoder(const Sink& sink);
    int filterFrame(AVFrame* frame, const Sink& sink);

    const char* m_logTag;
    const AVStream* m_in = nullptr;
    AVStream* m_out = nullptr;
    ff::CodecPtr m_decoder;
    ff::CodecPtr m_encoder;
    ff::GraphPtr m_graph;
    AVFilterContext* m_source = nullptr;
    AVFilterContext* m_sink = nullptr;
    ff::FramePtr m_frame{av_frame_alloc()};
    ff::FramePtr m_filtered{av_frame_alloc()};
    ff::PacketPtr m_packet{av_packet_alloc()};
};

} // namespace MMConv
