/*
 * Finds and builds the program's folders and files. Per-user data and logs live under a hidden
 * folder named after the maker in the home folder, created on demand with mode 0700, while
 * resources come from an environment override or a folder beside the executable. Copying and gzip
 * compression write to a ".part-" file beside the target and rename it into place only once
 * complete, so a half-written target never appears. Temporary files are created exclusively in the
 * system temp folder, and removeTempFile deletes only files lying directly in it.
 */
#include "foundation/folders.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <zlib.h>

#include <QDir>
#include <QStandardPaths>

#include "foundation/file_names.h"
#include "foundation/process.h"
#include "foundation/product.h"
#include "foundation/write_all.h"

namespace {

constexpr const char* kMakerFolder = "Quarnex";

void makeFolders(const std::string& path)
{
    // Every prefix ending at a '/' is created in turn, e.g. "/h/u/.Q/logs" makes "/h", "/h/u",
    // "/h/u/.Q", then the whole path; errors such as an existing folder are ignored.
    for (size_t pos = 1; pos <= path.size(); ++pos) {
        if (pos == path.size() || path[pos] == '/')
            mkdir(path.substr(0, pos).c_str(), 0700);
    }
}

// The hidden per-user folder named after the maker.
std::string makerFolder()
{
    return getHomeFolder() + "/." + kMakerFolder;
}

bool sameFile(const std::string& a, const std::string& b)
{
    struct stat sa {}, sb {};
    if (stat(a.c_str(), &sa) != 0 || stat(b.c_str(), &sb) != 0)
        return false;
    // Same device and inode: one file under two spellings or hard links.
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// Copies source into a new file beside destination, then renames it into place.
bool copyContent(const std::string& source, const std::string& destination)
{
    const int in = open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return false;
    struct stat st {};
    // The size at open is kept: the copy must match it exactly, so a file that grows or shrinks
    // meanwhile fails the copy.
    fstat(in, &st);
    const std::string tmp = destination + ".part-" + makeTimeBasedName();
    // O_EXCL makes a clash with an existing ".part-" name fail rather than overwrite it.
    const int out = open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (out < 0) {
        close(in);
        return false;
    }
    bool ok = true;
    off_t copied = 0;
    char buf[256 * 1024];
    for (;;) {
        const ssize_t n = read(in, buf, sizeof buf);
        // A read interrupted by a signal is retried; any other error ends the copy as a failure.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        if (!sys::writeAll(out, buf, static_cast<size_t>(n))) {
            ok = false;
            break;
        }
        copied += n;
    }
    close(in);
    ok = ok && copied == st.st_size && fsync(out) == 0;
    ok = close(out) == 0 && ok;
    ok = ok && rename(tmp.c_str(), destination.c_str()) == 0;
    if (!ok)
        unlink(tmp.c_str());
    return ok;
}

} // namespace

std::string joinPath(const std::string& a, const std::string& b)
{
    // With a empty or ending in '/', one leading '/' of b is dropped: ("a/", "/b") gives "a/b",
    // and ("", "/x") gives "x".
    if (a.empty() || a.back() == '/')
        return a + (!b.empty() && b.front() == '/' ? b.substr(1) : b);
    // ("a", "/b") gives "a/b" without doubling the slash.
    if (!b.empty() && b.front() == '/')
        return a + b;
    return a + "/" + b;
}

std::string getHomeFolder()
{
    // A non-empty HOME wins; otherwise the password database entry; otherwise an empty string.
    if (const char* home = getenv("HOME"); home && *home)
        return home;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir)
        return pw->pw_dir;
    return std::string();
}

std::string getExecutableDir()
{
    char path[4096];
    // readlink adds no NUL, so the returned length builds the string; one byte is kept spare.
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0)
        return std::string();
    const std::string exe(path, static_cast<size_t>(n));
    const size_t slash = exe.rfind('/');
    return slash == std::string::npos ? std::string() : exe.substr(0, slash);
}

std::string defaultOutputFolder()
{
    const QString videos = QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
    // A movies location that is the home folder itself is rejected in favour of a "Movies" folder
    // under home.
    if (!videos.isEmpty() && QDir::cleanPath(videos) != QDir::homePath())
        return videos.toStdString();
    return joinPath(getHomeFolder(), "Movies");
}

std::string getAppFolder(int kind, int productId)
{
    std::string folder;
    switch (kind) {
    case kFolderResources:
        if (const char* share = getenv("SAFFREL_SHARE_DIR"); share && *share)
            folder = share;
        else if (const std::string exe = getExecutableDir(); !exe.empty())
            folder = joinPath(exe, "../share/saffrel");
        break;
    case kFolderUserData:
        folder = makerFolder();
        // productId -1 means the shared folder with no per-product part.
        if (productId != -1)
            folder = joinPath(folder, getProductIdentifier(productId));
        makeFolders(folder);
        break;
    case kFolderLogs:
        folder = joinPath(makerFolder(), "logs");
        makeFolders(folder);
        break;
    default:
        break;
    }
    // Any empty result, including an unknown kind, becomes the current folder ".".
    return folder.empty() ? "." : folder;
}

namespace {

// A $TMPDIR that names no folder falls back to the system's own, never to "/".
std::string tempFolder()
{
    std::string folder = QDir::tempPath().toStdString();
    struct stat st;
    if (folder.empty() || stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        folder = "/tmp";
    return folder;
}

} // namespace

void removeTempFile(const QString& path)
{
    const std::string file = path.toStdString();
    const size_t slash = file.rfind('/');
    // The comparison is textual, so a file in a subfolder of temp, or one spelled with "//", isn't
    // deleted.
    if (slash == std::string::npos || file.substr(0, slash) != tempFolder())
        return;
    ::unlink(file.c_str());
}

QString makeTempFilePath(const std::string& suffix)
{
    const std::string folder = tempFolder();
    // Up to 100 names are tried, with "-1", "-2"... added after the first; O_EXCL reserves the
    // name, and the empty 0600 file is left for the caller. Errors other than an existing name
    // stop at once, and an empty QString means failure.
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = makeTimeBasedName();
        if (attempt > 0)
            name += "-" + std::to_string(attempt);
        const std::string path = folder + "/" + name + suffix;
        const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) {
            close(fd);
            return QString::fromStdString(path);
        }
        if (errno != EEXIST)
            break;
    }
    return QString();
}

std::string getFileNameFromPath(const std::string& path)
{
    const size_t pos = path.find_last_of("/\\");
    // Both separators count; a path without one gives an empty name, not the path itself:
    // "clip.mp4" gives "".
    return pos == std::string::npos ? std::string() : path.substr(pos + 1);
}

bool tarFolder(const std::string& folder, const std::string& archive)
{
    // "--" ends option parsing, so a folder whose name starts with '-' is read as a path.
    return runProgram({"tar", "-cf", archive, "--", folder}).exitCode == 0;
}

bool gzipFile(const std::string& source, const std::string& target)
{
    FILE* in = fopen(source.c_str(), "rbe");
    if (!in)
        return false;
    // Written beside the target and renamed into place only when complete.
    const std::string tmp = target + ".part-" + makeTimeBasedName();
    const int fd = open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    gzFile out = fd < 0 ? nullptr : gzdopen(fd, "wb");
    if (!out) {
        if (fd >= 0) {
            close(fd);
            unlink(tmp.c_str());
        }
        fclose(in);
        return false;
    }
    bool ok = true;
    char buf[64 * 1024];
    size_t n;
    while (ok && (n = fread(buf, 1, sizeof buf, in)) > 0)
        ok = gzwrite(out, buf, static_cast<unsigned>(n)) == static_cast<int>(n);
    ok = ok && !ferror(in);
    fclose(in);
    // gzclose always runs, flushing the compressed stream and closing the descriptor; its failure
    // also fails the result.
    ok = gzclose(out) == Z_OK && ok;
    ok = ok && rename(tmp.c_str(), target.c_str()) == 0;
    if (!ok)
        unlink(tmp.c_str());
    return ok;
}

bool copyFile(const std::string& source, const std::string& destination)
{
    if (source.empty() || destination.empty() || access(source.c_str(), F_OK) != 0)
        return false;
    // Copying a file onto itself is refused, since the later unlink would destroy it.
    if (source == destination || sameFile(source, destination))
        return false;
    // The source is moved, not kept: a rename on one filesystem succeeds directly, and across
    // filesystems (EXDEV) the content is copied and the source then unlinked.
    if (rename(source.c_str(), destination.c_str()) == 0)
        return true;
    if (errno != EXDEV || !copyContent(source, destination))
        return false;
    return unlink(source.c_str()) == 0;
}
