// The self-update as the main window runs it: the check on a worker, the update panel
// with its countdown, the verified download on a worker, and the installation at exit or
// after "Restart Now?". An installation this user may not replace only announces the new
// version.
#include "mainwindow/main_form.h"

#include <chrono>
#include <mutex>
#include <thread>

#include <QCoreApplication>
#include <QCursor>
#include <QMenu>

#include "foundation/folders.h"
#include "foundation/log.h"
#include "foundation/product.h"
#include "foundation/text_format.h"
#include "frame/web_opener.h"
#include "online/service_addresses.h"
#include "online/update_available_form.h"
#include "online/update_check_job.h"
#include "online/update_download.h"
#include "online/update_install.h"

// The download worker's tie to the window: the stop request, and the window to report to
// for as long as it exists. A worker still waiting for a server when the window goes is
// left to end on its own.
struct SUpdateWorkerLink {
    std::mutex lock;
    MainForm* window = nullptr;
    std::atomic<bool> stop{false};
};

namespace {

constexpr const char* kTag = "MainFormUpgrade";
// How long the teardown waits for a stopped download to end.
constexpr auto kDownloadEndWait = std::chrono::seconds(2);

// The root whose program main starts once the window is gone; empty: none.
std::string g_restartRoot;

} // namespace

int MainForm::IPrompts::showUpdateAvailable(QWidget* parent, const QString& notes, int productId,
                                            const std::string& downloadBase)
{
    UpdateAvailableForm dialog(parent);
    dialog.setDownloadServerBase(downloadBase);
    return dialog.showForProduct(notes, productId);
}

std::string MainForm::takeRestartRoot()
{
    std::string root;
    root.swap(g_restartRoot);
    return root;
}

std::string MainForm::updateRoot() const
{
    if (!m_updateRoot.empty())
        return m_updateRoot;
    return update::installationRootFor(getExecutableDir());
}

std::string MainForm::getUpdateLocalPath()
{
    return update::privateArchivePath(m_productId);
}

void MainForm::checkNewVersion(bool fromMenu)
{
    m_versionChecks.push_back(fromMenu);
    // A check while another runs is ignored; while downloading or downloaded the panel
    // only shows again.
    if (m_updateCheckRunning)
        return;
    if (m_updateState == 4 || m_updateState == 1) {
        ui.wgtNewVersion->show();
        return;
    }
    // A stopped download may still be staging its archive: one staging at a time, so the
    // check, which may stage the same archive, waits for a later turn.
    if (m_updateFuture.valid()
        && m_updateFuture.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        SAFFREL_LOG(3, kTag) << "checkNewVersion | an earlier download is still ending";
        return;
    }
    const auto addresses = online::ServiceAddresses::fromSettings(m_appConfig);
    update::SUpdateCheckRequest request;
    request.productId = m_productId;
    request.programVersion = getAppVersionString(false);
    request.toolsBase = addresses.toolsServerBase;
    request.installRoot = updateRoot();
    request.selfUpdatable = !request.installRoot.empty() && update::isSelfUpdatable(request.installRoot);
    if (request.selfUpdatable)
        request.archivePath = getUpdateLocalPath();
    m_updateCheckRunning = true;
    m_updateCheckCancel = false;
    const bool selfUpdatable = request.selfUpdatable;
    m_updateCheck = std::async(std::launch::async, [this, request, fromMenu, selfUpdatable] {
        const update::SUpdateCheckResult result = update::runUpdateCheck(request, &m_updateCheckCancel);
        // The window waits for this worker before it goes, so it still exists here.
        QMetaObject::invokeMethod(
            this, [this, result, fromMenu, selfUpdatable] {
                onUpdateCheckFinished(result, fromMenu, selfUpdatable);
            },
            Qt::QueuedConnection);
    });
}

void MainForm::onUpdateCheckFinished(const update::SUpdateCheckResult& result, bool manual,
                                     bool selfUpdatable)
{
    m_updateCheckRunning = false;
    if (!result.checked)
        return;
    const QString name = QString::fromStdString(getProductDisplayName(m_productId));
    if (!result.newer) {
        if (manual)
            prompts().inform(this, name, QStringLiteral("  ") + tr("Your version is up to date")
                                             + QStringLiteral("  "));
        return;
    }
    m_updateSha256 = result.sha256;
    const QString whatsNew =
        QString::fromLatin1(result.whatsNew.data(), static_cast<int>(result.whatsNew.size()));
    fillVersionsMenu(whatsNew);

    if (!selfUpdatable || !update::isWellFormedSha256(result.sha256)) {
        // Only announced: "Get the New Version" opens the download page. Without an
        // announced hash nothing could tell a broken download, so nothing is installed.
        const auto addresses = online::ServiceAddresses::fromSettings(m_appConfig);
        const int choice =
            prompts().showUpdateAvailable(this, whatsNew, m_productId, addresses.downloadServerBase);
        if (choice == UpdateAvailableForm::kGetNewVersion)
            openWebAddress(QString::fromStdString(
                update::downloadPageUrl(m_productId, addresses.downloadServerBase)));
        return;
    }
    if (result.archiveReady) {
        // An archive at least as new is staged already: it is installed at exit.
        m_updateFlag = false;
        on_downloadInstComplete();
        ui.wgtNewVersion->show();
        return;
    }
    connect(ui.btnWhatsNewDownNewVer, SIGNAL(clicked()), this, SLOT(on_whatsNewClicked()),
            Qt::UniqueConnection);
    if (!m_appConfig.getBool("AutoUpdate", true))
        return;
    connect(&m_updateTimer, SIGNAL(timeout()), this, SLOT(on_downloadnSeveralSecondsTick()),
            Qt::UniqueConnection);
    m_updateTimer.start(1000);
    ui.wgtPrgBarNewVer->hide();
    ui.lblPleaseWait->setText(tr("Update download starts in ") + QString::number(m_updateCountdown));
    ui.wgtNewVersion->show();
}

void MainForm::fillVersionsMenu(const QString& text)
{
    // A menu of an earlier check stays a child of the window.
    m_versionsMenu = new QMenu(this);
    for (const QString& entry : update::whatsNewEntries(text)) {
        auto* action = new QAction(entry, this);
        m_versionsMenu->addAction(action);
    }
}

void MainForm::on_downloadnSeveralSecondsTick()
{
    --m_updateCountdown;
    ui.lblPleaseWait->setText(tr("Update download starts in ") + QString::number(m_updateCountdown));
    if (m_updateCountdown < 1) {
        m_updateTimer.stop();
        startUpdateDownload();
    }
}

void MainForm::startUpdateDownload()
{
    // One download at a time; a stopped one may still be waiting for its server.
    if (m_updateDownloading)
        return;
    if (m_updateFuture.valid()
        && m_updateFuture.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        SAFFREL_LOG(3, kTag) << "startUpdateDownload | an earlier download is still ending";
        return;
    }
    ui.lblPleaseWait->setText(tr("Please wait"));
    ui.wgtPrgBarNewVer->show();
    connect(this, SIGNAL(downloadInstComplete()), this, SLOT(on_downloadInstComplete()),
            Qt::UniqueConnection);
    connect(this, SIGNAL(downloadInstError()), this, SLOT(on_downloadInstError()),
            Qt::UniqueConnection);
    connect(this, SIGNAL(downloadInstProgress(int, qulonglong)), this,
            SLOT(on_downloadInstProgress(int, qulonglong)), Qt::UniqueConnection);
    m_updateState = 4;
    m_updateDownloading = true;
    const SInstallerOps ops = m_installerOps.start
                                  ? m_installerOps
                                  : defaultInstallerOps(online::ServiceAddresses::fromSettings(m_appConfig)
                                                            .downloadServerBase);
    m_updateLink = std::make_shared<SUpdateWorkerLink>();
    m_updateLink->window = this;
    std::promise<void> done;
    m_updateFuture = done.get_future();
    // Everything the worker needs is copied: it reports through the link only.
    std::thread([link = m_updateLink, ops, productId = m_productId, archive = getUpdateLocalPath(),
                 root = updateRoot(), sha = m_updateSha256, done = std::move(done)]() mutable {
        std::string error;
        const EUpdatePollEnd end = downloadAndVerifyUpdate(
            ops, productId, archive, root, sha, kTag,
            [&link](int progress, uint64_t taskId) {
                std::lock_guard<std::mutex> g(link->lock);
                if (link->window)
                    emit link->window->downloadInstProgress(progress, taskId);
            },
            &link->stop, error);
        if (!error.empty())
            SAFFREL_LOG(3, kTag) << "downloadUpdThread | " << error;
        {
            std::lock_guard<std::mutex> g(link->lock);
            if (link->window && end == EUpdatePollEnd::Finished)
                emit link->window->downloadInstComplete();
            else if (link->window && end == EUpdatePollEnd::Failed)
                emit link->window->downloadInstError();
        }
        done.set_value();
    }).detach();
}

void MainForm::on_downloadInstProgress(int nProgress, qulonglong nTaskId)
{
    ui.prgBarDownNewVer->setValue(nProgress);
    if (m_updateState == 2) {
        m_updateDownloading = false;
        if (m_updateLink)
            m_updateLink->stop = true;
        SAFFREL_LOG(7, kTag) << "MainForm::on_downloadInstProgress: " << nProgress
                             << " MainForm::on_downloadInstProgress: nTaskId = " << nTaskId;
    }
}

void MainForm::on_downloadInstComplete()
{
    m_updateDownloading = false;
    // Closed by the user: the archive waits in its private place for the next check.
    if (m_updateState == 2)
        return;
    ui.wgtNewVersion->setStyleSheet(QStringLiteral("background-color: rgb(246, 138, 30)"));
    ui.wgtBottomLine->setStyleSheet(QStringLiteral("background-color: rgb(190, 110, 28)"));
    ui.wgtPrgBarNewVer->hide();
    ui.lblPleaseWait->setText(tr("New version has been downloaded. It will be installed after restart"));
    ui.btnWhatsNewDownNewVer->setText(tr("Restart Now?"));
    delete m_versionsMenu;
    m_versionsMenu = nullptr;
    m_updateState = 1;
    disconnect(ui.btnWhatsNewDownNewVer, SIGNAL(clicked()), this, SLOT(on_whatsNewClicked()));
    connect(ui.btnWhatsNewDownNewVer, SIGNAL(clicked()), this, SLOT(on_RestartNowClicked()),
            Qt::UniqueConnection);
    ui.wgtNewVerCont->setCursor(Qt::PointingHandCursor);
    SAFFREL_LOG(7, kTag) << "ProgressForm::on_downloadInstComplete | Update was successfully downloaded!";
}

void MainForm::on_downloadInstError()
{
    m_updateDownloading = false;
    // A download the user stopped is no failure to report.
    if (m_updateState == 2)
        return;
    prompts().inform(this, tr("Downloading..."), tr("ERROR: download failed!"));
    m_updateState = 3;
    SAFFREL_LOG(3, kTag) << "ProgressForm::on_downloadInstError | ERROR: download failed!";
}

void MainForm::on_btnCloseNewVerClicked()
{
    m_updateState = 2;
    ui.wgtNewVersion->hide();
    m_updateTimer.stop();
    if (m_updateDownloading && m_updateLink)
        m_updateLink->stop = true;
}

void MainForm::on_whatsNewClicked()
{
    SAFFREL_LOG(6, kTag) << "=== on_whatsNewClicked";
    if (!m_versionsMenu)
        return;
    QWidget* button = ui.btnWhatsNewDownNewVer;
    m_versionsMenu->popup(button->mapToGlobal(QPoint(0, button->height())));
}

void MainForm::on_RestartNowClicked()
{
    if (m_updateState != 1)
        return;
    m_updateState = 0;
    m_updateDownloading = false;
    // Installed first, while the window still runs: a failed installation keeps the old
    // version in place, and the user keeps the program, told what happened.
    if (!installNewVersion(true))
        return;
    if (!m_closeEventSent) {
        send_stats(m_statSender, 2, "&ea=close", "MainWindow");
        m_closeEventSent = true;
    }
    on_actionExitClicked();
    g_restartRoot = updateRoot();
    QCoreApplication::exit(0);
}

bool MainForm::installNewVersion(bool tellUser)
{
    const std::string archive = getUpdateLocalPath();
    SAFFREL_LOG(7, kTag) << "sLocalPathToUpdateZip: " << archive;
    std::string error;
    if (update::installUpdate(updateRoot(), archive, error))
        return true;
    SAFFREL_LOG(3, kTag) << "installNewVersion | " << error;
    m_updateState = 3;
    if (tellUser) {
        on_downloadInstError();
        // The download page, unless it is a placeholder or not a web page.
        const auto addresses = online::ServiceAddresses::fromSettings(m_appConfig);
        openWebAddress(
            QString::fromStdString(update::downloadPageUrl(m_productId, addresses.downloadServerBase)));
    }
    return false;
}

void MainForm::closeUpdates()
{
    m_updateCheckCancel = true;
    if (m_updateCheck.valid())
        m_updateCheck.wait();
    // A running download stops, its size request included; a worker that has still not
    // ended after a short while is left to end on its own and reports to nobody.
    if (m_updateLink) {
        m_updateLink->stop = true;
        if (m_updateFuture.valid()
            && m_updateFuture.wait_for(kDownloadEndWait) != std::future_status::ready)
            SAFFREL_LOG(4, kTag) << "the update download did not end in time; it is left to end";
        std::lock_guard<std::mutex> g(m_updateLink->lock);
        m_updateLink->window = nullptr;
    }
    if (m_updateState == 1) {
        // The window is going: a failure is logged, and the next check offers it again.
        installNewVersion(false);
        QCoreApplication::exit(0);
    }
}

MainForm::IPrompts& MainForm::prompts()
{
    static IPrompts shown;
    return m_prompts ? *m_prompts : shown;
}
