#include "engine_helpers.h"

#include "engine/download_helper.h"
#include "engine/playlist_parser.h"

CEngineHelpers::CEngineHelpers(ConfigFile* config) : m_config(config) {}

CEngineHelpers::~CEngineHelpers()
{
    destroy();
}

CDownloadHelper* CEngineHelpers::downloadHelper(bool& made)
{
    std::lock_guard<std::mutex> lock(m_lock);
    made = !m_downloadHelper;
    if (made)
        m_downloadHelper = new CDownloadHelper(m_config, m_downloadConnections);
    return m_downloadHelper;
}

CDownloadHelper* CEngineHelpers::playlistDetectHelper(bool& made)
{
    std::lock_guard<std::mutex> lock(m_lock);
    made = !m_playlistDetectHelper;
    if (made)
        m_playlistDetectHelper = new CDownloadHelper(m_config, 1);
    return m_playlistDetectHelper;
}

CDownloadHelper* CEngineHelpers::pasteDetectHelper(bool& made)
{
    std::lock_guard<std::mutex> lock(m_lock);
    made = !m_pasteDetectHelper;
    if (made)
        m_pasteDetectHelper = new CDownloadHelper(m_config, 1);
    return m_pasteDetectHelper;
}

CPlaylistParser* CEngineHelpers::playlistParser(bool& made)
{
    std::lock_guard<std::mutex> lock(m_lock);
    made = !m_playlistParser;
    if (made)
        m_playlistParser = new CPlaylistParser();
    return m_playlistParser;
}

bool CEngineHelpers::exist() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_downloadHelper || m_playlistDetectHelper || m_pasteDetectHelper || m_playlistParser;
}

bool CEngineHelpers::isIdle() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    for (CDownloadHelper* helper : {m_downloadHelper, m_playlistDetectHelper, m_pasteDetectHelper})
        if (helper && !helper->isIdle())
            return false;
    return !m_playlistParser || m_playlistParser->isIdle();
}

void CEngineHelpers::stopHelpers()
{
    std::lock_guard<std::mutex> lock(m_lock);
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
    m_downloadHelper = nullptr;
    delete m_playlistParser;
    m_playlistParser = nullptr;
    delete m_playlistDetectHelper;
    m_playlistDetectHelper = nullptr;
    delete m_pasteDetectHelper;
    m_pasteDetectHelper = nullptr;
}
