// The download-speed optimisation: while the application is idle, a worker measures how
// fast one connection downloads each stream type, and the advice derived from those
// measurements tells the download helper how many connections to use per type.
#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <ctime>
#include <functional>
#include <future>
#include <mutex>
#include <string>
#include <vector>

#include <QObject>

#include "engine/speed_files.h"
#include "foundation/item.h"

class ConfigFile;

// The owner's idle test, asked on the worker thread: true only when nothing downloads,
// detects, parses or converts.
class IOptimizationHelper {
public:
    virtual bool isIdle() = 0;

protected:
    ~IOptimizationHelper() = default;
};

// How a test download is polled: one poll per step, the bytes done at the first poll
// after baselinePolls become the baseline (the connection's ramp-up is left out), and the
// download is stopped at lastPoll.
struct SSpeedPoll {
    std::chrono::milliseconds step{100};
    int baselinePolls = 50;
    int lastPoll = 151;
};

// Lets another thread end a running speed test at once: it aborts the detection of the
// registered job and stops the registered download, now or as soon as either is set.
class CSpeedTestStop {
public:
    void requestStop();
    bool stopRequested() const;
    // Sleeps for up to d; true when a stop was requested (before or during the wait).
    bool waitFor(std::chrono::milliseconds d);

    void setJob(uint64_t jobId);
    void setDownload(uint64_t downloadId);

private:
    // Keeps id in slot for a later stop; a stop that came first ends it at once with abort.
    void track(uint64_t& slot, uint64_t id, int (*abort)(uint64_t));

    mutable std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_stop = false;
    uint64_t m_jobId = 0;
    uint64_t m_downloadId = 0;
};

// One speed test of a watch link: registers it with the video download library, detects
// it, downloads the largest stream of the type with one connection without keeping the
// bytes, and removes the job again. 0 with the speed and the stream's link; else the
// library's error, -1 when no stream fits, -2 when no speed could be measured.
int getDownloadSpeedInfo(int type, const std::string& watchLink, uint64_t& speed,
                         std::string& streamLink, const SSpeedPoll& poll = SSpeedPoll(),
                         CSpeedTestStop* stop = nullptr);
// Fills the item from the media information of its job; 0 or the failing call's result.
int detectUrl(SpSItem& item);
// Downloads link without writing it anywhere and returns the speed in bytes per second;
// 0 when the download fails, is stopped, or ends in less than a second.
uint64_t downloadToFile(const std::string& link, const std::string& cookies,
                        const std::string& threadCountText, const SSpeedPoll& poll = SSpeedPoll(),
                        CSpeedTestStop* stop = nullptr);

// The watch links tested for a type (S and A share one list).
const std::vector<std::string>& defaultSpeedTestLinks(int type);

// What the optimisation works with. The defaults are the program's own; tests replace the
// links, the clock, the waits and the probe.
struct SOptimizationSettings {
    using Probe = std::function<int(int type, const std::string& watchLink, uint64_t& speed,
                                    std::string& streamLink, CSpeedTestStop& stop)>;

    std::string logsFolder;                  // empty: the program's logs folder
    std::string maxSpeedFile;                // empty: "optimizationdtm.db" there
    std::chrono::milliseconds wakeInterval{60000};
    SSpeedPoll poll;
    std::array<std::vector<std::string>, kOptTypeCount> links; // empty: the default lists
    std::function<int64_t()> hoursNow;       // hours since the epoch
    std::function<std::time_t()> timeNow;    // the record's time
    std::function<size_t(size_t count)> pickIndex; // a link index below count
    Probe probe;                             // empty: getDownloadSpeedInfo
};

class CDownloadOptimization : public QObject {
    Q_OBJECT

public:
    CDownloadOptimization(IOptimizationHelper* helper, ConfigFile* settings,
                          SOptimizationSettings options = SOptimizationSettings());
    // Stops a running test and waits for the worker; the idle test is not asked again.
    ~CDownloadOptimization() override;

    // The advised connection count for the type; 0 means no advice.
    uint64_t getOptimizeThreadCount(int type) const;
    // Runs the type's test when it is due; true when a test was carried out, whatever its
    // outcome.
    bool tryStartToOptimizedNumberOfConnectionsTest(int type, int64_t lastTestHours);

    // Whether the worker has ended (every type tested in this run, or stopped).
    bool isFinished() const;

    // How long the worker sleeps between its idle tests; the sleep under way starts again
    // with the new length. The program keeps the length it was made with; tests shorten it.
    void setWakeInterval(std::chrono::milliseconds interval);
    // How many times the worker has asked the owner's idle test so far.
    uint64_t idleTestsAsked() const;

signals:
    void waitOptimizationBannerRequested(bool show);

private:
    void workThread();
    // One wake-up of the worker; true when every type has been tested in this run.
    bool onWake();
    std::string typeFilePath(int type) const;

    ConfigFile* m_settings;
    IOptimizationHelper* m_helper;
    SOptimizationSettings m_options;
    CSpeedTestStop m_testStop;

    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_stop = false;            // guarded by m_mutex
    std::chrono::milliseconds m_wakeInterval;  // guarded by m_mutex
    uint64_t m_wakeIntervalChanges = 0;        // guarded by m_mutex
    std::atomic<uint64_t> m_idleTestsAsked{0};
    int m_idleCount = 0;            // worker only
    std::array<bool, kOptTypeCount> m_tested{};  // worker only
    std::future<void> m_pWorkThreadFut;
};
