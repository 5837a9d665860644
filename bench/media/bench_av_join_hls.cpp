// Side by side in one run: the join of a 200 MB picture file and its sound against
// "ffmpeg -i v -i a -c copy", and a 100-segment HLS playlist from the local test site
// against "ffmpeg -i playlist -c copy". Prints the median times and their ratio.
//
// Usage: media_bench_av_join_hls [--quick] [folder]. The inputs are made once in the
// folder and reused. --quick uses a 2-second picture and 10 segments, to check that the
// benchmark works; its figures mean nothing.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "../bench_job_waiter.h"
#include "foundation/process.h"
#include "media/transcoder.h"
#ifdef SAFFREL_HAVE_TESTSITE
#include "testsite/test_site.h"
#endif

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRounds = 3;

bool ffmpeg(const std::vector<std::string>& args)
{
    std::vector<std::string> argv{"ffmpeg", "-nostdin", "-y", "-loglevel", "error"};
    argv.insert(argv.end(), args.begin(), args.end());
    const ProcessResult r = runProgram(argv);
    if (r.exitCode != 0)
        std::fprintf(stderr, "ffmpeg failed: %s\n", r.output.c_str());
    return r.exitCode == 0;
}

double seconds(const std::function<bool()>& work)
{
    const auto start = Clock::now();
    if (!work())
        return -1;
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

int64_t fileSize(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? int64_t(st.st_size) : -1;
}

bool runJob(const std::function<int(MMConv::ISimpleTransDelegate*, MMConv::ISimpleTranscoder**)>& create)
{
    auto* delegate = new bench::CJobWaiter;
    MMConv::ISimpleTranscoder* job = nullptr;
    int r = create(delegate, &job);
    if (r == 0) {
        r = job->start();
        if (r == 0)
            r = delegate->wait() ? delegate->result() : -1;
        job->close();
        job->release();
    }
    delegate->release();
    if (r != 0)
        std::fprintf(stderr, "job failed: %d %s\n", r, MMConv::resultText(r));
    return r == 0;
}

// Times ours and theirs in alternating rounds after one warm-up of each.
void compare(const char* what, const std::function<bool()>& ours, const std::function<bool()>& theirs)
{
    if (seconds(ours) < 0 || seconds(theirs) < 0) {
        std::printf("%s: failed\n", what);
        return;
    }
    std::vector<double> a, b;
    for (int i = 0; i < kRounds; ++i) {
        a.push_back(seconds(ours));
        b.push_back(seconds(theirs));
    }
    const double ma = median(a), mb = median(b);
    std::printf("%-36s saffrel %.3f s   ffmpeg %.3f s   ratio %.2f\n", what, ma, mb, ma / mb);
}

#ifdef SAFFREL_HAVE_TESTSITE
std::string absolutePlaylist(const std::string& text, const std::string& baseUrl)
{
    std::istringstream in(text);
    std::ostringstream out;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line[0] != '#')
            line = baseUrl + "/" + line;
        out << line << "\n";
    }
    return out.str();
}
#endif

} // namespace

int main(int argc, char** argv)
{
    bool quick = false;
    std::string folder;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--quick")
            quick = true;
        else
            folder = argv[i];
    }
    if (folder.empty())
        folder = quick ? "/tmp/saffrel-bench-media-quick" : "/tmp/saffrel-bench-media";
    // 40 s at 40 Mbit/s is 200 MB; one HLS segment per second.
    const std::string pictureSeconds = quick ? "2" : "40";
    const int64_t pictureMinBytes = quick ? 5'000'000 : 190'000'000;
    const std::string segments = quick ? "10" : "100";
    ::mkdir(folder.c_str(), 0755);
    const std::string picture = folder + "/picture.mp4", sound = folder + "/sound.m4a";
    if (fileSize(picture) < pictureMinBytes || fileSize(sound) <= 0) {
        std::printf("making the picture file...\n");
        if (!ffmpeg({"-f", "lavfi", "-i", "testsrc2=size=1280x720:rate=30:duration=" + pictureSeconds, "-c:v",
                     "libx264", "-preset", "ultrafast", "-b:v", "40M", "-minrate", "40M", "-maxrate", "40M",
                     "-bufsize", "20M", "-x264-params", "nal-hrd=cbr", picture}) ||
            !ffmpeg({"-f", "lavfi", "-i", "sine=frequency=440:sample_rate=48000:duration=" + pictureSeconds, "-ac",
                     "2", "-c:a", "aac", "-b:a", "128k", sound}))
            return 1;
    }
    std::printf("picture file %.1f MB\n", fileSize(picture) / 1e6);
    const std::string ours = folder + "/joined-ours.mp4", theirs = folder + "/joined-ffmpeg.mp4";
    const std::string joinTitle = "join " + std::to_string((fileSize(picture) + 500'000) / 1'000'000) +
                                  " MB picture + sound";
    compare(
        joinTitle.c_str(),
        [&] {
            return runJob([&](MMConv::ISimpleTransDelegate* d, MMConv::ISimpleTranscoder** job) {
                return MMConv::createAVJoinTranscoder(sound.c_str(), picture.c_str(), ours.c_str(),
                                                      MMCore::kMediaFormatUnknown, d, job);
            });
        },
        [&] { return ffmpeg({"-i", picture, "-i", sound, "-c", "copy", theirs}); });

#ifdef SAFFREL_HAVE_TESTSITE
    const std::string hls = folder + "/hls";
    ::mkdir(hls.c_str(), 0755);
    if (fileSize(hls + "/index.m3u8") <= 0) {
        std::printf("making a %s-segment HLS stream...\n", segments.c_str());
        if (!ffmpeg({"-f", "lavfi", "-i", "testsrc2=size=1280x720:rate=25:duration=" + segments, "-f", "lavfi",
                     "-i", "sine=frequency=440:sample_rate=48000:duration=" + segments, "-c:v", "libx264",
                     "-preset", "ultrafast", "-g", "25", "-b:v", "3M", "-c:a", "aac", "-b:a", "128k", "-f", "hls",
                     "-hls_time", "1", "-hls_playlist_type", "vod", "-hls_segment_filename", hls + "/seg%03d.ts",
                     hls + "/index.m3u8"}))
            return 1;
    }
    testsite::CTestSite site;
    if (!site.start(folder))
        return 1;
    std::ifstream in(hls + "/index.m3u8");
    std::stringstream text;
    text << in.rdbuf();
    const std::string saved = folder + "/saved.m3u8";
    std::ofstream(saved) << absolutePlaylist(text.str(), site.url("hls"));
    const std::string hlsOurs = folder + "/hls-ours.mp4", hlsTheirs = folder + "/hls-ffmpeg.mp4";
    const std::string hlsTitle = "HLS " + segments + " segments from the test site";
    compare(
        hlsTitle.c_str(),
        [&] {
            return runJob([&](MMConv::ISimpleTransDelegate* d, MMConv::ISimpleTranscoder** job) {
                return MMConv::createHlsDownloader(saved.c_str(), hlsOurs.c_str(), d, job, 0);
            });
        },
        [&] { return ffmpeg({"-i", site.url("hls/index.m3u8"), "-c", "copy", hlsTheirs}); });
#endif
    return 0;
}
