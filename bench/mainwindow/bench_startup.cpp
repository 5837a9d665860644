// Times what happens before the main window's event loop (constructor, init, afterInit)
// while the country is still unknown: once with a location service that accepts the
// request and never answers (the local test site holding its reply back), once with no
// service at all. The lookup runs beside the start-up, so the two must not differ by more
// than 0.3 s. Every start is in a freshly seeded home. --quick starts once each way, with
// no warm-up. Run offscreen:
//   QT_QPA_PLATFORM=offscreen bench_startup [--quick] [runs]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <QApplication>

#include "bench_run.h"
#include "frame/base_frame_decorator.h"
#include "mainwindow/app_startup.h"
#include "mainwindow/main_form.h"
#include "testsite/test_site.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// One start in a fresh home; the seconds from construction to the window shown, or -1
// when the window did not start.
double timeOneStart(const std::string& home, const std::string& serviceLine)
{
    // No "Location": the country stays unknown, so the window asks the service.
    if (!bench::seedHome(home, serviceLine, "ClientGuid=0f0e0d0c-1111-2222-3333-444455556666\n"))
        return -1;
    const auto begin = Clock::now();
    SAppStart start = startApplication({});
    const double seconds = std::chrono::duration<double>(Clock::now() - begin).count();
    QCoreApplication::processEvents();
    const bool started = start.window != nullptr;
    start.frame.reset();
    return started ? seconds : -1;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen"
                                                                    : qgetenv("QT_QPA_PLATFORM"));
    const bench::CBenchRun run("bench_startup", argc, argv);
    if (!run.ok())
        return 1;
    QApplication app(argc, argv);
    const int given = argc > 1 && !run.quick() ? std::atoi(argv[argc - 1]) : 0;
    const int runs = run.quick() ? 1 : given > 0 ? given : 7;
    const std::string root = run.root();
    fs::create_directories(root + "/site");

    testsite::CTestSite site;
    if (!site.start(root + "/site")) {
        std::fprintf(stderr, "the local test site did not start\n");
        return 1;
    }
    site.addText("geo", "DE\n");
    testsite::Fault silent;
    silent.startDelay = std::chrono::seconds(120);
    site.setFault("geo", silent);
    const std::string hanging = "LocationServiceUrl=" + site.url("geo") + "\n";
    const std::string none = "LocationServiceUrl=\n";

    // One start of each first, so both measure a warm process.
    if (!run.quick()) {
        timeOneStart(root + "/home", none);
        timeOneStart(root + "/home", hanging);
    }
    std::vector<double> withHanging, withNone;
    for (int i = 0; i < runs; ++i) {
        withNone.push_back(timeOneStart(root + "/home", none));
        withHanging.push_back(timeOneStart(root + "/home", hanging));
        if (withNone.back() < 0 || withHanging.back() < 0) {
            std::fprintf(stderr, "the window did not start\n");
            return 1;
        }
    }
    const double a = median(withHanging);
    const double b = median(withNone);
    std::printf("start-up (constructor + init + afterInit), median of %d runs:\n", runs);
    std::printf("  location service that never answers: %8.1f ms\n", a * 1000);
    std::printf("  no location service:                 %8.1f ms\n", b * 1000);
    std::printf("  difference %.1f ms (limit: 300 ms)\n", (a - b) * 1000);
    std::printf("  requests the service received: %d\n", site.requestCount("geo"));
    bench::printFigure("start with a location service that never answers / with none", a / b);
    return run.quick() || (a - b) <= 0.3 ? 0 : 1;
}
