// Statistics of the main window: the two analytics senders and their start-up steps, the
// URL events, the preset and run-counter hits, the first-show and closing hits. Every
// request runs on a worker of the online services library; nothing here waits for it.
#include "mainwindow/main_form.h"

#include <atomic>
#include <thread>

#include <QCloseEvent>

#include "engine/conv_helper.h"
#include "foundation/log.h"
#include "foundation/product.h"
#include "foundation/text_format.h"
#include "online/service_addresses.h"
#include "online/stat_env.h"
#include "online/stat_hits.h"
#include "online/stat_sender.h"
#include "online/url_event.h"
#include "zorvat/zorvat.h"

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

int MainForm::send_stats(StatSender* sender, int mode, const std::string& action,
                         const std::string& category)
{
    if (!sender)
        return 0;
    m_sentHits.push_back({sender->kind(), mode, action, category});
    return ::send_stats(sender, mode, action, category);
}

void MainForm::makeStatSenders(double oldAllUrlsProbability)
{
    const std::string version = getAppVersionString(false);
    const auto addresses = online::ServiceAddresses::fromSettings(m_appConfig);
    delete m_statSender;
    m_statSender = new StatSender(m_productId, 0, version, addresses, this);
    m_statSender->refreshSettings();
    m_statSender->setCd4(1);
    delete m_statManager;
    m_statManager = new StatSender(m_productId, 1, version, addresses, this);
    // The first-start sender's refresh runs after the main one has stored its parameters:
    // its end is the end of both.
    connect(m_statManager, &StatSender::refreshFinished, this,
            [this, oldAllUrlsProbability] { finishStatStartup(oldAllUrlsProbability); });
    m_statManager->refreshSettings();
}

void MainForm::finishStatStartup(double oldAllUrlsProbability)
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
    drawStatSwitches(oldAllUrlsProbability);
}

void MainForm::drawStatSwitches(double oldAllUrlsProbability)
{
    const double allUrls = m_commonConfig.getDouble("StatAllUrlsProbability", 0);
    if (allUrls != oldAllUrlsProbability) {
        m_commonConfig.setBool("StatStatisticsForAllUrlsEnabled",
                               online::drawFromProbability(allUrls));
        saveCommonConfig();
    }
    m_failedUrlStat =
        online::drawFromProbability(m_commonConfig.getDouble("StatFailedUrlsProbability", 0));
}

void MainForm::sendUrlEvent(std::string event)
{
    if (m_urlEvents)
        m_urlEvents->post(std::move(event));
}

void MainForm::sendParsingErrorStat(const std::string& url, const std::string& detail)
{
    m_sentStats.push_back({"parsing", url, detail, 0});
    if (!m_failedUrlStat)
        return;
    sendUrlEvent(makeParsingErrorEvent(m_statConfig, url, detail));
}

void MainForm::sendPasteUrlStat(const std::string& url, int64_t duration)
{
    m_sentStats.push_back({"paste", url, "", duration});
    if (!pasteUrlEventsEnabled(m_commonConfig))
        return;
    sendUrlEvent(makePasteUrlEvent(m_statConfig, url, duration));
}

void MainForm::sendPresetStat(const std::string& category)
{
    m_sentStats.push_back({"preset", "", category, 0});
    std::string label;
    Tier0::TSmartPtr<Zorvat::IPreset> preset;
    if (getCurrentPreset(preset) == 0) {
        if (const Zorvat::TPresetAttr* attr = preset->getAttr())
            label = presetStatLabel(attr->category, attr->name);
    }
    send_stats(m_statSender, 1, presetStatAction(label), category);
}

void MainForm::sendDownloadCountStat()
{
    const auto actions = downloadCountActions(static_cast<int>(m_pastedLinkCount),
                                              static_cast<int>(m_pastedPlaylistCount),
                                              m_playlistItemCounts);
    for (const std::string& action : actions)
        send_stats(m_statSender, 1, action, "MainWindow");
}

void MainForm::SendEvent(const std::string& eventType, const std::string& src,
                         const std::string& infoType, const std::string& info)
{
    // The URL events replace this general event: it is kept, never posted.
    m_sentEvents.push_back({eventType, src, infoType, info});
}

void MainForm::onFirstShow()
{
    disconnect(this, SIGNAL(firstShow()), this, SLOT(onFirstShow()));
    if (!m_firstShowTimer) {
        m_firstShowTimer = new QTimer();
        connect(m_firstShowTimer, SIGNAL(timeout()), this, SLOT(onAssistantTimerTick()));
    }
    m_firstShowTimer->setInterval(10);
    m_firstShowTimer->start();
}

void MainForm::onAssistantTimerTick()
{
    // The window's one first show (onFirstShow disconnected itself); the hit only for the
    // first window of the process.
    m_firstShowTimer->stop();
    if (s_firstShowHitSent.exchange(true))
        return;
    send_stats(m_statSender, 0, "&ea=show", "MainWindow");
}

void MainForm::resetFirstShowHit()
{
    s_firstShowHitSent = false;
}

void MainForm::closeEvent(QCloseEvent* e)
{
    SAFFREL_LOG(6, "MainForm") << "--> closeEvent";
    // Closes the playlist window, the countdown and the wait banner, then stops all work,
    // the conversions with it.
    beginClose();
    // The download is stopped at teardown; the user is told the close does not wait for it.
    if (updateState() == 4) {
        prompts().inform(this, tr("Download Update"),
                         tr("Please wait a few minutes until the update is downloaded."));
        ui.wgtNewVersion->show();
    }
    sendDownloadCountStat();
    if (isCfgTextChanged(m_appConfig))
        saveAppConfig();
    if (isCfgTextChanged(m_commonConfig))
        saveCommonConfig();
    if (!m_closeEventSent) {
        send_stats(m_statSender, 2, "&ea=close", "MainWindow");
        m_closeEventSent = true;
    }
    QMainWindow::closeEvent(e);
}

// Ends the statistics at teardown: the closing hit when no close sent it, then the senders
// and the URL events, whose workers give queued requests at most about 2 s each. The URL
// events close beside the senders, so their waits do not add up; the first-start sender
// goes first, so that a refresh still waiting for the main one never starts.
void MainForm::closeStatistics()
{
    if (m_statSender && !m_closeEventSent) {
        send_stats(m_statSender, 2, "&ea=close", "MainWindow");
        m_closeEventSent = true;
    }
    std::thread urlEventsClosing([events = std::move(m_urlEvents)]() mutable { events.reset(); });
    delete m_statManager;
    m_statManager = nullptr;
    delete m_statSender;
    m_statSender = nullptr;
    urlEventsClosing.join();
}
