// Codec ids shared by the media probe, the conversion parameters and the presets. The
// numbering is the preset library's: picture codecs below 0x10000, sound codecs from
// 0x10000 up, 0 for "none". The probe adds ids for codecs that presets do not name, each
// in the range of its kind.
#pragma once

#include <cstdint>

namespace MMCore {

enum EMediaCodec : uint32_t {
    kMediaCodecNone = 0,
    kMediaCodecH264 = 2,
    kMediaCodecHevc = 3, // not named by presets
    kMediaCodecH263 = 4,
    kMediaCodecMpeg4 = 5,
    kMediaCodecMpeg2 = 6,
    kMediaCodecWmv1 = 7,
    kMediaCodecWmv2 = 8,
    kMediaCodecTheora = 9,
    kMediaCodecVp8 = 10,
    kMediaCodecVp9 = 11, // not named by presets
    kMediaCodecDvVideo = 12,
    kMediaCodecOtherVideo = 13, // AV1 and every other picture codec without a name
    kMediaCodecMp2 = 0x10000,
    kMediaCodecMp3 = 0x10001,
    kMediaCodecMp3OnlyFfmpeg = 0x10002,
    kMediaCodecAac = 0x10003,
    kMediaCodecAc3 = 0x10004,
    kMediaCodecVorbis = 0x10005,
    kMediaCodecWmaV1 = 0x10006,
    kMediaCodecWmaV2 = 0x10007,
    kMediaCodecFlac = 0x10008,
    kMediaCodecAlac = 0x10009,
    kMediaCodecPcm = 0x1000A,
    kMediaCodecAmr = 0x1000B,
    kMediaCodecOpus = 0x1000C,       // not named by presets
    kMediaCodecOtherAudio = 0x1000D, // every other sound codec without a name
};

} // namespace MMCore
