// The codec and container ids that presets and the probe share, mapped to and from FFmpeg's
// codec ids, demuxers, muxers and encoders.
#pragma once

#include <cstdint>
#include <string>

#include "media/media_format.h"

extern "C" {
#include <libavcodec/codec_id.h>
}

struct AVFormatContext;

namespace MMCore {
namespace ids {

// Video codecs lie below 0x10000, audio codecs from 0x10000 up; 0 is "none".
enum : uint32_t {
    kCodecH264 = 2,
    kCodecHevc = 3, // no preset name: a free id of the video range
    kCodecH263 = 4,
    kCodecMpeg4 = 5,
    kCodecMpeg2 = 6,
    kCodecWmv1 = 7,
    kCodecWmv2 = 8,
    kCodecTheora = 9,
    kCodecVp8 = 10,
    kCodecVp9 = 11, // no preset name
    kCodecDvVideo = 12,
    kCodecOtherVideo = 13, // AV1 and every other picture codec without a name
    kCodecMp2 = 0x10000,
    kCodecMp3 = 0x10001,
    kCodecMp3OnlyFfmpeg = 0x10002,
    kCodecAac = 0x10003,
    kCodecAc3 = 0x10004,
    kCodecVorbis = 0x10005,
    kCodecWmav1 = 0x10006,
    kCodecWmav2 = 0x10007,
    kCodecFlac = 0x10008,
    kCodecAlac = 0x10009,
    kCodecPcm = 0x1000A,
    kCodecAmr = 0x1000B,
    kCodecOpus = 0x1000C,       // no preset name: past the named audio ids
    kCodecOtherAudio = 0x1000D, // every other sound codec without a name
};


inline bool isVideoCodec(uint32_t id) { return id >= kCodecH264 && id <= kCodecOtherVideo; }
inline bool isAudioCodec(uint32_t id) { return id >= kCodecMp2 && id <= kCodecOtherAudio; }

// The id of a decoded stream's codec; 0 for streams that are neither picture nor sound.
uint32_t codecIdFromFfmpeg(AVCodecID codec);

// The container id of an opened input; 0 when the container has no id.
uint32_t formatIdFromInput(const AVFormatContext* input, const std::string& path);

// FFmpeg's muxer name for a container id; empty when there is none.
const char* muxerForFormat(uint32_t formatId);

// The FFmpeg codec that a codec id encodes to, and the encoders to try for it, best first.
AVCodecID ffmpegCodecFor(uint32_t codecId);
const char* const* encodersFor(uint32_t codecId);

// The lower-case extension of a path's file name, without the dot; empty when it has none.
std::string fileExtension(const std::string& path);

} // namespace ids
} // namespace MMCore
