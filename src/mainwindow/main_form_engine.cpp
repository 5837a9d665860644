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
#include "engine_helpers.h"

namespace {

// The one conversion queue of the process. The pointer alone is read by the optimisation's
// idle test, which must not make the queue.
std::atomic<ConvHelper*> g_convHelper{nullptr};

} // namespace

// Hands out the engine objects the window uses. Each is made on first request through m_helpers,
// whose made flag tells the getter to connect the object's signals to this window; later calls
// return the same object without connecting again. The conversion queue is instead one
// function-static object for the whole process. Its pointer is also published in g_convHelper, so
// isIdle and shutdownConversionQueue can read it without creating it. Presets are loaded from a
// resource file whose name depends on the product id.
CDownloadHelper* MainForm::getDownloadHelper()
{
    bool made = false;
    CDownloadHelper* helper = m_helpers->downloadHelper(made);
    if (!made)
        return helper;
    connect(helper, &CDownloadHelper::onDIHelperProgress, this, &MainForm::onDownloadProgress);
    connect(helper, &CDownloadHelper::onDIHelperError, this, &MainForm::onDownloadError);
    connect(helper, &CDownloadHelper::onDownloadComplete, this, &MainForm::onDownloadComplete);
    connect(helper, &CDownloadHelper::onDetectComplete, this, &MainForm::onDetectComplete);
    connect(helper, &CDownloadHelper::onPlaylistDownloadComplete, this,
            &MainForm::onPlaylistDownloadComplete);
    connect(helper, &CDownloadHelper::onFullComplete, this, &MainForm::onDownloadFullComplete);
    // The current preset reaches the helper only when it is created, and only when
    // getCurrentPreset returns 0.
    Tier0::TSmartPtr<Zorvat::IPreset> preset;
    if (getCurrentPreset(preset) == 0)
        helper->setConversionPreset(preset);
    return helper;
}

CDownloadHelper* MainForm::getPlaylistDetectHelper()
{
    bool made = false;
    CDownloadHelper* helper = m_helpers->playlistDetectHelper(made);
    if (made)
        connectDetector(helper);
    return helper;
}

CDownloadHelper* MainForm::getDetectHelper()
{
    bool made = false;
    CDownloadHelper* helper = m_helpers->pasteDetectHelper(made);
    if (made)
        connectDetector(helper);
    return helper;
}

// The two detecting helpers are wired alike.
void MainForm::connectDetector(CDownloadHelper* helper)
{
    // Errors from detection reach the same onDownloadError as download errors.
    connect(helper, &CDownloadHelper::onDIHelperError, this, &MainForm::onDownloadError);
    connect(helper, &CDownloadHelper::onPlaylistDetectComplete, this,
            &MainForm::onPlaylistDetectComplete);
    connect(helper, &CDownloadHelper::onDetectComplete, this, &MainForm::onDetectComplete);
}

CPlaylistParser* MainForm::getPlaylistParser()
{
    bool made = false;
    CPlaylistParser* parser = m_helpers->playlistParser(made);
    if (!made)
        return parser;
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
        // Published only after construction, so a reader of g_convHelper sees either nothing or
        // the complete queue.
        g_convHelper = holder.get();
    }
    return holder.get();
}

void MainForm::shutdownConversionQueue()
{
    // Does nothing when no queue was ever made.
    if (ConvHelper* queue = g_convHelper.load())
        queue->shutdown();
}

bool MainForm::isIdle()
{
    if (!m_helpers->isIdle())
        return false;
    // A queue that was never made counts as idle.
    ConvHelper* conv = g_convHelper.load();
    return !conv || conv->isIdle();
}

std::string MainForm::getPresetFilePath()
{
    const std::string identifier = getProductIdentifier(m_productId);
    std::string name;
    // Product id 3 gives "mac_<identifier>_preset.xml", 5 gives "Free<identifier>_preset.xml", and
    // any other id gives "<identifier>_preset.xml", all in the resources folder.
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
    // The previous collection is dropped before loading; a nonzero result is only logged.
    m_presetCollection.reset();
    const int rc = loadPresetCollection(path.c_str(), &m_presetCollection);
    if (static_cast<uint32_t>(rc) != 0)
        SAFFREL_LOG(3, "MainForm") << "loadPresetCollection returned " << rc;
}
