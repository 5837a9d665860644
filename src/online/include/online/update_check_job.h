// The worker side of "Check for updates": the check, the what's-new text and the probe of
// an archive already in the private place, as one call for a worker thread. The window
// takes the result on its own thread and shows the panel, a box or nothing.
#pragma once

#include <atomic>
#include <string>

#include <QStringList>

#include "foundation/constants.h"
#include "foundation/product.h"

namespace update {

constexpr size_t kMaxWhatsNewBytes = 256u << 10;
extern long g_whatsNewTimeoutMs;   // 30 s

struct SUpdateCheckRequest {
    int productId = kThisProductId;
    std::string programVersion;         // getAppVersionString(false)
    std::string toolsBase = kToolsServerBase;
    std::string installRoot;            // installationRootFor(getExecutableDir())
    bool selfUpdatable = false;         // isSelfUpdatable(installRoot)
    std::string archivePath;            // privateArchivePath(productId)
};

struct SUpdateCheckResult {
    bool checked = false;               // false: show nothing, also for a manual check
    bool newer = false;
    std::string siteVersion;
    std::string sha256;                 // the archive must match it; empty: only announced
    std::string whatsNew;               // raw bytes; the menu reads them as Latin-1
    bool archiveReady = false;          // an archive at least as new is staged: state 1
    std::string archiveVersion;
    // The kept archive cannot be staged because the installation lock cannot be used, and
    // fetching it again would change nothing; installError says why.
    bool installBlocked = false;
    std::string installError;
};

// Runs on a worker. The what's-new text is fetched only for a newer version; the probe
// only for a self-updatable installation whose private archive exists and a version
// announced with its SHA-256.
SUpdateCheckResult runUpdateCheck(const SUpdateCheckRequest& request, const std::atomic<bool>* cancel = nullptr);

// GET of the what's-new text (256 KiB, 30 s); empty on failure (logged).
std::string downloadWhatsNewText(const std::string& toolsBase, const std::atomic<bool>* cancel = nullptr);

// The what's-new menu's entries: the text split at every "-", the part before the first
// dropped, each later part as "-" + part. The server decides the text: only the first
// (newest) 50 entries are made, each cut to 1,000 characters.
constexpr int kMaxWhatsNewEntries = 50;
constexpr int kMaxWhatsNewEntryChars = 1000;
QStringList whatsNewEntries(const QString& text);

// The program of an installation root, started after "Restart Now?".
std::string installedProgramPath(const std::string& root);
// Starts that program on its own, without a shell; false when it cannot be started.
bool startInstalledProgram(const std::string& root);

} // namespace update
