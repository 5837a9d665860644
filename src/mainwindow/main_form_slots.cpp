// Slots and list actions whose flows (link intake, downloads, conversion, playlists, the
// list's menus, updates, closing) join the window later; until then they do nothing.
#include "mainwindow/main_form.h"

#include "online/advertisement_banner.h"

void MainForm::doCopyTitle(SpSItem&) {}
void MainForm::doCopyUrl(SpSItem&) {}
int MainForm::doDownload(const std::string&) { return 0; }
void MainForm::doJumpToCurrentItem() {}
void MainForm::doOpenUrl(const std::string&) {}
void MainForm::openOutputFolder() {}
void MainForm::pasteUrl() {}
void MainForm::redownloadFailedVideo() {}
void MainForm::removeAll() {}
void MainForm::doRemoveItem(SpSItem&) {}
void MainForm::doSaveCurrentList() {}
void MainForm::sortItems(int) {}

void MainForm::showPlaylistForm(SpSItem) {}
// The playlist-file option and the shutdown countdown join with the closing flow.
void MainForm::itemFullComplete(const SpSItem&) {}
void MainForm::startShutdownCountdown() {}
void MainForm::showItemContextMenu(SpSItem) {}

void MainForm::onUiItemCountChanged(int) {}
void MainForm::onUiDelayToUpdateViewChanged(int) {}
void MainForm::onUiAutoFillBackgroundStateChanged(int) {}
void MainForm::onWaitOptimizationBannerRequested(bool) {}
void MainForm::recieveData(int) {}
void MainForm::onSwitchLanguage(QString code)
{
    // The partner banner filters its entries by the language and retranslates its caption.
    if (m_pAdBanner) {
        m_pAdBanner->setLanguage(code.toUtf8().toStdString());
        m_pAdBanner->retranslate();
    }
}
void MainForm::on_ContextMenuRequested(QPoint) {}
void MainForm::on_addButtonClicked() { on_addButtonClicked(true); }
void MainForm::on_actionOptionsTriggered() {}
void MainForm::on_menuFileAboutToShow() { ui.actionTest->setVisible(false); }
void MainForm::on_menuFileAboutToHide() { ui.actionTest->setVisible(true); }
void MainForm::on_actionCheckForUpdatesTriggered() { checkNewVersion(true); }
int MainForm::on_actionLearnHowToUseTriggered() { return 0; }
int MainForm::on_actionCollectLogsTriggered() { return 0; }
int MainForm::on_actionAboutTriggered() { return 0; }
void MainForm::onCompleteParsePlaylist(uint, int, QString, QString) {}
void MainForm::on_actionSaveListTriggered() {}
void MainForm::on_actionLogReportTriggered() {}
void MainForm::on_mainWindowTimerTimeout() {}
int MainForm::switchOptionsLanguage(QString) { return 0; }
void MainForm::on_facebookClicked() {}
void MainForm::on_twitterClicked() {}
void MainForm::on_googleClicked() {}
void MainForm::on_lblPasteItFromClipboardFilterClicked() { on_addButtonClicked(true); }
bool MainForm::on_playlistClosed() { return true; }
void MainForm::on_shutdownRequested()
{
    m_shutdownRequested = true;
    on_actionExitClicked();
}
