// The optimisation worker with a scripted idle test and probe: when tests start, their
// order, what they record, and a shutdown in the middle of a test.
#include "engine/download_optimization.h"

#include <condition_variable>
#include <fstream>
#include <memory>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>

#include "foundation/config_file.h"
#include "temp_dir.h"

namespace {

using namespace std::chrono_literals;

constexpr int64_t kHourNow = 500000;

// Everything the fakes saw, with a bounded wait for a condition on it.
struct Journal {
    std::mutex mutex;
    std::condition_variable changed;
    int wakeups = 0;                 // isIdle calls
    std::vector<std::pair<int, int>> probes;  // (wake-up count, type)
    std::vector<bool> banners;

    template <class Pred>
    bool waitFor(Pred pred, std::chrono::milliseconds limit = 30s)
    {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, limit, [&] { return pred(); });
    }
};

class ScriptedIdle : public IOptimizationHelper {
public:
    ScriptedIdle(Journal& journal, std::vector<bool> script) : m_journal(journal), m_script(std::move(script)) {}
    bool isIdle() override
    {
        std::lock_guard<std::mutex> lock(m_journal.mutex);
        const size_t i = static_cast<size_t>(m_journal.wakeups++);
        m_journal.changed.notify_all();
        return i < m_script.size() ? m_script[i] : true;
    }

private:
    Journal& m_journal;
    std::vector<bool> m_script;
};

class OptimizationWorker : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_options.logsFolder = m_dir;
        m_options.maxSpeedFile = m_dir + "/optimizationdtm.db";
        m_options.wakeInterval = 10ms;
        for (auto& list : m_options.links)
            list = {"http://127.0.0.1:1/a", "http://127.0.0.1:1/b", "http://127.0.0.1:1/c"};
        m_options.hoursNow = [] { return kHourNow; };
        m_options.pickIndex = [](size_t count) { return count - 1; };
    }

    // A probe that measures speed for type t, on the stream "https://cdn<t>.example/v".
    void probeAnswers(int rc)
    {
        m_options.probe = [this, rc](int type, const std::string&, uint64_t& speed,
                                     std::string& link, CSpeedTestStop&) {
            record(type);
            speed = rc == 0 ? 1000u * (type + 1) : 0;
            link = "https://cdn" + std::to_string(type) + ".example/v";
            return rc;
        };
    }
    void record(int type)
    {
        std::lock_guard<std::mutex> lock(m_journal.mutex);
        m_journal.probes.emplace_back(m_journal.wakeups, type);
        m_journal.changed.notify_all();
    }
    std::unique_ptr<CDownloadOptimization> start(std::vector<bool> idleScript)
    {
        m_idle = std::make_unique<ScriptedIdle>(m_journal, std::move(idleScript));
        auto opt = std::make_unique<CDownloadOptimization>(m_idle.get(), &m_settings, m_options);
        QObject::connect(opt.get(), &CDownloadOptimization::waitOptimizationBannerRequested,
                         [this](bool show) {
                             std::lock_guard<std::mutex> lock(m_journal.mutex);
                             m_journal.banners.push_back(show);
                         });
        return opt;
    }
    // The measurement files by their names on disk, which earlier runs have written.
    std::string file(int type) const
    {
        static const char* const kNames[kOptTypeCount] = {"optimizationdts.db", "optimizationdtns.db",
                                                          "optimizationdta.db"};
        return m_dir + "/" + kNames[type];
    }
    static std::string read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static bool waitFinished(const CDownloadOptimization& opt)
    {
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        while (!opt.isFinished())
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            else
                std::this_thread::yield();
        return true;
    }

    testfiles::TempDir m_tmp;
    const std::string m_dir = m_tmp.path();
    SOptimizationSettings m_options;
    ConfigFile m_settings;
    Journal m_journal;
    std::unique_ptr<ScriptedIdle> m_idle;
};

TEST_F(OptimizationWorker, TestsNeedFourIdleWakeupsInARowThenOneTypePerWakeup)
{
    probeAnswers(0);
    // Idle, idle, busy (resets), then idle from the fourth wake-up on.
    auto opt = start({true, true, false, true, true, true, true, true, true});
    ASSERT_TRUE(m_journal.waitFor([&] { return m_journal.probes.size() >= 3; }));
    ASSERT_TRUE(waitFinished(*opt)) << "the worker ends once every type is tested";

    std::lock_guard<std::mutex> lock(m_journal.mutex);
    // Wake-up 7 is the fourth idle one after the busy third.
    const std::vector<std::pair<int, int>> expected{{7, kOptTypeS}, {8, kOptTypeNS}, {9, kOptTypeA}};
    EXPECT_EQ(m_journal.probes, expected);
    EXPECT_EQ(m_journal.wakeups, 9);
    EXPECT_EQ(m_journal.banners, (std::vector<bool>{true, false, true, false, true, false}));
    for (int type = 0; type < kOptTypeCount; ++type) {
        EXPECT_EQ(m_settings.getInt64(optimizationTimeKey(type), 0), kHourNow);
        const std::string text = read(file(type));
        const std::string tail = ";" + std::to_string(1000 * (type + 1)) + ";cdn" +
                                 std::to_string(type) + ".example;2;";
        EXPECT_EQ(text.front(), '\n') << text;
        EXPECT_EQ(text.substr(text.size() - tail.size()), tail) << text;
    }
}

TEST_F(OptimizationWorker, ATypeThatIsNotDueIsSkipped)
{
    probeAnswers(0);
    m_settings.setInt64("OptionOptNumOfConTimeS", kHourNow - 10);
    m_settings.setInt64("OptionOptNumOfConTimeNS", kHourNow - 10);
    auto opt = start({});
    ASSERT_TRUE(m_journal.waitFor([&] { return !m_journal.probes.empty(); }));
    // Another wake-up without a test shows that nothing else was due.
    const int after = m_journal.probes.front().first;
    ASSERT_TRUE(m_journal.waitFor([&] { return m_journal.wakeups >= after + 2; }));
    opt.reset();
    EXPECT_EQ(m_journal.probes, (std::vector<std::pair<int, int>>{{4, kOptTypeA}}));
    EXPECT_EQ(m_settings.getInt64("OptionOptNumOfConTimeS", 0), kHourNow - 10);
}

TEST_F(OptimizationWorker, AllAttemptsFailingWriteNoRecordButCountAsATest)
{
    probeAnswers(-2);
    auto opt = start({});
    ASSERT_TRUE(m_journal.waitFor([&] { return m_journal.probes.size() >= 3; }));
    // The next wake-up comes only after the test of type S has been recorded.
    const int testWakeup = m_journal.probes.front().first;
    ASSERT_TRUE(m_journal.waitFor([&] { return m_journal.wakeups > testWakeup; }));
    opt.reset();
    std::lock_guard<std::mutex> lock(m_journal.mutex);
    // Every link of the list is tried, all in the one wake-up of type S.
    ASSERT_GE(m_journal.probes.size(), 3u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(m_journal.probes[i], std::make_pair(4, int(kOptTypeS)));
    EXPECT_EQ(m_settings.getInt64("OptionOptNumOfConTimeS", 0), kHourNow);
    std::ifstream none(file(kOptTypeS));
    EXPECT_FALSE(none.good()) << "no record for a failed test";
}

TEST_F(OptimizationWorker, DestroyingDuringATestEndsItAndAsksTheOwnerNoMore)
{
    m_options.probe = [this](int type, const std::string&, uint64_t&, std::string&,
                             CSpeedTestStop& stop) {
        record(type);
        stop.waitFor(60s);  // a download that only a stop ends
        return 100010;
    };
    auto opt = start({});
    ASSERT_TRUE(m_journal.waitFor([&] { return !m_journal.probes.empty(); }));
    int wakeupsDuringTest = 0;
    {
        std::lock_guard<std::mutex> lock(m_journal.mutex);
        wakeupsDuringTest = m_journal.wakeups;
    }
    const auto began = std::chrono::steady_clock::now();
    opt.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - began, 15s);
    std::lock_guard<std::mutex> lock(m_journal.mutex);
    EXPECT_EQ(m_journal.wakeups, wakeupsDuringTest);
    EXPECT_EQ(m_journal.probes.size(), 1u) << "no further attempt after the stop";
    EXPECT_EQ(m_settings.getInt64("OptionOptNumOfConTimeS", 0), 0) << "a cut-short test stays due";
    EXPECT_EQ(m_journal.banners, (std::vector<bool>{true, false}));
}

TEST_F(OptimizationWorker, DestroyingWhileWaitingReturnsAtOnce)
{
    m_options.wakeInterval = 1h;
    probeAnswers(0);
    auto opt = start({});
    const auto began = std::chrono::steady_clock::now();
    opt.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - began, 15s);
    EXPECT_EQ(m_journal.wakeups, 0);
}

// A shorter interval set on a running worker ends the long sleep under way; the idle tests
// then come at the new pace and are counted. Setting it again while the worker polls, from
// another thread, is safe.
TEST_F(OptimizationWorker, ANewWakeIntervalTakesEffectAtOnce)
{
    m_options.wakeInterval = 1h;
    probeAnswers(0);
    // Busy throughout: no test starts, the worker only polls.
    auto opt = start(std::vector<bool>(1000000, false));
    EXPECT_EQ(opt->idleTestsAsked(), 0u);
    opt->setWakeInterval(1ms);
    ASSERT_TRUE(m_journal.waitFor([&] { return m_journal.wakeups >= 20; }, 30s));
    std::thread other([&] {
        for (int i = 0; i < 200; ++i)
            opt->setWakeInterval(std::chrono::milliseconds(i % 3));
    });
    for (int i = 0; i < 200; ++i)
        opt->setWakeInterval(std::chrono::milliseconds(1 + i % 2));
    other.join();
    const int before = [&] {
        std::lock_guard<std::mutex> lock(m_journal.mutex);
        return m_journal.wakeups;
    }();
    ASSERT_TRUE(m_journal.waitFor([&] { return m_journal.wakeups >= before + 5; }, 30s));
    opt->setWakeInterval(1h);
    const auto began = std::chrono::steady_clock::now();
    opt.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - began, 15s);
    std::lock_guard<std::mutex> lock(m_journal.mutex);
    EXPECT_TRUE(m_journal.probes.empty());
    EXPECT_TRUE(m_journal.banners.empty());
}

TEST_F(OptimizationWorker, IdleTestsAreCounted)
{
    probeAnswers(0);
    m_settings.setInt64("OptionOptNumOfConTimeS", kHourNow);
    m_settings.setInt64("OptionOptNumOfConTimeNS", kHourNow);
    m_settings.setInt64("OptionOptNumOfConTimeA", kHourNow);
    auto opt = start({});
    ASSERT_TRUE(m_journal.waitFor([&] { return m_journal.wakeups >= 6; }));
    // Once the long interval is set, the worker asks no more: the count is final.
    opt->setWakeInterval(1h);
    {
        std::lock_guard<std::mutex> lock(m_journal.mutex);
        EXPECT_EQ(opt->idleTestsAsked(), static_cast<uint64_t>(m_journal.wakeups));
        EXPECT_TRUE(m_journal.probes.empty()) << "nothing was due";
    }
    EXPECT_FALSE(opt->isFinished()) << "the worker goes on polling";
}

TEST_F(OptimizationWorker, AdviceComesFromTheTypeAndBestSpeedFiles)
{
    m_options.wakeInterval = 1h;
    probeAnswers(0);
    std::ofstream(file(kOptTypeNS)) << "\nt;100;h;1;\nt;300;h;2;";
    std::ofstream(m_options.maxSpeedFile) << "\nt;600;h;0;";
    auto opt = start({});
    EXPECT_EQ(opt->getOptimizeThreadCount(kOptTypeNS), 4u);
    EXPECT_EQ(opt->getOptimizeThreadCount(kOptTypeS), 0u) << "no measurements yet";
    EXPECT_EQ(opt->getOptimizeThreadCount(7), 0u);
}

} // namespace
