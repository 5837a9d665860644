// The self-update as a sequence without widgets: the check on a worker, the countdown,
// the verified download on a worker, and the installation after "Restart Now?" or at
// exit. The window shows what the signals say and forwards the user's clicks.
#pragma once

#include <atomic>
#include <future>
#include <memory>
#include <string>

#include <QObject>
#include <QString>
#include <QTimer>

#include "online/update_download.h"

class ConfigFile;
struct SUpdateLink;
namespace update {
struct SUpdateCheckResult;
}

class CUpdateController : public QObject {
    Q_OBJECT

public:
    // The states the window reads: nothing, downloaded (waits for "Restart Now?"), panel
    // closed by the user, failed, downloading.
    enum EState { kIdle = 0, kDownloaded = 1, kClosed = 2, kFailed = 3, kDownloading = 4 };
    static constexpr int kCountdownSeconds = 5;

    // The program settings give the addresses and "AutoUpdate"; they are read at each
    // step, so a change in the options applies to the next one.
    CUpdateController(int productId, ConfigFile& appConfig, QObject* parent = nullptr);
    // Stops the workers (close()) without installing anything.
    ~CUpdateController() override;

    // Starts a check on a worker; a check while one runs is ignored, and while downloading
    // or downloaded only the panel is asked for again. fromMenu: the user asked.
    void check(bool fromMenu);
    // Starts the download of the announced archive on a worker (the countdown's end).
    void startDownload();
    // One second of the countdown; at its end the download starts.
    void countdownTick();
    // The worker's reports, taken on this object's thread.
    void downloadProgressed(int progress, qulonglong taskId);
    void downloadCompleted();
    void downloadFailed(const QString& why);
    // The user closed the panel: the countdown and a running download stop.
    void closePanel();
    // "Restart Now?": installs the downloaded version; true when the program may restart
    // into it (takeRestartRoot then names the installation).
    bool restartNow();
    // Swaps the staged update in; false (logged, state 3) when it could not. On failure,
    // with tellUser the error is reported and the download page asked for; without, the
    // error is kept for the next start.
    bool install(bool tellUser);
    // At start: an installation that failed when the program last closed is reported once,
    // as installFailed with atLastExit.
    void reportLastInstallFailure();
    // At start, on a worker: an installation killed in its swap is finished or undone, and
    // this program's old version started from where that swap left it goes back in place.
    void finishInterruptedSwap();
    // The teardown: the check is cancelled and waited for, a download stopped (waited for
    // about 2 s at most); a downloaded version is installed and the application asked to
    // quit.
    void close();

    int state() const { return m_state; }
    bool checkRunning() const { return m_checkRunning; }
    int countdown() const { return m_countdown; }
    // The private place of the downloaded archive.
    std::string archivePath() const;
    // The installation the update replaces; tests name one, else the folder above bin/.
    void setRoot(const std::string& root) { m_root = root; }
    std::string root() const;
    // The archive transfer; tests replace it.
    void setInstallerOps(const SInstallerOps& ops) { m_ops = ops; }
    // The page offered when the program cannot update itself.
    QString downloadPageUrl() const;
    // The installation to start once the window is gone, after "Restart Now?"; handed out
    // once.
    static std::string takeRestartRoot();

signals:
    // A check found nothing newer and the user asked.
    void upToDate();
    // A newer version's notes (Latin-1 bytes of the what's-new text).
    void newerVersion(const QString& whatsNew);
    // The newer version can only be announced: the window offers its download page.
    void announced(const QString& whatsNew);
    // The newer version will be downloaded: the "What's new" button is live; with
    // countingDown the panel shows the countdown from seconds.
    void offered(bool countingDown, int seconds);
    void countdownChanged(int seconds);
    void panelRequested();
    void downloadStarted();
    void progressChanged(int progress);
    // Ready for "Restart Now?".
    void downloaded();
    // The download failed.
    void failed();
    // The installation failed; error is the installer's own account (what failed, where
    // the old version stays). atLastExit: it failed when the program last closed.
    void installFailed(const QString& error, bool atLastExit);
    void downloadPageRequested(const QString& url);
    // The worker's raw reports, as they arrive.
    void downloadReportedProgress(int progress, qulonglong taskId);
    void downloadReportedComplete();
    void downloadReportedError(const QString& why);

private:
    void connectSignals();
    void onCheckFinished(const update::SUpdateCheckResult& result, bool manual, bool selfUpdatable);
    // State 1: ready for "Restart Now?", installed at exit.
    void becomeDownloaded();
    // The box and the download page; asked: the user's click waits for an answer.
    void tellInstallFailure(const std::string& error, bool atLastExit, bool asked = false);
    bool installInto(const std::string& installRoot, bool tellUser);
    // True while a stopped download may still be staging its archive.
    bool downloadEnding() const;

    int m_productId;
    ConfigFile& m_appConfig;
    int m_state = kIdle;
    bool m_checkRunning = false;
    std::atomic<bool> m_checkCancel{false};
    std::future<void> m_check;
    std::future<void> m_recovery;
    bool m_downloading = false;
    // What the download worker shares with this object; the worker may outlive it.
    std::shared_ptr<SUpdateLink> m_link;
    std::future<void> m_downloadEnd;
    std::string m_sha256;
    std::string m_root;
    SInstallerOps m_ops;
    QTimer m_timer;
    int m_countdown = kCountdownSeconds;
};
