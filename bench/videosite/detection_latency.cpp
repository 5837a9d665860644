// Detection latency on the local test site: dlhpr_getMediaUrlInfo against a bare
// "yt-dlp -J" of the same link, side by side, the two taking turns going first, median of
// 7 runs each. Ours runs inside this process, as the running program calls it; the other
// side is a whole program, so its start-up ("yt-dlp --version", median of 7) is measured
// and printed too. --quick runs each side once on the video page.
//
//   bench_videosite_detection [--quick]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "bench_run.h"
#include "foundation/data_buff.h"
#include "foundation/process.h"
#include "testsite/test_site.h"
#include "videosite/dlhpr.h"

namespace {

using Clock = std::chrono::steady_clock;

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    const bench::CBenchRun run("bench_detect", argc, argv);
    if (!run.ok())
        return 1;
    const std::string folder = testsite::makeTempFolder("bench_detect");
    // Declared before the site, so the site has stopped when the folder goes.
    const testsite::CFolderRemover removeFolder(folder);
    std::string error;
    if (!testsite::makeTestMedia(folder, &error)) {
        std::fprintf(stderr, "test media: %s\n", error.c_str());
        return 1;
    }
    testsite::CTestSite site;
    if (!site.start(folder))
        return 1;
    const int runs = run.quick() ? 1 : 7;
    std::vector<double> startup;
    for (int i = 0; i < runs; ++i) {
        const auto t0 = Clock::now();
        if (runProgram({"yt-dlp", "--version"}).exitCode != 0)
            return 1;
        startup.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }
    std::printf("%-24s yt-dlp --version %7.1f ms\n", "start-up", median(startup));
    std::vector<const char*> paths = {testsite::TestMediaFiles::kVideoPage, testsite::TestMediaFiles::kHlsPlaylist};
    if (run.quick())
        paths.resize(1);
    double figure = 0;
    for (const char* path : paths) {
        const std::string link = site.url(path);
        std::vector<double> ours, bare;
        // The two sides take turns going first, so neither always finds the caches warm.
        auto bareRun = [&] {
            const auto t0 = Clock::now();
            const ProcessResult r = runProgram({"yt-dlp", "-J", "--", link});
            bare.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
            return r.exitCode == 0;
        };
        auto ourRun = [&] {
            sys::DataBuff link2, json;
            int type = 0, flag = 0;
            uint64_t job = 0;
            const auto t0 = Clock::now();
            if (dlhpr_addJob(link.c_str(), &link2, &type, &flag, &job) != 0 || dlhpr_getMediaUrlInfo(job, &json) != 0)
                return false;
            ours.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
            dlhpr_removeJob(job);
            return true;
        };
        for (int i = 0; i < runs; ++i) {
            const bool ok = i % 2 == 0 ? bareRun() && ourRun() : ourRun() && bareRun();
            if (!ok)
                return 1;
        }
        std::printf("%-24s yt-dlp -J %7.1f ms   dlhpr_getMediaUrlInfo %7.1f ms   ratio %.3f\n", path, median(bare),
                    median(ours), median(ours) / median(bare));
        if (path == paths.front())
            figure = median(ours) / median(bare);
    }
    bench::printFigure("dlhpr_getMediaUrlInfo / yt-dlp -J, video page", figure);
    return 0;
}
