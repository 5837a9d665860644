// The codec and container ids of media/media_codec.h and media/media_format.h, mapped to
// and from FFmpeg's codec ids, demuxers, muxers and encoders.
#pragma once

#include <cstdint>
#include <string>

#include "media/media_codec.h"
#include "media/media_format.h"

extern "C" {
#include <libavcodec/codec_id.h>
}

struct AVFormatContext;

namespace MMCore {
namespace ids {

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
