// The exported entry points of libzorvat, the preset library.
#pragma once

#include <string>
#include <vector>

#include "zorvat/preset.h"
#include "zorvat/export.h"

namespace Zorvat {

// Results of the library's functions.
enum : int {
    kOk = 0,
    kErrCollectionFile = 1, // the collection file cannot be read or parsed
    kErrNullOut = 2,
    kErrIndexRange = 3,
    kErrNotSupported = 8,
};

// Codec and container ids shared with the transcoder and the media probe.
enum : int {
    kCodecNone = 0,
    kCodecH264 = 2,
    kCodecH263 = 4,
    kCodecMpeg4 = 5,
    kCodecMpeg2 = 6,
    kCodecWmv1 = 7,
    kCodecWmv2 = 8,
    kCodecTheora = 9,
    kCodecVp8 = 10,
    kCodecDvVideo = 12,
    kCodecMp2 = 0x10000,
    kCodecMp3 = 0x10001,
    kCodecMp3OnlyFfmpeg = 0x10002,
    kCodecAac = 0x10003,
    kCodecAc3 = 0x10004,
    kCodecVorbis = 0x10005,
    kCodecWmaV1 = 0x10006,
    kCodecWmaV2 = 0x10007,
    kCodecFlac = 0x10008,
    kCodecAlac = 0x10009,
    kCodecPcm = 0x1000A,
    kCodecAmr = 0x1000B,
};

enum : int {
    kFormatNone = 0,
    kFormatMp4 = 1,
    kFormatMov = 2,
    kFormat3gp = 3,
    kFormatAvi = 4,
    kFormatFlv = 5,
    kFormatWmv = 6,
    kFormatWebm = 7,
    kFormatMatroska = 8,
    kFormatRealMedia = 9,
    kFormatMp3 = 10,
    kFormatM4a = 11,
    kFormatOgg = 12,
    kFormatMpeg = 13,
    kFormatWtv = 14,
    kFormatGif = 15,
    kFormatJpeg = 16,
    kFormatFlac = 17,
    kFormatAsf = 18,
    kFormatWav = 19,
    kFormatAac = 20,
    kFormatAmr = 21,
    kFormatDv = 22,
};

// The codec id of the first known codec name contained in text (case-insensitive), or 0.
ZORVAT_API int parseCodec(std::string text);
// The container format id of the first known format name contained in text, or 0.
ZORVAT_API int parseFormat(std::string text);
// The numbers of a "|"-separated list. A piece that is not a number, or does not fit
// an int32, throws std::invalid_argument or std::out_of_range.
ZORVAT_API std::vector<int> fn_tokenize(const std::string& text);

} // namespace Zorvat

extern "C" {

// A new preset with empty dictionaries and a reference for the caller; 2 when out is null.
ZORVAT_API int createPreset(Zorvat::IPreset** out);

// Reads a preset collection file. 0 with the collection in *out (when out is not null),
// 1 when the file cannot be read or parsed, in which case *out is left alone.
ZORVAT_API int loadPresetCollection(const char* path, Zorvat::IPresetCollection** out);

// Collections cannot be written; always 8.
ZORVAT_API int savePresetCollection(const char* path, Zorvat::IPresetCollection* collection);

} // extern "C"
