// Option defaults and their application to the engine, the default download format, and
// the small option slots (Auto-download, output folder, button looks).
#include "mainwindow/main_form.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QIcon>

#include "engine/download_helper.h"
#include "engine/site_library.h"
#include "foundation/folders.h"
#include "foundation/log.h"
#include "listview/default_format.h"
#include "mainwindow/default_format_names.h"
#include "options/cookie_browser.h"
#include "window_state.h"

void MainForm::setDefaultOptions()
{
    // The values read here are discarded; only the two range checks below act on what is read.
    ConfigFile& c = m_settings.app;
    c.getBool("ShutdownComputerWhenDone", false);
    c.getBool("Sounds", true);
    c.getBool("AlwaysConvertToMp3", true);
    c.getBool("LimitDownload3ThreadsAvg", true);
    c.getBool("KeepOriginalFiles", false);
    c.getBool("EnableDownloadingVP9Video", false);
    c.getInt("OutFileNameLengthLimit", 100);
    c.getBool("OriginalTitleInOutFN", true);
    c.getString("SeparatorForOutFN", "_");
    // A negative browser index is reset to 0, and a connection count below 1 is reset to 10; no
    // upper bound is checked.
    if (c.getInt("BrowserSourceForCookies", 0) < 0)
        c.setInt("BrowserSourceForCookies", 0);
    if (c.getInt("NumberOfConnections", 10) < 1)
        c.setInt("NumberOfConnections", 10);
    c.getInt("VideoCountLimitForPlaylists", 3000);
    c.getBool("AutoUpdate", true);
    c.getBool("AdaptiveAlgoritm", true);
}

void MainForm::applyOptions()
{
    // The stored format name goes to its code and back through setDefaultFormatCode, which also
    // saves the app file.
    setDefaultFormatCode(defaultFormatCode(m_settings.app.getString("DefaultFormat", "720p HD")));

    const int cookies = cookieBrowserFromIndex(m_settings.app.getInt("BrowserSourceForCookies", 0));
    CSiteLibrary::setCookieBrowser(cookies);

    QString iconPath;
    // The tick icon shows only while Auto-download is on; a scale factor other than 1.0 picks
    // ":/brenlo/check_big.png".
    if (m_settings.app.getBool("AutoDownload", false))
        iconPath = QStringLiteral("%1check%2.png")
                       .arg(QStringLiteral(":/brenlo/"),
                            m_scaleFactor != 1.0f ? QStringLiteral("_big") : QString());
    const QIcon icon = iconPath.isEmpty() ? QIcon() : QIcon(iconPath);
    autoDownloadAction()->setIcon(icon);
    // The menu's copy of the action may be absent, so it is checked before use.
    if (m_menus->autoDownload)
        m_menus->autoDownload->setIcon(icon);

    getDownloadHelper()->setSkipExisting(m_settings.app.getBool("SkipDownloading", false));

    if (m_clipboard) {
        // The slot is always disconnected first, so reapplying never connects it twice; it is
        // reconnected only while AutoPasteUrls is on.
        disconnect(m_clipboard, &QClipboard::dataChanged, this, &MainForm::onClipboardChanged);
        if (m_settings.app.getBool("AutoPasteUrls", false))
            connect(m_clipboard, &QClipboard::dataChanged, this, &MainForm::onClipboardChanged);
    }

    // The videos folder of the desktop; made when it is missing, since downloads go there.
    const std::string fallback = defaultOutputFolder();
    const std::string folder = m_settings.app.getString("OutputFolder", fallback);
    // A missing or non-folder setting is replaced by the fallback, which is stored even when
    // mkpath fails; that failure is only logged.
    if (folder.empty() || !QFileInfo(QString::fromStdString(folder)).isDir()) {
        m_settings.app.setString("OutputFolder", fallback);
        if (!QDir().mkpath(QString::fromStdString(fallback)))
            SAFFREL_LOG(3, "MainForm") << "applyOptions | cannot create " << fallback;
    }

    // Passed as the stored text, "100" when the key is absent.
    CDownloadHelper::setOption("OutFileNameLengthLimit",
                               m_settings.app.getString("OutFileNameLengthLimit", "100"));
    // The user's count of connections; the measured counts below take its place per
    // download kind only while the adaptive choice is on.
    CDownloadHelper::setOption("NumberOfConnections",
                               std::to_string(m_settings.app.getInt("NumberOfConnections", 10)));

    syncOptimization();
    // Only product ids 3, 5, 60 and 61 can use measured counts.
    const bool optimized = m_productId == 3 || m_productId == 5 || m_productId == 60
                           || m_productId == 61;
    static const char* const kMeasuredKeys[] = {"OptionOptNumOfConS", "OptionOptNumOfConNS",
                                                "OptionOptNumOfConA"};
    // Adaptive needs the option on, one of those products and an optimisation object.
    const bool adaptive = m_settings.app.getBool("AdaptiveAlgoritm", true) && optimized && m_optimization;
    for (int kind = 0; kind < 3; ++kind) {
        if (!adaptive) {
            // Each of the three keys is set empty, so no count from an earlier apply remains.
            CDownloadHelper::setOption(kMeasuredKeys[kind], std::string());
            continue;
        }
        const uint64_t n = m_optimization->getOptimizeThreadCount(kind);
        // A measured count of 0 leaves the key as it was, so an earlier count stays in effect.
        if (n != 0)
            CDownloadHelper::setOption(kMeasuredKeys[kind], std::to_string(n));
    }

    const int proxyType = m_settings.common.getInt("ProxyType", 0);
    SAFFREL_LOG(6, "MainForm") << "applyOptions | eProxyType = " << proxyType;
    std::string address, user, password;
    // The port stays 80 when the port text is empty; atoi gives 0 for text that does not start
    // with digits.
    int port = 80;
    // Proxy type 0 passes empty address, user and password with port 80.
    if (proxyType != 0) {
        address = m_settings.common.getString("ProxyAddress", "");
        const std::string portText = m_settings.common.getString("ProxyPort", "");
        if (!portText.empty())
            port = std::atoi(portText.c_str());
        user = m_settings.common.getString("ProxyUser", "");
        password = m_settings.common.getString("ProxyPw", "");
        SAFFREL_LOG(6, "MainForm") << "applyOptions | " << address << ":" << port;
    }
    CSiteLibrary::setProxy(address, port, user, password);
    // When a proxy is in use, the speed limit is cleared.
    if (proxyType != 0)
        CSiteLibrary::clearSpeedLimit();

    // The menu style is applied only when the window has no style sheet of its own.
    if (styleSheet().isEmpty())
        applyMenuStyleSheet();
}

void MainForm::setDefaultFormatCode(int code)
{
    // Sets the code in memory, stores its name and saves the app file at once.
    m_defaultFormat.setCode(code);
    m_settings.app.setString("DefaultFormat", defaultFormatText(code));
    saveAppConfig();
}

void MainForm::initDefaultFormat()
{
    const int current = defaultFormatCode(m_settings.app.getString("DefaultFormat", ""));
    // Products 5 and 61 are forced to code -1 whatever was stored; the stored text is rewritten
    // only when that changes it.
    const int effective = (m_productId == 5 || m_productId == 61) ? -1 : current;
    if (effective != current)
        m_settings.app.setString("DefaultFormat", defaultFormatText(effective));
    // Detected rows take the effective code before it is stored.
    applyDefaultFormatToItems(effective);
    setDefaultFormatCode(effective);
}

std::string MainForm::getDefaultFormatNames()
{
    std::string names;
    // The names are joined by tabs with none at the end, so three names give two tabs.
    for (int code : offeredDefaultFormats()) {
        if (!names.empty())
            names += "\t";
        names += defaultFormatText(code);
    }
    return names;
}

void MainForm::setDefaultFormatInConfig()
{
    // Stores the name only; unlike setDefaultFormatCode, this does not save the file.
    m_settings.app.setString("DefaultFormat", defaultFormatText(m_defaultFormat.code()));
}

void MainForm::on_actionAutodownloadTriggered()
{
    // Toggles the stored flag; the icon follows the same rule as applyOptions.
    const bool on = !m_settings.app.getBool("AutoDownload", false);
    m_settings.app.setBool("AutoDownload", on);
    const QIcon icon = on ? QIcon(QStringLiteral(":/brenlo/")
                                  + (m_scaleFactor != 1.0f ? QStringLiteral("check_big.png")
                                                           : QStringLiteral("check.png")))
                          : QIcon();
    autoDownloadAction()->setIcon(icon);
    if (m_menus->autoDownload)
        m_menus->autoDownload->setIcon(icon);
}

void MainForm::on_actionChangeDefaultOutputFolderTriggered()
{
    const QString folder = QFileDialog::getExistingDirectory(
        this, tr("Choose Output Folder"),
        QString::fromStdString(m_settings.app.getString("OutputFolder", "")),
        QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    // A cancelled dialog returns empty and leaves the setting unchanged; a choice is stored but
    // not saved here.
    if (!folder.isEmpty())
        m_settings.app.setString("OutputFolder", folder.toStdString());
}
