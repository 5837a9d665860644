#include "swap_record.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "foundation/log.h"
#include "foundation/write_all.h"
#include "install_lock.h"
#include "online/update_archive.h"
#include "online/update_install.h"
#include "path_parts.h"

namespace update {

namespace {

constexpr const char* kTag = "MainFormUpgrade";
constexpr const char* kAsideInfix = ".previous-";
constexpr size_t kSuffixLength = 6;   // what mkdtemp puts for "XXXXXX"
constexpr size_t kMaxRecordBytes = 256;

std::string idOf(const struct stat& st)
{
    return std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino);
}

bool pathExists(const std::string& path)
{
    struct stat st {};
    return lstat(path.c_str(), &st) == 0;
}

// Only what mkdtemp makes: the record is read back from beside the root, where anyone who
// may write there could have put one.
bool isSuffix(const std::string& text)
{
    if (text.size() != kSuffixLength)
        return false;
    for (char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')))
            return false;
    }
    return true;
}

bool isId(const std::string& text)
{
    const size_t colon = text.find(':');
    return colon != std::string::npos && colon > 0 && colon + 1 < text.size()
        && text.find_first_not_of("0123456789:") == std::string::npos && text.find(':', colon + 1) == std::string::npos;
}

// The record of root, when there is one of this user that reads as one.
bool readSwapRecord(const std::string& root, SSwapRecord& record)
{
    const int fd = open(swapRecordPathFor(root).c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st {};
    char buf[kMaxRecordBytes];
    ssize_t n = -1;
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == getuid())
        n = read(fd, buf, sizeof buf);
    close(fd);
    if (n <= 0)
        return false;
    std::istringstream in(std::string(buf, static_cast<size_t>(n)));
    std::string lock;
    in >> record.asideSuffix >> record.asideId >> lock;
    record.lockId = lock == "-" ? std::string() : lock;
    return isSuffix(record.asideSuffix) && isId(record.asideId) && (record.lockId.empty() || isId(record.lockId));
}

} // namespace

std::string swapRecordPathFor(const std::string& root)
{
    return parentOf(root) + "/." + nameOf(root) + ".update.swap";
}

bool makeAsideFolder(const std::string& root, SSwapRecord& record)
{
    std::string aside = root + kAsideInfix + "XXXXXX";
    struct stat st {};
    if (!mkdtemp(aside.data()) || lstat(aside.c_str(), &st) != 0)
        return false;
    record.asideSuffix = aside.substr(aside.size() - kSuffixLength);
    record.asideId = idOf(st);
    return true;
}

std::string asideFolderOf(const std::string& root, const SSwapRecord& record)
{
    return root + kAsideInfix + record.asideSuffix;
}

bool writeSwapRecord(const std::string& root, const SSwapRecord& record)
{
    const std::string path = swapRecordPathFor(root);
    std::string temp = path + "-XXXXXX";
    const int fd = mkstemp(temp.data());
    if (fd < 0)
        return false;
    const std::string text = record.asideSuffix + " " + record.asideId + " "
        + (record.lockId.empty() ? std::string("-") : record.lockId) + "\n";
    bool ok = sys::writeAll(fd, text.data(), text.size()) && fsync(fd) == 0;
    ok = close(fd) == 0 && ok;
    if (!ok || ::rename(temp.c_str(), path.c_str()) != 0) {
        unlink(temp.c_str());
        return false;
    }
    // The rename itself reaches the disk before the first move of the swap.
    const int dir = open(parentOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        fsync(dir);
        close(dir);
    }
    return true;
}

void dropSwapRecord(const std::string& root)
{
    if (unlink(swapRecordPathFor(root).c_str()) != 0 && errno != ENOENT)
        SAFFREL_LOG(3, kTag) << "cannot remove " << swapRecordPathFor(root) << ": " << std::strerror(errno);
}

bool finishInterruptedSwapLocked(const std::string& root, CInstallLock& lock, std::string& error)
{
    SSwapRecord record;
    // The record is written whole or not at all: anything else under its name is not ours.
    if (!readSwapRecord(root, record))
        return true;
    const std::string aside = asideFolderOf(root, record);
    struct stat st {};
    const bool asideOurs = lstat(aside.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && idOf(st) == record.asideId;
    if (asideOurs) {
        const std::string old = aside + "/" + nameOf(root);
        if (!pathExists(root) && pathExists(old)) {
            if (::rename(old.c_str(), root.c_str()) != 0) {
                error = "An earlier update was cut short and the previous version cannot be put back: it is in "
                    + old + ". Move it back to " + root + " to start Saffrel again.";
                return false;
            }
            SAFFREL_LOG(4, kTag) << "an interrupted update was undone: the previous version is back in " << root;
        }
        // With root in place the folder holds at most the old version; without it, the
        // folder is removed only when empty.
        if (pathExists(root) ? !removeTree(aside) : rmdir(aside.c_str()) != 0)
            SAFFREL_LOG(3, kTag) << "the folder of an interrupted update stays at " << aside;
        else
            SAFFREL_LOG(4, kTag) << "an interrupted update was finished: " << aside << " removed";
    }
    if (!record.lockId.empty() && lock.fileId() == record.lockId)
        lock.removeFileOnRelease();
    dropSwapRecord(root);
    return true;
}

std::string finishInterruptedSwap(const std::string& root)
{
    // The old version started from the folder it was moved aside into belongs to the root
    // beside that folder.
    std::string target = root;
    const std::string parent = parentOf(root);
    const std::string prefix = nameOf(root) + kAsideInfix;
    const std::string parentName = nameOf(parent);
    if (parentName.rfind(prefix, 0) == 0 && isSuffix(parentName.substr(prefix.size())))
        target = parentOf(parent) + "/" + nameOf(root);
    // Without a record: a swap of another start may have put this copy back already.
    if (!pathExists(swapRecordPathFor(target)))
        return pathExists(root) || !pathExists(target) ? root : target;
    // The old version started from its aside folder while the new one is in place: its
    // own folder is not removed under it; a start of the new version does that.
    if (target != root && pathExists(target))
        return root;
    CInstallLock lock;
    std::string error;
    if (!lock.acquire(target, error) || !finishInterruptedSwapLocked(target, lock, error)) {
        SAFFREL_LOG(3, kTag) << "finishInterruptedSwap | " << error;
        return root;
    }
    return pathExists(root) ? root : target;
}

} // namespace update
