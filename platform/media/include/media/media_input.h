// The media probe: opens a local media file and answers what it holds, with the codec and
// container ids of media/media_codec.h and media/media_format.h (numbered as the preset
// library numbers them, video codecs below 0x10000, audio codecs from 0x10000 up).
//
// Codecs the preset names lack still land in the right range, so a caller that counts
// ids 2 to 13 as picture and 0x10000 up as sound classifies them right: HEVC 3, VP9 11,
// any other picture codec (AV1, ...) 13, Opus 0x1000C, any other sound codec 0x1000D.
// Cover pictures, subtitles and data streams have no codec value.
#pragma once

#include <cstdint>

#include "tier0/iobject.h"

namespace MMCore {

// Value ids; the values of the input and of its streams.
enum EMediaValue : int {
    kValueDuration = 1,    // input, stream: milliseconds
    kValueMediaFormat = 2, // input: container format id, EMediaFormat
    kValueCodec = 3,       // stream: codec id
    kValueBitrate = 4,     // input, stream: bits per second (when the file tells it)
    kValueMediaType = 5,   // stream: EStreamKind
    kValueWidth = 6,       // video stream
    kValueHeight = 7,      // video stream
    kValueSampleRate = 8,  // audio stream
    kValueChannels = 9,    // audio stream
};

enum EStreamKind : int32_t {
    kStreamVideo = 0,
    kStreamAudio = 1,
    kStreamPicture = 2, // an attached cover picture
    kStreamSubtitle = 3,
    kStreamOther = 4,
};

// Results of the probe's calls.
enum EProbeResult : int {
    kProbeOk = 0,
    kProbeNoValue = 1,     // the value is not known for this file or stream
    kProbeBadArgument = 2, // a null argument or a negative index
    kProbeNoStream = 3,    // no stream at this index: every index from the stream count on
    kProbeOpenFailed = 4,  // the file cannot be opened or holds no media
};

// A value; nValue holds it as int32 (what every caller reads), nValue64 in full.
struct TMediaValue {
    int32_t nValue = 0;
    int32_t nReserved = 0;
    int64_t nValue64 = 0;
};

struct IMediaStream : Tier0::IObject {
    virtual int getValue(int id, TMediaValue* out) = 0;

protected:
    ~IMediaStream() = default;
};

struct IMediaInput : Tier0::IObject {
    virtual int getValue(int id, TMediaValue* out) = 0;
    virtual int streamCount() = 0;
    // FFmpeg's name of the container's reader, for log messages.
    virtual const char* readerName() = 0;
    virtual const char* path() = 0;
    virtual int getStream(int index, IMediaStream** out) = 0;

protected:
    ~IMediaInput() = default;
};

// Opens path (a local file; flags must be 0) and reads what it holds. Returns 0 and the
// input with one reference for the caller, or an EProbeResult. The file is closed again
// before this returns: the input answers from what was read.
int createMediaInput(int flags, const char* path, IMediaInput** out);

} // namespace MMCore
