/*
 * The accessors make each engine object on its first call through madeOnce and return the same
 * pointer after that. Every method takes m_lock, so the worker's idle test reads the pointers
 * under the same lock that sets them. destroy deletes all four and nulls them; after that an
 * accessor makes a fresh object and reports made again. The destructor calls destroy.
 */
#include "engine_helpers.h"

#include "engine/download_helper.h"
#include "engine/playlist_parser.h"

namespace {

// The object in slot, made by make() at the first call; made says whether this call made it.
template <typename T, typename Make>
T* madeOnce(std::mutex& lock, T*& slot, bool& made, Make make)
{
    std::lock_guard<std::mutex> guard(lock);
    // made is true on the creating call only; a second caller waits on the lock and finds the slot
    // filled.
    made = !slot;
    if (made)
        slot = make();
    return slot;
}

}  // namespace

CEngineHelpers::CEngineHelpers(ConfigFile* config) : m_config(config) {}

CEngineHelpers::~CEngineHelpers()
{
    destroy();
}

CDownloadHelper* CEngineHelpers::downloadHelper(bool& made)
{
    // Only the downloading helper uses m_progressDivisor; the detecting helpers are made with 1.
    return madeOnce(m_lock, m_downloadHelper, made,
                    [this] { return new CDownloadHelper(m_config, m_progressDivisor); });
}

CDownloadHelper* CEngineHelpers::playlistDetectHelper(bool& made)
{
    return madeOnce(m_lock, m_playlistDetectHelper, made, [this] { return new CDownloadHelper(m_config, 1); });
}

CDownloadHelper* CEngineHelpers::pasteDetectHelper(bool& made)
{
    return madeOnce(m_lock, m_pasteDetectHelper, made, [this] { return new CDownloadHelper(m_config, 1); });
}

CPlaylistParser* CEngineHelpers::playlistParser(bool& made)
{
    return madeOnce(m_lock, m_playlistParser, made, [] { return new CPlaylistParser(); });
}

bool CEngineHelpers::exist() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_downloadHelper || m_playlistDetectHelper || m_pasteDetectHelper || m_playlistParser;
}

bool CEngineHelpers::isIdle() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    // A helper that does not exist counts as idle.
    for (CDownloadHelper* helper : {m_downloadHelper, m_playlistDetectHelper, m_pasteDetectHelper})
        if (helper && !helper->isIdle())
            return false;
    return !m_playlistParser || m_playlistParser->isIdle();
}

void CEngineHelpers::stopHelpers()
{
    std::lock_guard<std::mutex> lock(m_lock);
    // The detecting helpers are stopped before the downloading one.
    for (CDownloadHelper* helper : {m_playlistDetectHelper, m_pasteDetectHelper, m_downloadHelper})
        if (helper)
            helper->stopAll();
}

void CEngineHelpers::stopParser()
{
    std::lock_guard<std::mutex> lock(m_lock);
    if (m_playlistParser)
        m_playlistParser->stop();
}

std::vector<QObject*> CEngineHelpers::senders() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    std::vector<QObject*> out;
    for (QObject* sender : std::initializer_list<QObject*>{
             m_playlistDetectHelper, m_pasteDetectHelper, m_downloadHelper, m_playlistParser})
        if (sender)
            out.push_back(sender);
    return out;
}

void CEngineHelpers::destroy()
{
    std::lock_guard<std::mutex> lock(m_lock);
    delete m_downloadHelper;
    // Nulling each pointer lets exist report false and lets the accessors make the object anew.
    m_downloadHelper = nullptr;
    delete m_playlistParser;
    m_playlistParser = nullptr;
    delete m_playlistDetectHelper;
    m_playlistDetectHelper = nullptr;
    delete m_pasteDetectHelper;
    m_pasteDetectHelper = nullptr;
}
