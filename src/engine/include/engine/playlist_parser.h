// Resolves playlist and channel links into their entries on a worker thread, one queued
// link at a time, and hands the video download library's two result texts back through a
// Qt signal (delivered queued to receivers on the main thread).
#pragma once

#include <cstdint>
#include <future>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include <QObject>
#include <QString>

struct SPlaylistTask {
    SPlaylistTask(uint32_t taskId, std::string link, uint32_t param1, uint32_t param2)
        : id(taskId), url(std::move(link)), p1(param1), p2(param2)
    {
    }

    uint32_t id;     // the playlist item's job id; the task id of the result
    std::string url;
    uint32_t p1;     // passed to the library unchanged: the item type
    uint32_t p2;     // and the flag kept from normalising the link
    bool stopped = false; // a stop came while this link was parsed; guarded by the parser's lock
};

class CPlaylistParser : public QObject {
    Q_OBJECT

public:
    CPlaylistParser();
    // Stops the parse in progress and waits for the worker.
    ~CPlaylistParser() override;
    CPlaylistParser(const CPlaylistParser&) = delete;
    CPlaylistParser& operator=(const CPlaylistParser&) = delete;

    void addTask(uint32_t id, const std::string& url, uint32_t p1, uint32_t p2);
    // Ends the parse in progress without a result; links still queued wait for the next
    // addTask.
    bool stop();
    bool isIdle();

signals:
    void onPlaylistParsingComplete(uint taskID, int nErrCode, QString buffOutInfo, QString buffOutUrls);

private:
    void workThread();

    std::mutex m_lock; // the queue, the flags and the current task
    std::list<std::shared_ptr<SPlaylistTask>> m_queue;
    std::shared_ptr<SPlaylistTask> m_current;
    bool m_stop = false;
    bool m_idle = true;

    std::mutex m_workerLock; // the future; taken on the calling thread only
    std::future<void> m_worker;
};
