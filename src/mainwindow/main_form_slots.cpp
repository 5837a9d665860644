// Slots and list actions whose flows (link intake, downloads, conversion, playlists, the
// list's menus, updates, closing) join the window later; until then they do nothing.
#include "mainwindow/main_form.h"

#include "online/advertisement_banner.h"



void MainForm::on_menuFileAboutToShow() { ui.actionTest->setVisible(false); }
void MainForm::on_menuFileAboutToHide() { ui.actionTest->setVisible(true); }
void MainForm::on_actionCheckForUpdatesTriggered() { checkNewVersion(true); }
