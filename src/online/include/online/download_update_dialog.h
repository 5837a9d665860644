// A small framed window that downloads the update archive into the private update place
// on a worker and shows the progress. Closing the window stops the download.
#pragma once

#include <atomic>
#include <functional>
#include <future>
#include <memory>
#include <string>

#include <QString>
#include <QWidget>

#include "frame/base_frame_decorator.h"
#include "online/update_download.h"

namespace Ui {
class DownloadUpdateDialog;
}

class CDownloadUpdateDialog : public QWidget, public CDecorableForm {
    Q_OBJECT
public:
    CDownloadUpdateDialog(CBaseFrameDecorator* frame, QWidget* parent);
    // Stops a running download and waits for its worker (which ends within a poll).
    ~CDownloadUpdateDialog() override;

    void init(int productId, const std::string& iconPath);
    void startDownload();
    bool downloadUpdThread();

    // Seams: the installer operations, the archive's path (default: the private update
    // place of the product) and the failure box.
    void setInstallerOps(const SInstallerOps& ops) { m_ops = ops; }
    void setArchivePath(const std::string& path) { m_sArchivePath = path; }
    void setMessageBox(std::function<void(QWidget*, const QString&, const QString&)> show)
    {
        m_showBox = std::move(show);
    }
    std::string archivePath() const { return m_sArchivePath; }
    bool isActive() const { return m_bActive; }

signals:
    void downloadInstComplete();
    void downloadInstError();
    void downloadInstProgress(int, unsigned long long);

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    void on_downloadInstComplete();
    void on_downloadInstError();
    void on_downloadInstProgress(int nProgress, unsigned long long nTaskId);

private:
    std::unique_ptr<Ui::DownloadUpdateDialog> m_ui;
    int m_nProductId = -1;
    std::atomic<bool> m_bActive{true};
    std::future<bool> m_future;

    std::atomic<bool> m_stop{false};
    bool m_closing = false;
    SInstallerOps m_ops;
    std::string m_sArchivePath;
    std::function<void(QWidget*, const QString&, const QString&)> m_showBox;
};
