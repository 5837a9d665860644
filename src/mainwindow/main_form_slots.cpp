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

void MainForm::showItemContextMenu(SpSItem) {}

void MainForm::on_ContextMenuRequested(QPoint) {}
void MainForm::on_menuFileAboutToShow() { ui.actionTest->setVisible(false); }
void MainForm::on_menuFileAboutToHide() { ui.actionTest->setVisible(true); }
void MainForm::on_actionCheckForUpdatesTriggered() { checkNewVersion(true); }
void MainForm::on_actionSaveListTriggered() {}
