// The engine objects the window drives: the three download helpers, the playlist parser,
// the conversion queue, and the presets they convert with.
#include "mainwindow/main_form.h"

#include <atomic>

#include "engine/conv_helper.h"
#include "engine/download_helper.h"
#include "engine/playlist_parser.h"
#include "foundation/folders.h"
#include "foundation/log.h"
#include "foundation/product.h"
#include "zorvat/zorvat.h"

namespace {

// The one conversion queue of the process. The pointer alone is read by the optimisation's
// idle test, which must not make the queue.
std::atomic<ConvHelper*> g_convHelper{nullptr};

} // namespace

CDownloadHelper* MainForm::getDownloadHelper()
{
    std::unique_lock<std::mutex> lock(m_helperLock);
    if (m_downloadHelper)
        return m_downloadHelper;
    auto* helper = new CDownloadHelper(&m_appConfig, m_downloadConnections);
    m_downloadHelper = helper;
    lock.unlock();
    connect(helper, &CDownloadHelper::onDIHelperProgress, this, &MainForm::onDownloadProgress);
    connect(helper, &CDownloadHelper::onDIHelperError, this, &MainForm::onDownloadError);
    connect(helper, &CDownloadHelper::onDownloadComplete, this, &MainForm::onDownloadComplete);
    connect(helper, &CDownloadHelper::onDetectComplete, this, &MainForm::onDetectComplete);
    connect(helper, &CDownloadHelper::onPlaylistDownloadComplete, this,
            &MainForm::onPlaylistDownloadComplete);
    connect(helper, &CDownloadHelper::onFullComplete, this, &MainForm::onDownloadFullComplete);
    Tier0::TSmartPtr<Zorvat::IPreset> preset;
    if (getCurrentPreset(preset) == 0)
        helper->setConversionPreset(preset);
    return helper;
}

CDownloadHelper* MainForm::getPlaylistDetectHelper()
{
    std::unique_lock<std::mutex> lock(m_helperLock);
    if (m_playlistDetectHelper)
        return m_playlistDetectHelper;
    auto* helper = new CDownloadHelper(&m_appConfig, 1);
    m_playlistDetectHelper = helper;
    lock.unlock();
    // The two detecting helpers are wired alike.
    connect(helper, &CDownloadHelper::onDIHelperError, this, &MainForm::onDownloadError);
    connect(helper, &CDownloadHelper::onPlaylistDetectComplete, this,
            &MainForm::onPlaylistDetectComplete);
    connect(helper, &CDownloadHelper::onDetectComplete, this, &MainForm::onDetectComplete);
    return helper;
}

CDownloadHelper* MainForm::getDetectHelper()
{
    std::unique_lock<std::mutex> lock(m_helperLock);
    if (m_pasteDetectHelper)
        return m_pasteDetectHelper;
    auto* helper = new CDownloadHelper(&m_appConfig, 1);
    m_pasteDetectHelper = helper;
    lock.unlock();
    connect(helper, &CDownloadHelper::onDIHelperError, this, &MainForm::onDownloadError);
    connect(helper, &CDownloadHelper::onPlaylistDetectComplete, this,
            &MainForm::onPlaylistDetectComplete);
    connect(helper, &CDownloadHelper::onDetectComplete, this, &MainForm::onDetectComplete);
    return helper;
}

CPlaylistParser* MainForm::getPlaylistParser()
{
    std::unique_lock<std::mutex> lock(m_helperLock);
    if (m_playlistParser)
        return m_playlistParser;
    auto* parser = new CPlaylistParser();
    m_playlistParser = parser;
    lock.unlock();
    connect(parser, &CPlaylistParser::onPlaylistParsingComplete, this,
            &MainForm::onCompleteParsePlaylist);
    return parser;
}

ConvHelper* MainForm::getConvHelper()
{
    // Released when the process ends. Each window connects to it once, in its
    // connectSignals.
    static std::unique_ptr<ConvHelper> holder;
    if (!holder) {
        holder = std::make_unique<ConvHelper>();
        g_convHelper = holder.get();
    }
    return holder.get();
}

void MainForm::shutdownConversionQueue()
{
    if (ConvHelper* queue = g_convHelper.load())
        queue->shutdown();
}

bool MainForm::isIdle()
{
    std::lock_guard<std::mutex> lock(m_helperLock);
    if (m_downloadHelper && !m_downloadHelper->isIdle())
        return false;
    if (m_playlistDetectHelper && !m_playlistDetectHelper->isIdle())
        return false;
    if (m_pasteDetectHelper && !m_pasteDetectHelper->isIdle())
        return false;
    ConvHelper* conv = g_convHelper.load();
    if (conv && !conv->isIdle())
        return false;
    if (m_playlistParser && !m_playlistParser->isIdle())
        return false;
    return true;
}

int MainForm::getCurrentPreset(Tier0::TSmartPtr<Zorvat::IPreset>& out)
{
    out.reset();
    const int index = ui.cmbPreset ? ui.cmbPreset->currentIndex() : -1;
    if (!m_presetCollection || index < 0
        || static_cast<uint64_t>(index) >= m_presetCollection->count())
        return 1;
    if (m_presetCollection->get(static_cast<unsigned long>(index), &out) != 0 || !out)
        return 1;
    return 0;
}

std::string MainForm::getPresetFilePath()
{
    const std::string identifier = getProductIdentifier(m_productId);
    std::string name;
    if (m_productId == 3)
        name = "mac_" + identifier + "_preset.xml";
    else if (m_productId == 5)
        name = "Free" + identifier + "_preset.xml";
    else
        name = identifier + "_preset.xml";
    return joinPath(getAppFolder(kFolderResources, -1), name);
}

void MainForm::loadPresets()
{
    const std::string path = getPresetFilePath();
    m_presetCollection.reset();
    const int rc = loadPresetCollection(path.c_str(), &m_presetCollection);
    if (static_cast<uint32_t>(rc) != 0)
        SAFFREL_LOG(3, "MainForm") << "loadPresetCollection returned " << rc;
}
