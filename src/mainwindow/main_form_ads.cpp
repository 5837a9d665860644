// The partner banner under the download list: made after the first detection, removed
// when the list empties. The banner fetches its configuration and image itself, in the
// background; the container shows only once an image has arrived.
#include "mainwindow/main_form.h"

#include "foundation/product.h"
#include "online/advertisement_banner.h"
#include "online/service_addresses.h"
#include "online/stat_config.h"

void MainForm::createAdBanner()
{
    if (m_pAdBanner)
        return;
    m_pAdBanner = new CAdvertisementBanner(readSetting(m_commonConfig, "Language", ""),
                                           getProductCode(kThisProductId), ui.wgtBanner);
    m_pAdBanner->setAdsXmlUrl(online::ServiceAddresses::fromSettings(m_appConfig).toolsServerBase
                              + "ads.xml");
    // A new banner may show again, even after its predecessor was closed.
    m_adBannerClosed = false;
    connect(m_pAdBanner, &CAdvertisementBanner::adBannerClose, this, &MainForm::onAdBannerClose);
    connect(m_pAdBanner, &CAdvertisementBanner::loadFinished, this,
            &MainForm::on_advertisementLoaded);
    m_pAdBanner->start();
}

void MainForm::removeAdBanner()
{
    if (!m_pAdBanner)
        return;
    ui.wgtBanner->hide();
    m_pAdBanner->stop();
    disconnect(m_pAdBanner, &CAdvertisementBanner::adBannerClose, this, &MainForm::onAdBannerClose);
    disconnect(m_pAdBanner, &CAdvertisementBanner::loadFinished, this,
               &MainForm::on_advertisementLoaded);
    // Cancels the banner's transfers and joins its worker without waiting for a server.
    delete m_pAdBanner;
    m_pAdBanner = nullptr;
    m_adBannerClosed = false;
}

bool MainForm::onAdBannerClose()
{
    // The cross hides the banner for as long as it exists.
    ui.wgtBanner->hide();
    m_adBannerClosed = true;
    return true;
}

void MainForm::on_advertisementLoaded()
{
    if (m_pAdBanner && !m_adBannerClosed)
        ui.wgtBanner->show();
}
