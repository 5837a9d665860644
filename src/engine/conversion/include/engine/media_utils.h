// What the main window decides conversions with: the probe of a downloaded file (its
// container and first picture and sound codecs), whether it may stay unconverted, and
// presets built in code (MP3; H.264 in MOV; a copy; a copy with another sound bit rate).
// Ids are the preset library's codec and container ids.
#pragma once

#include <cstdint>
#include <string>

namespace Zorvat {
struct IPreset;
}
namespace MMCore {
struct IMediaInput;
}

// Probes path. False only when the file cannot be opened; the outputs are then 0 and
// audioOnly true.
bool getMediaFormat(const std::string& path, uint32_t& videoCodec, uint32_t& audioCodec, uint32_t& mediaFormat,
                    bool& audioOnly);
// The part of getMediaFormat after opening: reads an opened input's container and the
// codecs of its first picture and sound streams. Looks at a bounded number of streams.
void readMediaFormat(MMCore::IMediaInput* input, uint32_t& videoCodec, uint32_t& audioCodec, uint32_t& mediaFormat,
                     bool& audioOnly);

// True when a file of this container and codecs may be left unconverted.
bool isMediaCompatible(const uint32_t& videoCodec, const uint32_t& audioCodec, const uint32_t& mediaFormat);

// The out parameters take the address of an empty Tier0::TSmartPtr<Zorvat::IPreset>,
// which receives the new preset. False when the preset or a dictionary of it cannot be had.
// An MP3 preset (audioOnly), else H.264 video with MP3 sound in a MOV file.
bool createMacPreset(Zorvat::IPreset** out, bool audioOnly);
bool createMp3Preset(Zorvat::IPreset** out);
// A copy of source's attributes (rank 0) and of its dictionaries' numbers: every entry is
// copied as one int32, so texts, pairs and lists become 0 ("keep the source's value").
bool clonePreset(Zorvat::IPreset* source, Zorvat::IPreset** out);
// Sets the sound bit rate of preset (bits per second); a null preset is left alone.
void setPresetBitrate(int bitrate, Zorvat::IPreset* preset);

// The same calls in the form the main window uses: the probe's results as int in the
// order format, sound, picture; the compatibility test in that order too; and the preset
// it converts with when the file is not compatible (MP3, or H.264 in MOV). The argument
// types keep the two probe forms apart, so no call can mix up their orders.
bool getMediaFormat(const std::string& path, int& mediaFormat, int& audioCodec, int& videoCodec, bool& audioOnly);
bool checkFormatCodecs(int mediaFormat, int audioCodec, int videoCodec);
bool createDefaultPreset(Zorvat::IPreset** out, bool audioOnly);
