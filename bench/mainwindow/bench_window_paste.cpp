// Twenty links pasted into the real main window (offscreen, a fresh window per round),
// timed from the paste to the window's handling of the twentieth detection, beside the
// same twenty pages asked one after the other with un-hinted dlhpr_getMediaUrlInfo calls
// (one yt-dlp run each, as detection went before links were fetched together). One link
// alone is timed both ways too. The local test site serves twenty distinct pages; the
// roads take turns going first; a warm-up round, then the median of five. Every window
// starts in a freshly seeded home. --quick times the one link once each way.
//
//   bench_window_paste [--quick]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "bench_run.h"
#include "engine/download_helper.h"
#include "foundation/data_buff.h"
#include "frame/base_frame_decorator.h"
#include "mainwindow/app_startup.h"
#include "mainwindow/main_form.h"
#include "ui_mainform.h"
#include "testsite/test_site.h"
#include "videosite/dlhpr.h"

namespace {

using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point since)
{
    return std::chrono::duration<double>(Clock::now() - since).count();
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

std::string clipPage(const std::string& base, int n)
{
    return "<html><head><script type=\"application/ld+json\">{\"@context\":\"https://schema.org\","
           "\"@type\":\"VideoObject\",\"name\":\"Clip number " + std::to_string(n) + "\","
           "\"thumbnailUrl\":\"" + base + "/media/poster.jpg\",\"duration\":\"PT3S\","
           "\"contentUrl\":\"" + base + "/media/av.mp4\"}</script></head><body></body></html>";
}

// Today's road: each link registered and asked for on its own.
double sequential(const std::vector<std::string>& links)
{
    const auto start = Clock::now();
    for (const std::string& link : links) {
        sys::DataBuff normalised;
        int type = 0, flag = 0;
        uint64_t job = 0;
        if (dlhpr_addJob(link.c_str(), &normalised, &type, &flag, &job) != 0)
            std::fprintf(stderr, "refused: %s\n", link.c_str());
        sys::DataBuff json;
        if (dlhpr_getMediaUrlInfo(job, &json) != 0)
            std::fprintf(stderr, "no information: %s\n", link.c_str());
        dlhpr_removeJob(job);
    }
    return seconds(start);
}

// The window's road: the links pasted at once; done when the window has handled every
// detection. The count follows the detecting helper's own signals, queued to the window's
// thread after the window's own slots, so each counts once the window has handled it.
double pasted(const std::vector<std::string>& links, const std::string& home)
{
    if (!bench::seedHome(home))
        return -1;
    std::string text = "Links:";
    for (const std::string& link : links)
        text += " " + link;
    SAppStart app = startApplication({});
    if (!app.window)
        return -1;
    MainForm& window = *app.window;
    CDownloadHelper* detector = window.getDetectHelper();
    size_t handled = 0;
    size_t failed = 0;
    QObject::connect(detector, &CDownloadHelper::onDetectComplete, &window,
                     [&](ulong, ulong) { ++handled; });
    QObject::connect(detector, &CDownloadHelper::onDIHelperError, &window,
                     [&](qulonglong, qulonglong, int) { ++failed; });
    QApplication::clipboard()->setText(QString::fromStdString(text));
    const auto start = Clock::now();
    QTest::mouseClick(window.form().addButton, Qt::LeftButton);
    const bool done =
        QTest::qWaitFor([&] { return handled + failed >= links.size(); }, 120000) && failed == 0;
    const double elapsed = seconds(start);
    if (!done)
        std::fprintf(stderr, "the window handled %zu of %zu detections (%zu failed)\n", handled,
                     links.size(), failed);
    app.frame.reset();
    return done ? elapsed : -1;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const bench::CBenchRun run("bench_window_paste", argc, argv);
    if (!run.ok())
        return 1;
    QApplication qapp(argc, argv);
    const std::string media = testsite::makeTempFolder("bench_paste_media");
    std::string error;
    if (!testsite::makeTestMedia(media, &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    testsite::CTestSite site;
    if (!site.start(media))
        return 1;
    std::vector<std::string> links;
    for (int i = 0; i < 20; ++i) {
        site.addText("page/clip" + std::to_string(i) + ".html", clipPage(site.baseUrl(), i),
                     "text/html");
        links.push_back(site.url("page/clip" + std::to_string(i) + ".html"));
    }
    const std::vector<std::string> one = {links.front()};
    const std::string home = run.home() + "/h";

    struct Road {
        const char* name;
        std::function<double()> run;
        std::vector<double> times;
    };
    std::vector<Road> roads = {
        {"1 link, one run", [&] { return sequential(one); }, {}},
        {"1 link pasted into the window", [&] { return pasted(one, home); }, {}},
        {"20 links, one run each", [&] { return sequential(links); }, {}},
        {"20 links pasted into the window", [&] { return pasted(links, home); }, {}},
    };
    // The quick pass: the one link, once each way, no warm-up.
    if (run.quick())
        roads.resize(2);
    const int rounds = run.quick() ? 1 : 6;
    for (int round = 0; round < rounds; ++round) {
        // Each pair takes turns going first; round 0 warms up.
        for (size_t pair = 0; pair < roads.size(); pair += 2) {
            const size_t first = pair + static_cast<size_t>(round % 2);
            const size_t second = pair + 1 - static_cast<size_t>(round % 2);
            for (size_t r : {first, second}) {
                const double t = roads[r].run();
                if (t < 0) {
                    std::fprintf(stderr, "%s failed\n", roads[r].name);
                    return 1;
                }
                if (round > 0 || run.quick())
                    roads[r].times.push_back(t);
            }
        }
    }
    for (const Road& road : roads)
        std::printf("%-34s median %.3f s\n", road.name, median(road.times));
    const double lone = median(roads[1].times) / median(roads[0].times);
    std::printf("1 link:   window / one run      = %.3f (target at most 1.1)\n", lone);
    if (run.quick()) {
        bench::printFigure("1 link pasted into the window / one yt-dlp run", lone);
        return 0;
    }
    const double many = median(roads[3].times) / median(roads[2].times);
    std::printf("20 links: window / one run each = %.3f (target at most 0.2)\n", many);
    const bool pass = many <= 0.2 && lone <= 1.1;
    std::printf("%s\n", pass ? "PASS" : "FAIL");
    bench::printFigure("20 links pasted into the window / one yt-dlp run each", many);
    return pass ? 0 : 1;
}
