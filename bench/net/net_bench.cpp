// Download benchmark on the local test site: dlhpr_download side by side with curl (one
// connection) and aria2c (-x 8), unthrottled and with each connection throttled;
// throughput, ratios and peak memory. Every program runs as its own process so that its
// peak memory is its own. Last, the detection latency (bench_videosite_detection, which
// sits beside this program): dlhpr_getMediaUrlInfo against a bare "yt-dlp -J".
//
//   net_bench [size in MiB (default 1024)] [throttle in MB/s per connection (default 20)]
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
#include <string>
#include <thread>
#include <vector>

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

void report(const char* name, const RunResult& r, double bytes, double baseline)
{
    const double mbps = r.exitCode == 0 ? bytes / r.seconds / 1e6 : 0.0;
    std::printf("  %-28s %8.1f MB/s  %6.2f s  peak %6.1f MB", name, mbps, r.seconds,
                r.peakKb / 1024.0);
    if (baseline > 0)
        std::printf("  x%.2f", mbps / baseline);
    if (r.exitCode != 0)
        std::printf("  FAILED (%d)", r.exitCode);
    std::printf("\n");
}

double rate(const RunResult& r, double bytes)
{
    return r.exitCode == 0 ? bytes / r.seconds / 1e6 : 0.0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 5 && std::strcmp(argv[1], "--child") == 0)
        return childDownload(argv[2], argv[3], argv[4]);

    const long mib = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 1024;
    const double throttleMB = argc > 2 ? std::strtod(argv[2], nullptr) : 20.0;
    const std::string self = "/proc/self/exe";
    char exe[4096] = {};
    if (readlink(self.c_str(), exe, sizeof exe - 1) <= 0)
        return 2;
    const std::string root = testsite::makeTempFolder("net-bench");
    const std::string outDir = root + "/out";
    mkdir(outDir.c_str(), 0755);
    const int64_t bytes = static_cast<int64_t>(mib) << 20;
    const int64_t smallBytes = bytes / 4;
    std::printf("making %ld MiB and %ld MiB files in %s\n", mib, mib / 4, root.c_str());
    if (!testsite::makePatternFile(root + "/big.bin", bytes) ||
        !testsite::makePatternFile(root + "/quarter.bin", smallBytes))
        return 2;
    testsite::CTestSite site;
    if (!site.start(root, 48))
        return 2;
    const std::string url = site.url("big.bin");
    const std::string target = outDir + "/download.bin";
    auto ours = [&](const std::string& link, const char* connections) {
        return runMeasured({exe, "--child", link, target, connections});
    };
    auto curl = [&](const std::string& link) {
        return runMeasured({"curl", "-s", "-f", "-o", target, link});
    };
    auto aria = [&] {
        return runMeasured({"aria2c", "-x", "8", "-s", "8", "-k", "1M", "--file-allocation=none",
                            "--allow-overwrite=true", "--auto-file-renaming=false",
                            "--console-log-level=error", "--summary-interval=0",
                            "--download-result=hide", "-q", "-d", outDir, "-o", "download.bin", url});
    };
    auto clean = [&] { std::remove(target.c_str()); };

    // A first read brings the file into the page cache, so every contender reads it
    // from memory.
    clean();
    curl(url);
    clean();

    std::printf("\nunthrottled, %ld MiB:\n", mib);
    const RunResult c1 = curl(url);
    clean();
    const double curlRate = rate(c1, bytes);
    report("curl (1 connection)", c1, bytes, 0);
    const RunResult o1 = ours(url, "1");
    clean();
    report("core, 1 connection", o1, bytes, curlRate);
    const RunResult o8 = ours(url, "8");
    clean();
    report("core, 8 connections", o8, bytes, curlRate);
    const RunResult a8 = aria();
    clean();
    report("aria2c -x 8", a8, bytes, curlRate);
    const RunResult q8 = ours(site.url("quarter.bin"), "8");
    clean();

    std::printf("\nthrottled to %.0f MB/s per connection:\n", throttleMB);
    site.setThrottle(static_cast<int64_t>(throttleMB * 1e6));
    // curl on the quarter file: it only shows the per-connection rate.
    const RunResult tc = curl(site.url("quarter.bin"));
    clean();
    report("curl (1 connection, 1/4 size)", tc, smallBytes, throttleMB);
    const RunResult t8 = ours(url, "8");
    clean();
    report("core, 8 connections", t8, bytes, throttleMB);
    const RunResult ta = aria();
    clean();
    report("aria2c -x 8", ta, bytes, throttleMB);
    site.setThrottle(0);

    const long idle = idleFrom(o8.output);
    const double aboveIdleMB = (o8.peakKb - idle) / 1024.0;
    const double growthMB = (o8.peakKb - q8.peakKb) / 1024.0;
    std::printf("\nmemory of dlhpr_download (8 connections): idle %.1f MB; peak %.1f MB for %ld MiB, "
                "%.1f MB for %ld MiB\n",
                idle / 1024.0, o8.peakKb / 1024.0, mib, q8.peakKb / 1024.0, mib / 4);
    std::printf("above idle: %.1f MB (1 connection %.1f MB); from 1/4 to the whole size: %+.1f MB\n",
                aboveIdleMB, (o1.peakKb - idleFrom(o1.output)) / 1024.0, growthMB);
    std::printf("curl peak %.1f MB, aria2c -x 8 peak %.1f MB\n", c1.peakKb / 1024.0, a8.peakKb / 1024.0);
    std::remove((root + "/big.bin").c_str());
    std::remove((root + "/quarter.bin").c_str());

    // Detection latency, by the program beside this one.
    const std::string detector = std::string(exe).substr(0, std::string(exe).rfind('/') + 1) + "bench_videosite_detection";
    std::printf("\ndetection latency (median of several runs):\n");
    const RunResult d = runMeasured({detector});
    std::printf("%s", d.output.c_str());
    if (d.exitCode != 0)
        std::printf("  FAILED (%d): %s\n", d.exitCode, detector.c_str());

    const double oneConn = rate(o1, bytes) / curlRate;
    const double throttled = rate(t8, bytes) / throttleMB;
    const bool pass = oneConn >= 0.95 && throttled >= 7.5 && aboveIdleMB <= 32.0 && growthMB <= 4.0;
    std::printf("\n%s: 1 connection %.2f x curl (want >= 0.95); 8 connections %.2f x curl, aria2c -x 8 "
                "%.2f x curl; throttled 8 connections %.2f x the per-connection rate (want >= 7.5, "
                "aria2c %.2f); memory %.1f MB above idle (want <= 32), %+.1f MB from 1/4 to the whole "
                "size (want <= 4)\n",
                pass ? "PASS" : "FAIL", oneConn, rate(o8, bytes) / curlRate, rate(a8, bytes) / curlRate,
                throttled, rate(ta, bytes) / throttleMB, aboveIdleMB, growthMB);
    return pass ? 0 : 1;
}
