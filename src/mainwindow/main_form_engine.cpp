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

CDownloadHelper* MainForm::getDownloadHelper()
{
    bool made = false;
    CDownloadHelper* helper = m_helpers->downloadHelper(made);
    if (!made)
        return helper;
    connect(helper, SIGNAL(onDIHelperProgress(unsigned long long, unsigned long long, double)),
            this, SLOT(onDownloadProgress(unsigned long long, unsigned long long, double)));
    connect(helper, SIGNAL(onDIHelperError(unsigned long long, unsigned long long, int)), this,
            SLOT(onDownloadError(unsigned long long, unsigned long long, int)));
    connect(helper, SIGNAL(onDownloadComplete(ulong, ulong)), this,
            SLOT(onDownloadComplete(ulong, ulong)));
    connect(helper, SIGNAL(onDetectComplete(ulong, ulong)), this,
            SLOT(onDetectComplete(ulong, ulong)));
    connect(helper, SIGNAL(onPlaylistDownloadComplete(ulong)), this,
            SLOT(onPlaylistDownloadComplete(ulong)));
    connect(helper, SIGNAL(onFullComplete()), this, SLOT(onDownloadFullComplete()));
    Tier0::TSmartPtr<Zorvat::IPreset> preset;
    if (getCurrentPreset(preset) == 0)
        helper->setConversionPreset(preset);
    return helper;
}

namespace {

// The two detecting helpers are wired alike.
void connectDetector(QObject* helper, QObject* window)
{
    QObject::connect(helper,
                     SIGNAL(onDIHelperError(unsigned long long, unsigned long long, int)),
                     window, SLOT(onDownloadError(unsigned long long, unsigned long long, int)));
    QObject::connect(helper, SIGNAL(onPlaylistDetectComplete(ulong)), window,
                     SLOT(onPlaylistDetectComplete(ulong)));
    QObject::connect(helper, SIGNAL(onDetectComplete(ulong, ulong)), window,
                     SLOT(onDetectComplete(ulong, ulong)));
}

} // namespace

CDownloadHelper* MainForm::getPlaylistDetectHelper()
{
    bool made = false;
    CDownloadHelper* helper = m_helpers->playlistDetectHelper(made);
    if (!made)
        return helper;
    connectDetector(helper, this);
    return helper;
}

CDownloadHelper* MainForm::getDetectHelper()
{
    bool made = false;
    CDownloadHelper* helper = m_helpers->pasteDetectHelper(made);
    if (!made)
        return helper;
    connectDetector(helper, this);
    return helper;
}

CPlaylistParser* MainForm::getPlaylistParser()
{
    bool made = false;
    CPlaylistParser* parser = m_helpers->playlistParser(made);
    if (!made)
        return parser;
    connect(parser, SIGNAL(onPlaylistParsingComplete(uint, int, QString, QString)), this,
            SLOT(onCompleteParsePlaylist(uint, int, QString, QString)));
    return parser;
}

ConvHelper* MainForm::getConvHelper()
{
    // Released when the process ends.
    static std::unique_ptr<ConvHelper> holder;
    if (!holder) {
        holder = std::make_unique<ConvHelper>();
        g_convHelper = holder.get();
    }
    ConvHelper* helper = holder.get();
    connect(helper, SIGNAL(conversionStart(ulong)), this, SLOT(onConversionStart(ulong)),
            Qt::UniqueConnection);
    connect(helper, SIGNAL(conversionCompleted(ulong)), this, SLOT(onConversionComplete(ulong)),
            Qt::UniqueConnection);
    connect(helper, SIGNAL(conversionError(ulong, int)), this, SLOT(onConversionError(ulong, int)),
            Qt::UniqueConnection);
    connect(helper, SIGNAL(conversionProgress(ulong, float)), this,
            SLOT(onConversionProgress(ulong, float)), Qt::UniqueConnection);
    connect(helper, SIGNAL(conversionFullComplete()), this, SLOT(onConversionFullComplete()),
            Qt::UniqueConnection);
    return helper;
}

void MainForm::shutdownConversionQueue()
{
    if (ConvHelper* queue = g_convHelper.load())
        queue->shutdown();
}

bool MainForm::isIdle()
{
    if (!m_helpers->isIdle())
        return false;
    ConvHelper* conv = g_convHelper.load();
    return !conv || conv->isIdle();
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
