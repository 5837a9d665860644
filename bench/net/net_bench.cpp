// Download benchmark: dlhpr_download side by side with curl (one connection) and aria2c
// (-x 8), unthrottled and with each connection throttled; throughput, ratios and peak
// memory. Every contender is a whole program started the same way (ours is this program
// again, with --child), the contenders alternate in every round (the one that starts a
// round moves on each time), each run writes a fresh file, and the figures are medians
// of at least 5 rounds. Last, the detection latency (bench_videosite_detection, which
// sits beside this program): dlhpr_getMediaUrlInfo against a bare "yt-dlp -J". The last
// PASS only when every goal printed holds; the last line is the figure, one connection's
// speed against curl's.
//
// The files come from the in-process test site, whose own speed caps every contender
// near 1 GB/s, or with --nginx from Debian's nginx, started here on 127.0.0.1 with its
// own configuration (per-connection limit_rate for the throttled runs) and stopped at
// the end.
//
//   net_bench [--quick] [--nginx] [--rounds N] [size in MiB (default 1024)]
//             [throttle in MB/s per connection (default 20)]
//
// --quick downloads 8 MiB once per contender: it shows that every contender runs, and its
// figures decide nothing.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "bench_nginx.h"
#include "bench_run.h"
#include "net/download_manager.h"
#include "testsite/test_site.h"
#include "videosite/dlhpr.h"

extern char** environ;

namespace {

struct RunResult {
    int exitCode = -1;
    double seconds = 0.0;
    long peakKb = 0;
    std::string output;
};

// Runs argv as a child process; wall time, exit code, peak resident memory, stdout.
RunResult runMeasured(const std::vector<std::string>& args)
{
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    int pipeFd[2];
    RunResult r;
    if (pipe(pipeFd) != 0)
        return r;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFd[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFd[0]);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFd[1]);
    if (rc != 0) {
        close(pipeFd[0]);
        return r;
    }
    // The child's own high-water mark, read while it runs (the exit status's ru_maxrss
    // would include this process's memory, which a spawned child starts out sharing).
    std::thread reader([&r, fd = pipeFd[0]] {
        char buf[4096];
        for (ssize_t n; (n = read(fd, buf, sizeof buf)) > 0;)
            r.output.append(buf, static_cast<size_t>(n));
    });
    const std::string statusPath = "/proc/" + std::to_string(pid) + "/status";
    // Before exec the child still carries this program's name and memory.
    const std::string program = args[0].substr(args[0].rfind('/') + 1).substr(0, 15);
    int status = 0;
    bool execd = false;
    for (;;) {
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid)
            break;
        std::ifstream proc(statusPath);
        std::string line;
        long hwm = 0;
        while (std::getline(proc, line)) {
            if (line.rfind("VmHWM:", 0) == 0)
                hwm = std::strtol(line.c_str() + 6, nullptr, 10);
            if (line.rfind("Name:", 0) == 0)
                execd = line.find(program) != std::string::npos;
        }
        if (execd)
            r.peakKb = std::max(r.peakKb, hwm);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    reader.join();
    close(pipeFd[0]);
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    // The core's child reports its own final high-water mark, which is exact.
    const size_t at = r.output.find("peak ");
    if (at != std::string::npos)
        r.peakKb = std::strtol(r.output.c_str() + at + 5, nullptr, 10);
    return r;
}

long statusKb(const char* key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0)
            return std::strtol(line.c_str() + std::strlen(key), nullptr, 10);
    return 0;
}

long residentKb()
{
    return statusKb("VmRSS:");
}

long highWaterKb()
{
    return statusKb("VmHWM:");
}

// The child side: one download as the engine starts and polls it.
int childDownload(const std::string& url, const std::string& path, const std::string& connections)
{
    dlhpr_setProperty("options.downloadThreadCount", connections.c_str());
    dlhpr_setProperty("options.maxDownloadSpeed", "0");
    std::printf("idle %ld\n", residentKb());
    const uint64_t id = dlhpr_download(0, url.c_str(), path.c_str(), "");
    double percent = 0;
    int error = 0;
    bool completed = false;
    // The manager's wait ends the timing the moment the file is complete; the poll between
    // is the engine's.
    while (!net::CDownloadManager::instance().wait(static_cast<uint32_t>(id), std::chrono::milliseconds(100)))
        dlhpr_getProgress(id, &percent, &error, &completed, 0);
    dlhpr_getProgress(id, &percent, &error, &completed, 0);
    std::printf("error %d\n", error);
    std::printf("peak %ld\n", highWaterKb());
    return completed ? 0 : 1;
}

long idleFrom(const std::string& output)
{
    const size_t at = output.find("idle ");
    return at == std::string::npos ? 0 : std::strtol(output.c_str() + at + 5, nullptr, 10);
}

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// One contender: how it downloads `link` into `path`, and the bytes it fetches.
struct Contender {
    std::string name;
    std::function<RunResult(const std::string& path)> run;
    double bytes = 0;
};

// The medians of one contender's rounds.
struct Figures {
    double mbps = 0;     // 0 when a run failed
    double seconds = 0;
    long peakKb = 0;     // the highest of the rounds
    long idleKb = 0;     // ours only: memory before the download began
};

// Every contender `rounds` times; in round i the contenders start at contender i mod n.
// Each run writes a new file, removed before the next run starts.
std::vector<Figures> compare(const std::vector<Contender>& contenders, int rounds, const std::string& outDir)
{
    std::vector<std::vector<double>> seconds(contenders.size());
    std::vector<Figures> figures(contenders.size());
    std::vector<bool> failed(contenders.size(), false);
    for (int round = 0; round < rounds; ++round) {
        for (size_t k = 0; k < contenders.size(); ++k) {
            const size_t c = (static_cast<size_t>(round) + k) % contenders.size();
            const std::string path = outDir + "/download-" + std::to_string(round) + "-" + std::to_string(c) + ".bin";
            std::remove(path.c_str());
            const RunResult r = contenders[c].run(path);
            std::remove(path.c_str());
            failed[c] = failed[c] || r.exitCode != 0;
            seconds[c].push_back(r.seconds);
            figures[c].peakKb = std::max(figures[c].peakKb, r.peakKb);
            if (figures[c].idleKb == 0)
                figures[c].idleKb = idleFrom(r.output);
        }
    }
    for (size_t c = 0; c < contenders.size(); ++c) {
        figures[c].seconds = median(seconds[c]);
        figures[c].mbps = failed[c] || figures[c].seconds <= 0 ? 0 : contenders[c].bytes / figures[c].seconds / 1e6;
    }
    return figures;
}

void report(const Contender& c, const Figures& f, double baseline, const char* baselineName)
{
    std::printf("  %-30s %8.1f MB/s  %6.2f s  peak %6.1f MB", c.name.c_str(), f.mbps, f.seconds, f.peakKb / 1024.0);
    if (baseline > 0)
        std::printf("  x%.2f %s", f.mbps / baseline, baselineName);
    if (f.mbps <= 0)
        std::printf("  FAILED");
    std::printf("\n");
}

struct Goal {
    std::string text;
    bool met;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc == 5 && std::strcmp(argv[1], "--child") == 0)
        return childDownload(argv[2], argv[3], argv[4]);
    setvbuf(stdout, nullptr, _IOLBF, 0);
    const bench::CBenchRun run("net_bench", argc, argv);
    if (!run.ok())
        return 2;

    bool useNginx = false;
    int rounds = 5;
    std::vector<std::string> numbers;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--quick")
            continue;
        if (a == "--nginx")
            useNginx = true;
        else if (a == "--rounds" && i + 1 < argc)
            rounds = std::max(5, std::atoi(argv[++i]));
        else
            numbers.push_back(a);
    }
    const long mib = run.quick() ? 8 : numbers.size() > 0 ? std::strtol(numbers[0].c_str(), nullptr, 10) : 1024;
    if (run.quick())
        rounds = 1;
    const double throttleMB = numbers.size() > 1 ? std::strtod(numbers[1].c_str(), nullptr) : 20.0;
    char exe[4096] = {};
    if (readlink("/proc/self/exe", exe, sizeof exe - 1) <= 0)
        return 2;
    const std::string root = testsite::makeTempFolder("net-bench");
    chmod(root.c_str(), 0755);
    const std::string outDir = root + "-out";
    mkdir(outDir.c_str(), 0755);
    // Declared before the servers, so they have stopped when the folders go.
    const testsite::CFolderRemover removeRoot(root), removeOut(outDir);
    const int64_t bytes = static_cast<int64_t>(mib) << 20;
    const int64_t smallBytes = bytes / 4;
    std::printf("making %ld MiB and %ld MiB files in %s\n", mib, mib / 4, root.c_str());
    if (!testsite::makePatternFile(root + "/big.bin", bytes) ||
        !testsite::makePatternFile(root + "/quarter.bin", smallBytes))
        return 2;

    testsite::CTestSite site;
    bench::CNginx nginx;
    std::string base;
    std::string slowBase;  // the same files, throttled per connection
    if (useNginx) {
        const int port = testsite::unusedPort();
        if (!nginx.start(root, port, static_cast<int64_t>(throttleMB * 1e6))) {
            std::fprintf(stderr, "nginx did not start (see %s/.nginx/error.log)\n", root.c_str());
            return 2;
        }
        base = "http://127.0.0.1:" + std::to_string(port) + "/";
        slowBase = base + "slow/";
        std::printf("server: nginx on 127.0.0.1:%d\n", port);
    } else {
        if (!site.start(root, 48))
            return 2;
        base = site.url("");
        slowBase = base;
        std::printf("server: the in-process test site (its own speed caps every contender near 1 GB/s)\n");
    }
    auto ours = [&](const std::string& link, const char* connections) {
        return [link, connections, exe = std::string(exe)](const std::string& path) {
            return runMeasured({exe, "--child", link, path, connections});
        };
    };
    auto curl = [](const std::string& link) {
        return [link](const std::string& path) { return runMeasured({"curl", "-s", "-f", "-o", path, link}); };
    };
    auto aria = [](const std::string& link) {
        return [link](const std::string& path) {
            const size_t slash = path.rfind('/');
            return runMeasured({"aria2c", "-x", "8", "-s", "8", "-k", "1M", "--file-allocation=none",
                                "--allow-overwrite=true", "--auto-file-renaming=false", "--console-log-level=error",
                                "--summary-interval=0", "--download-result=hide", "-q", "-d", path.substr(0, slash),
                                "-o", path.substr(slash + 1), link});
        };
    };
    // A first read brings the files into the page cache, so every contender reads them
    // from memory.
    for (const char* name : {"big.bin", "quarter.bin"})
        curl(base + name)(outDir + "/warm.bin");
    std::remove((outDir + "/warm.bin").c_str());

    const std::string big = base + "big.bin";
    std::printf("\nunthrottled, %ld MiB, %d rounds, medians:\n", mib, rounds);
    const std::vector<Contender> open = {
        {"curl (1 connection)", curl(big), double(bytes)},
        {"core, 1 connection", ours(big, "1"), double(bytes)},
        {"core, 8 connections", ours(big, "8"), double(bytes)},
        {"aria2c -x 8", aria(big), double(bytes)},
        {"core, 8 connections, 1/4 size", ours(base + "quarter.bin", "8"), double(smallBytes)},
    };
    const std::vector<Figures> f = compare(open, rounds, outDir);
    const double curlRate = f[0].mbps;
    for (size_t i = 0; i < open.size(); ++i)
        report(open[i], f[i], i == 0 ? 0 : curlRate, "curl");

    std::printf("\nthrottled to %.0f MB/s per connection, %d rounds, medians:\n", throttleMB, rounds);
    if (!useNginx)
        site.setThrottle(static_cast<int64_t>(throttleMB * 1e6));
    const std::string slowBig = slowBase + "big.bin";
    // curl on the quarter file: it only shows the per-connection rate.
    const std::vector<Contender> slow = {
        {"curl (1 connection, 1/4 size)", curl(slowBase + "quarter.bin"), double(smallBytes)},
        {"core, 8 connections", ours(slowBig, "8"), double(bytes)},
        {"aria2c -x 8", aria(slowBig), double(bytes)},
    };
    const std::vector<Figures> t = compare(slow, rounds, outDir);
    for (size_t i = 0; i < slow.size(); ++i)
        report(slow[i], t[i], i == 0 ? 0 : (t[0].mbps > 0 ? t[0].mbps : throttleMB), "curl's per-connection rate");
    if (!useNginx)
        site.setThrottle(0);

    const Figures& o1 = f[1];
    const Figures& o8 = f[2];
    const Figures& q8 = f[4];
    const double aboveIdleMB = (o8.peakKb - o8.idleKb) / 1024.0;
    const double growthMB = (o8.peakKb - q8.peakKb) / 1024.0;
    std::printf("\nmemory of dlhpr_download (8 connections, highest of the rounds): idle %.1f MB; peak %.1f MB "
                "for %ld MiB, %.1f MB for %ld MiB\n",
                o8.idleKb / 1024.0, o8.peakKb / 1024.0, mib, q8.peakKb / 1024.0, mib / 4);
    std::printf("above idle: %.1f MB (1 connection %.1f MB); from 1/4 to the whole size: %+.1f MB\n", aboveIdleMB,
                (o1.peakKb - o1.idleKb) / 1024.0, growthMB);
    std::printf("curl peak %.1f MB, aria2c -x 8 peak %.1f MB\n", f[0].peakKb / 1024.0, f[3].peakKb / 1024.0);
    std::remove((root + "/big.bin").c_str());
    std::remove((root + "/quarter.bin").c_str());

    // Detection latency, by the program beside this one.
    const std::string detector = std::string(exe).substr(0, std::string(exe).rfind('/') + 1) + "bench_videosite_detection";
    std::printf("\ndetection latency (medians, alternating):\n");
    const RunResult d = run.quick() ? runMeasured({detector, "--quick"}) : runMeasured({detector});
    std::printf("%s", d.output.c_str());

    const double oneConn = curlRate > 0 ? o1.mbps / curlRate : 0;
    // The per-connection rate as curl measured it: nginx lets the first second's worth of
    // every answer through at once, which the nominal limit would not show.
    const double perConnection = t[0].mbps > 0 ? t[0].mbps : throttleMB;
    const double throttled = t[1].mbps / perConnection;
    std::vector<Goal> goals = {
        {"1 connection " + std::to_string(oneConn) + " x curl (want >= 0.95)", oneConn >= 0.95},
        {"throttled 8 connections " + std::to_string(throttled) + " x curl's per-connection rate (want >= 7.5)",
         throttled >= 7.5},
        {"memory " + std::to_string(aboveIdleMB) + " MB above idle (want <= 32)", o8.peakKb > 0 && aboveIdleMB <= 32.0},
        {"memory " + std::to_string(growthMB) + " MB more from 1/4 to the whole size (want <= 4)", growthMB <= 4.0},
        {"detection latency measured", d.exitCode == 0},
    };
    bool pass = true;
    std::printf("\n");
    for (const Goal& g : goals) {
        std::printf("  goal %-4s %s\n", g.met ? "met" : "MISS", g.text.c_str());
        pass = pass && g.met;
    }
    std::printf("\n%s: %zu goals; for comparison, 8 connections %.2f x curl, aria2c -x 8 %.2f x curl, aria2c "
                "throttled %.2f x the per-connection rate\n",
                pass ? "PASS" : "FAIL", goals.size(), curlRate > 0 ? o8.mbps / curlRate : 0,
                curlRate > 0 ? f[3].mbps / curlRate : 0, t[2].mbps / perConnection);
    std::remove(outDir.c_str());
    bench::printFigure("dlhpr_download, 1 connection / curl (time)", oneConn > 0 ? 1 / oneConn : 0);
    // The quick run only shows that every contender and the detection run.
    if (run.quick()) {
        bool ran = d.exitCode == 0;
        for (const std::vector<Figures>* all : {&f, &t})
            for (const Figures& one : *all)
                ran = ran && one.mbps > 0;
        return ran ? 0 : 1;
    }
    return pass ? 0 : 1;
}
