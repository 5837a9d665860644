// The conversion queue's parallelism: four 720p clips (30 s each unless told) converted
// with the shipped H.264 MP4 preset, all four queued at once against the same four one
// after another through the same queue. The two ways take turns going first over 5
// rounds (or as many as told), each round writes fresh files, and the medians are
// compared. --quick converts one-second clips in one round.
//
//   engine_bench_conv_queue [--quick] [clip seconds] [rounds]
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include <QCoreApplication>

#include "bench_presets.h"
#include "bench_run.h"
#include "engine/conv_helper.h"
#include "foundation/process.h"

namespace fs = std::filesystem;

namespace {

// Number of clips, and of jobs queued in each run.
constexpr int kJobs = 4;

// Counts the queue's ends as they happen, on the library's threads.
class CEnds {
public:
    explicit CEnds(ConvHelper& queue)
    {
        // DirectConnection runs the handlers on whichever thread emits. Main never starts the
        // event loop, so queued delivery would never arrive.
        QObject::connect(&queue, &ConvHelper::conversionCompleted, &queue, [this](unsigned long) { end(true); },
                         Qt::DirectConnection);
        QObject::connect(&queue, &ConvHelper::conversionError, &queue,
                         [this](unsigned long id, int code) {
                             std::fprintf(stderr, "job %lu failed: %d\n", id, code);
                             end(false);
                         },
                         Qt::DirectConnection);
    }
    // Ends are counted over the queue's whole life, so a serial run waits for i + 1 ends. The
    // result is false after 10 minutes or once any job has failed.
    bool waitFor(int n)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_cv.wait_for(lock, std::chrono::minutes(10), [&] { return m_ended >= n; }) && m_failed == 0;
    }

private:
    void end(bool ok)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_ended;
        m_failed += ok ? 0 : 1;
        m_cv.notify_all();
    }
    std::mutex m_mutex;
    std::condition_variable m_cv;
    int m_ended = 0;
    int m_failed = 0;
};

double seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    // Example: {3,1,2,4} sorts to {1,2,3,4} and gives (2+3)/2 = 2.5; an empty list gives -1.
    return n == 0 ? -1 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

} // namespace

int main(int argc, char** argv)
{
    // Made first so its destructor, which removes the run folder, runs last.
    const bench::CBenchRun benchRun("bench_conv_queue", argc, argv);
    if (!benchRun.ok())
        return 1;
    QCoreApplication app(argc, argv);
    std::vector<std::string> numbers;
    // Arguments not starting with "--" are the positional numbers.
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]).rfind("--", 0) != 0)
            numbers.push_back(argv[i]);
    const bool quick = benchRun.quick();
    const double clipSeconds = quick ? 1.0 : numbers.size() > 0 ? std::atof(numbers[0].c_str()) : 30.0;
    // A given round count is raised to at least 5: "3" gives 5, "8" gives 8.
    const int rounds = quick ? 1 : numbers.size() > 1 ? std::max(5, std::atoi(numbers[1].c_str())) : 5;
    const fs::path dir = fs::path(benchRun.root()) / "conv_queue";
    fs::create_directories(dir);

    bench::CollectionPtr collection = bench::loadShippedPresets();
    bench::PresetPtr preset = bench::findPreset(collection.get(), "MP4", Zorvat::kCodecH264);
    if (!preset)
        return 1;

    std::vector<std::string> sources;
    for (int i = 0; i < kJobs; ++i) {
        const std::string d = std::to_string(clipSeconds);
        const std::string source = (dir / ("source" + std::to_string(i) + ".mp4")).string();
        // Each clip gets its own tone, 300, 400, 500 and 600 Hz, so the four sources differ.
        const ProcessResult r = runProgram(
            {"ffmpeg", "-hide_banner", "-nostdin", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
             "testsrc2=size=1280x720:rate=30:duration=" + d, "-f", "lavfi", "-i",
             "sine=frequency=" + std::to_string(300 + 100 * i) + ":sample_rate=44100:duration=" + d, "-c:v",
             "libx264", "-preset", "veryfast", "-pix_fmt", "yuv420p", "-c:a", "aac", "-shortest", source});
        if (r.exitCode != 0) {
            std::fprintf(stderr, "ffmpeg failed: %s\n", r.output.c_str());
            return 1;
        }
        sources.push_back(source);
    }

    // A fresh queue per run keeps state from carrying over. Serially each job must end before the
    // next is queued; -1 reports a timeout or failure.
    auto run = [&](bool together, const std::string& tag) -> double {
        ConvHelper queue;
        CEnds ends(queue);
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kJobs; ++i) {
            const std::string out = (dir / (tag + "-" + std::to_string(i) + ".mp4")).string();
            queue.addItem(queue.createItem(static_cast<unsigned long>(i + 1), sources[static_cast<size_t>(i)], out,
                                           preset.get()),
                          false);
            if (!together && !ends.waitFor(i + 1))
                return -1;
        }
        if (together && !ends.waitFor(kJobs))
            return -1;
        return seconds(start);
    };

    std::vector<double> serialTimes, parallelTimes;
    for (int round = 0; round < rounds; ++round) {
        const std::string tag = std::to_string(round);
        // Alternating which way goes first evens out the advantage of warm caches.
        if (round % 2 == 0) {
            serialTimes.push_back(run(false, "serial" + tag));
            parallelTimes.push_back(run(true, "parallel" + tag));
        } else {
            parallelTimes.push_back(run(true, "parallel" + tag));
            serialTimes.push_back(run(false, "serial" + tag));
        }
        // Any failed run ends the benchmark with 1.
        if (serialTimes.back() < 0 || parallelTimes.back() < 0)
            return 1;
        // Outputs are deleted and the sources kept, so the next round writes fresh files.
        for (const auto& entry : fs::directory_iterator(dir)) {
            if (entry.path().filename().string().rfind("source", 0) != 0)
                fs::remove(entry.path());
        }
    }
    const double serial = median(serialTimes);
    const double parallel = median(parallelTimes);
    std::printf("four %.0f s 720p clips, shipped H.264 MP4 preset, median of %d rounds\n", clipSeconds, rounds);
    std::printf("  one after another: %.2f s\n", serial);
    std::printf("  queued together:   %.2f s\n", parallel);
    fs::remove_all(dir);
    // Below 1 means queuing together was faster: 40 s serial and 16 s together give 0.400.
    bench::printFigure("four conversions queued together / one after another", parallel / serial);
    return serial > 0 && parallel > 0 ? 0 : 1;
}
