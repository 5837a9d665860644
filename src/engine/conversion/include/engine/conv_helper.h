// The process-wide conversion queue: at most four ConvItem jobs run at a time, waiting
// jobs start as running ones end, and the jobs' reports (on the transcoder library's
// threads) become Qt signals.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <list>
#include <mutex>
#include <string>

#include <QObject>

#include "engine/conv_item.h"
#include "tier0/object.h"

namespace Zorvat {
struct IPreset;
}

class ConvHelper : public QObject {
    Q_OBJECT

public:
    using ItemPtr = Tier0::TSmartPtr<ConvItem>;

    explicit ConvHelper(QObject* parent = nullptr);
    // Stops every job and waits for their ends (see shutdown()).
    ~ConvHelper() override;

    // A new job owned by this queue; not queued yet, so the caller can set its tags.
    ItemPtr createItem(unsigned long id, const std::string& inputPath, const std::string& outputPath,
                       Zorvat::IPreset* preset);
    void addItem(ItemPtr item, bool front);
    // A waiting job goes without a signal; a running one is stopped and reports its end.
    void cancelItem(unsigned long id);
    void cancelAll();
    bool isIdle();

    // For the application's end, before the Qt application object goes: refuses new
    // jobs, drops the waiting ones, stops the running ones and waits until all have
    // ended, at most `limit`; jobs still running then are closed, which waits for their
    // threads. After it no job calls into the queue. False when the wait ran out.
    bool shutdown(std::chrono::milliseconds limit = std::chrono::seconds(30));

    // Called by the jobs, on the library's threads.
    void onItemStarted(unsigned long id);
    void onItemProgress(unsigned long id, float percent);
    void onItemCompleted(unsigned long id);
    void onItemError(unsigned long id, int code);

signals:
    void conversionStart(unsigned long id);
    void conversionCompleted(unsigned long id);
    // code: the transcoder library's result, or engine::err::kDiskFull for a full disk.
    void conversionError(unsigned long id, int code);
    void conversionProgress(unsigned long id, float percent);
    void conversionFullComplete();

private:
    class CCallGuard;

    void startPending();
    void removeRunning(unsigned long id);

    std::list<ItemPtr> m_waiting;
    std::list<ItemPtr> m_running;
    std::recursive_mutex m_mutex;
    // Signalled whenever a job leaves the running list or a job's call into the queue ends.
    std::condition_variable_any m_runningChanged;
    // Calls of the jobs (on the library's threads) now inside the queue.
    int m_callsInside = 0;
    int32_t m_limit = 4;
    bool m_shutDown = false;
};
