// Detection latency on the local test site: dlhpr_getMediaUrlInfo against a bare
// "yt-dlp -J" of the same link, side by side, alternating, median of several runs each.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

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

int main()
{
    const std::string folder = testsite::makeTempFolder("bench_detect");
    std::string error;
    if (!testsite::makeTestMedia(folder, &error)) {
        std::fprintf(stderr, "test media: %s\n", error.c_str());
        return 1;
    }
    testsite::CTestSite site;
    if (!site.start(folder))
        return 1;
    const int kRuns = 7;
    for (const char* path : {testsite::TestMediaFiles::kVideoPage, testsite::TestMediaFiles::kHlsPlaylist}) {
        const std::string link = site.url(path);
        std::vector<double> ours, bare;
        for (int i = 0; i < kRuns; ++i) {
            auto t0 = Clock::now();
            const ProcessResult r = runProgram({"yt-dlp", "-J", "--", link});
            bare.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
            if (r.exitCode != 0)
                return 1;
            sys::DataBuff link2, json;
            int type = 0, flag = 0;
            uint64_t job = 0;
            t0 = Clock::now();
            if (dlhpr_addJob(link.c_str(), &link2, &type, &flag, &job) != 0 || dlhpr_getMediaUrlInfo(job, &json) != 0)
                return 1;
            ours.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
            dlhpr_removeJob(job);
        }
        std::printf("%-24s yt-dlp -J %7.1f ms   dlhpr_getMediaUrlInfo %7.1f ms   ratio %.3f\n", path, median(bare),
                    median(ours), median(ours) / median(bare));
    }
    return 0;
}
