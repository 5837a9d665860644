// Subtitles beside the file the user keeps: one file per caption track, fetched and written
// on a worker so that a slow caption server never holds up the window.
#include "mainwindow/main_form.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <unistd.h>

#include <QByteArray>
#include <QMetaObject>

#include "engine/site_library.h"
#include "engine/subtitles.h"
#include "foundation/data_buff.h"
#include "foundation/file_names.h"
#include "foundation/log.h"
#include "mainwindow/subtitle_names.h"

namespace {

const char* const kTag = "MainFormDl";
// The longest language code put into a file name, in bytes.
constexpr int kMaxLanguageBytes = 32;

// An empty path counts as absent without asking the filesystem; F_OK tests existence only, not
// whether the file can be read.
bool fileExists(const std::string& path)
{
    return !path.empty() && ::access(path.c_str(), F_OK) == 0;
}

} // namespace

// Takes the value after the first "lang=" up to the next '&' or the end, percent-decodes it, and
// keeps only letters, digits, '-' and '_', at most 32 of them; e.g. "...&lang=pt%2DBR&fmt=vtt"
// gives "pt-BR", and a link without "lang=" gives an empty code.
std::string subtitleLanguageCode(const std::string& link)
{
    const size_t at = link.find("lang=");
    if (at == std::string::npos)
        return std::string();
    // 5 is the length of "lang=".
    const size_t start = at + 5;
    const size_t end = link.find('&', start);
    const std::string raw = link.substr(start, end == std::string::npos ? std::string::npos
                                                                        : end - start);
    const QByteArray decoded = QByteArray::fromPercentEncoding(QByteArray::fromStdString(raw));
    std::string code;
    for (const char c : decoded) {
        const bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
                          || c == '-' || c == '_';
        // Characters past the cap are dropped one by one rather than ending the loop, so the
        // result never exceeds kMaxLanguageBytes.
        if (keep && static_cast<int>(code.size()) < kMaxLanguageBytes)
            code += c;
    }
    return code;
}

// Only a dot inside the last path component counts as an extension: "/a.b/video.mp4" gives
// "/a.b/video", while "/a.b/video" and "/dir/.hidden" come back unchanged.
std::string subtitleBasePath(const std::string& videoPath)
{
    const size_t slash = videoPath.rfind('/');
    const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const size_t dot = videoPath.rfind('.');
    if (dot == std::string::npos || dot <= nameStart)
        return videoPath;
    return videoPath.substr(0, dot);
}

// Shared through shared_ptr by the window and the worker thread, so the state outlives the
// window's pointer when the thread is detached; lock guards jobs, stop, ended and saved.
struct SubtitleWorkState {
    struct Job {
        unsigned long id = 0;
        std::vector<std::string> links;
        std::string basePath;
    };
    std::mutex lock;
    std::condition_variable changed;
    std::deque<Job> jobs;
    bool stop = false;
    bool ended = false;
    // Tells the window of each job's end, queued to its thread; cleared, under the lock,
    // before the window goes.
    std::function<void(unsigned long id)> saved;
    std::thread thread;

    void run()
    {
        for (;;) {
            Job job;
            {
                std::unique_lock<std::mutex> g(lock);
                // A set stop wins over queued jobs, which are then never run.
                changed.wait(g, [this] { return stop || !jobs.empty(); });
                if (stop)
                    break;
                job = std::move(jobs.front());
                jobs.pop_front();
            }
            // Each fetch runs outside the lock, with stop checked before and after it, so
            // stopSubtitleWork never blocks on a slow caption server.
            for (const std::string& link : job.links) {
                {
                    std::lock_guard<std::mutex> g(lock);
                    if (stop)
                        break;
                }
                std::string document;
                if (!CSiteLibrary::fetchCaptionTrack(link, document)) {
                    SAFFREL_LOG(6, kTag) << "downloadSubtitles | a caption track could not be fetched";
                    continue;
                }
                {
                    // A window that closed meanwhile wants nothing more written.
                    std::lock_guard<std::mutex> g(lock);
                    if (stop)
                        break;
                }
                const std::string code = subtitleLanguageCode(link);
                // E.g. base "/d/video" with code "en" gives "/d/video_en.srt", with no code
                // "/d/video.srt"; an existing file gets a unique name instead of being
                // overwritten.
                std::string path = job.basePath + (code.empty() ? "" : "_" + code) + ".srt";
                if (fileExists(path))
                    path = makeUniqueFileName(path);
                saveToSrt(document, path);
            }
            // The callback runs under the lock so stopSubtitleWork cannot clear it mid-call; it is
            // reached even when every fetch of the job failed.
            std::lock_guard<std::mutex> g(lock);
            if (saved)
                saved(job.id);
        }
        std::lock_guard<std::mutex> g(lock);
        ended = true;
        // The same condition variable wakes stopSubtitleWork's wait_for on ended.
        changed.notify_all();
    }
};

void MainForm::downloadSubtitles(const SpSItem& item)
{
    std::vector<std::string> links;
    std::string finalPath, downloaded;
    {
        auto lock = item->lock();
        links = item->ccUrls;
        finalPath = item->finalPath;
        downloaded = item->downloadedPath;
    }
    // With the setting off or no tracks, nothing is queued and no worker is started.
    if (links.empty() || !m_settings.app.getBool("DownloadSubtitles", false))
        return;
    // Named after the file the user keeps, decided now.
    SubtitleWorkState::Job job;
    job.id = item->id;
    job.links = std::move(links);
    job.basePath = subtitleBasePath(fileExists(finalPath) ? finalPath : downloaded);
    // One worker per window, started with the first job; jobs run one after another in the order
    // queued.
    if (!m_subtitleWork) {
        m_subtitleWork = std::make_shared<SubtitleWorkState>();
        m_subtitleWork->saved = [this](unsigned long id) {
            QMetaObject::invokeMethod(this, [this, id] { onSubtitlesSaved(id); },
                                      Qt::QueuedConnection);
        };
        // The thread holds its own copy of the pointer, so the state lives on after m_subtitleWork
        // is emptied.
        std::shared_ptr<SubtitleWorkState> state = m_subtitleWork;
        m_subtitleWork->thread = std::thread([state] { state->run(); });
    }
    std::lock_guard<std::mutex> g(m_subtitleWork->lock);
    m_subtitleWork->jobs.push_back(std::move(job));
    m_subtitleWork->changed.notify_all();
}

void MainForm::onSubtitlesSaved(ulong id)
{
    emit subtitlesSaved(id);
}

void MainForm::stopSubtitleWork()
{
    if (!m_subtitleWork)
        return;
    // Moving out empties m_subtitleWork, so a second call returns at once and a later
    // downloadSubtitles starts a fresh worker.
    std::shared_ptr<SubtitleWorkState> state = std::move(m_subtitleWork);
    bool ended = false;
    {
        std::unique_lock<std::mutex> g(state->lock);
        state->stop = true;
        // Cleared under the lock, so no onSubtitlesSaved is queued to the window after this point.
        state->saved = nullptr;
        state->jobs.clear();
        state->changed.notify_all();
        // A fetch under way ends by its own time limit; the window does not wait for it.
        ended = state->changed.wait_for(g, std::chrono::seconds(2), [&] { return state->ended; });
    }
    // Joined only when run finished within the two seconds; otherwise the thread is detached and
    // keeps the state alive by its own copy.
    if (ended) {
        state->thread.join();
    } else {
        SAFFREL_LOG(3, kTag) << "a caption fetch is still running as the window closes";
        state->thread.detach();
    }
}
