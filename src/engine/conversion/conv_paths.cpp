#include "conv_paths.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <set>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "foundation/file_names.h"
#include "foundation/folders.h"
#include "foundation/log.h"
#include "media/transcoder.h"

namespace conv {

namespace {

constexpr const char* kTag = "ConvItem";
// Beyond this many taken names something else is wrong; give up rather than loop on.
constexpr int kMaxCounter = 10000;

std::mutex g_reservedMutex;
std::set<std::string> g_reserved;

bool pathTaken(const std::string& path)
{
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 || errno != ENOENT;
}

// "stem" + suffix + "(n)" + extension, the stem cut so that the name stays within the
// longest name a file system takes.
std::string numberedName(const SPathParts& parts, const std::string& suffix, int n)
{
    const std::string counter = n > 0 ? "(" + std::to_string(n) + ")" : std::string();
    const std::string tail = suffix + counter + parts.extension;
    const size_t room = tail.size() < kMaxFileNameBytes ? kMaxFileNameBytes - tail.size() : 0;
    return parts.folder + truncateUtf8(parts.stem, room) + tail;
}

// rename(2) that fails with EEXIST instead of replacing; 0 or an errno value.
int moveNoReplace(const std::string& from, const std::string& to)
{
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    int err = errno;
    if (err != EINVAL && err != ENOSYS && err != ENOTSUP)
        return err;
    // A file system without the flag: a hard link refuses an existing name as well.
    if (::link(from.c_str(), to.c_str()) == 0) {
        ::unlink(from.c_str());
        return 0;
    }
    err = errno;
    if (err != EPERM && err != ENOTSUP && err != EXDEV)
        return err;
    // Neither works here (FAT and some network shares): look, then move.
    if (pathTaken(to))
        return EEXIST;
    return copyFile(from, to) ? 0 : EIO;
}

} // namespace

SPathParts splitPath(const std::string& path)
{
    SPathParts parts;
    const size_t slash = path.find_last_of('/');
    const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    parts.folder = path.substr(0, nameStart);
    const std::string name = path.substr(nameStart);
    const size_t dot = name.find_last_of('.');
    if (dot == std::string::npos || dot == 0) {
        parts.stem = name;
    } else {
        parts.stem = name.substr(0, dot);
        parts.extension = name.substr(dot);
    }
    return parts;
}

std::string reserveTempPath(const std::string& outputPath)
{
    const SPathParts parts = splitPath(outputPath);
    std::lock_guard<std::mutex> lock(g_reservedMutex);
    for (int n = 0; n < kMaxCounter; ++n) {
        std::string candidate = numberedName(parts, "-tmp", n);
        if (g_reserved.count(candidate) || pathTaken(candidate))
            continue;
        g_reserved.insert(candidate);
        return candidate;
    }
    return {};
}

void releaseTempPath(const std::string& path)
{
    if (path.empty())
        return;
    std::lock_guard<std::mutex> lock(g_reservedMutex);
    g_reserved.erase(path);
}

int placeOutput(const std::string& source, const std::string& destination, std::string* placed)
{
    const SPathParts parts = splitPath(destination);
    for (int n = 0; n < kMaxCounter; ++n) {
        const std::string candidate = n == 0 ? destination : numberedName(parts, "", n);
        const int err = moveNoReplace(source, candidate);
        if (err == EEXIST)
            continue;
        if (err != 0) {
            SAFFREL_LOG(3, kTag) << "placeOutput | '" << source << "' -> '" << candidate << "' | "
                                 << std::strerror(err);
            return MMConv::kResultRename;
        }
        if (n > 0)
            SAFFREL_LOG(4, kTag) << "placeOutput | '" << destination << "' exists and is kept; saved as '"
                                 << candidate << "'";
        if (placed)
            *placed = candidate;
        return 0;
    }
    SAFFREL_LOG(3, kTag) << "placeOutput | no free name for '" << destination << "'";
    return MMConv::kResultOutputExists;
}

} // namespace conv
