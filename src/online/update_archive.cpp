#include "online/update_archive.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include <archive.h>
#include <archive_entry.h>

#include <QCryptographicHash>
#include <QFile>

#include "foundation/c_string.h"
#include "foundation/text_split.h"
#include "foundation/write_all.h"

namespace update {

namespace {

struct ArchiveCloser {
    void operator()(archive* a) const { archive_read_free(a); }
};
using ArchivePtr = std::unique_ptr<archive, ArchiveCloser>;

// The library's text for a failed read; it may have none.
std::string damagedArchive(archive* a)
{
    return "damaged archive: " + fromCString(archive_error_string(a), "unreadable data");
}

bool isControlCharacter(char c)
{
    return static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
}

bool holdsControlCharacter(const std::string& text)
{
    return std::any_of(text.begin(), text.end(), isControlCharacter);
}

// A refused name as a message may show it: control characters as "?".
std::string printable(std::string text)
{
    std::replace_if(text.begin(), text.end(), isControlCharacter, '?');
    return text;
}

// The path's components; false for an absolute path, ".." or an empty component other
// than a trailing "/", and for control characters: a line break would add a line of its
// own to the list of installed files.
bool splitMemberPath(std::string path, std::vector<std::string>& parts)
{
    parts.clear();
    if (path.empty() || path[0] == '/' || holdsControlCharacter(path))
        return false;
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    if (path.rfind("./", 0) == 0)
        path.erase(0, 2);
    std::vector<std::string> raw;
    splitString(path, "/", raw);
    for (const std::string& p : raw) {
        if (p.empty() || p == "..")
            return false;
        if (p == ".")
            continue;
        parts.push_back(p);
    }
    return !parts.empty();
}

std::string joinParts(const std::vector<std::string>& parts, size_t count)
{
    std::string out;
    for (size_t i = 0; i < count && i < parts.size(); ++i) {
        if (i)
            out += '/';
        out += parts[i];
    }
    return out;
}

// Where a link at linkParts pointing to target ends, following the links made before it
// (links: path -> target, both within the staged tree). False when any step leaves the top
// folder, the target is absolute or the links loop.
bool linkStaysInside(const std::vector<std::string>& linkParts, const std::string& target,
                     const std::map<std::string, std::string>& links)
{
    constexpr int kMaxFollowed = 40;
    if (linkParts.size() < 2 || target.empty() || target[0] == '/')
        return false;
    std::vector<std::string> resolved(linkParts.begin(), linkParts.end() - 1);
    // The steps still to walk, the next one last.
    std::vector<std::string> pending;
    auto pushTarget = [&pending](const std::string& text) {
        std::vector<std::string> steps;
        splitString(text, "/", steps);
        pending.insert(pending.end(), steps.rbegin(), steps.rend());
    };
    pushTarget(target);
    int followed = 0;
    while (!pending.empty()) {
        const std::string step = pending.back();
        pending.pop_back();
        if (step.empty() || step == ".")
            continue;
        if (step == "..") {
            if (resolved.size() <= 1)   // would leave the top folder
                return false;
            resolved.pop_back();
            continue;
        }
        resolved.push_back(step);
        const auto link = links.find(joinParts(resolved, resolved.size()));
        if (link == links.end())
            continue;
        if (++followed > kMaxFollowed || link->second.empty() || link->second[0] == '/')
            return false;
        resolved.pop_back();
        pushTarget(link->second);
    }
    return !resolved.empty();
}

class CStager {
public:
    CStager(const std::string& root, const SArchiveLimits& limits) : m_root(root), m_limits(limits) {}

    bool run(archive* a, std::string& error)
    {
        archive_entry* entry = nullptr;
        int entries = 0;
        for (;;) {
            const int r = archive_read_next_header(a, &entry);
            if (r == ARCHIVE_EOF)
                break;
            if (r != ARCHIVE_OK) {
                error = damagedArchive(a);
                return false;
            }
            if (++entries > m_limits.maxEntries) {
                error = "too many entries";
                return false;
            }
            if (!member(a, entry, error))
                return false;
        }
        // A link made later may change where an earlier one leads: all are judged again.
        for (const auto& [rel, target] : m_links) {
            std::vector<std::string> parts;
            if (!splitMemberPath(rel, parts) || !linkStaysInside(parts, target, m_links)) {
                error = "link leading out refused: " + rel;
                return false;
            }
        }
        return fixDirectoryModes(error);
    }

    // Every member made, relative to the staging folder ("Saffrel/bin/saffrel").
    const std::vector<std::string>& written() const { return m_written; }
    // The failure lies with this machine (a full disk, a folder that cannot be made), not
    // with the archive.
    bool localFault() const { return m_localFault; }

private:
    bool failHere(std::string& error, const std::string& what)
    {
        error = what + ": " + std::strerror(errno);
        m_localFault = true;
        return false;
    }

    bool member(archive* a, archive_entry* entry, std::string& error)
    {
        const std::string name = fromCString(archive_entry_pathname(entry));
        std::vector<std::string> parts;
        if (!splitMemberPath(name, parts)) {
            error = "member path refused: " + printable(name);
            return false;
        }
        if (parts[0] != kArchiveTopFolder) {
            error = "member outside the top folder: " + name;
            return false;
        }
        if (archive_entry_hardlink(entry)) {
            error = "hard link refused: " + name;
            return false;
        }
        // Nothing may be reached through a link the archive made.
        for (size_t n = 1; n < parts.size(); ++n) {
            if (m_links.count(joinParts(parts, n))) {
                error = "member through a link refused: " + name;
                return false;
            }
        }
        const std::string rel = joinParts(parts, parts.size());
        const std::string path = m_root + "/" + rel;
        const mode_t type = archive_entry_filetype(entry);
        // Nobody else may write into the program: group and other write bits are dropped too.
        const mode_t mode = archive_entry_perm(entry) & 0755;
        if (!makeParents(parts, error))
            return false;
        if (type == AE_IFDIR) {
            if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
                return failHere(error, "cannot make folder " + rel);
            struct stat st {};
            if (lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
                error = "not a folder: " + rel;
                return false;
            }
            m_dirModes[path] = mode | 0700;
            m_written.push_back(rel);
            return true;
        }
        if (type == AE_IFLNK) {
            const std::string target = fromCString(archive_entry_symlink(entry));
            if (!linkStaysInside(parts, target, m_links)) {
                error = "link leading out refused: " + name;
                return false;
            }
            if (symlink(target.c_str(), path.c_str()) != 0) {
                if (errno != EEXIST)   // else a name the archive holds twice
                    return failHere(error, "cannot make link " + rel);
                error = "cannot make link " + rel;
                return false;
            }
            m_links.emplace(rel, target);
            m_written.push_back(rel);
            return true;
        }
        if (type != AE_IFREG) {
            error = "special file refused: " + name;
            return false;
        }
        // What the member declares counts against the bound, not only the bytes the
        // archive carries: a sparse member of one data byte may claim gigabytes.
        if (!archive_entry_size_is_set(entry) || archive_entry_size(entry) < 0) {
            error = "member without a size refused: " + name;
            return false;
        }
        const int64_t declared = archive_entry_size(entry);
        m_total += declared;
        if (declared > m_limits.maxTotalBytes || m_total > m_limits.maxTotalBytes) {
            error = "archive too large";
            return false;
        }
        if (!writeFile(a, path, mode, declared, error))
            return false;
        m_written.push_back(rel);
        return true;
    }

    bool makeParents(const std::vector<std::string>& parts, std::string& error)
    {
        for (size_t n = 1; n < parts.size(); ++n) {
            const std::string dir = m_root + "/" + joinParts(parts, n);
            if (mkdir(dir.c_str(), 0700) == 0) {
                m_dirModes.emplace(dir, 0755);
                continue;
            }
            if (errno != EEXIST)
                return failHere(error, "cannot make folder " + joinParts(parts, n));
            struct stat st {};
            if (lstat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
                error = "cannot make folder " + joinParts(parts, n);
                return false;
            }
        }
        return true;
    }

    bool writeFile(archive* a, const std::string& path, mode_t mode, int64_t declared, std::string& error)
    {
        const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno != EEXIST && errno != ELOOP)   // else a name the archive holds twice
                return failHere(error, "cannot write " + path);
            error = "cannot write " + path;
            return false;
        }
        bool ok = true;
        const void* block = nullptr;
        size_t size = 0;
        la_int64_t offset = 0;
        for (;;) {
            const int r = archive_read_data_block(a, &block, &size, &offset);
            if (r == ARCHIVE_EOF)
                break;
            if (r != ARCHIVE_OK) {
                error = damagedArchive(a);
                ok = false;
                break;
            }
            if (offset < 0 || static_cast<uint64_t>(offset) + size > static_cast<uint64_t>(declared)) {
                error = "member data beyond its size: " + path;
                ok = false;
                break;
            }
            if (lseek(fd, offset, SEEK_SET) < 0 || !sys::writeAll(fd, block, size)) {
                ok = failHere(error, "cannot write " + path);
                break;
            }
        }
        if (ok && fchmod(fd, mode) != 0)
            ok = failHere(error, "cannot set the mode of " + path);
        if (close(fd) != 0 && ok)
            ok = failHere(error, "cannot write " + path);
        return ok;
    }

    bool fixDirectoryModes(std::string& error)
    {
        for (const auto& [dir, mode] : m_dirModes) {
            if (chmod(dir.c_str(), mode) != 0)
                return failHere(error, "cannot set the mode of " + dir);
        }
        return true;
    }

    std::string m_root;
    SArchiveLimits m_limits;
    int64_t m_total = 0;
    std::map<std::string, std::string> m_links;   // path -> target
    std::vector<std::string> m_written;
    std::map<std::string, mode_t> m_dirModes;
    bool m_localFault = false;
};

bool isRegularFile(const std::string& path)
{
    struct stat st {};
    return lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Records what the unpack made in the staged tree, so that a later update can tell the
// program's own entries from anything else in its folder. An entry of that name in the
// archive is replaced.
bool writeInstalledList(const std::string& tree, const std::vector<std::string>& written, std::string& error)
{
    const std::string top = std::string(kArchiveTopFolder) + "/";
    std::set<std::string> names{kInstalledListFile};
    for (const std::string& rel : written) {
        if (rel.rfind(top, 0) == 0)
            names.insert(rel.substr(top.size()));
    }
    const std::string path = tree + "/" + kInstalledListFile;
    removeTree(path);
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    std::string text;
    for (const std::string& name : names)
        text += name + "\n";
    bool ok = fd >= 0 && sys::writeAll(fd, text.data(), text.size());
    if (fd >= 0 && close(fd) != 0)
        ok = false;
    if (!ok)
        error = std::string("cannot write ") + kInstalledListFile + ": " + std::strerror(errno);
    return ok;
}

} // namespace

bool holdsOnlyListedEntries(const std::string& root, std::string* reason)
{
    auto refuse = [reason](const std::string& why) {
        if (reason)
            *reason = why;
        return false;
    };
    QFile file(QString::fromStdString(root + "/" + kInstalledListFile));
    constexpr qint64 kMaxListBytes = 4 << 20;
    if (!isRegularFile(root + "/" + kInstalledListFile) || !file.open(QIODevice::ReadOnly)
        || file.size() > kMaxListBytes)
        return refuse("no list of installed files");
    // The marker is added by hand after an installation by cmake, which does not list it.
    std::set<std::string> listed{kMarkerFile, kInstalledListFile};
    std::set<std::string> onTheWay{"share", "share/saffrel"};
    for (const QByteArray& line : file.readAll().split('\n')) {
        std::vector<std::string> parts;
        if (line.isEmpty() || !splitMemberPath(line.toStdString(), parts))
            continue;
        listed.insert(joinParts(parts, parts.size()));
        for (size_t n = 1; n < parts.size(); ++n)
            onTheWay.insert(joinParts(parts, n));
    }
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::recursive_directory_iterator it(root, ec), end;
    if (ec)
        return refuse("cannot read the installation folder");
    for (; it != end; it.increment(ec)) {
        if (ec)
            return refuse("cannot read the installation folder");
        const std::string rel = it->path().lexically_relative(root).generic_string();
        if (listed.count(rel))
            continue;
        if (onTheWay.count(rel) && it->is_directory(ec) && !it->is_symlink(ec))
            continue;
        return refuse("the installation folder holds " + rel + ", which the program did not install");
    }
    return true;
}

bool removeTree(const std::string& path)
{
    namespace fs = std::filesystem;
    // A folder of this user without its write bit (a read-only folder in an old
    // installation) is opened up first, each before it is entered; links are not followed.
    auto openUp = [](const std::string& dir) {
        struct stat st {};
        if (lstat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == getuid()
            && (st.st_mode & S_IRWXU) != S_IRWXU)
            chmod(dir.c_str(), (st.st_mode & 07777) | S_IRWXU);
    };
    std::error_code ec;
    struct stat top {};
    if (lstat(path.c_str(), &top) == 0 && S_ISDIR(top.st_mode)) {
        openUp(path);
        for (fs::recursive_directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec))
            openUp(it->path().string());
    }
    fs::remove_all(path, ec);
    struct stat st {};
    return lstat(path.c_str(), &st) != 0;
}

bool stageUpdateArchive(const std::string& archivePath, const std::string& stagingFolder, std::string& stagedTree,
                        std::string& error, const SArchiveLimits& limits, bool* localFault)
{
    stagedTree.clear();
    bool here = false;
    if (mkdir(stagingFolder.c_str(), 0700) != 0) {
        error = "cannot make the staging folder " + stagingFolder + ": " + std::strerror(errno);
        if (localFault)
            *localFault = true;
        return false;
    }
    ArchivePtr a(archive_read_new());
    archive_read_support_filter_gzip(a.get());
    archive_read_support_format_tar(a.get());
    bool ok = archive_read_open_filename(a.get(), archivePath.c_str(), 64 * 1024) == ARCHIVE_OK;
    if (!ok)
        error = "cannot open the archive: " + fromCString(archive_error_string(a.get()), "unknown error");
    const std::string tree = stagingFolder + "/" + kArchiveTopFolder;
    if (ok) {
        CStager stager(stagingFolder, limits);
        ok = stager.run(a.get(), error);
        here = stager.localFault();
        // What the archive must hold is checked before the list is written beside it, so a
        // list that cannot be written is this machine's fault, never a folder the archive lacks.
        if (ok) {
            for (const char* required : {kProgramFile, kMarkerFile, kVersionFile}) {
                if (!isRegularFile(tree + "/" + required)) {
                    error = std::string("the archive lacks ") + required;
                    ok = false;
                    break;
                }
            }
        }
        if (ok && readTreeVersion(tree).empty()) {
            error = "the archive's version file holds no version";
            ok = false;
        }
        if (ok && !writeInstalledList(tree, stager.written(), error)) {
            ok = false;
            here = true;
        }
    }
    if (!ok) {
        removeTree(stagingFolder);
        if (localFault)
            *localFault = here;
        return false;
    }
    stagedTree = tree;
    return true;
}

std::string readTreeVersion(const std::string& tree)
{
    QFile file(QString::fromStdString(tree + "/" + kVersionFile));
    if (!file.open(QIODevice::ReadOnly))
        return std::string();
    std::string text = file.read(256).trimmed().toStdString();
    int runs = 0;
    bool inRun = false;
    for (char c : text) {
        const bool digit = c >= '0' && c <= '9';
        if (digit && !inRun)
            ++runs;
        inRun = digit;
    }
    return runs == 4 ? text : std::string();
}

std::string fileSha256(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return std::string();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return std::string();
    return hash.result().toHex().toStdString();
}

} // namespace update
