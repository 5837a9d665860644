// The Help side of the window: the logs packed into one archive on the desktop for the
// support team, the guide and social pages, and the About box.
#include "mainwindow/main_form.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QThread>
#include <QUrl>

#include "foundation/constants.h"
#include "foundation/folders.h"
#include "foundation/log.h"
#include "foundation/process.h"
#include "foundation/product.h"
#include "foundation/text_format.h"
#include "frame/about_dialog.h"
#include "frame/web_opener.h"
#include "window_state.h"

namespace {

bool fileExists(const std::string& path)
{
    return QFileInfo::exists(QString::fromStdString(path));
}

// Packs the logs folder into a gzip-compressed tar at archive; the intermediate tar beside
// it never outlives the call. Runs on a worker; false with the reason when a step failed.
bool packLogs(const std::string& logsFolder, const std::string& archive, std::string& reason)
{
    const std::string tarPath = archive.substr(0, archive.size() - 3);  // without ".gz"
    const QFileInfo logs(QString::fromStdString(logsFolder));
    SRunLimits limits;
    limits.timeLimit = std::chrono::milliseconds(120000);
    limits.maxOutputBytes = 64u << 10;
    // An argument list, no shell: the paths go through untouched. --force-local keeps a
    // colon in the path from naming a remote host.
    const SRunResult tar = runProcess({"tar", "--force-local", "-cf", tarPath, "-C",
                                       logs.absolutePath().toStdString(), "--",
                                       logs.fileName().toStdString()},
                                      limits);
    // Exit status 1 means a file changed while it was read, as the live log does whenever
    // a thread writes to it: the archive is complete nonetheless.
    bool ok = tar.started && !tar.timedOut && (tar.exitCode == 0 || tar.exitCode == 1);
    if (!ok)
        reason = "tar failed (" + std::to_string(tar.exitCode) + "): " + tar.err;
    else if (!fileExists(tarPath)) {
        ok = false;
        reason = "no tar file";
    } else if (!gzipFile(tarPath, archive)) {
        ok = false;
        reason = "gzip failed";
    } else if (!fileExists(archive)) {
        ok = false;
        reason = "no archive";
    }
    std::remove(tarPath.c_str());
    return ok;
}

} // namespace

std::string MainForm::logsArchivePath()
{
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    return joinPath(desktop.toStdString(), "_logs_to_send.tar.gz");
}

int MainForm::on_actionCollectLogsTriggered()
{
    if (m_help->collectingLogs)
        return 0;
    m_help->collectingLogs = true;
    collectLogsAction()->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);

    const std::string logsFolder = getAppFolder(kFolderLogs, -1);
    const std::string archive = logsArchivePath();
    auto reason = std::make_shared<std::string>();
    auto ok = std::make_shared<bool>(false);
    // The desktop folder is not made: without one the collection fails.
    const QString desktop = QFileInfo(QString::fromStdString(archive)).absolutePath();
    const bool haveDesktop = QFileInfo(desktop).isDir();
    QThread* worker = QThread::create([=] {
        if (!haveDesktop) {
            *reason = "no desktop folder";
            return;
        }
        *ok = packLogs(logsFolder, archive, *reason);
    });
    // The cursor comes back even when the window is gone before the worker ends.
    connect(worker, &QThread::finished, qApp, [] { QApplication::restoreOverrideCursor(); });
    connect(worker, &QThread::finished, this, [this, ok, reason, archive] {
        finishLogCollection(*ok, *reason, archive);
    });
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    m_help->logWorker = worker;
    worker->start();
    return 0;
}

void MainForm::joinLogCollection()
{
    // The packing runs tar and gzip over the logs folder: it ends on its own, bounded by
    // the folder's size. The window waits for it so that no thread outlives the program.
    QThread* worker = m_help->logWorker.data();
    if (!worker)
        return;
    if (!worker->wait(30000)) {
        SAFFREL_LOG(3, "MainForm") << "Collect logs: still packing when the window closed";
        return;
    }
    delete worker;
}

void MainForm::finishLogCollection(bool ok, const std::string& reason, const std::string& archive)
{
    collectLogsAction()->setEnabled(true);
    if (ok) {
        QMessageBox box(QMessageBox::Information, tr("Information"),
                        tr("Please send '_logs_to_send' file to Veltrano support team"),
                        QMessageBox::NoButton, this);
        box.addButton(tr("OK"), QMessageBox::AcceptRole);
        box.exec();
        if (fileExists(archive) && m_pOpener)
            m_pOpener->revealFile(QString::fromStdString(archive));
    } else {
        SAFFREL_LOG(3, "MainForm") << "Collect logs: " << reason;
    }
    SAFFREL_LOG(7, "MainForm") << "Collect logs " << (ok ? "succeeded" : "failed");
    m_help->collectingLogs = false;
}

std::string MainForm::guidePageUrl()
{
    std::string url = getGuidePageUrl(m_productId);
    const std::string language = m_settings.common.getString("Language", "en");
    if (language == "en")
        return url;
    for (const char* code : {"de", "fr", "es", "it", "pt", "ru"})
        if (language == code)
            return insertLanguageSegment(url, language);
    return url;
}

int MainForm::on_actionLearnHowToUseTriggered()
{
    openWebAddress(QString::fromStdString(guidePageUrl()));
    return 0;
}

void MainForm::openSocialPage(const std::string& base)
{
    // The language comes from the settings file; escaped it stays one query value.
    const QString language = QString::fromStdString(m_settings.common.getString("Language", ""));
    const QString address = QString::fromStdString(base)
                            + QString::fromLatin1(QUrl::toPercentEncoding(language));
    openWebAddress(address);
}

void MainForm::on_facebookClicked()
{
    openSocialPage(kFacebookUrl);
}

void MainForm::on_twitterClicked()
{
    openSocialPage(kTwitterUrl);
}

void MainForm::on_googleClicked()
{
    openSocialPage(kGooglePlusUrl);
}

int MainForm::on_actionAboutTriggered()
{
    if (!m_help->aboutDialog) {
        auto* about = new AboutDialog(this);
        about->setProduct(m_productId, getAppVersionString(false));
        about->connectSignals();
        m_help->aboutDialog = about;
    }
    auto* about = static_cast<AboutDialog*>(m_help->aboutDialog);
    // Placed at the height its texts give it in the current language.
    about->setLanguage(m_settings.common.getString("Language", ""));
    about->moveToCenter();
    about->exec();
    return 0;
}

void MainForm::on_actionLogReportTriggered() {}

bool MainForm::collectingLogs() const
{
    return m_help->collectingLogs;
}

QThread* MainForm::logCollectionWorker() const
{
    return m_help->logWorker.data();
}

QWidget* MainForm::aboutDialog() const
{
    return m_help->aboutDialog;
}
