#include "online/stat_controller.h"

#include <atomic>
#include <thread>

#include "foundation/config_file.h"
#include "foundation/text_format.h"
#include "online/service_addresses.h"
#include "online/stat_config.h"
#include "online/stat_env.h"
#include "online/stat_sender.h"
#include "online/url_event.h"

namespace {

// The keys the parameter refresh stores in "common.cfg".
const char* const kRefreshedKeys[] = {
    "CurStatUpdateTime",         "StatEnabled_yd",           "StatCaptureFreq_yd",
    "StatDisabledReleases_yd",   "StatFailedUrlsProbability", "StatAllUrlsProbability",
    "StatEnabled_cvt",           "StatCaptureFreq_cvt",       "StatDisabledReleases_cvt",
    "StatSettingUpdatePeriod"};

// Set once the process posted its "&ea=show"; later windows post none.
std::atomic<bool> s_firstShowHitSent{false};

} // namespace

CStatController::CStatController(int productId, ConfigFile& appConfig, ConfigFile& commonConfig,
                                 QObject* parent)
    : QObject(parent), m_productId(productId), m_appConfig(appConfig), m_commonConfig(commonConfig)
{
}

CStatController::~CStatController()
{
    close();
}

void CStatController::open()
{
    fillStatConfig(m_config, m_productId, getAppVersionString(false), m_commonConfig);
    fillAdvConfig(m_config, m_appConfig);
    m_urlEvents = std::make_unique<CUrlEventSender>(
        online::ServiceAddresses::fromSettings(m_appConfig).urlTrackerUrl);
}

void CStatController::startSenders(double oldAllUrlsProbability)
{
    const std::string version = getAppVersionString(false);
    const auto addresses = online::ServiceAddresses::fromSettings(m_appConfig);
    delete m_sender;
    m_sender = new StatSender(m_productId, 0, version, addresses, this);
    m_sender->refreshSettings();
    m_sender->setCd4(1);
    delete m_firstStartSender;
    m_firstStartSender = new StatSender(m_productId, 1, version, addresses, this);
    // The first-start sender's refresh runs after the main one has stored its parameters:
    // its end is the end of both.
    connect(m_firstStartSender, &StatSender::refreshFinished, this,
            [this, oldAllUrlsProbability] { finishStartup(oldAllUrlsProbability); });
    m_firstStartSender->refreshSettings();
}

void CStatController::finishStartup(double oldAllUrlsProbability)
{
    // The refreshes stored their parameters in "common.cfg"; only those keys are taken
    // over, so nothing the window changed meanwhile is lost.
    ConfigFile stored;
    stored.setPath(m_commonConfig.path());
    if (stored.load() == kCfgOk) {
        for (const char* key : kRefreshedKeys) {
            if (stored.contains(key))
                m_commonConfig.setString(key, stored.getString(key, ""));
        }
    }
    drawSwitches(oldAllUrlsProbability);
    emit started();
}

void CStatController::drawSwitches(double oldAllUrlsProbability)
{
    const double allUrls = m_commonConfig.getDouble("StatAllUrlsProbability", 0);
    if (allUrls != oldAllUrlsProbability) {
        m_commonConfig.setBool("StatStatisticsForAllUrlsEnabled", online::drawFromProbability(allUrls));
        emit commonConfigChanged();
    }
    m_failedUrlEvents = online::drawFromProbability(m_commonConfig.getDouble("StatFailedUrlsProbability", 0));
}

void CStatController::postUrlEvent(std::string event)
{
    if (m_urlEvents)
        m_urlEvents->post(std::move(event));
}

void CStatController::postParsingError(const std::string& url, const std::string& detail)
{
    if (!m_failedUrlEvents)
        return;
    postUrlEvent(makeParsingErrorEvent(m_config, url, detail));
}

void CStatController::postPastedUrl(const std::string& url, int64_t duration)
{
    if (!pasteUrlEventsEnabled(m_commonConfig))
        return;
    postUrlEvent(makePasteUrlEvent(m_config, url, duration));
}

bool CStatController::takeFirstShowHit()
{
    return !s_firstShowHitSent.exchange(true);
}

void CStatController::resetFirstShowHit()
{
    s_firstShowHitSent = false;
}

// The URL events close beside the senders, so their waits do not add up; the first-start
// sender goes first, so that a refresh still waiting for the main one never starts.
void CStatController::close()
{
    std::thread urlEventsClosing([events = std::move(m_urlEvents)]() mutable { events.reset(); });
    delete m_firstStartSender;
    m_firstStartSender = nullptr;
    delete m_sender;
    m_sender = nullptr;
    urlEventsClosing.join();
}
