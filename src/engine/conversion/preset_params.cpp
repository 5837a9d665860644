/*
 * Reads a preset's container, audio and video dictionaries once into SConvParams and hands them to
 * createParamsTranscoder. Compile-time checks require the preset library's codec and container ids
 * to equal the transcoder's, so ids are copied without translation. Every numeric key goes through
 * positives or firstPositive, which drop zero, negative and out-of-bound values; frame rate and
 * aspect go through ratioOf, which checks both halves of a pair. A value that fails leaves 0, an
 * empty list or {0, 0}, which means "keep the source's value".
 */
#include "engine/preset_params.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "foundation/dict_read.h"
#include "media/media_codec.h"
#include "media/media_format.h"
#include "tier0/dictionary.h"
#include "tier0/object.h"
#include "zorvat/preset.h"
#include "zorvat/zorvat.h"

namespace MMConv {

namespace {

// The transcoder library numbers codecs and containers as the preset library does, so a
// preset's ids pass through unchanged.
#define SAFFREL_SAME_CODEC(name) \
    static_assert(static_cast<uint32_t>(Zorvat::kCodec##name) == static_cast<uint32_t>(MMCore::kMediaCodec##name), #name)
// A mismatch stops the build, and the failed assertion names the codec.
SAFFREL_SAME_CODEC(None);
SAFFREL_SAME_CODEC(H264);
SAFFREL_SAME_CODEC(H263);
SAFFREL_SAME_CODEC(Mpeg4);
SAFFREL_SAME_CODEC(Mpeg2);
SAFFREL_SAME_CODEC(Wmv1);
SAFFREL_SAME_CODEC(Wmv2);
SAFFREL_SAME_CODEC(Theora);
SAFFREL_SAME_CODEC(Vp8);
SAFFREL_SAME_CODEC(DvVideo);
SAFFREL_SAME_CODEC(Mp2);
SAFFREL_SAME_CODEC(Mp3);
SAFFREL_SAME_CODEC(Mp3OnlyFfmpeg);
SAFFREL_SAME_CODEC(Aac);
SAFFREL_SAME_CODEC(Ac3);
SAFFREL_SAME_CODEC(Vorbis);
SAFFREL_SAME_CODEC(WmaV1);
SAFFREL_SAME_CODEC(WmaV2);
SAFFREL_SAME_CODEC(Flac);
SAFFREL_SAME_CODEC(Alac);
SAFFREL_SAME_CODEC(Pcm);
SAFFREL_SAME_CODEC(Amr);
#undef SAFFREL_SAME_CODEC

#define SAFFREL_SAME_FORMAT(name) \
    static_assert(static_cast<int>(Zorvat::kFormat##name) == static_cast<int>(MMCore::kMediaFormat##name), #name)
SAFFREL_SAME_FORMAT(Mp4);
SAFFREL_SAME_FORMAT(Mov);
SAFFREL_SAME_FORMAT(3gp);
SAFFREL_SAME_FORMAT(Avi);
SAFFREL_SAME_FORMAT(Flv);
SAFFREL_SAME_FORMAT(Wmv);
SAFFREL_SAME_FORMAT(Webm);
SAFFREL_SAME_FORMAT(Matroska);
SAFFREL_SAME_FORMAT(RealMedia);
SAFFREL_SAME_FORMAT(Mp3);
SAFFREL_SAME_FORMAT(M4a);
SAFFREL_SAME_FORMAT(Ogg);
SAFFREL_SAME_FORMAT(Mpeg);
SAFFREL_SAME_FORMAT(Wtv);
SAFFREL_SAME_FORMAT(Gif);
SAFFREL_SAME_FORMAT(Jpeg);
SAFFREL_SAME_FORMAT(Flac);
SAFFREL_SAME_FORMAT(Asf);
SAFFREL_SAME_FORMAT(Wav);
SAFFREL_SAME_FORMAT(Aac);
SAFFREL_SAME_FORMAT(Amr);
SAFFREL_SAME_FORMAT(Dv);
#undef SAFFREL_SAME_FORMAT

// Bounds a preset value may take; anything else keeps the source's value.
constexpr int64_t kMaxBitrate = 500'000'000;
// Bound for widths and heights: 16384 passes, 16385 is dropped.
constexpr int kMaxDimension = 16384;

// Keeps the surviving values in their stored order. For example, {0, 720, -5, 99999} with max
// 16384 gives {720}.
std::vector<int> positives(const std::vector<int32_t>& values, int max)
{
    std::vector<int> out;
    for (int32_t v : values) {
        if (v > 0 && v <= max)
            out.push_back(v);
    }
    return out;
}

// Returns the first value that survives the filter, or 0 if none does. For example, Bitrate
// entries {0, 128000} give 128000.
int firstPositive(Tier0::IDictionary* dict, const char* key, int max)
{
    const std::vector<int> v = positives(Tier0::dictInts(dict, key), max);
    return v.empty() ? 0 : v.front();
}

// A pair "a:b" is a ratio. A frame rate written as a single number n is stored as the
// pair (n, n), which means n frames a second rather than one.
SRatio ratioOf(Tier0::IDictionary* dict, const char* key, bool equalMeansWhole)
{
    // Only an entry typed as an int pair counts, and the read must fill exactly two int32 values;
    // anything else gives {0, 0}.
    Tier0::TSmartPtr<Tier0::IDictionaryValue> value = Tier0::dictValue(dict, key, Tier0::kDictIntPair);
    int32_t pair[2] = {0, 0};
    size_t size = sizeof pair;
    if (!value || value->read(pair, &size) != 0 || size != sizeof pair)
        return {0, 0};
    if (pair[0] <= 0 || pair[1] <= 0 || pair[0] > 1'000'000 || pair[1] > 1'000'000)
        return {0, 0};
    // For example, FrameRate (30, 30) becomes 30/1, while (30000, 1001) stays as it is. DAR (1, 1)
    // stays 1:1 because equalMeansWhole is false there.
    if (equalMeansWhole && pair[0] == pair[1])
        return {pair[0], 1};
    return {pair[0], pair[1]};
}

} // namespace

SConvParams readPresetParams(Zorvat::IPreset* preset)
{
    SConvParams p;
    if (!preset)
        return p;
    Tier0::TSmartPtr<Tier0::IDictionary> cont, audio, video;
    // Return codes are ignored. A dictionary that can't be had leaves its pointer empty, and its
    // keys then fall through to the "keep" values.
    preset->getContDict(&cont);
    preset->getADict(&audio);
    preset->getVDict(&video);

    // A preset without stream flags (built without attributes) keeps both kinds.
    if (const Zorvat::TPresetAttr* attr = preset->getAttr()) {
        // Only the two stream bits count. For example, HasAudio alone sets wantAudio true and
        // wantVideo false; neither bit leaves SConvParams' defaults in place.
        const uint32_t flags = attr->flags & (Zorvat::kPresetHasAudio | Zorvat::kPresetHasVideo);
        if (flags != 0) {
            p.wantAudio = (flags & Zorvat::kPresetHasAudio) != 0;
            p.wantVideo = (flags & Zorvat::kPresetHasVideo) != 0;
        }
    }

    p.format = static_cast<uint32_t>(firstPositive(cont.get(), "MediaFormat", 1 << 30));

    SAudioParams& a = p.audio;
    a.codec = static_cast<uint32_t>(firstPositive(audio.get(), "Codec", 1 << 30));
    // Every valid sample rate is kept, in order, up to 768000. ChannelLayout below is read as a
    // single number capped at 64.
    a.sampleRates = positives(Tier0::dictInts(audio.get(), "SampleRate"), 768000);
    a.channels = firstPositive(audio.get(), "ChannelLayout", 64);
    // min(500000000, 1073741824) is 500000000, so the bound always fits in an int.
    a.bitrate = firstPositive(audio.get(), "Bitrate", static_cast<int>(std::min<int64_t>(kMaxBitrate, 1 << 30)));
    a.qscale = firstPositive(audio.get(), "QScale", 1000);
    a.extra = Tier0::dictString(audio.get(), "AdditionalCodecParam");

    SVideoParams& v = p.video;
    v.codec = static_cast<uint32_t>(firstPositive(video.get(), "Codec", 1 << 30));
    v.widths = positives(Tier0::dictInts(video.get(), "Width"), kMaxDimension);
    v.heights = positives(Tier0::dictInts(video.get(), "Height"), kMaxDimension);
    v.frameFormats = positives(Tier0::dictInts(video.get(), "FrameFmt"), 100000);
    v.bitrate = firstPositive(video.get(), "Bitrate", static_cast<int>(std::min<int64_t>(kMaxBitrate, 1 << 30)));
    v.qscale = firstPositive(video.get(), "QScale", 1000);
    v.frameRate = ratioOf(video.get(), "FrameRate", true);
    v.displayAspect = ratioOf(video.get(), "DAR", false);
    v.extra = Tier0::dictString(video.get(), "AdditionalCodecParam");
    return p;
}

int createSimpleTranscoder(const char* input, const char* output, const TFilter* filter, Zorvat::IPreset* preset,
                           ISimpleTransDelegate* delegate, ISimpleTranscoder** job, bool /*reserved*/)
{
    // A null preset is refused before any dictionary is read. The reserved flag is ignored.
    if (!preset)
        return kResultBadArgument;
    return createParamsTranscoder(input, output, filter, readPresetParams(preset), delegate, job);
}

} // namespace MMConv
