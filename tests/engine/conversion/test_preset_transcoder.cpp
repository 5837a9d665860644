// The simple transcoder: every shipped preset converts a clip into what it promises,
// missing or mistyped preset keys keep the source's values, and failures and stops keep
// the user's files and leave nothing behind.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include "engine/preset_params.h"
#include "ff_util.h"
#include "media/transcoder.h"
#include "media_test_util.h"
#include "tier0/dictionary.h"
#include "tier0/object.h"
#include "transcode_clips.h"
#include "zorvat/zorvat.h"

using namespace clips;
using mediatest::CRecordingDelegate;
using mediatest::newDelegate;
using mediatest::SRun;

namespace {

using PresetPtr = Tier0::TSmartPtr<Zorvat::IPreset>;
using DictPtr = Tier0::TSmartPtr<Tier0::IDictionary>;

std::string presetFile()
{
    // The preset file is looked up in the folder named by SAFFREL_SHARE_DIR, or in the current
    // folder when that variable is unset.
    const char* share = std::getenv("SAFFREL_SHARE_DIR");
    return std::string(share ? share : ".") + "/mac_Saffrel_preset.xml";
}

// A 2-second H.264/AAC source with real sound, so that encoders spend their bit rate; a
// grainy picture makes the picture encoders spend theirs too.
std::string makeSource(const TempDir& dir, const std::string& name = "source.mp4", double seconds = 2.0,
                       bool grainy = false)
{
    const std::string path = dir.file(name);
    std::vector<std::string> video = picture(seconds, "320x240");
    // The noise filter is appended to the fourth picture argument.
    if (grainy)
        video[3] += ",noise=alls=8:allf=t";
    // Sound and picture last the same number of seconds, so -shortest does not cut either one
    // here. The sound is 48 kHz stereo, which the later tests compare against.
    EXPECT_TRUE(ffmpeg(join({video,
                             {"-f", "lavfi", "-i",
                              "anoisesrc=color=pink:amplitude=0.3:sample_rate=48000:duration=" + std::to_string(seconds),
                              "-ac", "2", "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", "-c:a",
                              "aac", "-b:a", "160k", "-shortest"}}),
                       path));
    return path;
}

SRun convert(const std::string& in, const std::string& out, Zorvat::IPreset* preset)
{
    auto delegate = newDelegate();
    Tier0::TSmartPtr<MMConv::ISimpleTranscoder> job;
    const int created =
        MMConv::createSimpleTranscoder(in.c_str(), out.c_str(), nullptr, preset, delegate.get(), &job, false);
    // runJob receives the creation result too, so a job that was never created still yields an
    // SRun whose created field holds the failure code.
    return mediatest::runJob(created, job.get(), *delegate, std::chrono::seconds(120));
}

std::vector<std::string> names(const TempDir& dir)
{
    return mediatest::listFolder(dir.path());
}

std::vector<int32_t> dictInts(Tier0::IDictionary* dict, const char* key)
{
    Tier0::TSmartPtr<Tier0::IDictionaryValue> value;
    // Any failure gives an empty vector: a null dictionary, a missing key, a type that is not an
    // int array, or a failed read.
    if (!dict || dict->get(key, &value) != 0)
        return {};
    Tier0::TDictValueInfo info{};
    value->info(&info);
    if (info.type != Tier0::kDictIntArray)
        return {};
    // At most 16 numbers are read. size goes in as the buffer's bytes and comes back as the bytes
    // read, so two numbers resize the vector to 2.
    std::vector<int32_t> v(16);
    size_t size = v.size() * sizeof(int32_t);
    if (value->read(v.data(), &size) != 0)
        return {};
    v.resize(size / sizeof(int32_t));
    return v;
}

int32_t dictInt(Tier0::IDictionary* dict, const char* key)
{
    const std::vector<int32_t> v = dictInts(dict, key);
    // 0 stands for both unset and mistyped, and the checks below read 0 as "the preset does not
    // say".
    return v.empty() ? 0 : v.front();
}

PresetPtr makePreset(uint32_t flags, int32_t format)
{
    PresetPtr preset;
    EXPECT_EQ(createPreset(&preset), 0);
    Zorvat::TPresetAttr attr{};
    attr.flags = flags;
    preset->setAttr(&attr);
    // Format 0 leaves MediaFormat unset, so the output's extension decides the container (the
    // "byname.mkv" row).
    if (format) {
        DictPtr cont;
        preset->getContDict(&cont);
        Tier0::dictSetInts(cont.get(), "MediaFormat", &format, 1);
    }
    return preset;
}

void setInt(Zorvat::IPreset* preset, bool video, const char* key, int32_t value)
{
    DictPtr dict;
    // video picks the picture dictionary, and false picks the sound dictionary.
    video ? preset->getVDict(&dict) : preset->getADict(&dict);
    Tier0::dictSetInts(dict.get(), key, &value, 1);
}

TEST(Transcoder, EveryShippedPresetConverts)
{
    Tier0::TSmartPtr<Zorvat::IPresetCollection> collection;
    ASSERT_EQ(loadPresetCollection(presetFile().c_str(), &collection), 0) << presetFile();
    TempDir dir;
    const std::string source = makeSource(dir, "source.mp4", 2.0, true);
    const SMediaProbe src = probeMedia(source);
    ASSERT_TRUE(src.opened);

    int converted = 0;
    for (uint64_t i = 0; i < collection->count(); ++i) {
        PresetPtr preset;
        ASSERT_EQ(collection->get(static_cast<unsigned long>(i), &preset), 0);
        const Zorvat::TPresetAttr attr = *preset->getAttr();
        // Presets in the "ORIGINAL" category are skipped.
        if (std::string(attr.category) == "ORIGINAL")
            continue;
        const std::string label = std::string(attr.category) + " / " + attr.name;
        SCOPED_TRACE(label);
        DictPtr cont, audio, video;
        preset->getContDict(&cont);
        preset->getADict(&audio);
        preset->getVDict(&video);

        // Each output is named by the preset's index and extension, so no two presets write to the
        // same path.
        const std::string out = dir.file("out" + std::to_string(i) + "." + attr.extension);
        const SRun run = convert(source, out, preset.get());
        ASSERT_EQ(run.created, 0);
        ASSERT_TRUE(run.ended);
        EXPECT_TRUE(run.finished) << "result " << run.result;
        // Exactly one ending event must reach the delegate.
        EXPECT_EQ(run.terminals, 1);
        const SMediaProbe p = probeMedia(out);
        ASSERT_TRUE(p.opened);
        EXPECT_EQ(p.format, dictInt(cont.get(), "MediaFormat"));
        EXPECT_NEAR(static_cast<double>(p.durationMs), static_cast<double>(src.durationMs), 150.0);
        if (attr.flags & Zorvat::kPresetHasVideo) {
            EXPECT_EQ(p.videoCodec, dictInt(video.get(), "Codec"));
            EXPECT_EQ(p.width, 320);
            EXPECT_EQ(p.height, 240);
        } else {
            EXPECT_EQ(p.videoCodec, -1) << "a sound preset drops the picture";
        }
        EXPECT_EQ(p.audioCodec, dictInt(audio.get(), "Codec"));
        const int32_t channels = dictInt(audio.get(), "ChannelLayout");
        // A preset with no ChannelLayout must keep the source's 2 channels.
        EXPECT_EQ(p.channels, channels ? channels : 2);
        // The source's 48 kHz stays when the preset lists it, else the first listed rate.
        const std::vector<int32_t> rates = dictInts(audio.get(), "SampleRate");
        // Example: rates {44100, 48000} keep 48000, while {22050, 44100} give 22050. No listed
        // rates keep 48000.
        const bool keeps = rates.empty() || std::find(rates.begin(), rates.end(), 48000) != rates.end();
        EXPECT_EQ(p.sampleRate, keeps ? 48000 : rates.front());
        // Sound-only files: the container's rate is the sound's. Lossy codecs spend about
        // what the preset asks; FFmpeg's AAC encoder stops near 300 kb/s whatever it is asked.
        const int32_t bitrate = dictInt(audio.get(), "Bitrate");
        // Example: a preset asking 320000 is expected at 300000 ± 60000, and one asking 128000 at
        // 128000 ± 25600.
        const double soundRate = std::min(bitrate, 300000);
        // The sound rate is checked when the stream reports one. For a sound-only preset it is
        // also checked through the container's overall rate.
        if (bitrate && (p.audioBitrate > 0 || !(attr.flags & Zorvat::kPresetHasVideo))) {
            const double got = static_cast<double>(p.audioBitrate > 0 ? p.audioBitrate : p.bitrate);
            EXPECT_NEAR(got, soundRate, soundRate * 0.2) << "sound bit rate";
        }
        // x264's average rate overshoots on a clip this short (as the ffmpeg program's
        // does), hence the wide margin; a rate left unapplied lands far outside it. A
        // container that tells no stream rate is measured as a whole.
        const int32_t videoRate = dictInt(video.get(), "Bitrate");
        if (videoRate && (attr.flags & Zorvat::kPresetHasVideo)) {
            const bool whole = p.videoBitrate <= 0;
            const double got = static_cast<double>(whole ? p.bitrate : p.videoBitrate);
            // Measured as a whole, the sound counts too. Example: 1000000 for the picture plus
            // 128000 for the sound expects 1128000 ± 451200.
            const double expected = videoRate + (whole ? soundRate : 0.0);
            EXPECT_NEAR(got, expected, expected * 0.4) << "picture bit rate";
        }
        ++converted;
    }
    EXPECT_GT(converted, 0);
    // No ".part" name may be left in the folder after all these conversions.
    for (const std::string& name : names(dir))
        EXPECT_EQ(name.find(".part"), std::string::npos) << name;
}

// Presets built in code carry only some keys; a key that is missing, zero or of another
// type keeps what the source has.
TEST(Transcoder, MissingZeroOrMistypedKeysKeepTheSource)
{
    TempDir dir;
    const std::string source = makeSource(dir);

    struct Case {
        const char* name;
        void (*shape)(Zorvat::IPreset*);
        // Source values from makeSource are 320x240, 48000 Hz and 2 channels, which every row
        // except the shaped ones expects back.
        int64_t width, height, sampleRate, channels;
    };
    const Case cases[] = {
        {"zeros",
         [](Zorvat::IPreset* p) {
             setInt(p, false, "SampleRate", 0);
             setInt(p, false, "ChannelLayout", 0);
             setInt(p, false, "Bitrate", 0);
             setInt(p, true, "Width", 0);
             setInt(p, true, "Height", 0);
         },
         320, 240, 48000, 2},
        {"mistyped",
         [](Zorvat::IPreset* p) {
             DictPtr a, v;
             p->getADict(&a);
             p->getVDict(&v);
             // A string and a pair are not int arrays, so the transcoder must ignore them as if
             // the keys were missing.
             Tier0::dictSetString(a.get(), "SampleRate", "22050", 5);
             Tier0::dictSetPair(a.get(), "ChannelLayout", 1, 1);
             Tier0::dictSetString(v.get(), "Width", "640", 3);
             Tier0::dictSetPair(v.get(), "Height", 480, 480);
         },
         320, 240, 48000, 2},
        {"missing", [](Zorvat::IPreset*) {}, 320, 240, 48000, 2},
        // Only a width: the height follows the picture's shape.
        {"widthOnly", [](Zorvat::IPreset* p) { setInt(p, true, "Width", 160); }, 160, 120, 48000, 2},
        {"monoAt22k",
         [](Zorvat::IPreset* p) {
             setInt(p, false, "SampleRate", 22050);
             setInt(p, false, "ChannelLayout", 1);
         },
         320, 240, 22050, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh MP4 preset with both stream flags and both codecs set, so only
        // the shaped keys differ between cases.
        PresetPtr preset = makePreset(Zorvat::kPresetHasAudio | Zorvat::kPresetHasVideo, Zorvat::kFormatMp4);
        setInt(preset.get(), true, "Codec", Zorvat::kCodecH264);
        setInt(preset.get(), false, "Codec", Zorvat::kCodecAac);
        c.shape(preset.get());
        const std::string out = dir.file(std::string(c.name) + ".mp4");
        const SRun run = convert(source, out, preset.get());
        ASSERT_EQ(run.created, 0);
        ASSERT_TRUE(run.ended);
        EXPECT_TRUE(run.finished) << run.result;
        const SMediaProbe p = probeMedia(out);
        EXPECT_EQ(p.videoCodec, 2);
        EXPECT_EQ(p.audioCodec, 0x10003);
        EXPECT_EQ(p.width, c.width);
        EXPECT_EQ(p.height, c.height);
        EXPECT_EQ(p.sampleRate, c.sampleRate);
        EXPECT_EQ(p.channels, c.channels);
    }
}

// No codecs at all: the streams are copied into the new container, and a container that
// cannot hold a codec gets its own.
TEST(Transcoder, PresetWithoutCodecsKeepsTheSourceCodecs)
{
    TempDir dir;
    const std::string source = makeSource(dir);
    struct Case {
        const char* file;
        int32_t format;
        int64_t video, audio;
    };
    const Case cases[] = {
        {"copy.mkv", Zorvat::kFormatMatroska, 2, 0x10003},
        {"copy.mov", Zorvat::kFormatMov, 2, 0x10003},
        // WebM holds neither H.264 nor AAC: its own codecs, VP9 and Opus
        {"native.webm", Zorvat::kFormatWebm, 11, 0x1000C},
        {"byname.mkv", 0, 2, 0x10003},                   // no format: the output's extension
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Flags 0 and no codec keys: only the container varies.
        PresetPtr preset = makePreset(0, c.format);
        const SRun run = convert(source, dir.file(c.file), preset.get());
        ASSERT_EQ(run.created, 0);
        EXPECT_TRUE(run.finished) << run.result;
        const SMediaProbe p = probeMedia(dir.file(c.file));
        EXPECT_EQ(p.videoCodec, c.video);
        EXPECT_EQ(p.audioCodec, c.audio);
    }
}

// What an encoder made of the first picture and sound streams, read with libavformat.
struct SEncoded {
    // Stays 0/1 when the file has no picture stream.
    AVRational frameRate{0, 1};
    AVRational displayAspect{0, 1};
    // Stays -1 until a picture stream is found, and the loop uses that to read only the first one.
    int pixelFormat = -1;
    int profile = -1;
    // The container's overall bit rate, which the MP3 quality-scale checks compare.
    int64_t bitrate = 0;
};

SEncoded readEncoded(const std::string& path)
{
    SEncoded e;
    MMConv::ff::InputPtr input;
    if (MMConv::ff::openLocalInput(path, nullptr, input) < 0)
        return e;
    e.bitrate = input->bit_rate;
    for (unsigned i = 0; i < input->nb_streams; ++i) {
        AVStream* st = input->streams[i];
        const AVCodecParameters* par = st->codecpar;
        if (par->codec_type != AVMEDIA_TYPE_VIDEO || e.pixelFormat >= 0)
            continue;
        e.frameRate = st->avg_frame_rate;
        // An unknown aspect is reported as 0/1, and std::max makes it count as 1:1. Example:
        // 320x240 with 4:3 pixels gives 1280:720, which reduces to 16:9.
        const AVRational sar = av_guess_sample_aspect_ratio(input.get(), st, nullptr);
        av_reduce(&e.displayAspect.num, &e.displayAspect.den, int64_t(par->width) * std::max(sar.num, 1),
                  int64_t(par->height) * std::max(sar.den, 1), 1000);
        e.pixelFormat = par->format;
        e.profile = par->profile;
    }
    return e;
}

// Frame rate, display aspect, pixel format, quality scale and encoder options of a preset
// reach the encoders.
TEST(Transcoder, PresetParametersReachTheEncoders)
{
    TempDir dir;
    const std::string source = makeSource(dir);

    // A picture-only preset asking for a pixel format, 10 frames per second and a 16:9 display.
    PresetPtr picture = makePreset(Zorvat::kPresetHasVideo, Zorvat::kFormatMp4);
    setInt(picture.get(), true, "Codec", Zorvat::kCodecH264);
    setInt(picture.get(), true, "FrameFmt", AV_PIX_FMT_YUV444P);
    DictPtr v;
    picture->getVDict(&v);
    Tier0::dictSetPair(v.get(), "FrameRate", 10, 1);
    Tier0::dictSetPair(v.get(), "DAR", 16, 9);
    const std::string shaped = dir.file("shaped.mp4");
    ASSERT_TRUE(convert(source, shaped, picture.get()).finished);
    const SMediaProbe p = probeMedia(shaped);
    EXPECT_EQ(p.audioCodec, -1) << "a picture-only preset drops the sound";
    EXPECT_NEAR(static_cast<double>(p.durationMs), 2000.0, 150.0);
    // A clean decode confirms the 10 fps, 4:4:4 stream is whole.
    EXPECT_TRUE(mediatest::decodesCleanly(shaped));
    const SEncoded e = readEncoded(shaped);
    EXPECT_EQ(av_cmp_q(e.frameRate, AVRational{10, 1}), 0) << e.frameRate.num << "/" << e.frameRate.den;
    EXPECT_EQ(av_cmp_q(e.displayAspect, AVRational{16, 9}), 0) << e.displayAspect.num << ":" << e.displayAspect.den;
    EXPECT_EQ(e.pixelFormat, AV_PIX_FMT_YUV444P);

    // Encoder options as the preset's text.
    PresetPtr baseline = makePreset(Zorvat::kPresetHasVideo, Zorvat::kFormatMp4);
    setInt(baseline.get(), true, "Codec", Zorvat::kCodecH264);
    baseline->getVDict(&v);
    // The options are space-separated key=value pairs.
    const std::string options = "profile=baseline preset=ultrafast";
    Tier0::dictSetString(v.get(), "AdditionalCodecParam", options.data(), options.size());
    ASSERT_TRUE(convert(source, dir.file("baseline.mp4"), baseline.get()).finished);
    // The constrained bit is masked off, so both baseline and constrained baseline pass.
    EXPECT_EQ(readEncoded(dir.file("baseline.mp4")).profile & ~FF_PROFILE_H264_CONSTRAINED, FF_PROFILE_H264_BASELINE);

    // A quality scale instead of a bit rate: LAME's best and its smallest VBR settings.
    int64_t rates[2] = {};
    for (int k = 0; k < 2; ++k) {
        PresetPtr mp3 = makePreset(Zorvat::kPresetHasAudio, Zorvat::kFormatMp3);
        setInt(mp3.get(), false, "Codec", Zorvat::kCodecMp3);
        // QScale 1 and 9 are the two VBR settings the comment above names.
        setInt(mp3.get(), false, "QScale", k == 0 ? 1 : 9);
        const std::string out = dir.file("q" + std::to_string(k) + ".mp3");
        ASSERT_TRUE(convert(source, out, mp3.get()).finished);
        rates[k] = readEncoded(out).bitrate;
    }
    // The best setting must spend over twice the smallest, and the smallest must stay under 100
    // kb/s.
    EXPECT_GT(rates[0], 2 * rates[1]) << rates[0] << " " << rates[1];
    EXPECT_LT(rates[1], 100000);
}

TEST(Transcoder, FailuresKeepTheUsersFiles)
{
    TempDir dir;
    const std::string source = makeSource(dir);
    PresetPtr mp3 = makePreset(Zorvat::kPresetHasAudio, Zorvat::kFormatMp3);
    setInt(mp3.get(), false, "Codec", Zorvat::kCodecMp3);

    // An existing file at the output path is never replaced.
    const std::string taken = dir.file("taken.mp3");
    ASSERT_TRUE(mediatest::writeFile(taken, "user data"));
    // Creation itself fails with kResultOutputExists, so no job runs and the file keeps its bytes.
    EXPECT_EQ(convert(source, taken, mp3.get()).created, MMConv::kResultOutputExists);
    EXPECT_EQ(mediatest::readFile(taken), "user data");

    // A missing input fails at once.
    EXPECT_EQ(convert(dir.file("missing.mp4"), dir.file("a.mp3"), mp3.get()).created, MMConv::kResultInputOpen);
    // An empty input path, or a null preset, is rejected as kResultBadArgument before anything is
    // opened.
    EXPECT_EQ(convert("", dir.file("a.mp3"), mp3.get()).created, MMConv::kResultBadArgument);
    EXPECT_EQ(convert(source, dir.file("a.mp3"), nullptr).created, MMConv::kResultBadArgument);

    // Failures while running end with one onError, keep the input and leave no file.
    const std::string garbage = dir.file("garbage.mp4");
    // 8192 bytes of 'x' form a file no reader accepts.
    ASSERT_TRUE(mediatest::writeFile(garbage, std::string(8192, 'x')));
    const std::string silent = dir.file("silent.mp4");
    // A picture-only clip gives the sound-only preset no stream to convert.
    ASSERT_TRUE(ffmpeg(join({picture(1.0), {"-c:v", "libx264", "-preset", "ultrafast"}}), silent));
    PresetPtr unknownCodec = makePreset(Zorvat::kPresetHasAudio, Zorvat::kFormatMp3);
    // The test expects no encoder to exist for this id.
    setInt(unknownCodec.get(), false, "Codec", 0x10099);

    struct Case {
        const char* name;
        std::string input;
        Zorvat::IPreset* preset;
        int result;
    };
    const Case cases[] = {
        {"unreadable", garbage, mp3.get(), MMConv::kResultInputOpen},
        {"noSound", silent, mp3.get(), MMConv::kResultNoStream},
        {"noEncoder", source, unknownCodec.get(), MMConv::kResultUnsupported},
    };
    const std::string sourceBytes = mediatest::readFile(source);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string before = mediatest::readFile(c.input);
        const std::string out = dir.file(std::string(c.name) + ".mp3");
        // These jobs are created and started; each failure must come while the job runs.
        const SRun run = convert(c.input, out, c.preset);
        ASSERT_EQ(run.created, 0);
        ASSERT_TRUE(run.ended);
        EXPECT_FALSE(run.finished);
        EXPECT_EQ(run.terminals, 1);
        EXPECT_EQ(run.result, c.result);
        // The failed job left no output.
        EXPECT_FALSE(mediatest::fileExists(out));
        // The input's bytes are the same as before the run.
        EXPECT_EQ(mediatest::readFile(c.input), before);
    }
    for (const std::string& name : names(dir))
        EXPECT_EQ(name.find(".part"), std::string::npos) << name;
}

TEST(Transcoder, StopEndsWithOneErrorAndNoFile)
{
    TempDir dir;
    const std::string source = dir.file("long.mp4");
    // A 30-second 640x480 source at 4 Mb/s is long enough to still be converting when stop is
    // called.
    ASSERT_TRUE(ffmpeg(join({picture(30.0, "640x480"), tone(30.0),
                             {"-c:v", "libx264", "-preset", "ultrafast", "-c:a", "aac"}}),
                       source));
    PresetPtr preset = makePreset(Zorvat::kPresetHasAudio | Zorvat::kPresetHasVideo, Zorvat::kFormatMp4);
    setInt(preset.get(), true, "Codec", Zorvat::kCodecH264);
    setInt(preset.get(), true, "Bitrate", 4000000);
    setInt(preset.get(), false, "Codec", Zorvat::kCodecAac);

    auto delegate = newDelegate();
    Tier0::TSmartPtr<MMConv::ISimpleTranscoder> job;
    const std::string out = dir.file("stopped.mp4");
    ASSERT_EQ(MMConv::createSimpleTranscoder(source.c_str(), out.c_str(), nullptr, preset.get(), delegate.get(),
                                             &job, false),
              0);
    ASSERT_EQ(job->start(), 0);
    // Stopping only after progress arrives makes the stop land while the job runs, not before it
    // starts.
    ASSERT_TRUE(delegate->waitProgress(2));
    job->stop();
    ASSERT_TRUE(delegate->waitEnd(std::chrono::seconds(30)));
    // A stop ends with one onError and reports kResultStopped, not a finish.
    EXPECT_EQ(delegate->events().back(), CRecordingDelegate::EEvent::Error);
    EXPECT_EQ(delegate->terminalCount(), 1);
    EXPECT_EQ(job->result(), MMConv::kResultStopped);
    // After close, neither the output nor any temporary file is left; the folder holds only the
    // source.
    job->close();
    EXPECT_FALSE(mediatest::fileExists(out));
    EXPECT_EQ(names(dir), std::vector<std::string>{"long.mp4"});
}

} // namespace
