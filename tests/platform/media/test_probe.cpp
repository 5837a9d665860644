// The media probe: container and codec ids of files made by ffmpeg, and its error answers.
#include <cstdio>
#include <fstream>

#include <gtest/gtest.h>

#include "media/media_format.h"
#include "media/media_input.h"
#include "transcode_clips.h"

using namespace clips;

namespace {

// The probe reports -1 for a kind of stream the file lacks, so the sound-only rows expect it as
// video codec and the picture-only brand rows expect it as audio codec.
constexpr int64_t kNone = -1;

// One row of the table below: withPicture and withSound choose the lavfi inputs, encode follows
// them, and the rest is what probeMedia must report; name also becomes the test's name, so each
// row's name must be unique.
struct ProbeCase {
    const char* name;
    const char* file;
    std::vector<std::string> encode; // codec and muxer arguments after the inputs
    bool withPicture;
    bool withSound;
    int64_t format;
    int64_t videoCodec;
    int64_t audioCodec;
    // The rate is used twice: tone() is made at this rate and p.sampleRate must equal it, so a row
    // that overrides it, as vp9opus does with 48000, keeps both sides in step.
    int sampleRate = 44100;
};

class ProbeIds : public ::testing::TestWithParam<ProbeCase> {};

// Inputs go picture first, then tone, then the row's codec and muxer arguments, because ffmpeg
// takes the options after the inputs as output options.
TEST_P(ProbeIds, ContainerAndCodecs)
{
    const ProbeCase& c = GetParam();
    TempDir dir;
    const std::string path = dir.file(c.file);
    std::vector<std::string> args;
    // picture() defaults to 160x120 at 25 frames a second, which is where the width and height
    // checked below come from.
    if (c.withPicture)
        args = picture(1.0);
    // For a sound-only row args is still empty here, so the tone is ffmpeg's only input.
    if (c.withSound) {
        const auto t = tone(1.0, c.sampleRate);
        args.insert(args.end(), t.begin(), t.end());
    }
    args.insert(args.end(), c.encode.begin(), c.encode.end());
    // ASSERT ends the test if ffmpeg could not write the clip, so the probe never runs on a file
    // that is not there.
    ASSERT_TRUE(ffmpeg(args, path));

    // Nothing else is checked unless opened is set, because a probe that failed to open leaves the
    // other fields unfilled.
    const SMediaProbe p = probeMedia(path);
    ASSERT_TRUE(p.opened);
    EXPECT_EQ(p.format, c.format);
    EXPECT_EQ(p.videoCodec, c.videoCodec);
    EXPECT_EQ(p.audioCodec, c.audioCodec);
    // Both inputs last 1.0 s, so the expected duration is 1000 ms; the 150 ms margin accepts 1120
    // ms but not 1200 ms.
    EXPECT_NEAR(static_cast<double>(p.durationMs), 1000.0, 150.0);
    if (c.withPicture) {
        EXPECT_EQ(p.width, 160);
        EXPECT_EQ(p.height, 120);
    }
    if (c.withSound) {
        // The lavfi sine source is mono, so every sound row expects one channel.
        EXPECT_EQ(p.sampleRate, c.sampleRate);
        EXPECT_EQ(p.channels, 1);
    }
}

// gtest makes one test per row, named from ProbeCase::name, for example
// Files/ProbeIds.ContainerAndCodecs/mp4; the rows with an empty encode list leave ffmpeg to pick
// its codecs from the extension.
INSTANTIATE_TEST_SUITE_P(
    Files, ProbeIds,
    ::testing::Values(
        ProbeCase{"mp4", "clip.mp4", with(kH264, {"-c:a", "aac"}), true, true, 1, 2, 0x10003},
        ProbeCase{"mov", "clip.mov", {"-c:v", "mpeg4", "-c:a", "aac"}, true, true, 2, 5, 0x10003},
        ProbeCase{"m4a", "clip.m4a", {"-c:a", "aac"}, false, true, 11, kNone, 0x10003},
        ProbeCase{"threegp", "clip.3gp", with(kH264, {"-c:a", "aac"}), true, true, 3, 2, 0x10003},
        ProbeCase{"webm", "clip.webm", {"-c:v", "libvpx", "-c:a", "libvorbis"}, true, true, 7, 10, 0x10005},
        ProbeCase{"mkv", "clip.mkv", with(kH264, {"-c:a", "libmp3lame"}), true, true, 8, 2, 0x10001},
        ProbeCase{"flv", "clip.flv", with(kH264, {"-c:a", "aac"}), true, true, 5, 2, 0x10003},
        ProbeCase{"avi", "clip.avi", {"-c:v", "mpeg4", "-c:a", "libmp3lame"}, true, true, 4, 5, 0x10001},
        ProbeCase{"mp3", "clip.mp3", {"-c:a", "libmp3lame"}, false, true, 10, kNone, 0x10001},
        ProbeCase{"ogg", "clip.ogg", {"-c:a", "libvorbis"}, false, true, 12, kNone, 0x10005},
        ProbeCase{"flac", "clip.flac", {}, false, true, 17, kNone, 0x10008},
        ProbeCase{"wav", "clip.wav", {}, false, true, 19, kNone, 0x1000A},
        ProbeCase{"mpegts", "clip.ts", {"-c:v", "mpeg2video", "-c:a", "mp2"}, true, true, 13, 6, 0x10000},
        // Codecs without a preset name still land in the picture and sound ranges.
        ProbeCase{"vp9opus", "clip.webm", {"-c:v", "libvpx-vp9", "-deadline", "realtime", "-c:a", "libopus"},
                  true, true, 7, 11, 0x1000C, 48000},
        // Without a telling extension the brand, or the EBML document type, decides.
        ProbeCase{"brandM4a", "noext_a", {"-c:a", "aac", "-f", "ipod"}, false, true, 11, kNone, 0x10003},
        ProbeCase{"brandMov", "noext_b", with(kH264, {"-f", "mov"}), true, false, 2, 2, kNone},
        ProbeCase{"brandMp4", "noext_c", with(kH264, {"-f", "mp4"}), true, false, 1, 2, kNone},
        ProbeCase{"doctypeWebm", "noext_d", {"-c:v", "libvpx", "-f", "webm"}, true, false, 7, 10, kNone},
        ProbeCase{"doctypeMkv", "noext_e", {"-c:v", "libvpx", "-f", "matroska"}, true, false, 8, 10, kNone},
        // The extension wins over the brand: an MP4-branded file named .m4a is M4A.
        ProbeCase{"extensionFirst", "brand.m4a", {"-c:a", "aac", "-f", "mp4"}, false, true, 11, kNone, 0x10003}),
    [](const ::testing::TestParamInfo<ProbeCase>& info) { return std::string(info.param.name); });

// An MP3 that carries a PNG as an attached picture must count as a cover, never as a picture
// stream.
TEST(Probe, CoverPictureIsNoPictureStream)
{
    TempDir dir;
    const std::string cover = dir.file("cover.png");
    // -frames:v 1 stops the testsrc2 source, which has no duration here, after one image.
    ASSERT_TRUE(ffmpeg({"-f", "lavfi", "-i", "testsrc2=size=64x64", "-frames:v", "1"}, cover));
    const std::string mp3 = dir.file("song.mp3");
    // The tone is input 0 and the PNG input 1, so the two -map options take the sound from the
    // first and the picture from the second, and the attached_pic disposition marks the PNG stream
    // as a cover.
    ASSERT_TRUE(ffmpeg(join({tone(1.0), {"-i", cover, "-map", "0:a", "-map", "1:v", "-c:a", "libmp3lame",
                                         "-c:v", "png", "-disposition:v", "attached_pic", "-id3v2_version", "3"}}),
                       mp3));
    const SMediaProbe p = probeMedia(mp3);
    ASSERT_TRUE(p.opened);
    EXPECT_EQ(p.format, 10);
    EXPECT_EQ(p.audioCodec, 0x10001);
    EXPECT_EQ(p.videoCodec, kNone);
    EXPECT_EQ(p.covers, 1);

    // The cover stream answers no codec, so a caller counting codecs 2 to 13 as picture
    // keeps the file as sound only.
    Tier0::TSmartPtr<MMCore::IMediaInput> input;
    // The same file is opened again through createMediaInput, which returns 0 and fills input on
    // success, so each stream can be asked for its codec directly.
    ASSERT_EQ(MMCore::createMediaInput(0, mp3.c_str(), &input), 0);
    for (int i = 0; i < input->streamCount(); ++i) {
        Tier0::TSmartPtr<MMCore::IMediaStream> s;
        ASSERT_EQ(input->getStream(i, &s), 0);
        MMCore::TMediaValue v;
        // A stream whose getValue fails is skipped; only a codec that is answered is checked
        // against the picture range.
        if (s->getValue(MMCore::kValueCodec, &v) == 0) {
            EXPECT_FALSE(v.nValue >= 2 && v.nValue <= 13) << "stream " << i;
        }
    }
}

TEST(Probe, EveryIndexPastTheEndAnswersNoStream)
{
    TempDir dir;
    const std::string path = dir.file("two.mp4");
    // One picture input and one tone input give exactly two streams, so index 2 is the first index
    // past the end.
    ASSERT_TRUE(ffmpeg(join({picture(0.5), tone(0.5), kH264, {"-c:a", "aac"}}), path));
    Tier0::TSmartPtr<MMCore::IMediaInput> input;
    ASSERT_EQ(MMCore::createMediaInput(0, path.c_str(), &input), 0);
    ASSERT_EQ(input->streamCount(), 2);

    // The pointer is used only as a marker and is never followed; it must still hold this value
    // after each failed call, showing that getStream leaves the out pointer as it was.
    MMCore::IMediaStream* untouched = reinterpret_cast<MMCore::IMediaStream*>(0x1);
    // Indexes just past the end, well past it and near the top of int must all answer
    // kProbeNoStream, not a crash or another code.
    for (int index : {2, 3, 17, 1 << 30}) {
        MMCore::IMediaStream* s = untouched;
        EXPECT_EQ(input->getStream(index, &s), MMCore::kProbeNoStream) << index;
        EXPECT_EQ(s, untouched);
    }
    MMCore::IMediaStream* s = nullptr;
    // A negative index counts as a bad argument, unlike an index past the end, and a null out
    // pointer is rejected even for a valid index.
    EXPECT_EQ(input->getStream(-1, &s), MMCore::kProbeBadArgument);
    EXPECT_EQ(input->getStream(0, nullptr), MMCore::kProbeBadArgument);

    MMCore::TMediaValue v;
    // An unknown key answers kProbeNoValue, while a known key with a null out pointer answers
    // kProbeBadArgument.
    EXPECT_EQ(input->getValue(999, &v), MMCore::kProbeNoValue);
    EXPECT_EQ(input->getValue(MMCore::kValueMediaFormat, nullptr), MMCore::kProbeBadArgument);
}

TEST(Probe, FilesThatCannotBeOpened)
{
    TempDir dir;
    const std::string garbage = dir.file("garbage.mp4");
    {
        std::ofstream out(garbage, std::ios::binary);
        // 4096 copies of one byte under an .mp4 name: the extension alone must not make the probe
        // accept the file.
        out << std::string(4096, '\x5a');
    }
    const std::string empty = dir.file("empty.mp3");
    // The temporary stream creates a zero-length file and closes it at once.
    std::ofstream(empty).close();

    struct Case {
        const char* name;
        int flags;
        std::string path;
        int expected;
    };
    // Paths that exist or could exist but hold no readable media fail to open, while an empty path
    // or non-zero flags are argument errors, answered as kProbeBadArgument.
    const Case cases[] = {
        {"missing", 0, dir.file("missing.mp4"), MMCore::kProbeOpenFailed},
        {"garbage", 0, garbage, MMCore::kProbeOpenFailed},
        {"empty", 0, empty, MMCore::kProbeOpenFailed},
        {"folder", 0, dir.path(), MMCore::kProbeOpenFailed},
        {"emptyPath", 0, "", MMCore::kProbeBadArgument},
        {"unknownFlags", 1, garbage, MMCore::kProbeBadArgument},
        // The probe reads local files only.
        {"network", 0, "http://127.0.0.1:9/clip.mp4", MMCore::kProbeOpenFailed},
    };
    for (const Case& c : cases) {
        MMCore::IMediaInput* input = nullptr;
        // On every failure input must also stay null, so a failed call hands back no object to
        // release.
        EXPECT_EQ(MMCore::createMediaInput(c.flags, c.path.c_str(), &input), c.expected) << c.name;
        EXPECT_EQ(input, nullptr) << c.name;
    }
    MMCore::IMediaInput* input = nullptr;
    // A null path and a null out pointer are argument errors as well, and are kept out of the
    // table because they do not fit its std::string path or its out pointer.
    EXPECT_EQ(MMCore::createMediaInput(0, nullptr, &input), MMCore::kProbeBadArgument);
    EXPECT_EQ(MMCore::createMediaInput(0, garbage.c_str(), nullptr), MMCore::kProbeBadArgument);
}

} // namespace
