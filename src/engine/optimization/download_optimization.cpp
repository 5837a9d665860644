/*
 * Measures download speed per stream type while the application is idle. A worker thread started
 * by the constructor wakes every wake interval and asks the owner whether the application is idle.
 * After enough consecutive idle wake-ups it runs at most one due test per wake-up; the test probes
 * links of that type, appends the speed to the type's file and stores the hour in the settings.
 * getOptimizeThreadCount turns those files into advice. The constructor fills every unset option
 * before the worker starts, and the destructor stops a running test and waits for the worker.
 */
#include "engine/download_optimization.h"

#include <random>

#include "foundation/config_file.h"
#include "foundation/constants.h"
#include "foundation/folders.h"
#include "foundation/log.h"

namespace {

constexpr const char* kTag = "DldOptimization";
// Consecutive idle wake-ups before the first test: the application must have been idle
// for a few minutes, not between two clicks.
constexpr int kIdleWakeupsBeforeTest = 3;

int64_t systemHoursNow()
{
    using namespace std::chrono;
    return duration_cast<hours>(system_clock::now().time_since_epoch()).count();
}

// thread_local, so each thread seeds its own engine once and needs no lock; a count of 0 gives 0.
size_t randomIndex(size_t count)
{
    thread_local std::mt19937 engine{std::random_device{}()};
    return count ? std::uniform_int_distribution<size_t>(0, count - 1)(engine) : 0;
}

bool validType(int type)
{
    return type >= 0 && type < kOptTypeCount;
}

} // namespace

// m_wakeInterval can be read from m_options because m_options is declared first and is already
// moved in. The worker is started last because it reads the options filled here.
CDownloadOptimization::CDownloadOptimization(IOptimizationHelper* helper, ConfigFile* settings,
                                             SOptimizationSettings options)
    : m_settings(settings), m_helper(helper), m_options(std::move(options)),
      m_wakeInterval(m_options.wakeInterval)
{
    if (m_options.logsFolder.empty())
        m_options.logsFolder = getAppFolder(kFolderLogs, -1);
    if (m_options.maxSpeedFile.empty())
        m_options.maxSpeedFile = kOptimizationDbPath;
    for (int type = 0; type < kOptTypeCount; ++type)
        if (m_options.links[type].empty())
            m_options.links[type] = defaultSpeedTestLinks(type);
    if (!m_options.hoursNow)
        m_options.hoursNow = systemHoursNow;
    if (!m_options.timeNow)
        m_options.timeNow = [] { return std::time(nullptr); };
    if (!m_options.pickIndex)
        m_options.pickIndex = randomIndex;
    if (!m_options.probe) {
        // The probe keeps its own copy of the poll settings.
        const SSpeedPoll poll = m_options.poll;
        m_options.probe = [poll](int type, const std::string& link, uint64_t& speed,
                                 std::string& streamLink, CSpeedTestStop& stop) {
            return getDownloadSpeedInfo(type, link, speed, streamLink, poll, &stop);
        };
    }
    m_pWorkThreadFut = std::async(std::launch::async, [this] { workThread(); });
}

// The flag is set under the mutex that the worker holds while it asks isIdle, so the helper is
// never consulted after this point. requestStop ends a probe that is running. The three-second
// wait only adds a log line; the wait that follows has no limit.
CDownloadOptimization::~CDownloadOptimization()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_cv.notify_all();
    m_testStop.requestStop();
    if (m_pWorkThreadFut.valid()) {
        if (m_pWorkThreadFut.wait_for(std::chrono::seconds(3)) != std::future_status::ready)
            SAFFREL_LOG(3, kTag) << "CDownloadOptimization m_pWorkThreadFut wait_for";
        m_pWorkThreadFut.wait();
    }
}

bool CDownloadOptimization::isFinished() const
{
    // An invalid future counts as finished.
    return !m_pWorkThreadFut.valid() ||
           m_pWorkThreadFut.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void CDownloadOptimization::setWakeInterval(std::chrono::milliseconds interval)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_wakeInterval = interval;
        // A counter rather than the interval value, so setting the same length again still
        // restarts the sleep.
        ++m_wakeIntervalChanges;
    }
    m_cv.notify_all();
}

uint64_t CDownloadOptimization::idleTestsAsked() const
{
    return m_idleTestsAsked.load();
}

std::string CDownloadOptimization::typeFilePath(int type) const
{
    return joinPath(m_options.logsFolder, optimizationFileName(type));
}

uint64_t CDownloadOptimization::getOptimizeThreadCount(int type) const
{
    SAFFREL_LOG(6, kTag) << "--> getOptimizeThreadCount | type=" << type;
    const uint64_t count =
        validType(type) ? evaluateSpeedFiles(typeFilePath(type), m_options.maxSpeedFile) : 0;
    SAFFREL_LOG(6, kTag) << "getOptimizedNumberOfConnections | nThreadCount=" << count;
    return count;
}

void CDownloadOptimization::workThread()
{
    SAFFREL_LOG(7, kTag) << "==> workThread";
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        const uint64_t changes = m_wakeIntervalChanges;
        // The predicate form returns true only when stop or a new interval ended the wait, and
        // false on timeout; a timeout is one regular wake-up.
        const bool woken = m_cv.wait_for(lock, m_wakeInterval, [this, changes] {
            return m_stop || m_wakeIntervalChanges != changes;
        });
        if (m_stop)
            break;
        if (woken)
            continue;  // a new interval: the sleep starts again with it
        // Asked under the lock: once the destructor has set the stop flag, the owner is
        // never consulted again.
        const bool idle = m_helper && m_helper->isIdle();
        ++m_idleTestsAsked;
        if (!idle) {
            m_idleCount = 0;
            continue;
        }
        // With 3, the first three consecutive idle wake-ups only count (0, 1, 2), and the fourth
        // runs onWake; at the default minute that is about four idle minutes. The count keeps
        // rising, so every later idle wake-up tests until a busy one resets it.
        if (m_idleCount++ < kIdleWakeupsBeforeTest)
            continue;
        // The test runs without the lock, so a stop is seen at once.
        lock.unlock();
        const bool allTested = onWake();
        lock.lock();
        if (allTested)
            break;
    }
    SAFFREL_LOG(7, kTag) << "<== workThread";
}

bool CDownloadOptimization::onWake()
{
    // All last-test hours are read before any test. The first type whose test is carried out ends
    // the loop, so the next type waits for another wake-up.
    std::array<int64_t, kOptTypeCount> last{};
    for (int type = 0; type < kOptTypeCount; ++type)
        last[type] = m_settings ? m_settings->getInt64(optimizationTimeKey(type), 0) : 0;
    for (int type = 0; type < kOptTypeCount; ++type) {
        if (m_testStop.stopRequested())
            return false;
        if (tryStartToOptimizedNumberOfConnectionsTest(type, last[type])) {
            if (m_settings)
                m_settings->setInt64(optimizationTimeKey(type), m_options.hoursNow());
            m_tested[type] = true;
            break;
        }
    }
    // The worker ends only once all three types have been tested in this run.
    return m_tested[kOptTypeS] && m_tested[kOptTypeNS] && m_tested[kOptTypeA];
}

bool CDownloadOptimization::tryStartToOptimizedNumberOfConnectionsTest(int type, int64_t lastTestHours)
{
    if (!validType(type))
        return false;
    const std::string path = typeFilePath(type);
    std::vector<uint64_t> values;
    readSpeedValues(path, values);
    const int64_t now = m_options.hoursNow();
    if (!isTestDue(values.size(), now, lastTestHours))
        return false;

    SAFFREL_LOG(6, kTag) << "tryStartToOptimizedNumberOfConnectionsTest start optimization | type = " << type;
    const std::vector<std::string>& links = m_options.links[type];
    emit waitOptimizationBannerRequested(true);
    bool measured = false;
    uint64_t speed = 0;
    std::string streamLink;
    size_t index = 0;
    // Each attempt picks a random index, so within links.size() attempts a link may be tried twice
    // and another not at all. The modulo keeps an injected pickIndex in range. An empty list skips
    // the loop.
    for (size_t attempt = 0; attempt < links.size() && !m_testStop.stopRequested(); ++attempt) {
        index = m_options.pickIndex(links.size()) % links.size();
        speed = 0;
        streamLink.clear();
        const int rc = m_options.probe(type, links[index], speed, streamLink, m_testStop);
        if (rc == 0 && speed > 0) {
            measured = true;
            break;
        }
        SAFFREL_LOG(3, kTag) << "getDownloadSpeedInfo return error | nRes = " << rc;
    }
    emit waitOptimizationBannerRequested(false);

    // When every probe failed, this still returns true, so onWake records the hour and the type
    // waits for its next due time.
    if (!measured)
        // A test cut short by the shutdown was not carried out; it stays due.
        return !m_testStop.stopRequested();

    SAFFREL_LOG(6, kTag) << "tryStartToOptimizedNumberOfConnectionsTest | nDownloadSpeed=" << speed;
    // The index recorded is that of the last link tried, which is the one that succeeded.
    const std::string line =
        speedRecordLine(m_options.timeNow(), speed, streamLink, static_cast<int>(index));
    if (!appendSpeedRecord(path, line))
        SAFFREL_LOG(3, kTag) << "tryStartToOptimizedNumberOfConnectionsTest | cannot write " << path;
    if (m_settings)
        m_settings->setInt64(optimizationTimeKey(type), now);
    return true;
}
