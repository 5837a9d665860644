// What a conversion makes of its input: the container, which kinds of stream to keep and
// the codec and parameters of each. Zero, empty and {0, 0} values mean "keep the source's
// value". Codec ids are those of media/media_codec.h, containers those of
// media/media_format.h.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace MMConv {

// A ratio such as a frame rate or a display aspect; {0, 0} when not given.
struct SRatio {
    int num = 0;
    int den = 0;
};

struct SAudioParams {
    uint32_t codec = 0;
    std::vector<int> sampleRates; // rates the output may keep; the first for any other
    int channels = 0;
    int64_t bitrate = 0;
    int qscale = 0;
    std::string extra; // encoder options, "name=value" pairs
};

struct SVideoParams {
    uint32_t codec = 0;
    std::vector<int> widths;
    std::vector<int> heights;
    std::vector<int> frameFormats; // FFmpeg pixel format numbers
    int64_t bitrate = 0;
    int qscale = 0;
    SRatio frameRate;
    SRatio displayAspect;
    std::string extra;
};

struct SConvParams {
    uint32_t format = 0;
    bool wantAudio = true;
    bool wantVideo = true;
    SAudioParams audio;
    SVideoParams video;
};

} // namespace MMConv
