#include "online/update_controller.h"

#include <chrono>
#include <mutex>
#include <thread>

#include <QCoreApplication>

#include "foundation/config_file.h"
#include "foundation/folders.h"
#include "foundation/log.h"
#include "foundation/text_format.h"
#include "online/service_addresses.h"
#include "online/update_check_job.h"
#include "online/update_install.h"
#include "update_failure_note.h"

// The download worker's tie to its controller: the stop request, and the controller to
// report to for as long as it exists. A worker still waiting for a server when the
// controller goes is left to end on its own.
struct SUpdateLink {
    std::mutex lock;
    CUpdateController* controller = nullptr;
    std::atomic<bool> stop{false};
};

namespace {

constexpr const char* kTag = "MainFormUpgrade";
// How long the teardown waits for a stopped download to end.
constexpr auto kDownloadEndWait = std::chrono::seconds(2);

// The root whose program main starts once the window is gone; empty: none.
std::string g_restartRoot;

bool stillRunning(const std::future<void>& f)
{
    return f.valid() && f.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

} // namespace

CUpdateController::CUpdateController(int productId, ConfigFile& appConfig, QObject* parent)
    : QObject(parent), m_productId(productId), m_appConfig(appConfig)
{
    connectSignals();
}

void CUpdateController::connectSignals()
{
    connect(&m_timer, &QTimer::timeout, this, &CUpdateController::countdownTick);
    // The worker emits these on its own thread; they are taken here, queued.
    connect(this, &CUpdateController::downloadReportedProgress, this,
            &CUpdateController::downloadProgressed, Qt::QueuedConnection);
    connect(this, &CUpdateController::downloadReportedComplete, this,
            &CUpdateController::downloadCompleted, Qt::QueuedConnection);
    connect(this, &CUpdateController::downloadReportedError, this,
            &CUpdateController::downloadFailed, Qt::QueuedConnection);
}

CUpdateController::~CUpdateController()
{
    m_state = kIdle;
    close();
}

std::string CUpdateController::takeRestartRoot()
{
    std::string root;
    root.swap(g_restartRoot);
    return root;
}

std::string CUpdateController::root() const
{
    if (!m_root.empty())
        return m_root;
    return update::installationRootFor(getExecutableDir());
}

std::string CUpdateController::archivePath() const
{
    return update::privateArchivePath(m_productId);
}

QString CUpdateController::downloadPageUrl() const
{
    const auto addresses = online::ServiceAddresses::fromSettings(m_appConfig);
    return QString::fromStdString(update::downloadPageUrl(m_productId, addresses.downloadServerBase));
}

bool CUpdateController::downloadEnding() const
{
    return stillRunning(m_downloadEnd);
}

void CUpdateController::check(bool fromMenu)
{
    if (m_checkRunning)
        return;
    if (m_state == kDownloading || m_state == kDownloaded) {
        emit panelRequested();
        return;
    }
    // A stopped download may still be staging its archive: one staging at a time, so the
    // check, which may stage the same archive, waits for a later turn.
    if (downloadEnding()) {
        SAFFREL_LOG(3, kTag) << "checkNewVersion | an earlier download is still ending";
        return;
    }
    const auto addresses = online::ServiceAddresses::fromSettings(m_appConfig);
    update::SUpdateCheckRequest request;
    request.productId = m_productId;
    request.programVersion = getAppVersionString(false);
    request.toolsBase = addresses.toolsServerBase;
    request.installRoot = root();
    request.selfUpdatable = !request.installRoot.empty() && update::isSelfUpdatable(request.installRoot);
    if (request.selfUpdatable)
        request.archivePath = archivePath();
    m_checkRunning = true;
    m_checkCancel = false;
    m_check = std::async(std::launch::async, [this, request, fromMenu]() mutable {
        // An installation killed in its swap is finished or undone first; the old version
        // started from the folder it was moved aside into goes back to its root.
        if (!request.installRoot.empty()) {
            const std::string installRoot = update::finishInterruptedSwap(request.installRoot);
            if (installRoot != request.installRoot) {
                request.installRoot = installRoot;
                request.selfUpdatable = request.selfUpdatable && update::isSelfUpdatable(installRoot);
            }
        }
        const update::SUpdateCheckResult result = update::runUpdateCheck(request, &m_checkCancel);
        // The controller waits for this worker before it goes, so it still exists here.
        QMetaObject::invokeMethod(
            this, [this, result, fromMenu, selfUpdatable = request.selfUpdatable] {
                onCheckFinished(result, fromMenu, selfUpdatable);
            },
            Qt::QueuedConnection);
    });
}

void CUpdateController::onCheckFinished(const update::SUpdateCheckResult& result, bool manual,
                                        bool selfUpdatable)
{
    m_checkRunning = false;
    if (!result.checked)
        return;
    if (!result.newer) {
        if (manual)
            emit upToDate();
        return;
    }
    m_sha256 = result.sha256;
    const QString whatsNew =
        QString::fromLatin1(result.whatsNew.data(), static_cast<int>(result.whatsNew.size()));
    emit newerVersion(whatsNew);
    if (!selfUpdatable || !update::isWellFormedSha256(result.sha256)) {
        // Only announced. Without an announced hash nothing could tell a broken download,
        // so nothing is installed.
        emit announced(whatsNew);
        return;
    }
    if (result.installBlocked) {
        // The kept archive waits until the installation can be locked again: fetched anew it
        // would fail the same way. The version is announced, the failure told once.
        tellInstallFailure(result.installError, false);
        emit announced(whatsNew);
        return;
    }
    if (result.archiveReady) {
        // An archive at least as new is staged already: whatever the state, also after the
        // panel was closed, it is ready for "Restart Now?" and installed at exit.
        m_downloading = false;
        becomeDownloaded();
        emit panelRequested();
        return;
    }
    const bool countingDown = m_appConfig.getBool("AutoUpdate", true);
    if (countingDown)
        m_timer.start(1000);
    emit offered(countingDown, m_countdown);
}

void CUpdateController::countdownTick()
{
    --m_countdown;
    emit countdownChanged(m_countdown);
    if (m_countdown < 1) {
        m_timer.stop();
        startDownload();
    }
}

void CUpdateController::startDownload()
{
    // One download at a time; a stopped one may still be waiting for its server.
    if (m_downloading)
        return;
    if (downloadEnding()) {
        SAFFREL_LOG(3, kTag) << "startUpdateDownload | an earlier download is still ending";
        return;
    }
    emit downloadStarted();
    m_state = kDownloading;
    m_downloading = true;
    const SInstallerOps ops =
        m_ops.start ? m_ops
                    : defaultInstallerOps(online::ServiceAddresses::fromSettings(m_appConfig).downloadServerBase);
    m_link = std::make_shared<SUpdateLink>();
    m_link->controller = this;
    std::promise<void> done;
    m_downloadEnd = done.get_future();
    // Everything the worker needs is copied: it reports through the link only.
    std::thread([link = m_link, ops, productId = m_productId, archive = archivePath(), root = root(),
                 sha = m_sha256, done = std::move(done)]() mutable {
        std::string error;
        const EUpdatePollEnd end = downloadAndVerifyUpdate(
            ops, productId, archive, root, sha, kTag,
            [&link](int progress, uint64_t taskId) {
                std::lock_guard<std::mutex> g(link->lock);
                if (link->controller)
                    emit link->controller->downloadReportedProgress(progress, taskId);
            },
            &link->stop, error);
        if (!error.empty())
            SAFFREL_LOG(3, kTag) << "downloadUpdThread | " << error;
        {
            std::lock_guard<std::mutex> g(link->lock);
            if (link->controller && end == EUpdatePollEnd::Finished)
                emit link->controller->downloadReportedComplete();
            else if (link->controller && end == EUpdatePollEnd::Failed)
                emit link->controller->downloadReportedError(QString::fromStdString(error));
        }
        done.set_value();
    }).detach();
}

void CUpdateController::downloadProgressed(int progress, qulonglong taskId)
{
    emit progressChanged(progress);
    if (m_state == kClosed) {
        m_downloading = false;
        if (m_link)
            m_link->stop = true;
        SAFFREL_LOG(7, kTag) << "MainForm::on_downloadInstProgress: " << progress
                             << " MainForm::on_downloadInstProgress: nTaskId = " << taskId;
    }
}

void CUpdateController::downloadCompleted()
{
    m_downloading = false;
    // Closed by the user: the archive waits in its private place for the next check.
    if (m_state == kClosed)
        return;
    becomeDownloaded();
}

void CUpdateController::becomeDownloaded()
{
    m_state = kDownloaded;
    emit downloaded();
    SAFFREL_LOG(7, kTag) << "ProgressForm::on_downloadInstComplete | Update was successfully downloaded!";
}

void CUpdateController::downloadFailed(const QString& why)
{
    m_downloading = false;
    // A download the user stopped is no failure to report.
    if (m_state == kClosed)
        return;
    m_state = kFailed;
    SAFFREL_LOG(3, kTag) << "ProgressForm::on_downloadInstError | ERROR: download failed!";
    // A download that arrived but could not be checked or unpacked is told with its reason,
    // not as a failed download.
    if (!why.isEmpty())
        tellInstallFailure(why.toStdString(), false);
    else
        emit failed();
}

void CUpdateController::closePanel()
{
    m_state = kClosed;
    m_timer.stop();
    if (m_downloading && m_link)
        m_link->stop = true;
}

bool CUpdateController::restartNow()
{
    if (m_state != kDownloaded)
        return false;
    m_state = kIdle;
    m_downloading = false;
    // The installation is named once, before the swap: from then on this program's own
    // path leads into the folder its old version was moved to.
    const std::string installRoot = root();
    // Installed first, while the window still runs: a failed installation keeps the old
    // version in place, and the user keeps the program, told what happened.
    if (!installInto(installRoot, true))
        return false;
    g_restartRoot = installRoot;
    return true;
}

bool CUpdateController::install(bool tellUser)
{
    return installInto(root(), tellUser);
}

bool CUpdateController::installInto(const std::string& installRoot, bool tellUser)
{
    const std::string archive = archivePath();
    SAFFREL_LOG(7, kTag) << "sLocalPathToUpdateZip: " << archive;
    std::string error;
    if (update::installUpdate(installRoot, archive, error))
        return true;
    SAFFREL_LOG(3, kTag) << "installNewVersion | " << error;
    m_state = kFailed;
    if (tellUser) {
        SAFFREL_LOG(3, kTag) << "ProgressForm::on_downloadInstError | ERROR: download failed!";
        tellInstallFailure(error, false, true);
    } else if (!update::keepInstallFailure(archive, error)) {
        SAFFREL_LOG(3, kTag) << "installNewVersion | the failure could not be kept for the next start";
    }
    return false;
}

void CUpdateController::tellInstallFailure(const std::string& error, bool atLastExit, bool asked)
{
    // A lock that cannot be used stays so at every start: such a failure is told once per
    // release, and later only a click or a note kept at exit gets its answer.
    const bool first = !update::installLockUnusable(root()) || update::firstTellingOfRelease(archivePath(), m_sha256);
    if (!first && !asked && !atLastExit) {
        SAFFREL_LOG(3, kTag) << "tellInstallFailure | told before for this release: " << error;
        return;
    }
    emit installFailed(QString::fromStdString(error), atLastExit);
    // The download page, unless it is a placeholder or not a web page.
    if (first)
        emit downloadPageRequested(downloadPageUrl());
}

void CUpdateController::reportLastInstallFailure()
{
    const std::string error = update::takeInstallFailure(archivePath());
    if (!error.empty())
        tellInstallFailure(error, true);
}

void CUpdateController::finishInterruptedSwap()
{
    const std::string installRoot = root();
    if (installRoot.empty() || m_recovery.valid())
        return;
    m_recovery = std::async(std::launch::async, [installRoot] { update::finishInterruptedSwap(installRoot); });
}

void CUpdateController::close()
{
    m_timer.stop();
    m_checkCancel = true;
    if (m_check.valid())
        m_check.wait();
    if (m_recovery.valid())
        m_recovery.wait();
    // A running download stops, its size request included; a worker that has still not
    // ended after a short while is left to end on its own and reports to nobody.
    if (m_link) {
        m_link->stop = true;
        if (m_downloadEnd.valid() && m_downloadEnd.wait_for(kDownloadEndWait) != std::future_status::ready)
            SAFFREL_LOG(4, kTag) << "the update download did not end in time; it is left to end";
        std::lock_guard<std::mutex> g(m_link->lock);
        m_link->controller = nullptr;
    }
    if (m_state == kDownloaded) {
        // The window is going and no message can be shown: a failure is kept for the next
        // start, which tells the user.
        m_state = kIdle;
        install(false);
        QCoreApplication::exit(0);
    }
}
