// The codec and container ids that presets and the probe share, mapped to and from FFmpeg's
// codec ids, demuxers, muxers and encoders.
#pragma once

#include <cstdint>
#include <string>

#include "media/media_format.h"
#include "zorvat/zorvat.h"

extern "C" {
#include <libavcodec/codec_id.h>
}

struct AVFormatContext;

namespace MMCore {
namespace ids {

// The codec ids are the preset library's (Zorvat::kCodec*). The probe adds these for
// codecs that presets do not name: video ids lie below 0x10000, audio ids from 0x10000 up.
enum : uint32_t {
    kCodecHevc = 3,             // a free id of the video range
    kCodecVp9 = 11,
    kCodecOtherVideo = 13,      // AV1 and every other picture codec without a name
    kCodecOpus = 0x1000C,       // past the named audio ids
    kCodecOtherAudio = 0x1000D, // every other sound codec without a name
};

// The id of a decoded stream's codec; 0 for streams that are neither picture nor sound.
uint32_t codecIdFromFfmpeg(AVCodecID codec);

// The container id of an opened input; 0 when the container has no id.
uint32_t formatIdFromInput(const AVFormatContext* input, const std::string& path);

// FFmpeg's muxer name for a container id; empty when there is none.
const char* muxerForFormat(uint32_t formatId);

// The FFmpeg codec that a codec id encodes to, and the encoders to try for it, best first.
AVCodecID ffmpegCodecFor(uint32_t codecId);
const char* const* encodersFor(uint32_t codecId);

} // namespace ids
} // namespace MMCore
