// The self-update as the window shows it: the update panel with its countdown, the
// progress bar and "Restart Now?", the what's-new menu and the boxes. The sequence itself
// (check, download, installation) runs in the update controller; the slots forward to it.
#include "mainwindow/main_form.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMenu>
#include <QProgressBar>
#include <QTextDocument>

#include "foundation/log.h"
#include "foundation/product.h"
#include "frame/web_opener.h"
#include "online/update_check_job.h"
#include "online/update_controller.h"
#include "update_panel.h"
#include "window_state.h"

void MainForm::connectUpdates()
{
    CUpdateController* update = m_update.get();
    CUpdatePanel* panel = m_updatePanel.get();
    // The worker's reports stay the window's signals, for whoever listens.
    connect(update, &CUpdateController::downloadReportedProgress, this, &MainForm::downloadInstProgress);
    connect(update, &CUpdateController::downloadReportedComplete, this, &MainForm::downloadInstComplete);
    connect(update, &CUpdateController::downloadReportedError, this, &MainForm::downloadInstError);

    connect(update, &CUpdateController::panelRequested, this, [panel] { panel->show(); });
    connect(update, &CUpdateController::upToDate, this, [this] {
        const QString name = QString::fromStdString(getProductDisplayName(m_productId));
        prompts().inform(this, name, QStringLiteral("  ") + tr("Your version is up to date") + QStringLiteral("  "));
    });
    connect(update, &CUpdateController::newerVersion, this, &MainForm::fillVersionsMenu);
    // A version this installation cannot take itself is told in the panel, never in a
    // dialog that would stop every start.
    connect(update, &CUpdateController::announced, this, &MainForm::showUpdateAnnounced);
    connect(update, &CUpdateController::offered, this, [this, panel](bool countingDown, int seconds) {
        if (countingDown) {
            showUpdateMessage(EUpdateMessage::Countdown, seconds);
            panel->show();
        } else if (panel->message() != EUpdateMessage::Downloaded) {
            // Nothing new is shown: a "Restart Now?" still on the panel keeps its button.
            connectPanelButton(false);
        }
    });
    connect(update, &CUpdateController::countdownChanged, this,
            [this](int seconds) { showUpdateMessage(EUpdateMessage::Countdown, seconds); });
    connect(update, &CUpdateController::downloadStarted, this,
            [this] { showUpdateMessage(EUpdateMessage::Downloading); });
    connect(update, &CUpdateController::progressChanged, panel->progressBar(), &QProgressBar::setValue);
    connect(update, &CUpdateController::downloaded, this, &MainForm::showUpdateDownloaded);
    connect(update, &CUpdateController::failed, this,
            [this] { prompts().inform(this, tr("Downloading..."), tr("ERROR: download failed!")); });
    connect(update, &CUpdateController::installFailed, this, &MainForm::showUpdateInstallFailed);
    connect(update, &CUpdateController::downloadPageRequested, this,
            [](const QString& url) { openWebAddress(url); });
    // Once loaded, the window tells of an installation that failed when it last closed.
    connect(this, &MainForm::window_loaded, update, &CUpdateController::reportLastInstallFailure,
            Qt::QueuedConnection);
    connect(this, &MainForm::window_loaded, update, &CUpdateController::finishInterruptedSwap,
            Qt::QueuedConnection);
}

std::string MainForm::takeRestartRoot()
{
    return CUpdateController::takeRestartRoot();
}

std::string MainForm::updateRoot() const
{
    return m_update->root();
}

void MainForm::setUpdateRoot(const std::string& root)
{
    m_update->setRoot(root);
}

void MainForm::setInstallerOps(const SInstallerOps& ops)
{
    m_update->setInstallerOps(ops);
}

int MainForm::updateState() const
{
    return m_update->state();
}

bool MainForm::updateCheckRunning() const
{
    return m_update->checkRunning();
}

std::string MainForm::getUpdateLocalPath()
{
    return m_update->archivePath();
}

void MainForm::checkNewVersion(bool fromMenu)
{
    m_records.versionChecks.push_back(fromMenu);
    m_update->check(fromMenu);
}

void MainForm::fillVersionsMenu(const QString& text)
{
    // A menu of an earlier check stays a child of the window.
    m_menus->versions = new QMenu(this);
    for (const QString& entry : update::whatsNewEntries(text)) {
        auto* action = new QAction(entry, this);
        m_menus->versions->addAction(action);
    }
}

void MainForm::on_downloadnSeveralSecondsTick()
{
    m_update->countdownTick();
}

void MainForm::startUpdateDownload()
{
    m_update->startDownload();
}

void MainForm::on_downloadInstProgress(int nProgress, qulonglong nTaskId)
{
    m_update->downloadProgressed(nProgress, nTaskId);
}

void MainForm::on_downloadInstComplete()
{
    m_update->downloadCompleted();
}

void MainForm::on_downloadInstError()
{
    m_update->downloadFailed(QString());
}

void MainForm::showUpdateMessage(EUpdateMessage message, int seconds)
{
    QString text;
    switch (message) {
    case EUpdateMessage::None: return;
    case EUpdateMessage::Countdown: text = tr("Update download starts in ") + QString::number(seconds); break;
    case EUpdateMessage::Downloading: text = tr("Please wait"); break;
    case EUpdateMessage::Announced: text = tr("A new version is available"); break;
    case EUpdateMessage::Downloaded:
        text = tr("New version has been downloaded. It will be installed after restart");
        break;
    }
    const bool downloaded = message == EUpdateMessage::Downloaded;
    // The form's own words for the what's-new button.
    const QString button =
        downloaded ? tr("Restart Now?") : QCoreApplication::translate("MainFormClass", "What's New");
    m_updatePanel->setMessage(message, text, button, seconds);
    connectPanelButton(downloaded);
}

void MainForm::connectPanelButton(bool restarts)
{
    QAbstractButton* button = m_updatePanel->button();
    disconnect(button, &QAbstractButton::clicked, this,
               restarts ? &MainForm::on_whatsNewClicked : &MainForm::on_RestartNowClicked);
    connect(button, &QAbstractButton::clicked, this,
            restarts ? &MainForm::on_RestartNowClicked : &MainForm::on_whatsNewClicked, Qt::UniqueConnection);
}

void MainForm::retranslateUpdatePanel()
{
    // The form's retranslation put its design-time words back on the panel.
    if (m_updatePanel)
        showUpdateMessage(m_updatePanel->message(), m_updatePanel->number());
}

void MainForm::showUpdateDownloaded()
{
    showUpdateMessage(EUpdateMessage::Downloaded);
    delete m_menus->versions;
    m_menus->versions = nullptr;
}

void MainForm::showUpdateAnnounced()
{
    showUpdateMessage(EUpdateMessage::Announced);
    m_updatePanel->show();
    // The notes' menu ends with the way to the new version.
    if (m_menus->versions) {
        m_menus->versions->addSeparator();
        QAction* get = m_menus->versions->addAction(tr("Get the New Version"));
        connect(get, &QAction::triggered, this, [this] { openWebAddress(m_update->downloadPageUrl()); });
    }
}

void MainForm::showUpdateInstallFailed(const QString& error, bool atLastExit)
{
    const QString what = atLastExit ? tr("The update could not be installed when the program last closed.")
                                    : tr("The update could not be installed.");
    // The error names the user's folders: shown as plain text whatever it holds.
    prompts().inform(this, QString::fromStdString(getProductDisplayName(m_productId)),
                     Qt::convertFromPlainText(what + QStringLiteral("\n\n") + error, Qt::WhiteSpaceNormal));
}

void MainForm::on_btnCloseNewVerClicked()
{
    m_update->closePanel();
    m_updatePanel->hide();
}

void MainForm::on_whatsNewClicked()
{
    SAFFREL_LOG(6, "MainFormUpgrade") << "=== on_whatsNewClicked";
    if (!m_menus->versions)
        return;
    QWidget* button = m_updatePanel->button();
    m_menus->versions->popup(button->mapToGlobal(QPoint(0, button->height())));
}

void MainForm::on_RestartNowClicked()
{
    if (!m_update->restartNow())
        return;
    sendCloseHit();
    on_actionExitClicked();
    QCoreApplication::exit(0);
}

bool MainForm::installNewVersion(bool tellUser)
{
    return m_update->install(tellUser);
}

void MainForm::closeUpdates()
{
    m_update->close();
}

MainForm::IPrompts& MainForm::prompts()
{
    static IPrompts shown;
    return m_prompts ? *m_prompts : shown;
}

QMenu* MainForm::versionsMenu() const
{
    return m_menus->versions;
}
