// One transcoder job as a whole program, so that a benchmark can time it the way it
// times the ffmpeg program: start-up, the job, exit.
//
//   media_job join <sound file> <picture file> <output>
//   media_job hls <saved playlist> <output> [--sequential]
//
// --sequential fetches the segments one after the other (no read-ahead). Exits with 0
// or the job's result code; with SAFFREL_BENCH_RSS set it prints to standard error
// "rss-kb <idle> <peak>", the resident memory before the job and the peak.
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "../bench_job_waiter.h"
#include "hls_io.h"
#include "media/transcoder.h"

namespace {

long residentKb()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atol(line.c_str() + 6);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string kind = argc > 1 ? argv[1] : "";
    if (!((kind == "join" && argc == 5) || (kind == "hls" && (argc == 4 || argc == 5)))) {
        std::fprintf(stderr, "usage: media_job join <sound> <picture> <output>\n"
                             "       media_job hls <playlist> <output> [--sequential]\n");
        return 2;
    }
    if (kind == "hls" && argc == 5)
        MMConv::CHlsIo::setPrefetching(std::string(argv[4]) != "--sequential");
    const long idleKb = residentKb();
    auto* waiter = new bench::CJobWaiter;
    MMConv::ISimpleTranscoder* job = nullptr;
    int r = kind == "join" ? MMConv::createAVJoinTranscoder(argv[2], argv[3], argv[4], MMCore::kMediaFormatUnknown,
                                                            waiter, &job)
                           : MMConv::createHlsDownloader(argv[2], argv[3], waiter, &job, 0);
    if (r == 0) {
        r = job->start();
        if (r == 0)
            r = waiter->wait() ? waiter->result() : -1;
        job->close();
        job->release();
    }
    waiter->release();
    if (std::getenv("SAFFREL_BENCH_RSS")) {
        rusage usage {};
        getrusage(RUSAGE_SELF, &usage);
        std::fprintf(stderr, "rss-kb %ld %ld\n", idleKb, usage.ru_maxrss);
    }
    if (r != 0)
        std::fprintf(stderr, "media_job: %d %s\n", r, MMConv::resultText(r));
    return r == 0 ? 0 : 1;
}
