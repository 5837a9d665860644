// Shared pieces of the engine tests: the Qt application, a recorder of a helper's signals
// (received queued on the test's thread, as the main window receives them) and bounded
// waits on conditions.
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QObject>
#include <QTimer>

#include "engine/download_helper.h"
#include "qt_core_env.h"

namespace enginetest {

inline void ensureApp()
{
    qttest::ensureCoreApp();
}

inline bool waitUntil(const std::function<bool()>& pred, int timeoutMs = 15000)
{
    return qttest::waitUntil(pred, timeoutMs);
}

struct Event {
    enum Kind { Error, Progress, Detected, PlaylistDetected, PlaylistDownloaded, Downloaded, Full };
    Kind kind;
    uint64_t taskId = 0;
    uint64_t childId = 0;
    int code = 0;
    double progress = 0;
};

class SignalRecorder : public QObject {
public:
    explicit SignalRecorder(CDownloadHelper& helper)
    {
        auto add = [this](Event e) { events.push_back(e); };
        connect(&helper, &CDownloadHelper::onDIHelperError, this,
                [add](qulonglong t, qulonglong c, int code) { add({Event::Error, t, c, code, 0}); },
                Qt::QueuedConnection);
        connect(&helper, &CDownloadHelper::onDIHelperProgress, this,
                [add](qulonglong t, qulonglong c, double p) { add({Event::Progress, t, c, 0, p}); },
                Qt::QueuedConnection);
        connect(&helper, &CDownloadHelper::onDetectComplete, this,
                [add](ulong t, ulong c) { add({Event::Detected, t, c, 0, 0}); }, Qt::QueuedConnection);
        connect(&helper, &CDownloadHelper::onPlaylistDetectComplete, this,
                [add](ulong t) { add({Event::PlaylistDetected, t, 0, 0, 0}); }, Qt::QueuedConnection);
        connect(&helper, &CDownloadHelper::onPlaylistDownloadComplete, this,
                [add](ulong t) { add({Event::PlaylistDownloaded, t, 0, 0, 0}); }, Qt::QueuedConnection);
        connect(&helper, &CDownloadHelper::onDownloadComplete, this,
                [add](ulong t, ulong c) { add({Event::Downloaded, t, c, 0, 0}); }, Qt::QueuedConnection);
        connect(&helper, &CDownloadHelper::onFullComplete, this,
                [add] { add({Event::Full, 0, 0, 0, 0}); }, Qt::QueuedConnection);
    }

    int count(Event::Kind kind) const
    {
        int n = 0;
        for (const Event& e : events)
            n += e.kind == kind;
        return n;
    }
    std::vector<Event> of(Event::Kind kind) const
    {
        std::vector<Event> out;
        for (const Event& e : events) {
            if (e.kind == kind)
                out.push_back(e);
        }
        return out;
    }
    bool waitFor(Event::Kind kind, int n = 1, int timeoutMs = 15000)
    {
        return waitUntil([&] { return count(kind) >= n; }, timeoutMs);
    }

    std::vector<Event> events;
};

} // namespace enginetest
