#include "engine/conv_helper.h"

#include <utility>

#include "engine/engine_errors.h"
#include "foundation/log.h"
#include "media/transcoder.h"

namespace {
constexpr const char* kTag = "ConvHelper";
}

// Counts a job's call into the queue while it runs, so that shutdown() can wait until no
// library thread is inside the queue any more, not only until the lists are empty.
class ConvHelper::CCallGuard {
public:
    explicit CCallGuard(ConvHelper& queue) : m_queue(queue)
    {
        std::lock_guard<std::recursive_mutex> lock(m_queue.m_mutex);
        ++m_queue.m_callsInside;
    }
    ~CCallGuard()
    {
        std::lock_guard<std::recursive_mutex> lock(m_queue.m_mutex);
        --m_queue.m_callsInside;
        m_queue.m_runningChanged.notify_all();
    }
    CCallGuard(const CCallGuard&) = delete;
    CCallGuard& operator=(const CCallGuard&) = delete;

private:
    ConvHelper& m_queue;
};

ConvHelper::ConvHelper(QObject* parent) : QObject(parent) {}

ConvHelper::~ConvHelper()
{
    SAFFREL_LOG(7, kTag) << "ConvHelper destructing";
    // The library's threads may still be calling in; they must be done before the
    // lists and the mutex go.
    if (!shutdown())
        SAFFREL_LOG(3, kTag) << "jobs did not end in time";
}

ConvHelper::ItemPtr ConvHelper::createItem(unsigned long id, const std::string& inputPath,
                                           const std::string& outputPath, Zorvat::IPreset* preset)
{
    auto* item = new ConvItem(this, static_cast<uint32_t>(id), inputPath, outputPath, preset);
    // A new object's count already stands for one reference besides the one handed out
    // (it goes on the release from 0); give that one back so the caller's is the only one.
    item->release();
    return ItemPtr(item);
}

void ConvHelper::addItem(ItemPtr item, bool front)
{
    if (!item)
        return;
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        if (!m_shutDown) {
            if (front)
                m_waiting.push_front(std::move(item));
            else
                m_waiting.push_back(std::move(item));
            startPending();
            return;
        }
    }
    SAFFREL_LOG(4, kTag) << "addItem | the queue is shut down; id=" << item->id() << " dropped";
    emit conversionError(item->id(), MMConv::kResultStopped);
}

void ConvHelper::cancelItem(unsigned long id)
{
    std::list<ItemPtr> running;
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        m_waiting.remove_if([id](const ItemPtr& item) { return item->id() == id; });
        running = m_running;
    }
    for (const ItemPtr& item : running) {
        if (item->id() == id) {
            item->stop();
            break;
        }
    }
}

void ConvHelper::cancelAll()
{
    std::list<ItemPtr> running;
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        m_waiting.clear();
        running = m_running;
    }
    for (const ItemPtr& item : running)
        item->stop();
}

bool ConvHelper::isIdle()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_waiting.empty() && m_running.empty();
}

bool ConvHelper::shutdown(std::chrono::milliseconds limit)
{
    std::list<ItemPtr> running;
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        m_shutDown = true;
        m_waiting.clear();
        running = m_running;
    }
    for (const ItemPtr& item : running)
        item->stop();
    running.clear();

    bool ended = false;
    {
        std::unique_lock<std::recursive_mutex> lock(m_mutex);
        ended = m_runningChanged.wait_for(lock, limit,
                                          [this] { return m_running.empty() && m_callsInside == 0; });
        running = m_running;
    }
    // Closing waits for each job's thread, so no callback reaches the queue afterwards.
    for (const ItemPtr& item : running)
        item->releaseWorkers();
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        m_running.clear();
    }
    return ended;
}

void ConvHelper::startPending()
{
    if (m_shutDown || m_waiting.empty() || static_cast<int32_t>(m_running.size()) >= m_limit)
        return;
    ItemPtr item = std::move(m_waiting.front());
    m_waiting.pop_front();
    // A failing start has already reported through onItemError, which started the next
    // waiting job on this thread.
    if (item->start())
        m_running.push_back(std::move(item));
}

void ConvHelper::removeRunning(unsigned long id)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    bool removed = false;
    for (auto it = m_running.begin(); it != m_running.end();) {
        if ((*it)->id() == id) {
            (*it)->releaseWorkers();
            it = m_running.erase(it);
            removed = true;
        } else {
            ++it;
        }
    }
    if (removed)
        m_runningChanged.notify_all();
    startPending();
    if (m_running.empty())
        emit conversionFullComplete();
}

void ConvHelper::onItemStarted(unsigned long id)
{
    CCallGuard guard(*this);
    emit conversionStart(id);
}

void ConvHelper::onItemProgress(unsigned long id, float percent)
{
    CCallGuard guard(*this);
    emit conversionProgress(id, percent);
}

void ConvHelper::onItemCompleted(unsigned long id)
{
    CCallGuard guard(*this);
    removeRunning(id);
    emit conversionCompleted(id);
}

void ConvHelper::onItemError(unsigned long id, int code)
{
    CCallGuard guard(*this);
    removeRunning(id);
    emit conversionError(id, code == MMConv::kResultDiskFull ? engine::err::kDiskFull : code);
}
