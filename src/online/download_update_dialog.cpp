/*
 * Downloads an update archive on a background thread and reports back to the window through its
 * own signals. init must come before startDownload, because init connects the three signals to
 * this object's slots. They are emitted from the std::async worker, so Qt queues them onto the GUI
 * thread. The worker gives runInstallerDownload the operations, the archive path, a progress
 * callback and m_stop. closeEvent and the destructor clear m_bActive, which gates progress
 * signals, and set m_stop. Only a finished or failed download emits a signal; a stop or failed
 * query ends silently.
 */
#include "online/download_update_dialog.h"

#include <QCloseEvent>
#include <QIcon>
#include <QMessageBox>
#include <QPixmap>

#include "foundation/log.h"
#include "foundation/product.h"
#include "frame/widget_styles.h"
#include "online/update_install.h"
#include "ui_download_update_dialog.h"

namespace {
constexpr const char* kTag = "DownloadUpdateDialog";

// exec blocks until the box is dismissed, so close() in on_downloadInstError runs only after OK is
// pressed.
void showFailureBox(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, parent,
                    Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    box.exec();
}
} // namespace

CDownloadUpdateDialog::CDownloadUpdateDialog(CBaseFrameDecorator* frame, QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::DownloadUpdateDialog>()), m_ops(defaultInstallerOps()),
      m_showBox(showFailureBox)
{
    m_ui->setupUi(this);
    m_decorator = frame;
    m_ui->lblUpdate->setStyleSheet(makeFontStyleSheet(10));
    m_ui->lblProgress->setStyleSheet(makeFontStyleSheet(8));
    m_ui->updValue->setStyleSheet(makeFontStyleSheet(8));
}

CDownloadUpdateDialog::~CDownloadUpdateDialog()
{
    // Clearing m_bActive first stops progress signals during the wait. The wait keeps the worker,
    // whose lambda captures this, from touching the object after destruction.
    m_bActive = false;
    m_stop = true;
    if (m_future.valid())
        m_future.wait();
}

void CDownloadUpdateDialog::init(int productId, const std::string& iconPath)
{
    m_nProductId = productId;
    if (m_sArchivePath.empty())
        m_sArchivePath = update::privateArchivePath(productId);
    connect(this, &CDownloadUpdateDialog::downloadInstComplete, this, &CDownloadUpdateDialog::on_downloadInstComplete);
    connect(this, &CDownloadUpdateDialog::downloadInstError, this, &CDownloadUpdateDialog::on_downloadInstError);
    connect(this, &CDownloadUpdateDialog::downloadInstProgress, this, &CDownloadUpdateDialog::on_downloadInstProgress);
    setWindowTitle(QString::fromUtf8(getProductDisplayName(productId).c_str()));
    setWindowIcon(QIcon(QPixmap(QString::fromUtf8(iconPath.c_str()))));
    if (m_decorator)
        m_decorator->attachForm(this, 2, true, true, false, true, Qt::WindowActive, 0, true, false);
}

void CDownloadUpdateDialog::startDownload()
{
    if (m_decorator)
        m_decorator->showForm(false);
    // One download at a time: a second start while the worker runs changes nothing.
    if (m_future.valid() && m_future.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return;
    // Cleared because closeEvent leaves it true, and the new worker reads it as its stop flag.
    m_stop = false;
    m_future = std::async(std::launch::async, &CDownloadUpdateDialog::downloadUpdThread, this);
}

bool CDownloadUpdateDialog::downloadUpdThread()
{
    if (m_sArchivePath.empty()) {
        SAFFREL_LOG(3, kTag) << "downloadUpdThread | downloadAppInstaller return " << 1;
        emit downloadInstError();
        return false;
    }
    const EUpdatePollEnd end = runInstallerDownload(
        m_ops, m_nProductId, m_sArchivePath, kTag,
        [this](int progress, uint64_t taskId) {
            if (m_bActive)
                emit downloadInstProgress(progress, taskId);
        },
        &m_stop);
    switch (end) {
    case EUpdatePollEnd::Finished:
        emit downloadInstComplete();
        return true;
    case EUpdatePollEnd::Failed:
        emit downloadInstError();
        return false;
    case EUpdatePollEnd::QueryFailed:
    case EUpdatePollEnd::Stopped:
        break;
    }
    return false;
}

void CDownloadUpdateDialog::closeEvent(QCloseEvent* event)
{
    m_bActive = false;
    m_stop = true;
    // Error and progress are cut off so a late failure cannot open a box or call close() again.
    // Completion stays connected because its slot is empty.
    disconnect(this, &CDownloadUpdateDialog::downloadInstError, this, &CDownloadUpdateDialog::on_downloadInstError);
    disconnect(this, &CDownloadUpdateDialog::downloadInstProgress, this,
               &CDownloadUpdateDialog::on_downloadInstProgress);
    event->accept();
    // Only the first close event asks the decorator to close the form.
    if (m_closing)
        return;
    m_closing = true;
    if (m_decorator)
        m_decorator->closeForm();
}

void CDownloadUpdateDialog::on_downloadInstComplete()
{
}

void CDownloadUpdateDialog::on_downloadInstError()
{
    SAFFREL_LOG(3, kTag) << "ProgressForm::on_downloadInstError | ERROR: download failed!";
    if (m_showBox)
        m_showBox(this, tr("Program update"), tr("Cannot check new version. The application will be closed"));
    close();
}

void CDownloadUpdateDialog::on_downloadInstProgress(int nProgress, unsigned long long)
{
    // The bar runs 3 ahead of the label: a progress of 40 sets the bar to 43 and the label to
    // "40%".
    m_ui->prgBarDownNewVer->setValue(nProgress + 3);
    m_ui->lblProgress->setText(QString::number(nProgress) + QLatin1Char('%'));
}
