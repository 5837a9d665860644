// The partner banner under the download list: made after the first detection, removed
// when the list empties. The banner fetches its configuration and image itself, in the
// background; the container shows only once an image has arrived.
#include "mainwindow/main_form.h"

#include "foundation/product.h"
#include "online/advertisement_banner.h"
#include "online/service_addresses.h"
#include "online/stat_config.h"
#include "window_state.h"

void MainForm::createAdBanner()
{
    if (m_ad->banner)
        return;
    m_ad->banner = new CAdvertisementBanner(readSetting(m_settings.common, "Language", ""),
                                            getProductCode(kThisProductId), bannerContainer());
    m_ad->banner->setAdsXmlUrl(
        online::ServiceAddresses::fromSettings(m_settings.app).toolsServerBase + "ads.xml");
    // A new banner may show again, even after its predecessor was closed.
    m_ad->closed = false;
    connect(m_ad->banner, &CAdvertisementBanner::adBannerClose, this, &MainForm::onAdBannerClose);
    connect(m_ad->banner, &CAdvertisementBanner::loadFinished, this,
            &MainForm::on_advertisementLoaded);
    m_ad->banner->start();
}

void MainForm::removeAdBanner()
{
    if (!m_ad->banner)
        return;
    bannerContainer()->hide();
    m_ad->banner->stop();
    disconnect(m_ad->banner, &CAdvertisementBanner::adBannerClose, this,
               &MainForm::onAdBannerClose);
    disconnect(m_ad->banner, &CAdvertisementBanner::loadFinished, this,
               &MainForm::on_advertisementLoaded);
    // Cancels the banner's transfers and joins its worker without waiting for a server.
    delete m_ad->banner;
    m_ad->banner = nullptr;
    m_ad->closed = false;
}

bool MainForm::onAdBannerClose()
{
    // The cross hides the banner for as long as it exists.
    bannerContainer()->hide();
    m_ad->closed = true;
    return true;
}

void MainForm::on_advertisementLoaded()
{
    if (m_ad->banner && !m_ad->closed)
        bannerContainer()->show();
}

CAdvertisementBanner* MainForm::adBanner() const
{
    return m_ad->banner;
}
