// Container format ids shared by the media probe, the presets and the join transcoder.
// The numbering is the preset library's: 0 means "not known" (for the join: choose the
// container from the output file's extension).
#pragma once

#include <cstdint>

namespace MMCore {

enum EMediaFormat : int32_t {
    kMediaFormatUnknown = 0,
    kMediaFormatMp4 = 1,
    kMediaFormatMov = 2,
    kMediaFormat3gp = 3,
    kMediaFormatAvi = 4,
    kMediaFormatFlv = 5,
    kMediaFormatWmv = 6,
    kMediaFormatWebm = 7,
    kMediaFormatMatroska = 8,
    kMediaFormatRealMedia = 9,
    kMediaFormatMp3 = 10,
    kMediaFormatM4a = 11,
    kMediaFormatOgg = 12,
    kMediaFormatMpeg = 13,
    kMediaFormatWtv = 14,
    kMediaFormatGif = 15,
    kMediaFormatJpeg = 16,
    kMediaFormatFlac = 17,
    kMediaFormatAsf = 18,
    kMediaFormatWav = 19,
    kMediaFormatAac = 20,
    kMediaFormatAmr = 21,
    kMediaFormatDv = 22,
};

} // namespace MMCore
