#include "online/update_install.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <QFile>
#include <QSaveFile>

#include "foundation/folders.h"
#include "foundation/log.h"
#include "foundation/product.h"
#include "foundation/constants.h"
#include "install_lock.h"
#include "path_parts.h"
#include "online/update_archive.h"
#include "online/update_check.h"
#include "swap_record.h"

namespace update {

namespace {

constexpr const char* kTag = "MainFormUpgrade";

std::string realPath(const std::string& path)
{
    char buf[PATH_MAX];
    return realpath(path.c_str(), buf) ? std::string(buf) : std::string();
}

bool pathExists(const std::string& path)
{
    struct stat st {};
    return lstat(path.c_str(), &st) == 0;
}

std::string trimSlashes(std::string path)
{
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

int plainRename(const char* from, const char* to)
{
    return ::rename(from, to);
}

} // namespace

std::string installationRootFor(const std::string& executableDir)
{
    const std::string dir = trimSlashes(executableDir);
    if (nameOf(dir) != "bin")
        return std::string();
    return parentOf(dir);
}

bool isSelfUpdatable(const std::string& root, std::string* reason)
{
    auto refuse = [reason](const char* why) {
        if (reason)
            *reason = why;
        return false;
    };
    if (root.empty())
        return refuse("no installation root");
    const std::string real = realPath(root);
    const std::string home = realPath(getHomeFolder());
    if (real.empty() || home.empty() || real.rfind(home + "/", 0) != 0)
        return refuse("not under the home folder");
    struct stat st {};
    if (lstat(root.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != getuid())
        return refuse("not a folder of this user");
    if (access(real.c_str(), W_OK) != 0 || access(parentOf(real).c_str(), W_OK) != 0)
        return refuse("not writable");
    struct stat marker {};
    if (lstat((real + "/" + kMarkerFile).c_str(), &marker) != 0 || !S_ISREG(marker.st_mode))
        return refuse("no self-update marker");
    // The whole folder is replaced, so it must hold the program alone: a shared prefix
    // such as ~/.local with other programs in it only announces new versions.
    std::string why;
    if (!holdsOnlyListedEntries(real, &why) || !canBeReplacedWhole(real, &why)) {
        if (reason)
            *reason = why;
        return false;
    }
    return true;
}

bool canBeReplacedWhole(const std::string& root, std::string* reason)
{
    // Judged by owner and mode bits rather than by access(), which says yes to root for
    // a folder nobody may write.
    auto unfit = [&](const struct stat& st) {
        return st.st_uid != getuid() || (S_ISDIR(st.st_mode) && (st.st_mode & S_IRWXU) != S_IRWXU);
    };
    auto refuse = [reason](const std::string& rel, const struct stat& st) {
        if (reason)
            *reason = rel + (st.st_uid != getuid() ? " belongs to another user" : " is read-only")
                + ", so the installation folder cannot be replaced whole";
        return false;
    };
    struct stat st {};
    if (lstat(root.c_str(), &st) != 0)
        return refuse(".", st);
    if (unfit(st))
        return refuse(".", st);
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::recursive_directory_iterator it(root, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        const std::string path = it->path().string();
        if (lstat(path.c_str(), &st) != 0 || unfit(st)) {
            it.disable_recursion_pending();
            return refuse(it->path().lexically_relative(root).generic_string(), st);
        }
    }
    if (ec) {
        if (reason)
            *reason = "cannot read the installation folder";
        return false;
    }
    return true;
}

std::string privateArchivePath(int productId)
{
    const std::string folder = joinPath(getAppFolder(kFolderUserData, productId), "update");
    mkdir(folder.c_str(), 0700);
    struct stat st {};
    if (lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != getuid()) {
        SAFFREL_LOG(3, kTag) << "privateArchivePath | refused folder " << folder;
        return std::string();
    }
    if ((st.st_mode & 0077) != 0)
        chmod(folder.c_str(), 0700);
    return joinPath(folder, getProductIdentifier(productId) + kUpdateArchiveExt);
}

std::string stagingFolderFor(const std::string& root)
{
    const std::string clean = trimSlashes(root);
    return parentOf(clean) + "/." + nameOf(clean) + ".update";
}

std::string expectedValuesPath(const std::string& archive)
{
    return archive + ".expected";
}

void removeArchive(const std::string& archive)
{
    std::remove(archive.c_str());
    std::remove(expectedValuesPath(archive).c_str());
}

std::string installLockPathFor(const std::string& root)
{
    return stagingFolderFor(root) + ".lock";
}

namespace {

// The hash of the last archive that matched its announced hash and still could not be
// unpacked: that release is not fetched again.
std::string refusedRecordPath(const std::string& archive)
{
    return archive + ".refused";
}

// The hash of the last release whose lasting failure the user was told of.
std::string toldRecordPath(const std::string& archive)
{
    return archive + ".told";
}

bool recordHash(const std::string& path, const std::string& sha256)
{
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QByteArray::fromStdString(sha256 + "\n"));
    return file.commit();
}

bool holdsHash(const std::string& path, const std::string& sha256)
{
    QFile file(QString::fromStdString(path));
    return !sha256.empty() && file.open(QIODevice::ReadOnly) && file.read(256).trimmed().toStdString() == sha256;
}

bool readExpectedValues(const std::string& archive, std::string& sha256, uint64_t& size);

} // namespace

bool wasRefusedBefore(const std::string& archive, const std::string& sha256)
{
    return holdsHash(refusedRecordPath(archive), sha256);
}

bool firstTellingOfRelease(const std::string& archive, const std::string& sha256In)
{
    std::string sha256 = sha256In;
    uint64_t size = 0;
    if (sha256.empty() && !readExpectedValues(archive, sha256, size))
        return true;
    if (holdsHash(toldRecordPath(archive), sha256))
        return false;
    recordHash(toldRecordPath(archive), sha256);
    return true;
}

bool isWellFormedSha256(const std::string& text)
{
    if (text.size() != 64)
        return false;
    for (char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    }
    return true;
}

namespace {

// The announced hash and the verified size kept beside the archive: "<sha256> <size>".
bool writeExpectedValues(const std::string& archive, const std::string& sha256, uint64_t size)
{
    QSaveFile file(QString::fromStdString(expectedValuesPath(archive)));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QByteArray::fromStdString(sha256 + " " + std::to_string(size) + "\n"));
    return file.commit();
}

bool readExpectedValues(const std::string& archive, std::string& sha256, uint64_t& size)
{
    QFile file(QString::fromStdString(expectedValuesPath(archive)));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> fields = file.read(256).trimmed().split(' ');
    bool ok = false;
    if (fields.size() != 2)
        return false;
    sha256 = fields[0].toStdString();
    size = fields[1].toULongLong(&ok);
    return ok && size != 0 && isWellFormedSha256(sha256);
}

} // namespace

namespace {

// Clears what an earlier run left at the staging folder. A tree that cannot be removed
// there (a folder of another user inside) is moved aside under a new name, so that the
// update can go on; what stays is logged.
bool clearStagingFolder(const std::string& staging, std::string& error)
{
    if (removeTree(staging))
        return true;
    std::string aside = staging + ".stale-XXXXXX";
    if (!mkdtemp(aside.data()) || ::rename(staging.c_str(), aside.c_str()) != 0) {
        error = "The folder " + staging + " left by an earlier update cannot be removed: " + std::strerror(errno)
            + ".";
        return false;
    }
    if (!removeTree(aside))
        SAFFREL_LOG(3, kTag) << "the earlier staging folder stays at " << aside;
    return true;
}

// The archive against its announced hash (and size, when not 0); a sound one gets these
// values kept beside it for every later use, any other is removed.
bool verifyArchive(const std::string& archive, uint64_t expectedSize, const std::string& sha256, std::string& error)
{
    auto fail = [&](const std::string& why) {
        error = why;
        removeArchive(archive);
        return false;
    };
    // Without a hash nothing tells a broken download from the announced archive.
    if (!isWellFormedSha256(sha256))
        return fail("no well-formed SHA-256 was announced for the archive");
    struct stat st {};
    if (lstat(archive.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return fail("the archive is missing");
    if (expectedSize != 0 && static_cast<uint64_t>(st.st_size) != expectedSize)
        return fail("the archive's size differs from the announced one");
    if (fileSha256(archive) != sha256)
        return fail("the archive's checksum does not match");
    if (!writeExpectedValues(archive, sha256, static_cast<uint64_t>(st.st_size)))
        return fail("cannot keep the archive's expected hash beside it");
    return true;
}

// Which archive the staged tree was unpacked from, beside the tree: one installation may
// serve several settings folders, each with an archive of its own, and an installation
// swaps in the tree of its own archive only.
std::string stagedSourcePath(const std::string& staging)
{
    return staging + "/source-sha256";
}

// True when the staging folder holds a whole tree unpacked from this kept archive.
bool holdsTreeOf(const std::string& staging, const std::string& archive)
{
    std::string sha256;
    uint64_t size = 0;
    return readExpectedValues(archive, sha256, size) && holdsHash(stagedSourcePath(staging), sha256)
        && !readTreeVersion(staging + "/" + kArchiveTopFolder).empty();
}

bool verifyAndStageUnlocked(const std::string& archive, const std::string& root, uint64_t expectedSize,
                            const std::string& sha256, std::string& stagedTree, std::string& error)
{
    stagedTree.clear();
    if (!verifyArchive(archive, expectedSize, sha256, error))
        return false;
    const std::string staging = stagingFolderFor(root);
    if (!clearStagingFolder(staging, error))
        return false;   // the archive is sound and stays for a later try
    bool localFault = false;
    if (!stageUpdateArchive(archive, staging, stagedTree, error, SArchiveLimits(), &localFault)) {
        // The announced archive itself cannot be unpacked: fetching it again would fail
        // again at every start. A failure of this machine's leaves the archive for a later try.
        if (localFault)
            return false;
        recordHash(refusedRecordPath(archive), sha256);
        removeArchive(archive);
        return false;
    }
    if (!recordHash(stagedSourcePath(staging), sha256)) {
        error = "cannot keep which archive the staged tree came from in " + staging;
        removeTree(staging);
        stagedTree.clear();
        return false;
    }
    return true;
}

bool verifyAndStageKeptUnlocked(const std::string& archive, const std::string& root, std::string& stagedTree,
                                std::string& error)
{
    std::string sha256;
    uint64_t size = 0;
    if (!readExpectedValues(archive, sha256, size)) {
        error = "the archive's expected hash and size are missing";
        removeArchive(archive);
        return false;
    }
    return verifyAndStageUnlocked(archive, root, size, sha256, stagedTree, error);
}

} // namespace

bool verifyAndStageArchive(const std::string& archive, const std::string& root, uint64_t expectedSize,
                           const std::string& sha256, std::string& stagedTree, std::string& error)
{
    stagedTree.clear();
    CInstallLock lock;
    if (lock.acquire(root, error))
        return verifyAndStageUnlocked(archive, root, expectedSize, sha256, stagedTree, error);
    // Nothing can be staged now. A sound archive is kept with its values, so that a later
    // start stages it instead of fetching it again.
    std::string refused;
    if (!verifyArchive(archive, expectedSize, sha256, refused))
        error = refused;
    return false;
}

bool verifyAndStageKeptArchive(const std::string& archive, const std::string& root, std::string& stagedTree,
                               std::string& error)
{
    stagedTree.clear();
    CInstallLock lock;
    return lock.acquire(root, error) && verifyAndStageKeptUnlocked(archive, root, stagedTree, error);
}

void dropStagedUpdate(const std::string& root, const std::string& archive)
{
    CInstallLock lock;
    std::string error;
    if (!lock.acquire(root, error)) {
        SAFFREL_LOG(3, kTag) << "dropStagedUpdate | " << error;
        return;
    }
    removeTree(stagingFolderFor(root));
    removeArchive(archive);
}

namespace {

// The swap, with the lock held. The old tree goes into a folder this call makes under a
// new name beside the root, and only that folder is ever removed: a "<root>.old" of the
// user's stays as it is. Everything is worked out and the record of the swap written
// before the first move, so that the moves follow one another at once and an installation
// killed between them is finished or undone by the next one.
bool swapInStagedTree(const std::string& root, const std::string& stagedTree, std::string& error,
                      const SInstallHooks& hooks, const CInstallLock& lock)
{
    const auto doRename = hooks.rename ? hooks.rename : plainRename;
    if (readTreeVersion(stagedTree).empty()) {
        error = "The update was not installed: nothing was unpacked for it.";
        return false;
    }
    // Checked again right before the swap: something may have been put there since.
    std::string why;
    if (pathExists(root) && (!holdsOnlyListedEntries(root, &why) || !canBeReplacedWhole(root, &why))) {
        error = "The update was not installed: " + why + " (" + root + ").";
        return false;
    }
    const bool hadRoot = pathExists(root);
    SSwapRecord record;
    record.lockId = lock.madeFileId();
    if (hadRoot && !makeAsideFolder(root, record)) {
        error = "The update was not installed: no folder for the previous version can be made beside " + root
            + ": " + std::strerror(errno) + ".";
        return false;
    }
    const std::string aside = asideFolderOf(root, record);
    const std::string old = aside + "/" + nameOf(root);
    if (hadRoot && !writeSwapRecord(root, record)) {
        error = "The update was not installed: no record of the swap can be written beside " + root + ": "
            + std::strerror(errno) + ".";
        rmdir(aside.c_str());
        return false;
    }
    auto finished = [&] {
        if (hadRoot && !removeTree(aside))
            SAFFREL_LOG(3, kTag) << "the previous version stays at " << aside;
        else if (hadRoot)
            dropSwapRecord(root);
    };
    if (!hooks.forceTwoRenames && hadRoot
        && renameat2(AT_FDCWD, stagedTree.c_str(), AT_FDCWD, root.c_str(), RENAME_EXCHANGE) == 0) {
        if (!removeTree(stagedTree))   // now the old tree
            SAFFREL_LOG(3, kTag) << "the previous version stays at " << stagedTree;
        finished();
        return true;
    }
    if (hadRoot && doRename(root.c_str(), old.c_str()) != 0) {
        error = "The update was not installed: the previous version cannot be moved aside: "
            + std::string(std::strerror(errno)) + ".";
        rmdir(aside.c_str());
        dropSwapRecord(root);
        return false;
    }
    if (doRename(stagedTree.c_str(), root.c_str()) != 0) {
        const std::string why = std::strerror(errno);
        if (!hadRoot) {
            error = "The update was not installed: the new version cannot be moved to " + root + ": " + why + ".";
        } else if (doRename(old.c_str(), root.c_str()) == 0) {
            rmdir(aside.c_str());
            dropSwapRecord(root);
            error = "The update was not installed: the new version cannot be moved to " + root + ": " + why
                + ". The previous version is in place.";
        } else {
            // The record stays: the next start or installation puts the old version back.
            error = "The update was not installed, and the previous version could not be put back: it is in "
                + old + ". Move it back to " + root + " to start Saffrel again.";
        }
        return false;
    }
    finished();
    return true;
}

} // namespace

bool installStagedTree(const std::string& rootIn, const std::string& stagedTree, std::string& error,
                       const SInstallHooks& hooks)
{
    const std::string root = trimSlashes(rootIn);
    CInstallLock lock;
    return lock.acquire(root, error) && finishInterruptedSwapLocked(root, lock, error)
        && swapInStagedTree(root, stagedTree, error, hooks, lock);
}

bool installUpdate(const std::string& rootIn, const std::string& archive, std::string& error,
                   const SInstallHooks& hooks)
{
    const std::string root = trimSlashes(rootIn);
    // Held from the staging to the end of the swap: another process of this user may be
    // installing into the same folder.
    CInstallLock lock;
    if (!lock.acquire(root, error) || !finishInterruptedSwapLocked(root, lock, error))
        return false;
    const std::string staging = stagingFolderFor(root);
    std::string stagedTree = staging + "/" + kArchiveTopFolder;
    // A tree staged from another archive (another settings folder's start staged its own
    // since) is never swapped in: this archive is staged again.
    if (!holdsTreeOf(staging, archive) && !verifyAndStageKeptUnlocked(archive, root, stagedTree, error)) {
        error = "The update was not installed: its archive was refused (" + error + ").";
        return false;
    }
    // Another settings folder's update may have put a version as new in place already: an
    // older archive never replaces it and has nothing left to give.
    const std::string installedVersion = readTreeVersion(root);
    bool comparable = false;
    int index = -1;
    const bool outdated = !installedVersion.empty()
        && compareVersions(readTreeVersion(stagedTree), installedVersion, comparable, index) >= 0 && comparable;
    if (outdated)
        SAFFREL_LOG(6, kTag) << "installNewVersion | " << installedVersion << " is in place already; "
                             << archive << " is not installed";
    const bool installed = outdated || swapInStagedTree(root, stagedTree, error, hooks, lock);
    if (!removeTree(staging))
        SAFFREL_LOG(3, kTag) << "installNewVersion | cannot remove " << staging;
    if (!installed)
        return false;
    if (std::remove(archive.c_str()) != 0 && errno != ENOENT)
        SAFFREL_LOG(3, kTag) << "Failed to remove " << archive << " | err: " << errno;
    for (const std::string& kept : {expectedValuesPath(archive), refusedRecordPath(archive), toldRecordPath(archive)})
        std::remove(kept.c_str());
    return true;
}

} // namespace update

int VersionUtil::getUpdateFileVersion(const std::string& archive, std::string& version, const std::string& root)
{
    version.clear();
    SAFFREL_LOG(7, "VersionUtil") << "sLocalPathToUpdateZip: " << archive;
    std::string stagedTree, error;
    if (!update::verifyAndStageKeptArchive(archive, root, stagedTree, error)) {
        SAFFREL_LOG(3, "VersionUtil") << "getUpdateFileVersion | " << error;
        return 1;
    }
    version = update::readTreeVersion(stagedTree);
    return 0;
}
