// Shared pieces of the engine tests: the Qt application, a recorder of a helper's signals
// (received queued on the test's thread, as the main window receives them), bounded
// waits on conditions, and what a download left in its folders.
#pragma once

#include <dirent.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <QDir>
#include <QObject>

#include "engine/download_helper.h"
#include "foundation/data_buff.h"
#include "foundation/process.h"
#include "qt_core_env.h"
#include "videosite/dlhpr.h"

namespace enginetest {

inline void ensureApp()
{
    qttest::ensureCoreApp();
}

// Registers the link with the video download library as the main window does and returns
// a new item for it, in the state the main window gives an added link.
inline SpSItem addLinkItem(const std::string& link)
{
    sys::DataBuff normalised;
    int type = 0, flag = 0;
    uint64_t job = 0;
    EXPECT_EQ(dlhpr_addJob(link.c_str(), &normalised, &type, &flag, &job), 0) << link;
    auto item = createSItemWithId(static_cast<uint32_t>(job));
    item->url = link;
    item->itemType = type;
    item->state = kItemLinkAdded;
    return item;
}

inline bool waitUntil(const std::function<bool()>& pred, int timeoutMs = 30000)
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
    bool waitFor(Event::Kind kind, int n = 1, int timeoutMs = 30000)
    {
        return waitUntil([&] { return count(kind) >= n; }, timeoutMs);
    }

    std::vector<Event> events;
};

// Cancels item's run; true when the call returned within limit, as it must not wait for
// the transfer to end.
inline bool cancelReturnsWithin(CDownloadHelper& helper, SpSItem& item, std::chrono::milliseconds limit)
{
    const auto start = std::chrono::steady_clock::now();
    helper.cancel(item);
    return std::chrono::steady_clock::now() - start < limit;
}

// Stops the item's run (all: every run, as a close does) and checks that the stop returns
// at once and the helper goes idle without reporting an error or a finished download.
inline void expectSilentStop(CDownloadHelper& helper, SignalRecorder& rec, SpSItem& item, bool all,
                             const std::string& what)
{
    const auto start = std::chrono::steady_clock::now();
    if (all)
        helper.stopAll();
    else
        helper.cancel(item);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(15)) << what;
    ASSERT_TRUE(waitUntil([&] { return helper.isIdle(); }, 30000)) << what;
    waitUntil([] { return false; }, 100);  // a report the worker still queued arrives
    EXPECT_EQ(rec.count(Event::Error), 0) << what;
    EXPECT_EQ(rec.count(Event::Downloaded), 0) << what;
}

// The item's downloaded path, read under its lock, as the worker may be naming it.
inline std::string downloadedPathOf(const SpSItem& item)
{
    const auto guard = item->lock();
    return item->downloadedPath;
}

// The names in a folder, without the hidden ones.
inline std::vector<std::string> filesIn(const std::string& folder)
{
    std::vector<std::string> names;
    if (DIR* dir = ::opendir(folder.c_str())) {
        while (const dirent* e = ::readdir(dir)) {
            if (e->d_name[0] != '.')
                names.push_back(e->d_name);
        }
        ::closedir(dir);
    }
    return names;
}

// The files the engine's join and HLS routes keep in the temporary folder while they run,
// hidden ones included. (The picture of a join waits beside the item's file instead.)
inline std::vector<std::string> engineTempFiles()
{
    std::vector<std::string> found;
    const std::string folder = QDir::tempPath().toStdString();
    if (DIR* dir = ::opendir(folder.c_str())) {
        while (const dirent* e = ::readdir(dir)) {
            const std::string name = e->d_name;
            for (const std::string suffix : {".aud2", ".vid", ".m3u8", ".headers"}) {
                if (name.size() > suffix.size() &&
                    name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
                    found.push_back(name);
            }
        }
        ::closedir(dir);
    }
    return found;
}

// The kinds of a file's streams as ffprobe lists them, one a line; empty when it cannot
// open the file.
inline std::string streamKinds(const std::string& path)
{
    const ProcessResult r = runProgram({"ffprobe", "-v", "error", "-show_entries",
                                        "stream=codec_type", "-of", "csv=p=0", path});
    return r.exitCode == 0 ? r.output : std::string();
}

// Stream kinds and duration in seconds as ffprobe reads them.
struct SStreams {
    bool video = false;
    bool audio = false;
    double duration = 0;
};

inline SStreams probeStreams(const std::string& path)
{
    SStreams p;
    const std::string kinds = streamKinds(path);
    p.video = kinds.find("video") != std::string::npos;
    p.audio = kinds.find("audio") != std::string::npos;
    const ProcessResult format = runProgram({"ffprobe", "-v", "error", "-show_entries",
                                             "format=duration", "-of", "csv=p=0", path});
    if (format.exitCode == 0)
        p.duration = std::atof(format.output.c_str());
    return p;
}

} // namespace enginetest
