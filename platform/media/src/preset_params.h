// The parameters of a conversion preset, read once from its dictionaries. A key that is
// missing, zero, negative or of another type than expected is "keep the source's value",
// which is how presets built in code (with only some keys) are meant.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

extern "C" {
#include <libavutil/rational.h>
}

namespace Tier0 {
struct IDictionary;
}
namespace Zorvat {
struct IPreset;
}

namespace MMConv {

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
    AVRational frameRate{0, 0};
    AVRational displayAspect{0, 0};
    std::string extra;
};

struct SConvParams {
    uint32_t format = 0;
    bool wantAudio = true;
    bool wantVideo = true;
    SAudioParams audio;
    SVideoParams video;
};

SConvParams readPresetParams(Zorvat::IPreset* preset);

// The first entries of a type-3 value; empty when the key is missing or of another type.
std::vector<int32_t> dictInts(Tier0::IDictionary* dict, const char* key);
// A type-1 value; empty when missing or of another type.
std::string dictString(Tier0::IDictionary* dict, const char* key);

// Splits "a=1:b=2", "a=1 b=2" or "-a 1 -b 2" into name/value pairs.
std::vector<std::pair<std::string, std::string>> parseCodecOptions(const std::string& text);

} // namespace MMConv
