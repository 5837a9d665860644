// Statistics as the main window asks for them: the preset and run-counter hits, the
// first-show and closing hits, and the records the tests read. The senders, their
// start-up and the URL events live in the statistics controller.
#include "mainwindow/main_form.h"

#include <QCloseEvent>
#include <QTimer>

#include "engine/conv_helper.h"
#include "foundation/log.h"
#include "foundation/product.h"
#include "foundation/text_format.h"
#include "online/stat_controller.h"
#include "online/stat_hits.h"
#include "online/stat_sender.h"
#include "zorvat/zorvat.h"
#include "update_panel.h"
#include "window_state.h"

int MainForm::send_stats(StatSender* sender, int mode, const std::string& action,
                         const std::string& category)
{
    if (!sender)
        return 0;
    m_records.hits.push_back({sender->kind(), mode, action, category});
    return ::send_stats(sender, mode, action, category);
}

void MainForm::makeStatSenders(double oldAllUrlsProbability)
{
    m_stats->startSenders(oldAllUrlsProbability);
}

void MainForm::sendUrlEvent(std::string event)
{
    m_stats->postUrlEvent(std::move(event));
}

void MainForm::sendParsingErrorStat(const std::string& url, const std::string& detail)
{
    m_records.stats.push_back({"parsing", url, detail, 0});
    m_stats->postParsingError(url, detail);
}

void MainForm::sendPasteUrlStat(const std::string& url, int64_t duration)
{
    m_records.stats.push_back({"paste", url, "", duration});
    m_stats->postPastedUrl(url, duration);
}

void MainForm::sendPresetStat(const std::string& category)
{
    m_records.stats.push_back({"preset", "", category, 0});
    std::string label;
    Tier0::TSmartPtr<Zorvat::IPreset> preset;
    if (getCurrentPreset(preset) == 0) {
        if (const Zorvat::TPresetAttr* attr = preset->getAttr())
            label = presetStatLabel(attr->category, attr->name);
    }
    send_stats(statSender(), 1, presetStatAction(label), category);
}

void MainForm::sendDownloadCountStat()
{
    const auto actions = downloadCountActions(static_cast<int>(m_pastedLinkCount),
                                              static_cast<int>(m_pastedPlaylistCount),
                                              m_playlistWindow->itemCounts);
    for (const std::string& action : actions)
        send_stats(statSender(), 1, action, "MainWindow");
}

void MainForm::SendEvent(const std::string& eventType, const std::string& src,
                         const std::string& infoType, const std::string& info)
{
    // The URL events replace this general event: it is kept, never posted.
    m_records.events.push_back({eventType, src, infoType, info});
}

void MainForm::onFirstShow()
{
    disconnect(this, &MainForm::firstShow, this, &MainForm::onFirstShow);
    if (!m_firstShowTimer) {
        m_firstShowTimer = new QTimer();
        connect(m_firstShowTimer, &QTimer::timeout, this, &MainForm::onAssistantTimerTick);
    }
    m_firstShowTimer->setInterval(10);
    m_firstShowTimer->start();
}

void MainForm::onAssistantTimerTick()
{
    // The window's one first show (onFirstShow disconnected itself); the hit only for the
    // first window of the process.
    m_firstShowTimer->stop();
    if (!CStatController::takeFirstShowHit())
        return;
    send_stats(statSender(), 0, "&ea=show", "MainWindow");
}

void MainForm::resetFirstShowHit()
{
    CStatController::resetFirstShowHit();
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
        m_updatePanel->show();
    }
    sendDownloadCountStat();
    if (isCfgTextChanged(m_settings.app))
        saveAppConfig();
    if (isCfgTextChanged(m_settings.common))
        saveCommonConfig();
    sendCloseHit();
    QMainWindow::closeEvent(e);
}

void MainForm::sendCloseHit()
{
    if (m_stats->closeHitSent())
        return;
    send_stats(statSender(), 2, "&ea=close", "MainWindow");
    m_stats->markCloseHitSent();
}

// Ends the statistics at teardown: the closing hit when no close sent it, then the senders
// and the URL events (see CStatController::close).
void MainForm::closeStatistics()
{
    if (statSender())
        sendCloseHit();
    m_stats->close();
}

const std::map<std::string, std::string>& MainForm::statConfig() const
{
    return m_stats->config();
}

StatSender* MainForm::statSender() const
{
    return m_stats->sender();
}

StatSender* MainForm::statManager() const
{
    return m_stats->firstStartSender();
}
