// Side by side in one run, every contender a whole program started the same way (ours is
// media_job, beside this program): the join of a 200 MB picture file and its sound
// against "ffmpeg -i v -i a -map 0:v -map 1:a -c copy", and a 100-segment 720p HLS
// stream from the local test site against "ffmpeg -i playlist -c copy" and
// "yt-dlp --concurrent-fragments 8", unthrottled and with every connection throttled to
// 2 MB/s. The contenders alternate in every round (the one that starts a round moves
// on each time), each round writes a fresh file, and each side's fastest, median and
// slowest round are printed; the goals compare medians, and the join's slowest round must
// stay near its fastest. It also counts the connections our download opened and its peak
// memory above idle. PASS only when every goal printed holds; the last line is the figure,
// the join's ratio to ffmpeg (the HLS one with --only hls).
//
// Usage: media_bench_av_join_hls [--quick] [--nginx] [--rounds N] [--only join|hls]
// [folder]. --rounds sets the HLS rounds (7 by default, 5 at least) and the join's when
// above 21, its least. SAFFREL_BENCH_EACH=1 prints every run. The inputs are made once in
// the folder and reused. --only runs one of the two
// comparisons (and checks only its goals). --quick uses a 2-second picture and 10
// segments, one round each, in a folder of the run, to check that the benchmark works; its
// figures mean nothing. --nginx serves
// the unthrottled HLS runs from Debian's nginx (started and stopped here) instead of the
// in-process test site, which shares this machine's processors with the contenders. The
// throttled runs always come from the test site: nginx's limit_rate lets the first
// second's worth of every answer through at once, so segments smaller than that would
// not be throttled at all. The connections and memory are measured on the test site,
// whose log counts them.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "bench_nginx.h"
#include "bench_run.h"
#include "foundation/process.h"
#ifdef SAFFREL_HAVE_TESTSITE
#include "testsite/test_site.h"
#endif

namespace {

using Clock = std::chrono::steady_clock;

// A join round takes under a second, and a median over fewer rounds swings with whatever
// else the machine happens to do.
constexpr int kMinJoinRounds = 21;

struct SSide {
    std::string name;
    // Runs once, writing the output named for the round; false when it failed.
    std::function<bool(const std::string& output)> run;
    std::string extension;
};

struct SGoal {
    std::string text;
    bool met;
};
std::vector<SGoal> g_goals;
bool g_runFailed = false;

void goal(bool met, const std::string& text)
{
    g_goals.push_back({text, met});
    std::printf("  goal %-4s %s\n", met ? "met" : "MISS", text.c_str());
}

bool run(const std::vector<std::string>& argv, std::string* output = nullptr)
{
    const ProcessResult r = runProgram(argv);
    if (output)
        *output = r.output;
    if (r.exitCode != 0)
        std::fprintf(stderr, "%s failed (%d): %s\n", argv[0].c_str(), r.exitCode, r.output.c_str());
    return r.exitCode == 0;
}

bool ffmpeg(const std::vector<std::string>& args)
{
    std::vector<std::string> argv{"ffmpeg", "-nostdin", "-y", "-loglevel", "error"};
    argv.insert(argv.end(), args.begin(), args.end());
    return run(argv);
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

int64_t fileSize(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? int64_t(st.st_size) : -1;
}

// The times of one side, in seconds, one per round.
struct SSpread {
    double min = -1;
    double median = -1;
    double max = -1;
};

SSpread spread(const std::vector<double>& times)
{
    if (times.empty())
        return {};
    return {*std::min_element(times.begin(), times.end()), median(times),
            *std::max_element(times.begin(), times.end())};
}

// Every side once untimed, then `rounds` times; in round i the sides start at side i mod n.
// Each run writes a new file, removed (and the disk synced) before the next run starts the
// clock. Returns each side's spread; all -1 when a run failed.
std::vector<SSpread> compareSpread(const std::string& title, const std::string& folder,
                                   const std::vector<SSide>& sides, int rounds)
{
    std::printf("\n%s (%d rounds alternating; min / median / max):\n", title.c_str(), rounds);
    std::vector<std::vector<double>> times(sides.size());
    bool failed = false;
    // One untimed run of each side first, so that the first round does not pay alone for
    // bringing the programs and the inputs into memory.
    for (size_t s = 0; s < sides.size() && !failed; ++s) {
        const std::string output = folder + "/warm-up-" + std::to_string(s) + sides[s].extension;
        failed = !sides[s].run(output);
        std::remove(output.c_str());
    }
    for (int round = 0; round < rounds && !failed; ++round) {
        for (size_t k = 0; k < sides.size() && !failed; ++k) {
            const size_t s = (static_cast<size_t>(round) + k) % sides.size();
            const std::string output = folder + "/out-" + std::to_string(round) + "-" + std::to_string(s) +
                                       sides[s].extension;
            std::remove(output.c_str());
            ::sync();
            const auto start = Clock::now();
            failed = !sides[s].run(output);
            times[s].push_back(std::chrono::duration<double>(Clock::now() - start).count());
            if (std::getenv("SAFFREL_BENCH_EACH"))
                std::printf("    round %2d  %-44s %8.3f s\n", round, sides[s].name.c_str(), times[s].back());
            failed = failed || fileSize(output) <= 0;
            std::remove(output.c_str());
        }
    }
    std::vector<SSpread> spreads;
    for (size_t s = 0; s < sides.size(); ++s) {
        spreads.push_back(failed ? SSpread{} : spread(times[s]));
        const SSpread& m = spreads.back();
        std::printf("  %-44s %7.3f %7.3f %7.3f s", sides[s].name.c_str(), m.min, m.median, m.max);
        if (s > 0 && !failed)
            std::printf("   ours / this %.3f", spreads[0].median / m.median);
        std::printf("\n");
    }
    if (failed)
        std::printf("  a run failed\n");
    g_runFailed = g_runFailed || failed;
    return spreads;
}

// The medians of compareSpread.
std::vector<double> compare(const std::string& title, const std::string& folder, const std::vector<SSide>& sides,
                            int rounds)
{
    std::vector<double> medians;
    for (const SSpread& m : compareSpread(title, folder, sides, rounds))
        medians.push_back(m.median);
    return medians;
}

double ratio(const std::vector<double>& m, size_t other)
{
    return m[0] > 0 && m[other] > 0 ? m[0] / m[other] : 1e9;
}

#ifdef SAFFREL_HAVE_TESTSITE
// The playlist as the download layer saves it: every segment link absolute.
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
    setvbuf(stdout, nullptr, _IOLBF, 0);
    const bench::CBenchRun benchRun("bench_av_join_hls", argc, argv);
    if (!benchRun.ok())
        return 1;
    const bool quick = benchRun.quick();
    bool useNginx = false;
    int rounds = 0;
    std::string only;
    std::string folder;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--quick")
            continue;
        if (a == "--nginx")
            useNginx = true;
        else if (a == "--rounds" && i + 1 < argc)
            rounds = std::atoi(argv[++i]);
        else if (a == "--only" && i + 1 < argc)
            only = argv[++i];
        else
            folder = a;
    }
    if (!only.empty() && only != "join" && only != "hls") {
        std::fprintf(stderr, "--only takes join or hls\n");
        return 2;
    }
    const bool runJoin = only.empty() || only == "join", runHls = only.empty() || only == "hls";
    if (folder.empty())
        folder = quick ? benchRun.root() + "/media" : "/tmp/saffrel-bench-media";
    char exe[4096] = {};
    if (readlink("/proc/self/exe", exe, sizeof exe - 1) <= 0)
        return 2;
    const std::string job = std::string(exe).substr(0, std::string(exe).rfind('/') + 1) + "media_job";
    if (::access(job.c_str(), X_OK) != 0) {
        std::fprintf(stderr, "%s is missing\n", job.c_str());
        return 2;
    }
    // 40 s at 40 Mbit/s is 200 MB; one HLS segment per second.
    const std::string pictureSeconds = quick ? "2" : "40";
    const int64_t pictureMinBytes = quick ? 5'000'000 : 190'000'000;
    const int segments = quick ? 10 : 100;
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
    const std::string out = folder + "/out";
    ::mkdir(out.c_str(), 0755);
    const int hlsRounds = quick ? 1 : rounds > 0 ? std::max(5, rounds) : 7;
    const int joinRounds = quick ? 1 : std::max(kMinJoinRounds, rounds);
    double figure = 0;
    std::string figureText;

    if (runJoin) {
        const std::vector<SSpread> join = compareSpread(
            "join " + std::to_string((fileSize(picture) + 500'000) / 1'000'000) + " MB picture + sound", out,
            {{"media_job join", [&](const std::string& o) { return run({job, "join", sound, picture, o}); }, ".mp4"},
             {"ffmpeg -map 0:v -map 1:a -c copy",
              [&](const std::string& o) {
                  return ffmpeg({"-i", picture, "-i", sound, "-map", "0:v", "-map", "1:a", "-c", "copy", o});
              },
              ".mp4"}},
            joinRounds);
        const double vsFfmpeg = join[0].median > 0 && join[1].median > 0 ? join[0].median / join[1].median : 1e9;
        figure = vsFfmpeg;
        figureText = "media_job join / ffmpeg -c copy";
        const double steadiness = join[0].min > 0 ? join[0].max / join[0].min : 1e9;
        goal(vsFfmpeg <= 1.0, "join: ours / ffmpeg (medians) " + std::to_string(vsFfmpeg) + " <= 1.0");
        goal(steadiness <= 1.3, "join: our slowest / fastest round " + std::to_string(steadiness) + " <= 1.3");
    }

#ifdef SAFFREL_HAVE_TESTSITE
    if (runHls) {
        const std::string hls = folder + "/hls";
        ::mkdir(hls.c_str(), 0755);
        if (fileSize(hls + "/index.m3u8") <= 0) {
            std::printf("making a %d-segment HLS stream...\n", segments);
            const std::string seconds = std::to_string(segments);
            if (!ffmpeg({"-f", "lavfi", "-i", "testsrc2=size=1280x720:rate=25:duration=" + seconds, "-f", "lavfi",
                         "-i", "sine=frequency=440:sample_rate=48000:duration=" + seconds, "-c:v", "libx264",
                         "-preset", "ultrafast", "-g", "25", "-b:v", "3M", "-c:a", "aac", "-b:a", "128k", "-f", "hls",
                         "-hls_time", "1", "-hls_playlist_type", "vod", "-hls_segment_filename", hls + "/seg%03d.ts",
                         hls + "/index.m3u8"}))
                return 1;
        }
        int64_t streamBytes = 0;
        for (int i = 0; i < segments; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "/seg%03d.ts", i);
            streamBytes += std::max<int64_t>(0, fileSize(hls + name));
        }
        testsite::CTestSite site;
        if (!site.start(folder, 64))
            return 1;
        std::ifstream in(hls + "/index.m3u8");
        std::stringstream text;
        text << in.rdbuf();
        bench::CNginx nginx;
        std::string base = site.url("");
        const std::string slowBase = base;
        if (useNginx) {
            const int port = testsite::unusedPort();
            if (!nginx.start(folder, port, 2'000'000)) {
                std::fprintf(stderr, "nginx did not start (see %s/.nginx/error.log)\n", folder.c_str());
                return 2;
            }
            base = "http://127.0.0.1:" + std::to_string(port) + "/";
        }
        // Ours reads the playlist as the download layer saved it, with absolute links.
        const std::string saved = folder + "/saved.m3u8", savedSlow = folder + "/saved-slow.m3u8";
        std::ofstream(saved) << absolutePlaylist(text.str(), base + "hls");
        std::ofstream(savedSlow) << absolutePlaylist(text.str(), slowBase + "hls");
        const std::string savedSite = folder + "/saved-site.m3u8";
        std::ofstream(savedSite) << absolutePlaylist(text.str(), site.url("hls"));
        std::printf("\nHLS stream: %d segments, %.1f MB, served unthrottled by %s\n", segments, streamBytes / 1e6,
                    useNginx ? "nginx" : "the in-process test site");

        auto ours = [&](const std::string& playlist) {
            return SSide{"media_job hls (segments ahead)",
                         [&job, playlist](const std::string& o) { return run({job, "hls", playlist, o}); }, ".mp4"};
        };
        auto sequential = [&](const std::string& playlist) {
            return SSide{"media_job hls --sequential",
                         [&job, playlist](const std::string& o) {
                             return run({job, "hls", playlist, o, "--sequential"});
                         },
                         ".mp4"};
        };
        auto ffmpegSide = [](const std::string& url) {
            return SSide{"ffmpeg -i playlist -c copy",
                         [url](const std::string& o) { return ffmpeg({"-i", url, "-c", "copy", o}); }, ".mp4"};
        };
        // FFmpeg's HLS demuxer opens the next segment on a second connection while it reads
        // one (http_multiple, on by default for HTTP/1.1); switched off it fetches one
        // segment at a time.
        auto ffmpegOne = [](const std::string& url) {
            return SSide{"ffmpeg -http_multiple 0 -i playlist -c copy",
                         [url](const std::string& o) {
                             return ffmpeg({"-http_multiple", "0", "-i", url, "-c", "copy", o});
                         },
                         ".mp4"};
        };
        auto ytdlp = [](const std::string& url) {
            return SSide{"yt-dlp --concurrent-fragments 8",
                         [url](const std::string& o) {
                             return run({"yt-dlp", "--ignore-config", "--no-cache-dir", "--no-part", "-q",
                                         "--no-progress", "--concurrent-fragments", "8", "-o", o, url});
                         },
                         ".mp4"};
        };
        const std::string playlistUrl = base + "hls/index.m3u8", slowUrl = slowBase + "hls/index.m3u8";

        const std::vector<double> open = compare(
            "HLS, unthrottled", out, {ours(saved), ffmpegSide(playlistUrl), ytdlp(playlistUrl), sequential(saved)},
            hlsRounds);
        goal(ratio(open, 1) <= 1.0, "HLS unthrottled: ours / ffmpeg " + std::to_string(ratio(open, 1)) + " <= 1.0");
        if (!runJoin) {
            figure = ratio(open, 1);
            figureText = "media_job hls / ffmpeg -c copy, unthrottled";
        }

        // Connections and memory of one more download.
        site.resetConnectionLog();
        std::string report;
        setenv("SAFFREL_BENCH_RSS", "1", 1);
        const bool measured = run({job, "hls", savedSite, out + "/measured.mp4"}, &report);
        unsetenv("SAFFREL_BENCH_RSS");
        std::remove((out + "/measured.mp4").c_str());
        const int connections = site.connectionCount();
        long idleKb = 0, peakKb = 0;
        if (const size_t at = report.find("rss-kb "); at != std::string::npos)
            std::sscanf(report.c_str() + at, "rss-kb %ld %ld", &idleKb, &peakKb);
        const double aboveIdleMB = (peakKb - idleKb) / 1024.0;
        std::printf("\none download of %d segments: %d connections; memory idle %.1f MB, peak %.1f MB\n", segments,
                    connections, idleKb / 1024.0, peakKb / 1024.0);
        goal(measured && connections <= 8, "connections for " + std::to_string(segments) + " segments " +
                                               std::to_string(connections) + " <= 8 (the window)");
        goal(measured && peakKb > 0 && aboveIdleMB < 64.0,
             "peak memory above idle " + std::to_string(aboveIdleMB) + " MB < 64 MB");

        site.setThrottle(2'000'000);
        const std::vector<double> slow =
            compare("HLS, every connection throttled to 2 MB/s", out,
                    {ours(savedSlow), ffmpegOne(slowUrl), ffmpegSide(slowUrl), ytdlp(slowUrl)}, hlsRounds);
        site.setThrottle(0);
        goal(ratio(slow, 1) <= 1.0 / 6.0, "HLS throttled: ours / ffmpeg one segment at a time " +
                                              std::to_string(ratio(slow, 1)) + " <= 1/6 (0.167)");
        // ffmpeg with its two connections: eight connections can at best take a quarter of
        // its time.
        goal(ratio(slow, 2) <= 1.0 / 3.0, "HLS throttled: ours / ffmpeg (2 connections) " +
                                              std::to_string(ratio(slow, 2)) + " <= 1/3 (the bound is 1/4)");
        goal(ratio(slow, 3) <= 1.0,
             "HLS throttled: ours / yt-dlp --concurrent-fragments 8 " + std::to_string(ratio(slow, 3)) + " <= 1.0");
    }
#endif

    bool pass = true;
    for (const SGoal& g : g_goals)
        pass = pass && g.met;
    std::printf("\n%s: %zu goals", pass ? "PASS" : "FAIL", g_goals.size());
    for (const SGoal& g : g_goals) {
        if (!g.met)
            std::printf("; missed: %s", g.text.c_str());
    }
    std::printf("\n");
    bench::printFigure(figureText, figure < 1e9 ? figure : 0);
    // The quick run only shows that every contender runs; its figures decide nothing.
    if (quick)
        return g_runFailed ? 1 : 0;
    return pass ? 0 : 1;
}
