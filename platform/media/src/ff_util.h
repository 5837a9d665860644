// Small helpers shared by the FFmpeg jobs: owning pointers with the FFmpeg free
// functions, error texts, and local paths turned into URLs that FFmpeg cannot mistake
// for another protocol.
#pragma once

#include <memory>
#include <string>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavfilter/avfilter.h>
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
#include <libavutil/frame.h>
}

namespace MMConv::ff {

struct InputCloser {
    void operator()(AVFormatContext* ctx) const { avformat_close_input(&ctx); }
};
struct CodecFreer {
    void operator()(AVCodecContext* ctx) const { avcodec_free_context(&ctx); }
};
struct PacketFreer {
    void operator()(AVPacket* pkt) const { av_packet_free(&pkt); }
};
struct FrameFreer {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
struct GraphFreer {
    void operator()(AVFilterGraph* graph) const { avfilter_graph_free(&graph); }
};
struct DictFreer {
    void operator()(AVDictionary* dict) const { av_dict_free(&dict); }
};

using InputPtr = std::unique_ptr<AVFormatContext, InputCloser>;
using CodecPtr = std::unique_ptr<AVCodecContext, CodecFreer>;
using PacketPtr = std::unique_ptr<AVPacket, PacketFreer>;
using FramePtr = std::unique_ptr<AVFrame, FrameFreer>;
using GraphPtr = std::unique_ptr<AVFilterGraph, GraphFreer>;

// Sends FFmpeg's messages to our log instead of standard error; every job calls it
// before it opens anything.
void useOurLog();

// av_err2str as a std::string, usable in C++.
std::string errText(int err);

// "file:" in front of a local path, so that a name holding ':' stays a file.
std::string fileUrl(const std::string& path);

// Opens a local media file and reads its stream information. The interrupt callback
// (may be null) ends the probe on a stop. Returns 0 or an FFmpeg error.
int openLocalInput(const std::string& path, const AVIOInterruptCB* interrupt, InputPtr& out);

// The duration of a stream or, failing that, of its container, in microseconds; 0 when
// unknown.
int64_t durationUs(const AVFormatContext* ctx, const AVStream* st);

} // namespace MMConv::ff
