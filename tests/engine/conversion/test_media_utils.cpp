// The conversion decisions: probe ids of real files, the probe's walk over streams (with a
// stand-in input), the compatibility table and the presets built in code.
#include "engine/media_utils.h"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "conversion_test_support.h"
#include "media/media_input.h"
#include "tier0/dictionary.h"
#include "tier0/object.h"
#include "tier0/ref_counted.h"
#include "zorvat/zorvat.h"

namespace {

using PresetPtr = Tier0::TSmartPtr<Zorvat::IPreset>;
using DictPtr = Tier0::TSmartPtr<Tier0::IDictionary>;

// A dictionary entry as (type, int32 numbers); type 0 when the key is missing.
std::pair<int32_t, std::vector<int32_t>> entry(Tier0::IDictionary* dict, const char* key)
{
    // A missing key or a null value gives type 0 and no numbers, which no one() value can equal.
    Tier0::IDictionaryValue* value = nullptr;
    if (dict->get(key, &value) != 0 || !value)
        return {0, {}};
    Tier0::TDictValueInfo info{};
    value->info(&info);
    // The vector is sized from the value's byte size, 4 bytes per number. A one-number int array
    // gives one slot, and an 8-byte value gives two.
    std::vector<int32_t> numbers(value->dataSize() / 4);
    size_t size = numbers.size() * 4;
    // Only int arrays are read. Any other type keeps the zero-filled vector, and the returned type
    // tells the cases apart.
    if (info.type == Tier0::kDictIntArray && !numbers.empty())
        value->read(numbers.data(), &size);
    // The value obtained from get() is released by hand, because it came through a raw pointer.
    value->release();
    return {info.type, numbers};
}

// Builds the expected form of a one-number int array, so a comparison checks type and content
// together.
std::pair<int32_t, std::vector<int32_t>> one(int32_t value)
{
    return {Tier0::kDictIntArray, {value}};
}

// which = 0 picks the container dictionary, 1 the sound dictionary, and any other value the
// picture dictionary.
DictPtr dict(Zorvat::IPreset* preset, int which)
{
    DictPtr d;
    if (which == 0)
        preset->getContDict(&d);
    else if (which == 1)
        preset->getADict(&d);
    else
        preset->getVDict(&d);
    return d;
}

// A stand-in probe: each stream answers its result and codec; past the list the input
// answers kProbeNoStream, or (endless) something else for ever.
struct SFakeStream {
    // The result getStream returns for this stream. Anything but kProbeOk makes getStream fail
    // without creating a stream.
    int rc = MMCore::kProbeOk;
    int32_t codec = 0;
    // When false, the stream answers kProbeNoValue even for the codec id.
    bool hasCodec = true;
};

class CFakeStream final : public Tier0::TRefCounted<MMCore::IMediaStream> {
public:
    explicit CFakeStream(SFakeStream s) : m_s(s) {}
    int getValue(int id, MMCore::TMediaValue* out) override
    {
        // Only the codec id is answered; every other value id reports no value.
        if (id != MMCore::kValueCodec || !m_s.hasCodec)
            return MMCore::kProbeNoValue;
        out->nValue = m_s.codec;
        return MMCore::kProbeOk;
    }

private:
    SFakeStream m_s;
};

class CFakeInput final : public Tier0::TRefCounted<MMCore::IMediaInput> {
public:
    CFakeInput(int32_t format, std::vector<SFakeStream> streams, bool endless)
        : m_format(format), m_streams(std::move(streams)), m_endless(endless)
    {
    }
    int getValue(int id, MMCore::TMediaValue* out) override
    {
        // A negative format makes the input report no format value, and the "no format value" row
        // expects format 0 in that case.
        if (id != MMCore::kValueMediaFormat || m_format < 0)
            return MMCore::kProbeNoValue;
        out->nValue = m_format;
        return MMCore::kProbeOk;
    }
    int streamCount() override { return static_cast<int>(m_streams.size()); }
    const char* readerName() override { return "fake"; }
    const char* path() override { return "fake"; }
    int getStream(int index, MMCore::IMediaStream** out) override
    {
        // Every call is counted, including calls past the list, so a test can bound how long the
        // probe keeps asking.
        ++calls;
        if (index >= static_cast<int>(m_streams.size()))
            return m_endless ? MMCore::kProbeNoValue : MMCore::kProbeNoStream;
        const SFakeStream& s = m_streams[static_cast<size_t>(index)];
        // A failing stream returns its code without writing *out.
        if (s.rc != MMCore::kProbeOk)
            return s.rc;
        *out = new CFakeStream(s);
        return MMCore::kProbeOk;
    }
    int calls = 0;

private:
    int32_t m_format;
    std::vector<SFakeStream> m_streams;
    bool m_endless;
};

// These defaults (zeros, audioOnly true) are also what the "no streams" row expects back.
struct SProbed {
    uint32_t video = 0, audio = 0, format = 0;
    bool audioOnly = true;
};

SProbed probeFake(CFakeInput& input)
{
    SProbed p;
    // This overload takes video, audio, format, then audioOnly.
    readMediaFormat(&input, p.video, p.audio, p.format, p.audioOnly);
    return p;
}

} // namespace

TEST(MediaUtils, ProbeIdsOfRealFiles)
{
    convtest::TempDir dir;
    const std::vector<std::string> h264aac = {"-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p",
                                              "-c:a", "aac"};
    struct Case {
        std::string file;
        std::vector<std::string> codecs;
        uint32_t format, video, audio;
        bool audioOnly;
    } cases[] = {
        {"a.mp4", h264aac, Zorvat::kFormatMp4, Zorvat::kCodecH264, Zorvat::kCodecAac, false},
        {"a.mov", h264aac, Zorvat::kFormatMov, Zorvat::kCodecH264, Zorvat::kCodecAac, false},
        {"a.3gp", h264aac, Zorvat::kFormat3gp, Zorvat::kCodecH264, Zorvat::kCodecAac, false},
        {"a.m4a", {"-vn", "-c:a", "aac"}, Zorvat::kFormatM4a, 0, Zorvat::kCodecAac, true},
        {"a.flv", h264aac, Zorvat::kFormatFlv, Zorvat::kCodecH264, Zorvat::kCodecAac, false},
        {"a.mkv", {"-c:v", "libx264", "-preset", "ultrafast", "-c:a", "mp3"}, Zorvat::kFormatMatroska,
         Zorvat::kCodecH264, Zorvat::kCodecMp3, false},
        // VP9 has no preset name but is a picture all the same; Opus lies past the
        // sound ids that count.
        {"a.webm", {"-c:v", "libvpx-vp9", "-deadline", "realtime", "-cpu-used", "8", "-c:a", "libopus"},
         Zorvat::kFormatWebm, 11, 0, false},
        {"b.webm", {"-c:v", "libvpx", "-deadline", "realtime", "-c:a", "libvorbis"}, Zorvat::kFormatWebm,
         Zorvat::kCodecVp8, Zorvat::kCodecVorbis, false},
        {"a.mp3", {"-vn", "-c:a", "libmp3lame"}, Zorvat::kFormatMp3, 0, Zorvat::kCodecMp3, true},
        {"a.ogg", {"-vn", "-c:a", "libvorbis"}, Zorvat::kFormatOgg, 0, Zorvat::kCodecVorbis, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string path = dir.file(c.file);
        // Each case builds a half-second 160x120 clip with the listed encoder arguments, so the
        // probe reads real files.
        ASSERT_TRUE(convtest::makeClip(path, 0.5, "160x120", c.codecs));
        // The outputs start at 99, so a value the probe left unwritten would fail the checks.
        uint32_t video = 99, audio = 99, format = 99;
        bool audioOnly = false;
        EXPECT_TRUE(getMediaFormat(path, video, audio, format, audioOnly));
        EXPECT_EQ(format, c.format);
        EXPECT_EQ(video, c.video);
        EXPECT_EQ(audio, c.audio);
        EXPECT_EQ(audioOnly, c.audioOnly);
        // The main window's form: format, sound, picture.
        int iFormat = 99, iAudio = 99, iVideo = 99;
        // audioOnly starts as the opposite of the expected answer, so the int overload must write
        // it.
        bool iAudioOnly = !c.audioOnly;
        // The int overload takes format, sound, picture, which is not the order of the uint32_t
        // overload. The same expectations are applied to both.
        EXPECT_TRUE(getMediaFormat(path, iFormat, iAudio, iVideo, iAudioOnly));
        EXPECT_EQ(iFormat, static_cast<int>(c.format));
        EXPECT_EQ(iAudio, static_cast<int>(c.audio));
        EXPECT_EQ(iVideo, static_cast<int>(c.video));
        EXPECT_EQ(iAudioOnly, c.audioOnly);
    }
}

TEST(MediaUtils, ProbeOfAFileThatIsNoMedia)
{
    convtest::TempDir dir;
    ASSERT_TRUE(convtest::writeAll(dir.file("notes.mp4"), "not a video at all"));
    // A file that is not media and a path that does not exist must fail the same way.
    for (const std::string& path : {dir.file("notes.mp4"), dir.file("missing.mp4")}) {
        // Seeded with 7 and false: a failed probe must still reset the ids to 0 and audioOnly to
        // true.
        uint32_t video = 7, audio = 7, format = 7;
        bool audioOnly = false;
        EXPECT_FALSE(getMediaFormat(path, video, audio, format, audioOnly)) << path;
        EXPECT_EQ(video, 0u);
        EXPECT_EQ(audio, 0u);
        EXPECT_EQ(format, 0u);
        EXPECT_TRUE(audioOnly);
    }
}

TEST(MediaUtils, ProbeWalkOverStreams)
{
    using S = SFakeStream;
    struct Case {
        const char* name;
        int32_t format;
        std::vector<S> streams;
        uint32_t expFormat, video, audio;
        bool audioOnly;
    } cases[] = {
        {"no streams", 7, {}, 7, 0, 0, true},
        {"no format value", -1, {{0, 2}}, 0, 2, 0, false},
        {"first of two pictures", 1, {{0, 5}, {0, 2}, {0, 0x10003}}, 1, 5, 0x10003, false},
        {"first of two sounds", 1, {{0, 0x10001}, {0, 0x10003}}, 1, 0, 0x10001, true},
        {"11 is a picture", 2, {{0, 11}}, 2, 11, 0, false},
        {"0x1000C counts as neither", 2, {{0, 0x1000C}, {0, 0x1000B}}, 2, 0, 0x1000B, true},
        {"out of range ids", 2, {{0, 1}, {0, 14}, {0, 0xFFFF}}, 2, 0, 0, true},
        {"unreadable streams are skipped", 1, {{5, 0}, {0, 0, false}, {0, 2}}, 1, 2, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The input is created with new and ended with release() after the checks. probeFake only
        // borrows it.
        auto* input = new CFakeInput(c.format, c.streams, false);
        const SProbed p = probeFake(*input);
        EXPECT_EQ(p.format, c.expFormat);
        EXPECT_EQ(p.video, c.video);
        EXPECT_EQ(p.audio, c.audio);
        EXPECT_EQ(p.audioOnly, c.audioOnly);
        input->release();
    }
}

TEST(MediaUtils, ProbeThatNeverReportsTheEndIsBounded)
{
    // After the two listed streams, every index answers kProbeNoValue. The probe must stop within
    // 100000 calls and still keep the two ids it found.
    auto* input = new CFakeInput(1, {{0, 2}, {0, 0x10001}}, true);
    const SProbed p = probeFake(*input);
    EXPECT_EQ(p.video, 2u);
    EXPECT_EQ(p.audio, 0x10001u);
    EXPECT_LE(input->calls, 100000);
    input->release();
}

TEST(MediaUtils, CompatibilityTable)
{
    struct Case {
        uint32_t format, video, audio;
        bool compatible;
    } cases[] = {
        {Zorvat::kFormatMp4, Zorvat::kCodecH264, Zorvat::kCodecAac, false},
        {Zorvat::kFormatMp4, Zorvat::kCodecH264, Zorvat::kCodecMp3, true},
        {Zorvat::kFormatMp4, Zorvat::kCodecH264, 0, true},
        {Zorvat::kFormatMov, Zorvat::kCodecMpeg4, Zorvat::kCodecAac, true},
        {Zorvat::kFormatMp4, Zorvat::kCodecVp8, Zorvat::kCodecMp3, false},
        {Zorvat::kFormatMp3, 0, Zorvat::kCodecMp3, true},
        {Zorvat::kFormatMp4, 0, 0, true},
        {0, 0, 0, true},
    };
    for (const Case& c : cases) {
        // isMediaCompatible takes video, audio, format as unsigned ids, while checkFormatCodecs
        // takes int format, audio, video. Both must agree on every row.
        EXPECT_EQ(isMediaCompatible(c.video, c.audio, c.format), c.compatible)
            << c.format << " " << c.video << " " << c.audio;
        EXPECT_EQ(checkFormatCodecs(static_cast<int>(c.format), static_cast<int>(c.audio), static_cast<int>(c.video)),
                  c.compatible)
            << "main window's order: " << c.format << " " << c.audio << " " << c.video;
    }
    // These containers are always converted, whatever they hold.
    for (uint32_t format : {Zorvat::kFormatAvi, Zorvat::kFormatFlv, Zorvat::kFormatWmv, Zorvat::kFormatWebm,
                            Zorvat::kFormatMatroska, Zorvat::kFormatM4a, Zorvat::kFormatOgg, Zorvat::kFormatAsf}) {
        // The codecs that pass in MP4, and even no codecs at all, still give false for these
        // containers.
        EXPECT_FALSE(isMediaCompatible(Zorvat::kCodecH264, Zorvat::kCodecMp3, format)) << format;
        EXPECT_FALSE(isMediaCompatible(0, 0, format)) << format;
    }
}

TEST(MediaUtils, PresetsBuiltInCode)
{
    struct Case {
        const char* name;
        bool audioOnly;
        bool viaMp3;
        uint32_t flags;
        const char* extension;
        int32_t format;
        // Defaults to false, so the three rows that do not use the default builder can leave it
        // out.
        bool viaDefault = false;
    } cases[] = {
        {"video", false, false, 3, "mov", Zorvat::kFormatMov},
        {"sound", true, false, 1, "mp3", Zorvat::kFormatMp3},
        {"createMp3Preset", true, true, 1, "mp3", Zorvat::kFormatMp3},
        {"default video", false, false, 3, "mov", Zorvat::kFormatMov, true},
        {"default sound", true, false, 1, "mp3", Zorvat::kFormatMp3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PresetPtr preset;
        // createMp3Preset takes no audioOnly flag, so its row relies on audioOnly only for the
        // picture-dictionary check below.
        ASSERT_TRUE(c.viaMp3        ? createMp3Preset(&preset)
                    : c.viaDefault  ? createDefaultPreset(&preset, c.audioOnly)
                                    : createMacPreset(&preset, c.audioOnly));
        ASSERT_TRUE(preset);
        const Zorvat::TPresetAttr* attr = preset->getAttr();
        // The rows expect flags 3 for the video preset and 1 for the sound ones. Every built
        // preset has an empty category and name and rank 0.
        EXPECT_EQ(attr->flags, c.flags);
        EXPECT_STREQ(attr->extension, c.extension);
        EXPECT_STREQ(attr->category, "");
        EXPECT_STREQ(attr->name, "");
        EXPECT_EQ(attr->rank, 0);
        EXPECT_EQ(entry(dict(preset.get(), 0).get(), "MediaFormat"), one(c.format));
        // Every built preset, the video one too, has a sound dictionary holding only Codec set to
        // the MP3 id.
        EXPECT_EQ(entry(dict(preset.get(), 1).get(), "Codec"), one(Zorvat::kCodecMp3));
        EXPECT_EQ(dict(preset.get(), 1)->count(), 1u);
        // Sound-only presets have an empty picture dictionary. The video ones hold Codec set to
        // the H.264 id.
        if (c.audioOnly)
            EXPECT_EQ(dict(preset.get(), 2)->count(), 0u);
        else
            EXPECT_EQ(entry(dict(preset.get(), 2).get(), "Codec"), one(Zorvat::kCodecH264));
    }
}

TEST(MediaUtils, CloneKeepsNumbersOnlyAndLeavesTheSource)
{
    PresetPtr source;
    // createPreset reports 0 for success, while the builders above report true.
    ASSERT_EQ(createPreset(&source), 0);
    Zorvat::TPresetAttr attr{};
    // Each text field is written with snprintf bounded by that field's own size.
    std::snprintf(attr.category, sizeof attr.category, "MP3");
    std::snprintf(attr.name, sizeof attr.name, "Original Quality");
    std::snprintf(attr.desc, sizeof attr.desc, "desc");
    std::snprintf(attr.extension, sizeof attr.extension, "mp3");
    attr.flags = 1;
    // Rank is set to 10, so the clone's rank of 0 below shows that rank is not carried over.
    attr.rank = 10;
    source->setAttr(&attr);
    const int32_t bitrate = 128000, mp3 = Zorvat::kCodecMp3, format = Zorvat::kFormatMp3;
    const int32_t rates[] = {44100, 48000};
    Tier0::dictSetInts(dict(source.get(), 0).get(), "MediaFormat", &format, 1);
    Tier0::dictSetInts(dict(source.get(), 1).get(), "Codec", &mp3, 1);
    Tier0::dictSetInts(dict(source.get(), 1).get(), "Bitrate", &bitrate, 1);
    // Three kinds of value the clone does not keep: a string, a two-number array and a pair.
    Tier0::dictSetString(dict(source.get(), 1).get(), "AdditionalCodecParam", "joint", 5);
    Tier0::dictSetInts(dict(source.get(), 1).get(), "SampleRate", rates, 2);
    Tier0::dictSetPair(dict(source.get(), 2).get(), "FrameRate", 30000, 1001);

    PresetPtr copy;
    ASSERT_TRUE(clonePreset(source.get(), &copy));
    ASSERT_NE(copy.get(), source.get());
    EXPECT_STREQ(copy->getAttr()->category, "MP3");
    EXPECT_STREQ(copy->getAttr()->name, "Original Quality");
    EXPECT_STREQ(copy->getAttr()->desc, "desc");
    EXPECT_STREQ(copy->getAttr()->extension, "mp3");
    EXPECT_EQ(copy->getAttr()->flags, 1u);
    // Flags and text fields are copied, but rank comes back as 0.
    EXPECT_EQ(copy->getAttr()->rank, 0);
    EXPECT_EQ(entry(dict(copy.get(), 0).get(), "MediaFormat"), one(format));
    EXPECT_EQ(entry(dict(copy.get(), 1).get(), "Codec"), one(mp3));
    EXPECT_EQ(entry(dict(copy.get(), 1).get(), "Bitrate"), one(bitrate));
    // The string, the two-number array and the pair each come back as a one-number int array
    // holding 0, not as a missing key, so only single numbers survive the clone.
    EXPECT_EQ(entry(dict(copy.get(), 1).get(), "AdditionalCodecParam"), one(0));
    EXPECT_EQ(entry(dict(copy.get(), 1).get(), "SampleRate"), one(0));
    EXPECT_EQ(entry(dict(copy.get(), 2).get(), "FrameRate"), one(0));

    setPresetBitrate(256000, copy.get());
    EXPECT_EQ(entry(dict(copy.get(), 1).get(), "Bitrate"), one(256000));
    // Changing the copy's bit rate leaves the source's 128000, so the two presets share no
    // dictionary.
    EXPECT_EQ(entry(dict(source.get(), 1).get(), "Bitrate"), one(bitrate)) << "the source is not changed";

    PresetPtr none;
    // A null source makes the clone fail.
    EXPECT_FALSE(clonePreset(nullptr, &none));
}

TEST(MediaUtils, SetBitrateAddsOrReplaces)
{
    PresetPtr preset;
    ASSERT_TRUE(createMp3Preset(&preset));
    // The MP3 preset starts with Codec as its only sound key, so the first call adds Bitrate and
    // the second replaces it.
    setPresetBitrate(160000, preset.get());
    EXPECT_EQ(entry(dict(preset.get(), 1).get(), "Bitrate"), one(160000));
    setPresetBitrate(320000, preset.get());
    EXPECT_EQ(entry(dict(preset.get(), 1).get(), "Bitrate"), one(320000));
    // A null preset must be accepted and ignored.
    setPresetBitrate(1, nullptr);
}
