// Small menu slots of their own: the File menu hides its test entry while it is open, and
// the update check asked for from the menu.
#include "mainwindow/main_form.h"

#include "online/advertisement_banner.h"

void MainForm::on_actionCheckForUpdatesTriggered() { checkNewVersion(true); }
