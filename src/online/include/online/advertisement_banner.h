// The partner banner under the download list: a caption with a close cross over one image
// that opens the partner's page. The configuration and the image are fetched by the
// banner's worker thread; the banner shows itself only once its image has arrived.
#pragma once

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include <QFrame>
#include <QPixmap>
#include <QString>

#include "online/advertisement_config.h"

namespace Ui {
class AdvertisementBaner;
}

class CAdvertisementBanner : public QFrame {
    Q_OBJECT
public:
    // language: the "Language" setting (may be empty); productCode is not used; container:
    // the main window's banner holder, also the banner's parent.
    CAdvertisementBanner(const std::string& language, const std::string& productCode, QWidget* container);
    // Cancels the transfers in flight and joins the worker; returns at once.
    ~CAdvertisementBanner() override;

    // Where "ads.xml" is fetched from ("ToolsServerBase" + "ads.xml"); set before start.
    void setAdsXmlUrl(const std::string& url) { m_sAdsXmlUrl = url; }

    // Wires the clicks, puts the banner hidden into its container and starts the worker,
    // which fetches the configuration and then the first entry's image. Returns at once.
    void start();
    void stop() {}
    void setLanguage(const std::string& language);
    void retranslate();
    void setContainer(QWidget* container);

    // Reads the configuration: with download, fetches it first (blocking: start() does this
    // on the worker). 0, ads::kNoEntries or ads::kNoConfigFolder.
    int loadAdsConfig(bool download);
    int downloadAndParseAdsXml(std::string& text);
    void parseAdsXml(const std::string& text) { ::parseAdsXml(m_adsConfig, text); }
    static SItemAdsUrlXml parseAdsUrl(const std::string& line) { return ::parseAdsUrl(line); }

    const SAdsConfig& adsConfig() const { return m_adsConfig; }
    const SItemAdsUrlXml* currentItem() const { return m_pCurItemAdsUrlXml; }
    size_t rotationIndex() const { return m_nRotationIndex; }
    QString imagePath() const;

signals:
    bool adBannerClose();
    void loadFinished();
    void downloadFinished();

protected:
    void showEvent(QShowEvent*) override {}

private slots:
    void onCloseBanner(bool bBuf = true);
    void onOpenLink();
    void onDownloadFinished();
    void onChangeAdvOnTimer();

private:
    // Removes the downloaded picture's file, once read or when the banner goes.
    void removeImageFile();
    // What the GUI thread hands the worker once the configuration is read.
    struct SImageRequest {
        bool ready = false;
        bool hasEntry = false;
        std::string url;
    };

    void workerThread();
    // The rest of loading after the fetch, on the GUI thread: parse, filter, first entry,
    // then hand the image address to the worker.
    void onAdsConfigFetched(int fetchResult, const std::string& text);
    int loadAdsConfigText(const std::string& text);

    std::unique_ptr<Ui::AdvertisementBaner> m_ui;
    int m_nImageHeight = 0;
    int m_nImageWidth = 0;
    int m_nAppId = -1;
    size_t m_nRotationIndex = 0;
    QWidget* m_pContainer = nullptr;
    SAdsConfig m_adsConfig;
    std::string m_sLanguage;
    float m_fImageScale = 1.0f;
    std::thread m_workerThread;
    std::unique_ptr<QPixmap> m_pScaledImage;
    QString m_sImagePath;
    SItemAdsUrlXml* m_pCurItemAdsUrlXml = nullptr;

    std::string m_sAdsXmlUrl;
    std::atomic<bool> m_cancel{false};
    mutable std::mutex m_mutex;          // guards m_imageRequest and m_sImagePath
    std::condition_variable m_wake;
    SImageRequest m_imageRequest;
};
