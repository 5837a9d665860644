// Many links detected at once, on the local test site: twenty distinct pages asked one
// after the other with un-hinted dlhpr_getMediaUrlInfo calls (one yt-dlp run each, the
// way detection went before links were fetched together), against the same twenty
// detected through CDownloadHelper, which hints each job so that the links share runs.
// One link alone is timed both ways too: a lone link must be no slower hinted.
//
// The roads take turns going first; a warm-up round, then the median of five. Each road
// is one entry of the table in main(): the main window's paste road (a fresh window per
// round, timed from the paste to its handling of the 20th onDetectComplete) joins there.
// --quick times the one link once each way, with no warm-up.
//
//   bench_paste_detection [--quick]
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include <QCoreApplication>

#include "bench_run.h"
#include "engine/download_helper.h"
#include "foundation/data_buff.h"
#include "foundation/item.h"
#include "testsite/test_site.h"
#include "videosite/dlhpr.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kLinks = 20;
constexpr int kRounds = 5;

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

double msSince(Clock::time_point t0)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

uint64_t addJob(const std::string& link)
{
    sys::DataBuff normalised;
    int type = 0, flag = 0;
    uint64_t job = 0;
    return dlhpr_addJob(link.c_str(), &normalised, &type, &flag, &job) == 0 ? job : 0;
}

// Today's road: one lone run per link, in turn. -1 when a link fails.
double sequentialCalls(const std::vector<std::string>& links)
{
    std::vector<uint64_t> jobs;
    for (const std::string& link : links)
        jobs.push_back(addJob(link));
    const auto t0 = Clock::now();
    for (uint64_t job : jobs) {
        sys::DataBuff json;
        if (dlhpr_getMediaUrlInfo(job, &json) != 0)
            return -1;
    }
    const double ms = msSince(t0);
    for (uint64_t job : jobs)
        dlhpr_removeJob(job);
    return ms;
}

// The engine's road: the links registered as the main window registers them, then
// detected by one helper; timed from the first detect to the last onDetectComplete.
double helperDetections(const std::vector<std::string>& links)
{
    std::vector<SpSItem> items;
    for (const std::string& link : links) {
        auto item = createSItemWithId(static_cast<uint32_t>(addJob(link)));
        item->url = link;
        item->state = kItemLinkAdded;
        items.push_back(item);
    }
    std::mutex lock;
    std::condition_variable done;
    int detected = 0;
    int failed = 0;
    double ms = -1;
    {
        CDownloadHelper helper(nullptr, 1);
        QObject::connect(&helper, &CDownloadHelper::onDetectComplete, [&](ulong, ulong) {
            std::lock_guard<std::mutex> g(lock);
            ++detected;
            done.notify_all();
        });
        QObject::connect(&helper, &CDownloadHelper::onDIHelperError, [&](qulonglong, qulonglong, int) {
            std::lock_guard<std::mutex> g(lock);
            ++failed;
            done.notify_all();
        });
        const auto t0 = Clock::now();
        for (SpSItem& item : items)
            helper.detect(item);
        std::unique_lock<std::mutex> g(lock);
        const size_t n = items.size();
        if (done.wait_for(g, std::chrono::minutes(5), [&] { return detected + failed >= static_cast<int>(n); })
            && failed == 0)
            ms = msSince(t0);
    }
    for (const SpSItem& item : items)
        dlhpr_removeJob(item->id);
    return ms;
}

std::string videoPage(int i)
{
    const std::string title = "Bench page " + std::to_string(i);
    return "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + title + "</title></head><body>\n"
           "<video controls poster=\"../media/poster.jpg\"><source src=\"../media/av.mp4\" "
           "type=\"video/mp4\"></video>\n</body></html>\n";
}

struct SRoad {
    const char* name;
    std::function<double(const std::vector<std::string>&)> run;
    std::vector<double> many;
    std::vector<double> one;
};

} // namespace

int main(int argc, char** argv)
{
    const bench::CBenchRun run("bench_paste_detection", argc, argv);
    if (!run.ok())
        return 1;
    const std::string folder = testsite::makeTempFolder("bench_paste_site");
    std::string error;
    if (!testsite::makeTestMedia(folder, &error)) {
        std::fprintf(stderr, "test media: %s\n", error.c_str());
        return 1;
    }
    // The helpers' pictures go to a folder of this run.
    const std::string scratch = testsite::makeTempFolder("bench_paste");
    setenv("TMPDIR", scratch.c_str(), 1);
    QCoreApplication app(argc, argv);
    testsite::CTestSite site;
    if (!site.start(folder))
        return 1;
    std::vector<std::string> links;
    for (int i = 1; i <= kLinks; ++i) {
        const std::string path = "page/bench" + std::to_string(i) + ".html";
        site.addText(path, videoPage(i), "text/html");
        links.push_back(site.url(path));
    }
    const std::vector<std::string> one = {links.front()};

    std::vector<SRoad> roads = {
        {"sequential dlhpr_getMediaUrlInfo", sequentialCalls, {}, {}},
        {"hinted CDownloadHelper::detect", helperDetections, {}, {}},
        // The main window's paste road goes here.
    };
    // The quick pass: the one link, once each way.
    const std::vector<std::string>& many = run.quick() ? one : links;
    for (SRoad& road : roads)
        if (!run.quick() && (road.run(links) < 0 || road.run(one) < 0)) {
            std::fprintf(stderr, "warm-up failed: %s\n", road.name);
            return 1;
        }
    const int rounds = run.quick() ? 1 : kRounds;
    for (int round = 0; round < rounds; ++round) {
        for (size_t k = 0; k < roads.size(); ++k) {
            SRoad& road = roads[(k + static_cast<size_t>(round)) % roads.size()];
            const double manyMs = road.run(many);
            const double single = run.quick() ? manyMs : road.run(one);
            if (manyMs < 0 || single < 0) {
                std::fprintf(stderr, "round %d failed: %s\n", round, road.name);
                return 1;
            }
            road.many.push_back(manyMs);
            road.one.push_back(single);
        }
    }
    const double baseMany = median(roads.front().many);
    const double baseOne = median(roads.front().one);
    const std::string manyLabel = std::to_string(many.size()) + " links ms";
    std::printf("%-36s %12s %8s %12s %8s\n", "road", manyLabel.c_str(), "ratio", "1 link ms", "ratio");
    for (const SRoad& road : roads)
        std::printf("%-36s %12.0f %8.3f %12.0f %8.3f\n", road.name, median(road.many), median(road.many) / baseMany,
                    median(road.one), median(road.one) / baseOne);
    std::error_code ec;
    std::filesystem::remove_all(scratch, ec);
    std::filesystem::remove_all(folder, ec);
    bench::printFigure("hinted CDownloadHelper::detect / sequential calls, " + std::to_string(many.size())
                           + " links",
                       median(roads.back().many) / baseMany);
    return 0;
}
