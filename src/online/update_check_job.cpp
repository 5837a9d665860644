/*
 * Runs the background part of an update check, plus helpers the UI uses. runUpdateCheck checks the
 * server's version and fetches the what's-new text when it is newer. For a self-updatable
 * installation with a well-formed hash, it then probes an archive already staged: one at least as
 * new as the site's is kept, any other is dropped. whatsNewEntries splits that text into dash-led
 * entries, and the last helpers name and start the installed program.
 */
#include "online/update_check_job.h"

#include <sys/stat.h>

#include <algorithm>

#include <QProcess>
#include <QString>

#include "foundation/log.h"
#include "online/update_archive.h"
#include "online/update_check.h"
#include "online/update_install.h"
#include "install_lock.h"
#include "transfer_bounds.h"

namespace update {

long g_whatsNewTimeoutMs = 30000;

std::string downloadWhatsNewText(const std::string& toolsBase, const std::atomic<bool>* cancel)
{
    const std::string url = whatsNewUrl(toolsBase);
    online::STransferBounds bounds;
    bounds.maxBytes = kMaxWhatsNewBytes;
    bounds.timeoutMs = g_whatsNewTimeoutMs;
    bounds.cancel = cancel;
    std::string text;
    const int rc = online::downloadTextBounded(url, text, bounds);
    // On any error the result is empty, never a partial text.
    if (rc != 0) {
        SAFFREL_LOG(3, "MainFormUpgrade") << "Failed to dlmgr_download() err: " << rc << " for " << url;
        text.clear();
    }
    return text;
}

SUpdateCheckResult runUpdateCheck(const SUpdateCheckRequest& request, const std::atomic<bool>* cancel)
{
    // The staging below may wait for another process's installation: a cancel ends that
    // wait too, so that a closing window is not kept for it.
    const CLockWaitStop stoppable(cancel);
    SUpdateCheckResult result;
    result.checked = checkForUpdate(request.productId, request.programVersion, result.newer, result.siteVersion,
                                    &result.sha256, request.toolsBase, cancel);
    // A failed check or an up-to-date program ends here, with no text fetched and no archive
    // touched.
    if (!result.checked || !result.newer)
        return result;
    result.whatsNew = downloadWhatsNewText(request.toolsBase, cancel);
    // An archive of this hash was refused before: fetched again it would fail again.
    if (request.selfUpdatable && !request.archivePath.empty() && wasRefusedBefore(request.archivePath, result.sha256)) {
        SAFFREL_LOG(3, "MainFormUpgrade") << "the archive of " << result.siteVersion
                                          << " could not be unpacked before; only announced";
        // With the hash cleared, isWellFormedSha256 fails below, so nothing is probed or marked
        // ready.
        result.sha256.clear();
    }
    struct stat st {};
    // Without an announced hash the new version is only announced, never installed.
    if (!request.selfUpdatable || request.archivePath.empty() || !isWellFormedSha256(result.sha256)
        || stat(request.archivePath.c_str(), &st) != 0)
        return result;
    const int probe = VersionUtil::getUpdateFileVersion(request.archivePath, result.archiveVersion, request.installRoot);
    if (probe != 0) {
        SAFFREL_LOG(3, "MainFormUpgrade") << "Error cannot get fileversion ";
        // Failing to read the archive's version is checked against the install lock, so a lock
        // that cannot be used is reported instead.
        result.installBlocked = installLockUnusable(request.installRoot, &result.installError);
        return result;
    }
    SAFFREL_LOG(7, "MainFormUpgrade") << "Target Version: " << result.archiveVersion;
    bool ok = false;
    int index = -1;
    const int cmp = compareVersions(result.archiveVersion, result.siteVersion, ok, index);
    if (ok && cmp <= 0) {
        result.archiveReady = true;
    } else {
        // Older than the site's: it is downloaded again.
        dropStagedUpdate(request.installRoot, request.archivePath);
    }
    return result;
}

QStringList whatsNewEntries(const QString& text)
{
    QStringList entries;
    // Each entry starts at a '-' and runs up to the next one, so "x-a-b" gives ["-a","-b"]. Text
    // before the first dash is dropped, and a dash inside an entry starts a new one.
    int from = text.indexOf(QLatin1Char('-'));
    while (from >= 0 && entries.size() < kMaxWhatsNewEntries) {
        const int next = text.indexOf(QLatin1Char('-'), from + 1);
        const int length = (next < 0 ? text.size() : next) - from;
        entries << text.mid(from, std::min(length, kMaxWhatsNewEntryChars));
        from = next;
    }
    return entries;
}

std::string installedProgramPath(const std::string& root)
{
    return root + "/" + kProgramFile;
}

bool startInstalledProgram(const std::string& root)
{
    // Started detached, so the program outlives its caller; false when it could not be started.
    return QProcess::startDetached(QString::fromStdString(installedProgramPath(root)), QStringList());
}

} // namespace update
