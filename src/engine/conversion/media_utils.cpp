/*
 * Probes a downloaded file through the media input library, decides whether it may stay
 * unconverted, and builds or copies presets through the preset library's container, audio and
 * video dictionaries. getMediaFormat resets its outputs, opens the file and passes the input to
 * readMediaFormat, which keeps the first picture and first sound codec it meets. Presets store
 * every number as a one-element int32 array via writeInt, the form numbersOf reads back when a
 * preset is cloned. The int-typed overloads wrap the uint32_t ones and only reorder their
 * arguments.
 */
#include "engine/media_utils.h"

#include <cstring>
#include <utility>
#include <vector>

#include "foundation/log.h"
#include "media/media_input.h"
#include "tier0/dictionary.h"
#include "tier0/object.h"
#include "zorvat/zorvat.h"

namespace {

constexpr const char* kTag = "MediaUtils";
// Far more streams than any real file holds; a probe that never reports the end of its
// streams must not keep the caller forever.
constexpr int kMaxProbedStreams = 1024;

using DictPtr = Tier0::TSmartPtr<Tier0::IDictionary>;

// Inclusive id range counted as a picture codec: 13 matches, 14 does not. It doesn't overlap the
// sound range, so readMediaFormat takes a codec for at most one role.
bool isVideoId(uint32_t codec)
{
    return codec >= 2 && codec <= 13;
}

bool isAudioId(uint32_t codec)
{
    return codec >= 0x10000 && codec <= 0x1000B;
}

void writeInt(Tier0::IDictionary* dict, const char* key, int32_t value)
{
    Tier0::dictSetInts(dict, key, &value, 1);
}

void setExtension(Zorvat::TPresetAttr& attr, const char* extension)
{
    // Copies at most size-1 characters; the last byte keeps the 0 from the value-initialized attr,
    // so the extension always ends in a terminator.
    std::strncpy(attr.extension, extension, sizeof attr.extension - 1);
}

void copyText(char (&to)[1024], const char (&from)[1024])
{
    // Zero-filling first and copying at most 1023 bytes leaves to terminated even when from has no
    // terminator.
    std::memset(to, 0, sizeof to);
    std::memcpy(to, from, strnlen(from, sizeof to - 1));
}

// Every entry of dict as (key, number): the int32 of a one-number entry, else 0.
std::vector<std::pair<std::string, int32_t>> numbersOf(Tier0::IDictionary* dict)
{
    std::vector<std::pair<std::string, int32_t>> entries;
    Tier0::IDictionaryValue* value = nullptr;
    // Each value is released only after its successor has been fetched, and its key has been
    // copied into the vector by then.
    dict->first(&value);
    while (value) {
        Tier0::TDictValueInfo info{};
        value->info(&info);
        int32_t number = 0;
        // Only an int array is read, into room for one int32; any other type, or a failed read,
        // gives 0.
        if (info.type == Tier0::kDictIntArray) {
            size_t size = sizeof number;
            if (value->read(&number, &size) != Tier0::kDictOk)
                number = 0;
        }
        entries.emplace_back(info.key ? info.key : "", number);
        Tier0::IDictionaryValue* next = nullptr;
        value->next(&next);
        value->release();
        value = next;
    }
    return entries;
}

} // namespace

void readMediaFormat(MMCore::IMediaInput* input, uint32_t& videoCodec, uint32_t& audioCodec, uint32_t& mediaFormat,
                     bool& audioOnly)
{
    MMCore::TMediaValue value;
    // The container is written only on a successful probe; otherwise the caller's value, 0 from
    // getMediaFormat, stays.
    if (input->getValue(MMCore::kValueMediaFormat, &value) == MMCore::kProbeOk) {
        SAFFREL_LOG(6, kTag) << "getMediaFormat | mediaFormat vVal = " << value.nValue;
        mediaFormat = static_cast<uint32_t>(value.nValue);
    }
    for (int index = 0; index < kMaxProbedStreams; ++index) {
        Tier0::TSmartPtr<MMCore::IMediaStream> stream;
        const int rc = input->getStream(index, &stream);
        // Only kProbeNoStream ends the walk; a stream that fails or has no codec is skipped, and
        // the next index is tried.
        if (rc == MMCore::kProbeNoStream)
            return;
        if (rc != MMCore::kProbeOk || !stream)
            continue;
        MMCore::TMediaValue codecValue;
        if (stream->getValue(MMCore::kValueCodec, &codecValue) != MMCore::kProbeOk)
            continue;
        const auto codec = static_cast<uint32_t>(codecValue.nValue);
        SAFFREL_LOG(6, kTag) << "getMediaFormat | codec vVal = " << codec;
        // The == 0 tests keep the first match, so the outputs must start at 0. audioOnly is
        // cleared only when a picture codec turns up, so a file with sound alone keeps it true.
        if (isVideoId(codec) && videoCodec == 0) {
            videoCodec = codec;
            SAFFREL_LOG(6, kTag) << "getMediaFormat | videoCodec = " << codec;
            audioOnly = false;
        } else if (isAudioId(codec) && audioCodec == 0) {
            audioCodec = codec;
            SAFFREL_LOG(6, kTag) << "getMediaFormat | audioCodec = " << codec;
        }
    }
    // Reached only when 1024 indices passed without kProbeNoStream; the codecs found so far are
    // kept.
    SAFFREL_LOG(4, kTag) << "getMediaFormat | no end of the streams after " << kMaxProbedStreams;
}

bool getMediaFormat(const std::string& path, uint32_t& videoCodec, uint32_t& audioCodec, uint32_t& mediaFormat,
                    bool& audioOnly)
{
    // Reset before opening, so a file that can't be opened reports zeros and audioOnly true.
    videoCodec = 0;
    audioCodec = 0;
    mediaFormat = 0;
    audioOnly = true;
    Tier0::TSmartPtr<MMCore::IMediaInput> input;
    if (MMCore::createMediaInput(0, path.c_str(), &input) != 0 || !input) {
        SAFFREL_LOG(3, kTag) << "getMediaFormat | Can't create input from file '" << path << "'";
        return false;
    }
    readMediaFormat(input.get(), videoCodec, audioCodec, mediaFormat, audioOnly);
    return true;
}

bool isMediaCompatible(const uint32_t& videoCodec, const uint32_t& audioCodec, const uint32_t& mediaFormat)
{
    // The listed containers are never compatible, whatever their codecs. Otherwise, for example:
    // H.264 with AAC gives false, H.264 with MP3 gives true, no picture codec (0) gives true, and
    // VP8 gives false.
    switch (mediaFormat) {
    case Zorvat::kFormatAvi:
    case Zorvat::kFormatFlv:
    case Zorvat::kFormatWmv:
    case Zorvat::kFormatWebm:
    case Zorvat::kFormatMatroska:
    case Zorvat::kFormatM4a:
    case Zorvat::kFormatOgg:
    case Zorvat::kFormatAsf:
        return false;
    default:
        break;
    }
    if (videoCodec == static_cast<uint32_t>(Zorvat::kCodecVp8))
        return false;
    if (videoCodec != static_cast<uint32_t>(Zorvat::kCodecH264))
        return true;
    return audioCodec != static_cast<uint32_t>(Zorvat::kCodecAac);
}

bool createMacPreset(Zorvat::IPreset** out, bool audioOnly)
{
    // Once createPreset succeeds, *out holds the preset; a later failure returns false and leaves
    // that incomplete preset in *out.
    if (!out || createPreset(out) != Zorvat::kOk || !*out)
        return false;
    Zorvat::IPreset* preset = *out;
    Zorvat::TPresetAttr attr{};
    DictPtr container;
    DictPtr audio;
    if (preset->getContDict(&container) != 0 || !container || preset->getADict(&audio) != 0 || !audio)
        return false;
    // Attributes are applied only on the two success paths. If the video dictionary can't be had,
    // the MP3 codec has been written, but the attributes never are.
    attr.flags = Zorvat::kPresetHasAudio;
    writeInt(audio.get(), "Codec", Zorvat::kCodecMp3);
    if (audioOnly) {
        setExtension(attr, "mp3");
        writeInt(container.get(), "MediaFormat", Zorvat::kFormatMp3);
        preset->setAttr(&attr);
        return true;
    }
    DictPtr video;
    if (preset->getVDict(&video) != 0 || !video)
        return false;
    attr.flags |= Zorvat::kPresetHasVideo;
    writeInt(video.get(), "Codec", Zorvat::kCodecH264);
    setExtension(attr, "mov");
    writeInt(container.get(), "MediaFormat", Zorvat::kFormatMov);
    preset->setAttr(&attr);
    return true;
}

bool createMp3Preset(Zorvat::IPreset** out)
{
    return createMacPreset(out, true);
}

bool clonePreset(Zorvat::IPreset* source, Zorvat::IPreset** out)
{
    if (!source || !out || createPreset(out) != Zorvat::kOk || !*out)
        return false;
    Zorvat::IPreset* copy = *out;
    Zorvat::TPresetAttr attr{};
    // A source without attributes yields a copy whose attributes are all zero, with no stream
    // flags, which readPresetParams reads as keeping both kinds.
    if (const Zorvat::TPresetAttr* from = source->getAttr()) {
        copyText(attr.category, from->category);
        copyText(attr.name, from->name);
        copyText(attr.desc, from->desc);
        copyText(attr.extension, from->extension);
        attr.flags = from->flags;
    }
    copy->setAttr(&attr);

    using Getter = int (Zorvat::IPreset::*)(Tier0::IDictionary**);
    // A dictionary missing on either side is skipped rather than treated as failure, so the clone
    // can still return true with that dictionary left empty.
    for (Getter get : {&Zorvat::IPreset::getContDict, &Zorvat::IPreset::getADict, &Zorvat::IPreset::getVDict}) {
        DictPtr from;
        DictPtr to;
        if ((source->*get)(&from) != 0 || !from || (copy->*get)(&to) != 0 || !to)
            continue;
        for (const auto& [key, number] : numbersOf(from.get()))
            writeInt(to.get(), key.c_str(), number);
    }
    return true;
}

void setPresetBitrate(int bitrate, Zorvat::IPreset* preset)
{
    if (!preset)
        return;
    DictPtr audio;
    if (preset->getADict(&audio) != 0 || !audio)
        return;
    // readPresetParams accepts only a bitrate above 0 and at most 500000000, so 0 or a negative
    // value here means "keep the source's value".
    writeInt(audio.get(), "Bitrate", bitrate);
}

bool getMediaFormat(const std::string& path, int& mediaFormat, int& audioCodec, int& videoCodec, bool& audioOnly)
{
    uint32_t video = 0;
    uint32_t audio = 0;
    uint32_t format = 0;
    // The outputs are filled even when opening fails; they are then the zeros and the true set by
    // the probe.
    const bool opened = getMediaFormat(path, video, audio, format, audioOnly);
    mediaFormat = static_cast<int>(format);
    audioCodec = static_cast<int>(audio);
    videoCodec = static_cast<int>(video);
    return opened;
}

bool checkFormatCodecs(int mediaFormat, int audioCodec, int videoCodec)
{
    // Reorders from the window's order (format, sound, picture) to isMediaCompatible's order
    // (picture, sound, format).
    return isMediaCompatible(static_cast<uint32_t>(videoCodec), static_cast<uint32_t>(audioCodec),
                             static_cast<uint32_t>(mediaFormat));
}

bool createDefaultPreset(Zorvat::IPreset** out, bool audioOnly)
{
    return createMacPreset(out, audioOnly);
}
