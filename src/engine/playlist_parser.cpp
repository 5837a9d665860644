#include "engine/playlist_parser.h"

#include <chrono>

#include "foundation/data_buff.h"
#include "foundation/log.h"
#include "videosite/dlhpr.h"

namespace {

constexpr const char* kTag = "PlayListParser";

QString textOf(sys::DataBuff& buffer)
{
    if (buffer.isEmpty())
        return QString();
    const std::string text = buffer.toString();
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

} // namespace

CPlaylistParser::CPlaylistParser() = default;

CPlaylistParser::~CPlaylistParser()
{
    stop();
    std::lock_guard<std::mutex> guard(m_workerLock);
    if (m_worker.valid()) {
        while (m_worker.wait_for(std::chrono::seconds(1)) != std::future_status::ready)
            SAFFREL_LOG(3, kTag) << "~CPlaylistParser | Thread still running";
    }
}

void CPlaylistParser::addTask(uint32_t id, const std::string& url, uint32_t p1, uint32_t p2)
{
    bool start = false;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_stop = false;
        m_queue.push_back(std::make_shared<SPlaylistTask>(id, url, p1, p2));
        // The worker decides to end under this lock, so a task added while it finishes
        // is never left waiting without a worker.
        if (m_idle) {
            m_idle = false;
            start = true;
        }
    }
    if (!start)
        return;
    std::lock_guard<std::mutex> guard(m_workerLock);
    // The previous run has already marked itself idle and is about to return.
    if (m_worker.valid())
        m_worker.wait();
    m_worker = std::async(std::launch::async, [this] { workThread(); });
}

bool CPlaylistParser::stop()
{
    std::string url;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        // Kept until the next addTask, so a stop before the worker runs is not lost.
        m_stop = true;
        if (m_current) {
            // The mark stays with the link: a task added before the stopped call returns
            // clears the stop flag, but must not bring back this link's result.
            m_current->stopped = true;
            url = m_current->url;
        }
    }
    if (!url.empty())
        dlhpr_stopParsingPlaylist(url.c_str());
    return true;
}

bool CPlaylistParser::isIdle()
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_idle && m_queue.empty();
}

void CPlaylistParser::workThread()
{
    for (;;) {
        std::shared_ptr<SPlaylistTask> task;
        {
            std::lock_guard<std::mutex> guard(m_lock);
            if (m_stop || m_queue.empty()) {
                m_current.reset();
                m_idle = true;
                return;
            }
            task = m_queue.front();
            m_queue.pop_front();
            m_current = task;
        }
        sys::DataBuff info;
        sys::DataBuff links;
        const int code = dlhpr_parsePlaylist(task->url.c_str(), task->p1, task->p2, &info, &links);
        dlhpr_removeJob(task->id);
        bool stopped;
        {
            std::lock_guard<std::mutex> guard(m_lock);
            stopped = m_stop || task->stopped;
        }
        if (stopped) {
            SAFFREL_LOG(7, kTag) << "parsing of '" << task->url << "' stopped";
            continue; // the loop ends the run
        }
        emit onPlaylistParsingComplete(task->id, code, textOf(info), textOf(links));
    }
}
