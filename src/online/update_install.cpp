#include "online/update_install.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <QFile>
#include <QSaveFile>

#include "foundation/folders.h"
#include "foundation/log.h"
#include "foundation/product.h"
#include "foundation/constants.h"
#include "online/update_archive.h"

namespace update {

namespace {

constexpr const char* kTag = "MainFormUpgrade";

std::string parentOf(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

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
    std::string stranger;
    if (!holdsOnlyListedEntries(real, &stranger)) {
        if (reason)
            *reason = stranger;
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

bool verifyAndStageArchive(const std::string& archive, const std::string& root, uint64_t expectedSize,
                           const std::string& sha256, std::string& stagedTree, std::string& error)
{
    stagedTree.clear();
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
    const std::string staging = stagingFolderFor(root);
    removeTree(staging);
    if (!stageUpdateArchive(archive, staging, stagedTree, error))
        return fail(error);
    return true;
}

bool verifyAndStageKeptArchive(const std::string& archive, const std::string& root, std::string& stagedTree,
                               std::string& error)
{
    std::string sha256;
    uint64_t size = 0;
    if (!readExpectedValues(archive, sha256, size)) {
        error = "the archive's expected hash and size are missing";
        removeArchive(archive);
        return false;
    }
    return verifyAndStageArchive(archive, root, size, sha256, stagedTree, error);
}

bool installStagedTree(const std::string& rootIn, const std::string& stagedTree, std::string& error,
                       const SInstallHooks& hooks)
{
    const std::string root = trimSlashes(rootIn);
    const auto doRename = hooks.rename ? hooks.rename : plainRename;
    if (!pathExists(stagedTree)) {
        error = "nothing staged";
        return false;
    }
    // Checked again right before the swap: something may have been put there since.
    std::string stranger;
    if (pathExists(root) && !holdsOnlyListedEntries(root, &stranger)) {
        error = "the installation folder is not the program's alone: " + stranger;
        return false;
    }
    if (!hooks.forceTwoRenames && pathExists(root)
        && renameat2(AT_FDCWD, stagedTree.c_str(), AT_FDCWD, root.c_str(), RENAME_EXCHANGE) == 0) {
        removeTree(stagedTree);   // now the old tree
        return true;
    }
    const std::string old = root + ".old";
    removeTree(old);
    const bool hadRoot = pathExists(root);
    if (hadRoot && doRename(root.c_str(), old.c_str()) != 0) {
        error = std::string("cannot move the old version aside: ") + std::strerror(errno);
        return false;
    }
    if (doRename(stagedTree.c_str(), root.c_str()) != 0) {
        error = std::string("cannot move the new version in: ") + std::strerror(errno);
        if (hadRoot && doRename(old.c_str(), root.c_str()) != 0)
            error += "; the old version stays at " + old;
        return false;
    }
    removeTree(old);
    return true;
}

bool installUpdate(const std::string& root, const std::string& archive, std::string& error,
                   const SInstallHooks& hooks)
{
    const std::string staging = stagingFolderFor(root);
    std::string stagedTree = staging + "/" + kArchiveTopFolder;
    if (readTreeVersion(stagedTree).empty() && !verifyAndStageKeptArchive(archive, root, stagedTree, error))
        return false;
    if (!installStagedTree(root, stagedTree, error, hooks)) {
        removeTree(staging);
        return false;
    }
    removeTree(staging);
    if (std::remove(archive.c_str()) != 0 && errno != ENOENT)
        SAFFREL_LOG(3, kTag) << "Failed to remove " << archive << " | err: " << errno;
    std::remove(expectedValuesPath(archive).c_str());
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
