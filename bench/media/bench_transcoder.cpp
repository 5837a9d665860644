// Conversion speed against the ffmpeg program, side by side in one run: a 720p clip (30 s
// unless told) converted with the shipped H.264 MP4 preset, and the shipped MP3 320 kb/s
// extraction. The ffmpeg command lines are built from the same presets (same encoders, bit
// rates and sample rates; both sides choose their threads the same way, FFmpeg's automatic
// count), and the two sides take turns, each timed several times; the medians are compared.
// --quick converts a one-second clip once each way.
//
//   media_bench_transcoder [--quick] [clip seconds, default 30] [rounds, default 5]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "bench_job_waiter.h"
#include "bench_presets.h"
#include "bench_run.h"
#include "engine/preset_params.h"
#include "foundation/process.h"
#include "media/media_input.h"
#include "media/transcoder.h"

namespace fs = std::filesystem;

namespace {

double seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

double runOurs(const std::string& in, const std::string& out, Zorvat::IPreset* preset)
{
    fs::remove(out);
    const Tier0::TSmartPtr<bench::CJobWaiter> waiter(new bench::CJobWaiter);
    Tier0::TSmartPtr<MMConv::ISimpleTranscoder> job;
    const auto t0 = std::chrono::steady_clock::now();
    if (MMConv::createSimpleTranscoder(in.c_str(), out.c_str(), nullptr, preset, waiter.get(), &job, false) != 0 ||
        job->start() != 0 || !waiter->wait() || !waiter->finished()) {
        std::fprintf(stderr, "conversion to %s failed\n", out.c_str());
        return -1;
    }
    const double s = seconds(t0);
    job->close();
    return s;
}

double runFfmpeg(std::vector<std::string> argv)
{
    const auto t0 = std::chrono::steady_clock::now();
    const ProcessResult r = runProgram(argv);
    if (r.exitCode != 0) {
        std::fprintf(stderr, "ffmpeg failed: %s\n", r.output.c_str());
        return -1;
    }
    return seconds(t0);
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? -1 : v[v.size() / 2];
}

// The bit rate of a result's first stream of a kind (kb/s), to show both sides wrote alike.
long kbps(const std::string& path, MMCore::EStreamKind kind)
{
    Tier0::TSmartPtr<MMCore::IMediaInput> input;
    if (MMCore::createMediaInput(0, path.c_str(), &input) != 0)
        return -1;
    for (int i = 0; i < input->streamCount(); ++i) {
        Tier0::TSmartPtr<MMCore::IMediaStream> s;
        MMCore::TMediaValue v;
        if (input->getStream(i, &s) != 0 || s->getValue(MMCore::kValueMediaType, &v) != 0 || v.nValue != kind)
            continue;
        return s->getValue(MMCore::kValueBitrate, &v) == 0 ? static_cast<long>(v.nValue64 / 1000) : -1;
    }
    return -1;
}

struct SCase {
    const char* label;
    Zorvat::IPreset* preset;
    std::string ours, theirs;
    std::vector<std::string> ffmpegArgs;
    MMCore::EStreamKind shown;
    std::vector<double> oursTimes, theirTimes;
};

} // namespace

int main(int argc, char** argv)
{
    const bench::CBenchRun run("bench_transcoder", argc, argv);
    if (!run.ok())
        return 1;
    std::vector<std::string> numbers;
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]).rfind("--", 0) != 0)
            numbers.push_back(argv[i]);
    const double clipSeconds = run.quick() ? 1.0 : numbers.size() > 0 ? std::atof(numbers[0].c_str()) : 30.0;
    const int rounds = run.quick() ? 1 : numbers.size() > 1 ? std::max(5, std::atoi(numbers[1].c_str())) : 5;
    if (clipSeconds <= 0) {
        std::fprintf(stderr, "usage: %s [--quick] [clip seconds, default 30] [rounds, default 5]\n", argv[0]);
        return 2;
    }
    bench::CollectionPtr collection = bench::loadShippedPresets();
    bench::PresetPtr mp4 = bench::findPreset(collection.get(), "MP4", Zorvat::kCodecH264);
    bench::PresetPtr mp3 = bench::findPreset(collection.get(), "MP3", 0, 320000);
    if (!mp4 || !mp3)
        return 1;

    const fs::path dir = fs::temp_directory_path() / "saffrel_bench_transcoder";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string src = (dir / "clip720.mp4").string();
    const std::string d = std::to_string(clipSeconds);
    std::printf("making a %.0f-second 720p clip...\n", clipSeconds);
    if (runFfmpeg({"ffmpeg", "-hide_banner", "-nostdin", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                   "testsrc2=size=1280x720:rate=30:duration=" + d, "-f", "lavfi", "-i",
                   "anoisesrc=color=pink:amplitude=0.3:sample_rate=48000:duration=" + d, "-ac", "2", "-c:v",
                   "libx264", "-preset", "veryfast", "-b:v", "3M", "-c:a", "aac", "-b:a", "160k", "-shortest",
                   src}) < 0)
        return 1;

    // The ffmpeg side with the presets' own numbers. The MP4 preset lists 44100|48000 Hz,
    // which keeps the clip's 48000; the MP3 preset resamples to its 44100. "-threads 0"
    // is FFmpeg's automatic count, the one the library's codecs use.
    auto rate = [](int32_t bps) { return std::to_string(bps); };
    std::vector<SCase> cases = {
        {"720p to H.264 MP4", mp4.get(), (dir / "ours.mp4").string(), (dir / "ffmpeg.mp4").string(),
         {"-c:v", "libx264", "-b:v", rate(bench::videoInt(mp4.get(), "Bitrate")), "-c:a", "aac", "-b:a",
          rate(bench::audioInt(mp4.get(), "Bitrate"))},
         MMCore::kStreamVideo, {}, {}},
        {"MP3 320 kb/s extraction", mp3.get(), (dir / "ours.mp3").string(), (dir / "ffmpeg.mp3").string(),
         {"-vn", "-c:a", "libmp3lame", "-b:a", rate(bench::audioInt(mp3.get(), "Bitrate")), "-ar",
          std::to_string(bench::audioInt(mp3.get(), "SampleRate"))},
         MMCore::kStreamAudio, {}, {}},
    };
    for (int round = 0; round < rounds; ++round) {
        for (SCase& c : cases) {
            std::vector<std::string> argv = {"ffmpeg", "-hide_banner", "-nostdin", "-loglevel", "error",
                                             "-y", "-threads", "0", "-i", src, "-threads", "0"};
            argv.insert(argv.end(), c.ffmpegArgs.begin(), c.ffmpegArgs.end());
            argv.push_back(c.theirs);
            fs::remove(c.theirs);
            // Alternate who goes first, so neither side always meets a cold or warm cache.
            const bool oursFirst = round % 2 == 0;
            double ours = -1, theirs = -1;
            if (oursFirst)
                ours = runOurs(src, c.ours, c.preset);
            theirs = runFfmpeg(argv);
            if (!oursFirst)
                ours = runOurs(src, c.ours, c.preset);
            if (ours < 0 || theirs < 0)
                return 1;
            c.oursTimes.push_back(ours);
            c.theirTimes.push_back(theirs);
        }
    }

    // What the ffmpeg side spends before any work: starting the program, reading the clip's
    // header and one sound frame. The library reads the header too, so leaving all of it
    // out of ffmpeg's times (ratio*) favours ffmpeg a little.
    std::vector<double> startTimes;
    for (int round = 0; round < rounds; ++round) {
        const double t = runFfmpeg({"ffmpeg", "-hide_banner", "-nostdin", "-loglevel", "error", "-i", src,
                                    "-vn", "-frames:a", "1", "-f", "null", "-"});
        if (t < 0)
            return 1;
        startTimes.push_back(t);
    }

    const double start = median(startTimes);
    std::printf("%u hardware threads; median of %d rounds\n", std::thread::hardware_concurrency(), rounds);
    std::printf("%-26s %9s %9s %7s %9s   %s\n", "case", "saffrel", "ffmpeg", "ratio", "ratio*", "kb/s saffrel / ffmpeg");
    for (const SCase& c : cases) {
        const double ours = median(c.oursTimes);
        const double theirs = median(c.theirTimes);
        const double work = theirs - start;
        std::printf("%-26s %8.2fs %8.2fs %7.3f %9.3f   %ld / %ld\n", c.label, ours, theirs, ours / theirs,
                    work > 0 ? ours / work : 0.0, kbps(c.ours, c.shown), kbps(c.theirs, c.shown));
    }
    std::printf("ratio* leaves out ffmpeg's start (the program starting and reading the clip's header,\n"
                "one sound frame decoded): %.2fs\n", start);
    for (const SCase& c : cases) {
        std::printf("ffmpeg side of \"%s\": ffmpeg -threads 0 -i <clip> -threads 0", c.label);
        for (const std::string& a : c.ffmpegArgs)
            std::printf(" %s", a.c_str());
        std::printf(" <out>\n");
    }
    fs::remove_all(dir);
    bench::printFigure("saffrel / ffmpeg, 720p to H.264 MP4",
                       median(cases.front().oursTimes) / median(cases.front().theirTimes));
    return 0;
}
