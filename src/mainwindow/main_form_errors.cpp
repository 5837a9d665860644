// Download failures reported by the engine: the text the row shows for each code, the
// failed state, the statistics, and one dialog at a time for a full disk.
#include "mainwindow/main_form.h"

#include <QStorageInfo>

#include "engine/engine_errors.h"
#include "foundation/folders.h"
#include "foundation/log.h"
#include "frame/form_styles.h"

namespace {

const char* const kTag = "MainFormDl";

// The words for a cookie browser that is not there, by its position in the options'
// browser list (the names stand untranslated there too).
QString cookieBrowserMissingText(int browserIndex)
{
    static const char* const kNames[] = {nullptr, "Firefox", "Chrome", "IE", "Edge", "Opera"};
    if (browserIndex > 0 && browserIndex < 6)
        return MainForm::tr("%1 was not found. Choose another browser for cookies in Options.")
            .arg(QLatin1String(kNames[browserIndex]));
    return MainForm::tr("No browser with cookies was found. Choose another source in Options.");
}

// The row's text for a failure code, with "%1" where the code goes; browserIndex is the
// cookie source the options hold.
QString downloadErrorText(int code, int browserIndex)
{
    const QString number = QStringLiteral(" (%1)");
    switch (code) {
    case -10: return MainForm::tr("Module not found") + number;
    case 101: return MainForm::tr("Cannot open output file") + number;
    case 1000: return MainForm::tr("Could not get video info") + number;
    case 1001: return MainForm::tr("YouTube login is required") + number;
    case 1002: return MainForm::tr("The video is unavailable");
    case 1006: return MainForm::tr("Video is not available in your country") + number;
    case 1007:
    case 1009: return MainForm::tr("Video is no longer available") + number;
    case 3000: return MainForm::tr("Restricted content. Verify your age in the browser.");
    case 4001: return MainForm::tr("RTMP protocol is not supported");
    case 4002: return QString();
    case 4003: return QStringLiteral("Signature problem") + number;
    case 4004: return QStringLiteral("Signature download problem") + number;
    case 100001:
    case 100011: return MainForm::tr("Unsupported URL") + number;
    case 100007:
    case 100009:
    case 100023: return MainForm::tr("Internal error") + number;
    case 103005: return MainForm::tr("Couldn't resolve proxy") + number;
    case 103006: return MainForm::tr("Couldn't resolve host name") + number;
    case 103008: return MainForm::tr("Wrong username or password. Paste the URL again to sign in.");
    case 105404: return QStringLiteral("Couldn't download HTML page") + number;
    // HTTP 407 from the proxy: the user name or password the options hold is wrong.
    case 105407:
        return MainForm::tr("The proxy refused the user name or password. Check them in Options.") + number;
    case 106001:
    case 106002: return cookieBrowserMissingText(browserIndex) + number;
    default: return MainForm::tr("Error") + QStringLiteral(" %1");
    }
}

} // namespace

SpSItem MainForm::unregisteredFailedEntry(const SItem& playlist, int code)
{
    const auto guard = playlist.lock();
    for (const SpSItem& child : playlist.children) {
        if (!child || child->state != kItemFailed
            || child->errorCode != static_cast<uint32_t>(code))
            continue;
        const auto childGuard = child->lock();
        if (child->id == 0 && child->errorText.empty())
            return child;
    }
    return {};
}

void MainForm::onDownloadError(qulonglong task_id, qulonglong child_id, int err_code)
{
    SAFFREL_LOG(3, kTag) << "onDownloadError | parentJobId=" << task_id << " | job_id=" << child_id
                         << " | err_code=" << err_code;
    SpSItem entry, child;
    if (!findItem(task_id, child_id, entry, child) || !entry)
        return;
    SpSItem target = (entry->itemKind != 0 && child) ? child : entry;
    // A playlist entry that could not be registered has no id: the engine marked it failed
    // and reports it under child id 0. The playlist itself stays as it is.
    if (entry->itemKind != 0 && child_id == 0) {
        if (SpSItem unnamed = unregisteredFailedEntry(*entry, err_code))
            target = unnamed;
    }

    QString text;
    QString boxText;
    if (err_code == engine::err::kDiskFull) {
        text = diskFullRowText(*entry, boxText);
    } else {
        text = downloadErrorText(err_code, m_settings.app.getInt("BrowserSourceForCookies", 0));
        if (text.contains(QLatin1String("%1")))
            text = text.arg(static_cast<qlonglong>(err_code));
    }

    target->errorCode = static_cast<uint32_t>(err_code);
    {
        auto lock = target->lock();
        target->errorText = text.toStdString();
    }
    target->state = kItemFailed;
    SAFFREL_LOG(7, kTag) << text.toStdString();

    std::string url;
    {
        auto lock = entry->lock();
        url = entry->url;
    }
    sendPasteUrlStat(url, -1);
    if (child_id == task_id || child_id == 0)
        sendParsingErrorStat(url, std::to_string(err_code));
    refreshListView(2);
    // A failed last open entry ends its started playlist.
    if (target != entry)
        finishPlaylistIfDone(entry);

    if (!boxText.isEmpty())
        showFreeSpaceBox(boxText);
}

QString MainForm::diskFullRowText(const SItem& entry, QString& boxText)
{
    std::shared_ptr<StreamDef> stream;
    std::string folder;
    {
        auto lock = entry.lock();
        if (!getSelectedStreamDef(entry, stream))
            stream.reset();
        folder = entry.outputFolder;
    }
    if (folder.empty())
        folder = m_settings.app.getString("OutputFolder", "");
    if (folder.empty())
        folder = defaultOutputFolder();
    const uint64_t size = stream && stream->size > 0 ? static_cast<uint64_t>(stream->size) : 0;
    const QString root = QStorageInfo(QString::fromStdString(folder)).rootPath();
    // Without a known size the sentence about it would say nothing.
    boxText.clear();
    if (size > 0)
        boxText = tr("The current set of tasks is about %1;")
                      .arg(QString::fromStdString(formatFileSize(size, true)))
                  + QLatin1Char('\n');
    boxText += tr("There is not enough free space on target drive (%2) at the moment.").arg(root)
               + QLatin1Char('\n')
               + tr("Try to unselect/remove some downloads or cleanup the target drive.");
    return QStringLiteral("There is not enough free space on drive (%1)").arg(root);
}

void MainForm::showFreeSpaceBox(const QString& text)
{
    // The box's own event loop delivers further queued reports: while it is open they
    // only mark their items, so a full disk brings one box, not one per queued report.
    if (m_freeSpaceBoxOpen)
        return;
    m_freeSpaceBoxOpen = true;
    prompts().inform(this, windowTitle(), text);
    m_freeSpaceBoxOpen = false;
}
