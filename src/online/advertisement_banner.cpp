/*
 * Shows a partner banner fetched in the background. start places the banner, hidden, in its
 * container and launches a worker thread. The worker downloads the ads configuration and hands the
 * text to the GUI thread, which parses it, picks the first entry and fills an image request under
 * the mutex. The worker waits on the condition variable for that request, downloads the picture to
 * a temporary file and signals back. The GUI thread then decodes, scales and shows the picture and
 * deletes the file; m_cancel, set by the destructor, ends the wait and is handed to both
 * downloads.
 */
#include "online/advertisement_banner.h"

#include <chrono>
#include <cstdio>

#include <QFile>
#include <QImageReader>
#include <QLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "foundation/constants.h"
#include "foundation/folders.h"
#include "foundation/log.h"
#include "frame/event_filters.h"
#include "frame/web_opener.h"
#include "online_resources.h"
#include "transfer_bounds.h"
#include "ui_advertisement_banner.h"

namespace {
// How long the worker waits for the GUI thread to read the configuration.
constexpr auto kHandOffLimit = std::chrono::seconds(60);
} // namespace

CAdvertisementBanner::CAdvertisementBanner(const std::string& language, const std::string& /*productCode*/,
                                           QWidget* container)
    : QFrame(container), m_ui(std::make_unique<Ui::AdvertisementBaner>()), m_pContainer(container),
      m_sLanguage(language), m_sAdsXmlUrl(kAdsConfigUrl)
{
    initOnlineResources();
    m_ui->setupUi(this);
    // With false nothing is fetched: an empty text is parsed and filtered, and the real entries
    // arrive later through the worker.
    loadAdsConfig(false);
    m_ui->retranslateUi(this);
}

CAdvertisementBanner::~CAdvertisementBanner()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Set under the mutex so that a worker blocked in wait_for sees it when woken and returns.
        m_cancel = true;
    }
    m_wake.notify_all();
    // Joined before the file is removed, because a running worker may still publish a new image
    // path.
    if (m_workerThread.joinable())
        m_workerThread.join();
    removeImageFile();
    disconnectChildren(this);
}

void CAdvertisementBanner::removeImageFile()
{
    // The picture is read once into the banner's pixmap; its file is ours to remove.
    QString path;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Swapping empties the shared path under the lock, so a second call, from
        // onDownloadFinished and then the destructor, removes nothing.
        path.swap(m_sImagePath);
    }
    if (!path.isEmpty())
        QFile::remove(path);
}

void CAdvertisementBanner::start()
{
    // A second call returns here, before the filters are installed twice or a second worker
    // starts.
    if (m_workerThread.joinable())
        return;
    auto* crossFilter = new CClickFilter(this);
    m_ui->wgtDelete->installEventFilter(crossFilter);
    connect(crossFilter, &CClickFilter::clicked, this, [this] { onCloseBanner(); });
    connect(this, &CAdvertisementBanner::downloadFinished, this, &CAdvertisementBanner::onDownloadFinished);
    // The banner stays hidden until a picture has been decoded and onDownloadFinished shows it.
    setContainer(m_pContainer);
    m_workerThread = std::thread(&CAdvertisementBanner::workerThread, this);
}

void CAdvertisementBanner::setLanguage(const std::string& language)
{
    m_sLanguage = language;
    // No download: false parses an empty text and filters it by the new language.
    loadAdsConfig(false);
}

void CAdvertisementBanner::retranslate()
{
    m_ui->retranslateUi(this);
}

void CAdvertisementBanner::setContainer(QWidget* container)
{
    if (!container)
        return;
    if (!container->layout()) {
        auto* layout = new QVBoxLayout(container);
        layout->setSpacing(0);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    container->layout()->addWidget(this);
    hide();
}

int CAdvertisementBanner::loadAdsConfig(bool download)
{
    std::string text;
    if (download) {
        const int rc = downloadAndParseAdsXml(text);
        // A download error is returned as it is, and nothing is parsed.
        if (rc != 0)
            return rc;
    }
    return loadAdsConfigText(text);
}

int CAdvertisementBanner::loadAdsConfigText(const std::string& text)
{
    ::parseAdsXml(m_adsConfig, text);
    filterAdsByLanguage(m_adsConfig, m_sLanguage);
    return adsConfigResult(m_adsConfig);
}

int CAdvertisementBanner::downloadAndParseAdsXml(std::string& text)
{
    return downloadAdsXmlText(m_sAdsXmlUrl, getAppFolder(kFolderUserData, m_nAppId), text, &m_cancel);
}

QString CAdvertisementBanner::imagePath() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_sImagePath;
}

void CAdvertisementBanner::workerThread()
{
    std::string text;
    const int fetched = downloadAndParseAdsXml(text);
    // Queued so that parsing and the widget changes run on the GUI thread; text is captured by
    // value because the worker's local goes away.
    QMetaObject::invokeMethod(
        this, [this, fetched, text] { onAdsConfigFetched(fetched, text); }, Qt::QueuedConnection);

    SImageRequest request;
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // The predicate guards against spurious wakeups; after 60 seconds with neither ready nor
        // cancel set, the worker gives up without a picture.
        m_wake.wait_for(lock, kHandOffLimit, [this] { return m_imageRequest.ready || m_cancel.load(); });
        if (m_cancel || !m_imageRequest.ready)
            return;
        // Copied under the lock, so the download uses its own url.
        request = m_imageRequest;
    }
    if (!request.hasEntry) {
        SAFFREL_LOG(3, ads::kLogTag) << "workerThread | m_pCurItemAdsUrlXml is null";
        return;
    }
    if (request.url.empty()) {
        SAFFREL_LOG(3, ads::kLogTag) << "workerThread | sImageUrl.size() == 0";
        return;
    }
    const QString path = makeTempFilePath(".jpg");
    const std::string localPath = path.toUtf8().toStdString();
    online::STransferBounds bounds;
    bounds.maxBytes = ads::kMaxImageBytes;
    bounds.timeoutMs = ads::g_imageTimeoutMs;
    bounds.cancel = &m_cancel;
    bounds.sameServerRedirectsOnly = false;
    // An empty temporary path counts as error -1, and no download is tried.
    const int rc = path.isEmpty() ? -1 : online::downloadFileBounded(request.url, localPath, bounds);
    if (rc != 0) {
        SAFFREL_LOG(3, ads::kLogTag) << "workerThread | dlhpr_downloadSync return error:" << rc;
        if (!localPath.empty())
            std::remove(localPath.c_str());
        return;
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Published under the lock before the signal, so the GUI thread finds it through
        // imagePath.
        m_sImagePath = path;
    }
    // Emitted on the worker thread; the receiver lives on the GUI thread, so the slot connected in
    // start runs queued there.
    emit downloadFinished();
}

void CAdvertisementBanner::onAdsConfigFetched(int fetchResult, const std::string& text)
{
    // A fetch error skips parsing. Only a zero result with at least one item selects the first
    // item and makes the picture clickable.
    const int result = fetchResult != 0 ? fetchResult : loadAdsConfigText(text);
    if (result == 0 && !m_adsConfig.m_vItems.empty()) {
        m_pCurItemAdsUrlXml = &m_adsConfig.m_vItems.front();
        auto* imageFilter = new CClickFilter(this);
        m_ui->lblAdsImage->installEventFilter(imageFilter);
        connect(imageFilter, &CClickFilter::clicked, this, &CAdvertisementBanner::onOpenLink);
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Set even when there is no entry, so the worker wakes and returns instead of waiting the
        // full minute.
        m_imageRequest.ready = true;
        m_imageRequest.hasEntry = m_pCurItemAdsUrlXml != nullptr;
        if (m_pCurItemAdsUrlXml)
            m_imageRequest.url = m_pCurItemAdsUrlXml->m_sImgUrl;
    }
    m_wake.notify_all();
}

void CAdvertisementBanner::onCloseBanner(bool bBuf)
{
    // With false nothing happens; only true asks the window to close the banner.
    if (bBuf)
        emit adBannerClose();
}

void CAdvertisementBanner::onOpenLink()
{
    const std::string address = m_pCurItemAdsUrlXml ? m_pCurItemAdsUrlXml->m_sRedirectUrl : std::string();
    if (address.empty()) {
        SAFFREL_LOG(3, ads::kLogTag) << "onOpenLink | m_sRedirectUrl.size() == 0";
        return;
    }
    // The address comes from a configuration fetched over plain http: only web pages open.
    if (!isOpenableAdAddress(address)) {
        SAFFREL_LOG(3, ads::kLogTag) << "onOpenLink | m_sRedirectUrl refused: " << address;
        return;
    }
    openWebAddress(QString::fromStdString(address));
}

void CAdvertisementBanner::onDownloadFinished()
{
    show();
    m_pScaledImage.reset();
    QImage image;
    {
        QImageReader reader(imagePath());
        reader.setDecideFormatFromContent(true);
        const QSize size = reader.size();
        if (!size.isValid()
            || (size.width() <= ads::kMaxImageWidth && size.height() <= ads::kMaxImageHeight))
            image = reader.read();
    }
    // The file goes whether or not decoding worked.
    removeImageFile();
    if (image.width() == 0 || image.height() == 0)
        return;
    // Example: a 600×100 picture with scale 0.5 gives 300×50; the products are truncated toward
    // zero.
    m_nImageHeight = static_cast<int>(static_cast<float>(image.height()) * m_fImageScale);
    m_nImageWidth = static_cast<int>(static_cast<float>(image.width()) * m_fImageScale);
    m_pScaledImage = std::make_unique<QPixmap>(m_nImageWidth, m_nImageHeight);
    // The image is drawn over the whole rectangle, so the grey shows only where the picture is
    // transparent.
    m_pScaledImage->fill(Qt::gray);
    {
        QPainter painter(m_pScaledImage.get());
        painter.drawImage(QRect(0, 0, m_nImageWidth, m_nImageHeight), image);
    }
    m_ui->lblAdsImage->setPixmap(*m_pScaledImage);
    // The banner's height is the picture plus the hint frame beneath it.
    setFixedHeight(m_nImageHeight + m_ui->frameHint->height());
    m_ui->lblAdsImage->setMaximumSize(m_nImageWidth, m_nImageHeight);
    m_ui->lblAdsImage->setMinimumWidth(m_nImageWidth);
    m_ui->lblAdsImage->setMaximumWidth(m_nImageWidth);
    m_ui->lblAdsImage->setMinimumHeight(m_nImageHeight);
    m_ui->lblAdsImage->setMaximumHeight(m_nImageHeight);
    emit loadFinished();
}

void CAdvertisementBanner::onChangeAdvOnTimer()
{
    // Only the stored index changes; the picture and link shown are not touched here.
    m_nRotationIndex = nextRotationIndex(m_adsConfig.m_vItems, m_nRotationIndex);
}
